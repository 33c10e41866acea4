import type { IconKey } from '../icons';

export interface Option<K extends string = string> {
  readonly key: K;
  readonly label: string;
}

export type SessionMode = 'desktop' | 'file' | 'diag';
export const sessionModes: readonly (Option<SessionMode> & { readonly icon: IconKey })[] = [
  { key: 'desktop', label: 'Remote Desktop', icon: 'play' },
  { key: 'file', label: 'File Transfer', icon: 'file' },
  { key: 'diag', label: 'Diagnostics', icon: 'terminal' },
];

/** Names the mode tabs and the stage they switch. */
export const modeTabsId = 'session-mode';

export type ClipboardMode = 'bidir' | 'to_remote' | 'to_local' | 'off';
export const clipboardModes: readonly Option<ClipboardMode>[] = [
  { key: 'bidir', label: 'Bi-directional' },
  { key: 'to_remote', label: 'Local → Remote only' },
  { key: 'to_local', label: 'Remote → Local only' },
  { key: 'off', label: 'Disabled' },
];

export type MonitorKey = 'all' | '1' | '2';
export const monitorOptions: readonly Option<MonitorKey>[] = [
  { key: 'all', label: 'All monitors' },
  { key: '1', label: 'Monitor 1 (1920×1080)' },
  { key: '2', label: 'Monitor 2 (2560×1440)' },
];

/** Each entry is both label and value. */
export const scaleOptions = ['Fit to window', '100%', '125%', '75%', '50%'] as const;
export type ScaleOption = (typeof scaleOptions)[number];

export type SideTab = 'chat' | 'tools' | 'files';
export const sideTabs: readonly (Option<SideTab> & { readonly icon: IconKey })[] = [
  { key: 'chat', label: 'Chat', icon: 'chat' },
  { key: 'tools', label: 'Tools', icon: 'wrench' },
  { key: 'files', label: 'Tunnels', icon: 'tunnel' },
];

/** Narrows a select's value to one of the option keys; null when it is none of them. */
export function optionKey<K extends string>(options: readonly Option<K>[], value: string): K | null {
  return options.find((o) => o.key === value)?.key ?? null;
}

/** The File Transfer stage's buttons, each one FILE frame. */
export const fileActions: readonly { readonly label: string; readonly op: string; readonly path: string }[] = [
  { label: 'List remote /', op: 'list', path: '/' },
  { label: 'Download app.log', op: 'get', path: '/logs/app.log' },
  { label: 'Upload…', op: 'put', path: '/tmp/upload.bin' },
  { label: 'New folder', op: 'mkdir', path: '/tmp/rookvale' },
];

/** The preconfigured app tunnels of the Tunnels tab. */
export const tunnelPresets: readonly { readonly service: string; readonly port: number }[] = [
  { service: 'RDP', port: 3389 },
  { service: 'SSH', port: 22 },
];
