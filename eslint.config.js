// Lint rules of the console, its end-to-end tests, benchmarks and the REST stand-in.
import { readdirSync } from 'node:fs';
import js from '@eslint/js';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';
import tseslint from 'typescript-eslint';

/** The folders of web/ that every feature may import. */
const shared = ['api', 'demo', 'theme', 'icons', 'sessions', 'session-window', 'ui'];
/** The one folder that composes the features. */
const composer = 'frame';
/** Not sources: files the build copies as they are. */
const notSources = ['public'];

/** Every other folder of web/ is a feature: a new one is closed to the others until declared shared. */
const features = readdirSync(new URL('./web', import.meta.url), { withFileTypes: true })
  .filter((entry) => entry.isDirectory() && ![...shared, composer, ...notSources].includes(entry.name))
  .map((entry) => entry.name);

/** File names are kebab-case: lower-case words joined by hyphens, then the extensions. */
const kebabCase = /^[a-z0-9]+(-[a-z0-9]+)*(\.[a-z0-9]+)*$/;

const houseRules = {
  rules: {
    'file-name': {
      meta: { type: 'suggestion', schema: [], messages: { kebab: 'File names are kebab-case: "{{name}}".' } },
      create(context) {
        const name = context.filename.split(/[\\/]/).pop() ?? '';
        return {
          Program(node) {
            if (!kebabCase.test(name)) context.report({ node, messageId: 'kebab', data: { name } });
          },
        };
      },
    },
  },
};

/** A feature may import the shared folders only: never another feature, never the frame. */
function featureZone(feature) {
  const forbidden = [...features.filter((f) => f !== feature), composer];
  return {
    files: [`web/${feature}/**/*.{ts,tsx}`],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            {
              regex: `^(\\.\\./)+(${forbidden.join('|')})(/|$)`,
              message: `A feature imports only the shared folders (${shared.join(', ')}); only ${composer} composes features.`,
            },
          ],
        },
      ],
    },
  };
}

/** Shared folders import no feature and no frame. */
const sharedZone = {
  files: [`web/{${shared.join(',')}}/**/*.{ts,tsx}`, 'web/*.{ts,tsx}'],
  ignores: ['web/main.tsx', 'web/main.test.tsx'],
  rules: {
    'no-restricted-imports': [
      'error',
      {
        patterns: [
          {
            regex: `^(\\.{1,2}/)+(${[...features, composer].join('|')})(/|$)`,
            message: 'Shared folders never import a feature or the frame.',
          },
        ],
      },
    ],
  },
};

/**
 * The built-in tables reach the views only through the data seam in api/, which says where
 * each row came from; their types may be imported anywhere.
 */
const demoTablesZone = {
  files: ['web/**/*.{ts,tsx}'],
  ignores: ['web/api/**', 'web/demo/**', 'web/**/*.test.{ts,tsx}', 'web/**/*.fixture.ts'],
  rules: {
    '@typescript-eslint/no-restricted-imports': [
      'error',
      {
        patterns: [
          {
            regex: '^(\\.{1,2}/)+demo(/|$)',
            importNamePattern: '^(demo|serverEventTypes)',
            allowTypeImports: true,
            message: 'Built-in rows come through the data seam of api/ (samples, the list hooks), with their mark.',
          },
        ],
      },
    ],
  },
};

export default tseslint.config(
  { ignores: ['dist/**', 'node_modules/**', 'shell/**', 'build/**', 'build-*/**', 'test-results/**'] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ['**/*.{ts,tsx,js,mjs}'],
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    plugins: { house: houseRules },
    rules: {
      'house/file-name': 'error',
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', varsIgnorePattern: '^_' }],
    },
  },
  {
    files: ['web/**/*.{ts,tsx}'],
    plugins: { 'react-hooks': reactHooks },
    rules: {
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'error',
      'no-restricted-syntax': [
        'error',
        {
          selector: "JSXOpeningElement[name.name='form']",
          message:
            "No <form>: in the desktop engine every control a form held stays in memory for the page's life. Group the fields and submit on Enter with enterSubmits (ui/).",
        },
        {
          selector: 'JSXOpeningElement[name.name=/^(table|caption|colgroup|col|thead|tbody|tfoot|tr|th|td)$/]',
          message:
            'No table elements: the desktop engine keeps much of their memory long after their view is gone. Use DataTable (ui/), which lays out elements with the table roles as a table.',
        },
      ],
    },
  },
  ...features.map(featureZone),
  sharedZone,
  {
    // The end-to-end driver speaks to the console as a user and to the stand-in as a
    // server would: its record types are the stand-in's, never the console's own.
    files: ['e2e/{driver,harness,chromium,shell,webdriver}.ts'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            {
              regex: '^(\\.\\./)+web(/|$)',
              message:
                "The driver takes its record types from the stand-in (server/app.d.mts), not from the console's sources.",
            },
          ],
        },
      ],
    },
  },
  demoTablesZone,
);
