import { readStored, writeStored } from '../ui/local-store';

/** How a new session window starts, as chosen in Options. */
export interface SessionDefaults {
  readonly viewOnly: boolean;
  readonly syncClipboard: boolean;
  readonly autoRecord: boolean;
}

export const sessionDefaultLabels: readonly (readonly [keyof SessionDefaults, string])[] = [
  ['viewOnly', 'Open new sessions in view-only mode'],
  ['syncClipboard', 'Sync clipboard bi-directionally'],
  ['autoRecord', 'Auto-record every session'],
];

const fallback: SessionDefaults = { viewOnly: true, syncClipboard: true, autoRecord: false };

export const sessionDefaultsKey = 'rookvale_session_defaults';

/** The stored defaults; each one missing or not a boolean (or a refused read) is its default. */
export function readSessionDefaults(): SessionDefaults {
  let stored: unknown = null;
  try {
    stored = JSON.parse(readStored(sessionDefaultsKey) ?? 'null');
  } catch {
    // A damaged entry counts as none.
  }
  const read = (key: keyof SessionDefaults): boolean => {
    const value = (stored as Partial<Record<string, unknown>> | null)?.[key];
    return typeof value === 'boolean' ? value : fallback[key];
  };
  return { viewOnly: read('viewOnly'), syncClipboard: read('syncClipboard'), autoRecord: read('autoRecord') };
}

export function writeSessionDefaults(defaults: SessionDefaults): void {
  writeStored(sessionDefaultsKey, JSON.stringify(defaults));
}
