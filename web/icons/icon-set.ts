/** A shape on the 24 by 24 grid; `fill` is set only where a shape hides the lines behind it. */
export type IconShape =
  | { kind: 'path'; d: string }
  | { kind: 'rect'; x: number; y: number; width: number; height: number; r: number; fill?: string }
  | { kind: 'circle'; cx: number; cy: number; r: number; fill?: string };

export interface IconDef {
  title: string;
  shapes: readonly IconShape[];
}

const p = (d: string): IconShape => ({ kind: 'path', d });
const rect = (x: number, y: number, width: number, height: number, r: number, fill?: string): IconShape =>
  fill ? { kind: 'rect', x, y, width, height, r, fill } : { kind: 'rect', x, y, width, height, r };
const circle = (cx: number, cy: number, r: number, fill?: string): IconShape =>
  fill ? { kind: 'circle', cx, cy, r, fill } : { kind: 'circle', cx, cy, r };
const panel = 'var(--panel)';

const icons = {
  access: { title: 'Access', shapes: [rect(2, 4, 20, 14, 2), p('M8 21h8M12 18v3')] },
  ossia: {
    title: 'Ossia',
    shapes: [p('M12 3a4 4 0 0 1 4 4v1a4 4 0 0 1 0 8v0a4 4 0 0 1-8 0 4 4 0 0 1 0-8V7a4 4 0 0 1 4-4Z'), p('M12 8v8')],
  },
  support: { title: 'Support', shapes: [p('M4 12a8 8 0 0 1 16 0'), rect(2, 12, 4, 7, 1), rect(18, 12, 4, 7, 1)] },
  presentation: { title: 'Presentation', shapes: [rect(3, 4, 18, 12, 1), p('M12 16v4M8 20h8')] },
  alerts: {
    title: 'Alerts',
    shapes: [p('M18 8a6 6 0 1 0-12 0c0 7-3 9-3 9h18s-3-2-3-9'), p('M10.3 21a1.9 1.9 0 0 0 3.4 0')],
  },
  history: { title: 'History', shapes: [p('M3 12a9 9 0 1 0 3-6.7L3 8'), p('M3 3v5h5'), p('M12 8v4l3 2')] },
  toolboxes: {
    title: 'Toolboxes',
    shapes: [rect(3, 7, 18, 12, 2), p('M8 7V5a2 2 0 0 1 2-2h4a2 2 0 0 1 2 2v2M3 12h18')],
  },
  admin: {
    title: 'Administration',
    shapes: [
      circle(12, 12, 3),
      p(
        'M19.4 15a1.6 1.6 0 0 0 .3 1.8l.1.1a2 2 0 1 1-2.8 2.8l-.1-.1a1.6 1.6 0 0 0-2.7 1.1V21a2 2 0 1 1-4 0v-.2a1.6 1.6 0 0 0-2.7-1.1l-.1.1a2 2 0 1 1-2.8-2.8l.1-.1A1.6 1.6 0 0 0 4.6 15H4a2 2 0 1 1 0-4h.2a1.6 1.6 0 0 0 1.1-2.7l-.1-.1a2 2 0 1 1 2.8-2.8l.1.1A1.6 1.6 0 0 0 11 4.6V4a2 2 0 1 1 4 0v.2a1.6 1.6 0 0 0 2.7 1.1l.1-.1a2 2 0 1 1 2.8 2.8l-.1.1A1.6 1.6 0 0 0 19.4 9H20a2 2 0 1 1 0 4h-.2a1.6 1.6 0 0 0-1.4.9Z',
      ),
    ],
  },
  notifications: {
    title: 'Notifications',
    shapes: [p('M6 8a6 6 0 0 1 12 0c0 7 2 8 2 8H4s2-1 2-8Z'), p('M10 20a2 2 0 0 0 4 0')],
  },
  options: {
    title: 'Options',
    shapes: [p('M4 6h16M4 12h16M4 18h16'), circle(9, 6, 2, panel), circle(15, 12, 2, panel), circle(8, 18, 2, panel)],
  },
  online: { title: 'Online', shapes: [circle(12, 12, 7), p('M9 12l2 2 4-4')] },
  offline: { title: 'Offline', shapes: [circle(12, 12, 7), p('M15 9l-6 6M9 9l6 6')] },
  idle: { title: 'Idle', shapes: [circle(12, 12, 7), p('M12 8v4l2 2')] },
  update: { title: 'Update available', shapes: [p('M12 3v10M8 9l4 4 4-4'), p('M5 17a7 7 0 0 0 14 0')] },
  wayland: { title: 'Wayland display', shapes: [rect(3, 4, 18, 13, 1), p('M7 20h10')] },
  sun: {
    title: 'Light',
    shapes: [
      circle(12, 12, 4),
      p('M12 2v2M12 20v2M2 12h2M20 12h2M4.9 4.9l1.4 1.4M17.7 17.7l1.4 1.4M19.1 4.9l-1.4 1.4M6.3 17.7l-1.4 1.4'),
    ],
  },
  moon: { title: 'Dark', shapes: [p('M21 12.8A9 9 0 1 1 11.2 3a7 7 0 0 0 9.8 9.8Z')] },
  play: { title: 'View', shapes: [p('M6 4l14 8-14 8Z')] },
  mouse: { title: 'Control', shapes: [rect(7, 3, 10, 18, 5), p('M12 7v4')] },
  cad: { title: 'Ctrl+Alt+Del', shapes: [rect(3, 7, 18, 10, 2), p('M7 11h.01M11 11h.01M15 11h2M7 14h10')] },
  blank: { title: 'Blank screen', shapes: [rect(3, 4, 18, 13, 1), p('M4 5l16 11')] },
  clipboard: { title: 'Clipboard', shapes: [rect(6, 4, 12, 16, 2), p('M9 4V3h6v1'), p('M9 10h6M9 14h4')] },
  monitors: { title: 'Monitors / scaling', shapes: [rect(2, 4, 13, 9, 1), rect(11, 10, 11, 8, 1, panel)] },
  fullscreen: { title: 'Full screen', shapes: [p('M4 9V4h5M20 9V4h-5M4 15v5h5M20 15v5h-5')] },
  chat: { title: 'Chat', shapes: [p('M4 5h16v11H8l-4 4Z'), p('M8 10h8M8 13h5')] },
  file: {
    title: 'File transfer',
    shapes: [p('M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8Z'), p('M14 3v5h5')],
  },
  terminal: { title: 'Terminal', shapes: [rect(3, 4, 18, 16, 2), p('M7 9l3 3-3 3M13 15h4')] },
  tunnel: { title: 'App tunnel', shapes: [p('M3 12a9 4 0 0 1 18 0v6a9 4 0 0 1-18 0Z'), p('M3 12a9 4 0 0 0 18 0')] },
  record: { title: 'Record', shapes: [circle(12, 12, 6)] },
  power: { title: 'Power / WoL', shapes: [p('M12 3v9'), p('M6.6 6.6a8 8 0 1 0 10.8 0')] },
  connect: { title: 'Connect', shapes: [p('M9 7H6a4 4 0 0 0 0 8h3M15 7h3a4 4 0 0 1 0 8h-3M8 11h8')] },
  wrench: {
    title: 'Run tool',
    shapes: [p('M14.7 6.3a4 4 0 0 1-5.2 5.2L4 17v3h3l5.5-5.5a4 4 0 0 1 5.2-5.2l-2.8 2.8-1.4-1.4Z')],
  },
  grid: {
    title: 'Grid',
    shapes: [rect(3, 3, 7, 7, 1), rect(14, 3, 7, 7, 1), rect(3, 14, 7, 7, 1), rect(14, 14, 7, 7, 1)],
  },
  list: { title: 'List', shapes: [p('M8 6h13M8 12h13M8 18h13M3 6h.01M3 12h.01M3 18h.01')] },
  remotework: {
    title: 'Remote work',
    shapes: [rect(3, 4, 18, 12, 1), p('M8 20h8M9 16l-1 4M15 16l1 4'), circle(12, 10, 2)],
  },
  plus: { title: 'Add', shapes: [p('M12 5v14M5 12h14')] },
  trash: { title: 'Delete', shapes: [p('M4 7h16M9 7V5h6v2M6 7l1 13h10l1-13')] },
  send: { title: 'Send', shapes: [p('M4 12l16-8-6 16-3-6-7-2Z')] },
  chevron: { title: 'Expand', shapes: [p('M9 6l6 6-6 6')] },
  check: { title: 'OK', shapes: [p('M5 13l4 4L19 7')] },
  server: { title: 'Server', shapes: [rect(3, 4, 18, 7, 1), rect(3, 13, 18, 7, 1), p('M7 7.5h.01M7 16.5h.01')] },
} satisfies Record<string, IconDef>;

export type IconKey = keyof typeof icons;

/** Every icon by its key, in the set's order. */
export const iconSet: Readonly<Record<IconKey, IconDef>> = icons;
