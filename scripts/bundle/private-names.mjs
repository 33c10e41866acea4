// Property names the production build shortens (terser's property mangling), because they
// never leave the script: no server field, no stored value, no DOM attribute or API, no
// React API, and no string in the bundle that names them. Every use of such a name in the
// bundle is renamed alike, so the code behaves the same with shorter names.
//
// A name joins a list only when it is one of these private names; the build fails if a
// listed name appears as a string in the bundle or is declared as a member by the DOM,
// the language or React's types, since then something could reach the property by its text.

import { readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { outsideFieldNames } from './outside-fields.mjs';

/** Fields of React's own records (fibers, roots, hooks, updates, contexts, scheduler tasks). */
const reactInternals = [
  // The hooks dispatcher's methods (the console imports the hooks themselves, not these).
  'useCallback',
  'useContext',
  'useEffect',
  'useImperativeHandle',
  'useInsertionEffect',
  'useLayoutEffect',
  'useMemo',
  'useReducer',
  'useRef',
  'useState',
  'useDebugValue',
  'useDeferredValue',
  'useTransition',
  'useSyncExternalStore',
  'useId',
  'dispatch',
  'rendering',
  'isHidden',
  'child',
  'sibling',
  'alternate',
  'queue',
  'effects',
  'listeners',
  'transitions',
  'tail',
  'memoizedState',
  'memoizedProps',
  'memoizedValue',
  'pendingProps',
  'stateNode',
  'updateQueue',
  'elementType',
  'containerInfo',
  'pendingChildren',
  'pendingContext',
  'childLanes',
  'subtreeFlags',
  'deletions',
  'lanes',
  'lane',
  'baseLanes',
  'baseState',
  'baseQueue',
  'firstBaseUpdate',
  'lastBaseUpdate',
  'interleaved',
  'lastEffect',
  'hasEagerState',
  'eagerState',
  'lastRenderedReducer',
  'lastRenderedState',
  'firstContext',
  'dehydrated',
  'isDehydrated',
  'blockedOn',
  'pendingLanes',
  'suspendedLanes',
  'pingedLanes',
  'expiredLanes',
  'finishedLanes',
  'entangledLanes',
  'entanglements',
  'mutableReadLanes',
  'expirationTimes',
  'eventTimes',
  'eventTime',
  'retryLane',
  'finishedWork',
  'callbackNode',
  'callbackPriority',
  'pingCache',
  'timeoutHandle',
  'pendingSuspenseBoundaries',
  'renderingStartTime',
  'isBackwards',
  'tailMode',
  'treeContext',
  'cachePool',
  'sortIndex',
  'isReactComponent',
  'isPureReactComponent',
  'updater',
  'enqueueSetState',
  'enqueueReplaceState',
  'enqueueForceUpdate',
  'readContext',
  'useMutableSource',
  'unstable_isNewReconciler',
  'ReactCurrentDispatcher',
  'ReactCurrentBatchConfig',
  'ReactCurrentOwner',
  '_reactInternals',
  '_internalRoot',
  '_reactRootContainer',
  '_currentValue',
  '_currentValue2',
  '_threadCount',
  '_defaultValue',
  '_globalName',
  '_context',
  '_payload',
  '_init',
  '_owner',
  '_stringRef',
  '_valueTracker',
  'getValue',
  'setValue',
  'stopTracking',
  '_reactName',
  '_targetInst',
  '_reactRetry',
  '_workInProgressVersionPrimary',
  'mutableSourceEagerHydrationData',
  'targetContainers',
  'eventSystemFlags',
  'domEventName',
  'focusedElem',
  'selectionRange',
  'mustUseProperty',
  'acceptsBooleans',
  '_wrapperState',
  '__reactInternalMemoizedUnmaskedChildContext',
  '__reactInternalMemoizedMaskedChildContext',
  '__reactInternalMemoizedMergedChildContext',
  '__reactInternalSnapshotBeforeUpdate',
];

/** The console's own component inputs, hook results and internal record fields. */
const consoleInternals = [
  'pendingKey',
  'Comp',
  'nextKey',
  'indented',
  'term',
  'saving',
  'series',
  'variant',
  'good',
  'going',
  'tabs',
  'shapes',
  'statuses',
  'rowKey',
  'rowHeight',
  'rowClassName',
  'onRowClick',
  'onRowDoubleClick',
  'perRow',
  'beforePx',
  'afterPx',
  'fromRow',
  'toRow',
  'extraClass',
  'sorted',
  'selectedKey',
  'selectedId',
  'connectingId',
  'visibleCount',
  'shownIds',
  'submitLabel',
  'submitClassName',
  'submitTitle',
  'fieldClassName',
  'onValueChange',
  'keepValue',
  'labelOverride',
  'railRef',
  'onSection',
  'onHelp',
  'panelId',
  'facts',
  'searchKey',
  'updateNeeded',
  'onConnect',
  'onOpenInSession',
  'onRunTool',
  'onQuery',
  'onLayout',
  'onGroup',
  'onSort',
  'onToggleAll',
  'onToolbox',
  'onTool',
  'onDraft',
  'onRemove',
  'onCreateGroup',
  'onParticipants',
  'onEnd',
  'onChoose',
  'onFrame',
  'allowControl',
  'shareAudio',
  'createPair',
  'holdMinutes',
  'webhookFormat',
  'webhookUrl',
  'releaseBanner',
  'inputControl',
  'blanked',
  'sideTab',
  'chatInput',
  'clipboardText',
  'clipboardMode',
  'toggleInputControl',
  'toggleBlank',
  'toggleRecording',
  'chooseDisplay',
  'chooseClipboardMode',
  'sendCtrlAltDel',
  'sendChat',
  'sendClipboard',
  'runCommand',
  'openTunnel',
  'fileAction',
  'endSession',
  // The console's data held above the views: its lists and what is kept.
  'loadedAt',
  'loadOnOpen',
  'builtIn',
  'snapshot',
  'generation',
  'keptRules',
  'runningSupport',
  'notificationReads',
  'endpointNotes',
  'alertRules',
  'edit',
  'endpoints',
  'invitations',
  // Props and fields of the views and the session opener.
  'machineId',
  'idPrefix',
  'toolboxId',
  'toolId',
  'onSave',
  'emailTo',
  'grant',
  'banner',
  'notice',
  'narrow',
  'editor',
  'selection',
  'command',
  'choices',
  'recording',
  'agent',
  'tool',
  'metrics',
  'timeoutMs',
  'stopped',
  'choose',
  'flow',
  'windowed',
  'draft',
  'days',
  'busy',
];

export const privateNames = [...reactInternals, ...consoleInternals];

/** The terser setting that renames exactly the listed properties. */
export const privateNamesPattern = new RegExp(`^(?:${privateNames.join('|')})$`);

const require = createRequire(import.meta.url);
const typeFiles = () => {
  const lib = join(dirname(require.resolve('typescript/package.json')), 'lib');
  const react = dirname(require.resolve('@types/react/package.json'));
  return [
    ...readdirSync(lib)
      .filter((f) => /^lib\..*\.d\.ts$/.test(f))
      .map((f) => join(lib, f)),
    join(react, 'index.d.ts'),
    join(react, 'global.d.ts'),
  ];
};

/**
 * The listed names that the DOM, the language or React's types declare as a member: a
 * property or method at the start of a line of a declaration (comments left out).
 */
export function declaredNames(names = privateNames) {
  const members = new Set();
  for (const file of typeFiles()) {
    const text = readFileSync(file, 'utf8')
      .replace(/\/\*[\s\S]*?\*\//g, '')
      .replace(/\/\/.*$/gm, '');
    for (const m of text.matchAll(/^\s*(?:readonly\s+)?["']?([\w$]+)["']?\??\s*[:(<]/gm)) members.add(m[1]);
  }
  return names.filter((n) => members.has(n));
}

/** The listed names that appear as a string (in any quotes) in `code`. */
export function namesAsText(code, names = privateNames) {
  return names.filter((n) => new RegExp(`["'\`]${n.replace(/\$/g, '\\$')}["'\`]`).test(code));
}

/** The console's own sources under `root`: every .ts and .tsx file but tests and fixtures. */
export function consoleSources(root) {
  return readdirSync(root, { recursive: true })
    .filter((f) => /\.tsx?$/.test(f) && !/\.(?:test|fixture)\.tsx?$/.test(f))
    .map((f) => join(root, f));
}

/** The listed names that are a field of data crossing the console's edge (outside-fields.mjs). */
export function outsideNames(files, names = privateNames) {
  const fields = outsideFieldNames(files);
  return names.filter((n) => fields.has(n));
}

/** The Vite plugin that checks the list against the bundle before it is minified (and renamed). */
export function privateNamesCheck() {
  let minified = true;
  let root = '';
  return {
    name: 'private-names-check',
    apply: 'build',
    enforce: 'pre',
    configResolved(config) {
      minified = config.build.minify !== false;
      root = config.root;
    },
    buildStart() {
      const declared = declaredNames();
      if (declared.length > 0) this.error(`private-names: declared by the platform's types: ${declared.join(', ')}`);
      const outside = outsideNames(consoleSources(root));
      if (outside.length > 0) this.error(`private-names: fields of outside data: ${outside.join(', ')}`);
    },
    renderChunk(code, chunk) {
      // Unminified output keeps comments, which may quote a name; nothing is renamed then.
      if (!minified) return null;
      const quoted = namesAsText(code);
      if (quoted.length > 0) {
        this.error(`private-names: ${chunk.fileName} names these as text: ${quoted.join(', ')}`);
      }
      return null;
    },
  };
}
