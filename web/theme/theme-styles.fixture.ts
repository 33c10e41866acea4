import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll } from 'vitest';

// The theme as the console ships it (the test run loads no style sheets itself).
const themeCss = readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'theme.css'), 'utf8');

/** The value of a custom property as the light theme's `:root` block declares it. */
export function themeToken(name: string): string {
  const root = /:root\s*\{([^}]*)\}/.exec(themeCss)?.[1] ?? '';
  return new RegExp(`(?<![\\w-])${name}:\\s*([^;]+);`).exec(root)?.[1].trim() ?? '';
}

/** For the tests of a file that read the theme's tokens from the page: the theme's style sheet in the document. */
export function withThemeStyles(): void {
  const sheet = document.createElement('style');
  sheet.textContent = themeCss;
  beforeAll(() => void document.head.append(sheet));
  afterAll(() => sheet.remove());
}
