import { cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { withThemeStyles } from '../theme/theme-styles.fixture';
import { recordingContext } from './canvas-recorder.fixture';
import { RemoteSessionWindow } from './remote-session-window';
import { writeSessionDefaults } from './session-defaults';
import type { SessionGrant } from '../sessions';

const SECRET = 'tok-SECRET-9f2c41';
const grant: SessionGrant = {
  session_id: 'srv-77',
  rendezvous_url: 'wss://rv.test/session/77',
  session_token: SECRET,
  kind: 'access',
};

let ctx: ReturnType<typeof recordingContext>;
// The stage draws with the theme's tokens, read from the page.
withThemeStyles();

beforeEach(() => {
  ctx = recordingContext();
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(
    () => ctx as unknown as CanvasRenderingContext2D,
  );
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function openWindow(session: SessionGrant = grant) {
  const onClose = vi.fn();
  const user = userEvent.setup();
  render(<RemoteSessionWindow session={session} onClose={onClose} />);
  return { user, onClose };
}

/** The texts of the latest stage drawing, after its background fill. */
function drawnTexts(): string[] {
  const start = ctx.calls.map((c) => c.startsWith('rect ')).lastIndexOf(true);
  return ctx.calls.slice(start).map((c) => c.replace(/^text \S+ \S+ \S+ \S+ \S+ /, ''));
}

function logLines(): string[] {
  return Array.from(screen.getByRole('log').children, (line) => line.textContent ?? '');
}

function chatTexts(): string[] {
  return Array.from(
    screen.getByRole('tabpanel', { name: 'Chat' }).querySelectorAll('.tr-msg'),
    (m) => m.textContent ?? '',
  );
}

const button = (name: string | RegExp): HTMLElement => screen.getByRole('button', { name });

describe('RemoteSessionWindow on opening', () => {
  it('shows the title, the greeting, an empty frame log and the view-only stage', () => {
    openWindow({ ...grant, session_id: 'stub-m-ws-014-1767225600123' });
    expect(
      screen.getByRole('heading', { name: 'Remote session — access · stub-m-ws-014-1767225600123' }),
    ).toBeVisible();
    expect(chatTexts()).toEqual(['systemConnected to stub-m-ws-014-1767225600123 (view-only).']);
    expect(screen.getByRole('log')).toHaveTextContent('— no frames yet —');
    expect(drawnTexts()).toEqual([
      'rect #000 0,0,1280,720',
      'Video channel (§3, ch1) — awaiting first frame',
      'view-only · monitor:all · Fit to window',
    ]);
  });

  it('starts as the session defaults say: input control on, recording, no clipboard sync, sent as its first frames', () => {
    writeSessionDefaults({ viewOnly: false, syncClipboard: false, autoRecord: true });
    openWindow();
    expect(chatTexts()).toEqual(['systemConnected to srv-77 (input control on).']);
    expect(drawnTexts().at(-1)).toBe('control · monitor:all · Fit to window');
    expect(logLines().map((l) => l.replace(/^\S+ /, ''))).toEqual([
      expect.stringContaining('input_enabled'),
      expect.stringContaining('clipboard'),
    ]);
    expect(logLines()[0]).toContain('"record":true');
  });

  it.each<[string, SessionGrant, string, string]>([
    ['a grant without kind', { session_id: 'x-1' } as unknown as SessionGrant, 'Remote session — access · x-1', '—'],
    ['a grant holding only its kind', { kind: 'support' }, 'Remote session — support · —', '—'],
  ])('shows %s', (_name, session, title, url) => {
    openWindow(session);
    expect(screen.getByRole('heading', { name: title })).toBeVisible();
    const [urlValue, tokenValue] = screen.getAllByRole('definition');
    expect(urlValue).toHaveTextContent(url);
    expect(tokenValue).toHaveTextContent('—');
  });

  it('still opens without a drawing surface', () => {
    vi.mocked(HTMLCanvasElement.prototype.getContext).mockReturnValue(null);
    openWindow();
    expect(screen.getByRole('img', { name: /awaiting first frame/ })).toBeVisible();
  });
});

describe('RemoteSessionWindow actions', () => {
  it.each<[string, string[], string[]]>([
    [
      'Ctrl+Alt+Del',
      ['Ctrl+Alt+Del'],
      [
        'ch2 · input · key · {"kind":"key","code":"ControlLeft","down":true,"mods":["ctrl',
        'ch2 · input · key · {"kind":"key","code":"AltLeft","down":true,"mods":["ctrl","a',
        'ch2 · input · key · {"kind":"key","code":"Delete","down":true,"mods":["ctrl","al',
        'ch2 · input · key · {"kind":"key","code":"Delete","down":false,"mods":["ctrl","a',
        'ch2 · input · key · {"kind":"key","code":"AltLeft","down":false,"mods":["ctrl"]}',
        'ch2 · input · key · {"kind":"key","code":"ControlLeft","down":false,"mods":[]}',
      ],
    ],
    [
      'Blank on and off',
      ['Blank', 'Blank'],
      ['ch6 · control · blank · {"op":"blank","on":true}', 'ch6 · control · blank · {"op":"blank","on":false}'],
    ],
    [
      'Rec on and off',
      ['Rec', 'Rec'],
      [
        'ch6 · control · quality · {"op":"quality","record":true}',
        'ch6 · control · quality · {"op":"quality","record":false}',
      ],
    ],
    ['Full (no frame)', ['Full'], []],
  ])('%s', async (_name, clicks, lines) => {
    const { user } = openWindow();
    for (const name of clicks) await user.click(button(name));
    expect(logLines()).toEqual(lines);
  });

  it('turns input control on and off with its frames, chat lines and status line', async () => {
    const { user } = openWindow();
    await user.click(button('View only'));
    expect(button('Control')).toHaveAttribute('aria-pressed', 'true');
    expect(drawnTexts()[2]).toBe('control · monitor:all · Fit to window');
    await user.click(button('Control'));
    expect(drawnTexts()[2]).toBe('view-only · monitor:all · Fit to window');
    expect(logLines()).toEqual([
      'ch6 · control · quality · {"op":"quality","input_enabled":true}',
      'ch6 · control · quality · {"op":"quality","input_enabled":false}',
    ]);
    expect(chatTexts().slice(1)).toEqual(['systemInput control ENABLED.', 'systemReverted to view-only.']);
  });

  it('draws only the blanked notice while blanked, and the placeholder again after', async () => {
    const { user } = openWindow();
    await user.click(button('Blank'));
    expect(drawnTexts()).toEqual(['rect #111 0,0,1280,720', 'Remote screen BLANKED (privacy)']);
    await user.click(button('Blank'));
    expect(drawnTexts()).toEqual([
      'rect #000 0,0,1280,720',
      'Video channel (§3, ch1) — awaiting first frame',
      'view-only · monitor:all · Fit to window',
    ]);
  });

  it('sends the display and clipboard choices and redraws the status line', async () => {
    const { user } = openWindow();
    await user.selectOptions(screen.getByRole('combobox', { name: 'Monitor' }), 'Monitor 2 (2560×1440)');
    await user.selectOptions(screen.getByRole('combobox', { name: 'Scaling' }), '125%');
    await user.selectOptions(screen.getByRole('combobox', { name: 'Clipboard sync mode' }), 'Disabled');
    expect(logLines()).toEqual([
      'ch6 · control · display · {"op":"display","monitor":"2"}',
      'ch6 · control · display · {"op":"display","scale":"125%"}',
      'ch6 · control · clipboard · {"op":"clipboard","mode":"off"}',
    ]);
    expect(drawnTexts()[2]).toBe('view-only · monitor:2 · 125%');
  });

  it("gives back the stage's pixels when the stage goes, for another mode or with the window", async () => {
    const { user } = openWindow();
    const first = screen.getByRole('img', { name: /awaiting first frame/ }) as HTMLCanvasElement;
    expect([first.width, first.height]).toEqual([1280, 720]);
    await user.click(screen.getByRole('tab', { name: 'File Transfer' }));
    expect([first.width, first.height]).toEqual([0, 0]);
    await user.click(screen.getByRole('tab', { name: 'Remote Desktop' }));
    const second = screen.getByRole('img', { name: /awaiting first frame/ }) as HTMLCanvasElement;
    expect([second.width, second.height]).toEqual([1280, 720]);
    cleanup();
    expect([second.width, second.height]).toEqual([0, 0]);
  });

  it('draws the placeholder again after File Transfer and back', async () => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'File Transfer' }));
    expect(screen.queryByRole('img', { name: /awaiting first frame/ })).toBeNull();
    ctx.calls.length = 0;
    await user.click(screen.getByRole('tab', { name: 'Remote Desktop' }));
    expect(screen.getByRole('tab', { name: 'Remote Desktop' })).toHaveAttribute('aria-selected', 'true');
    expect(drawnTexts()).toContain('Video channel (§3, ch1) — awaiting first frame');
  });

  it('sends one FILE frame per file transfer button', async () => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'File Transfer' }));
    for (const name of ['List remote /', 'Download app.log', 'Upload…', 'New folder']) await user.click(button(name));
    expect(logLines()).toEqual([
      'ch4 · file · list · {"op":"list","path":"/"}',
      'ch4 · file · get · {"op":"get","path":"/logs/app.log"}',
      'ch4 · file · put · {"op":"put","path":"/tmp/upload.bin"}',
      'ch4 · file · mkdir · {"op":"mkdir","path":"/tmp/rookvale"}',
    ]);
  });

  it('runs a command as typed, and ignores a blank one', async () => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'Diagnostics' }));
    const box = screen.getByRole('textbox', { name: 'Command' });
    await user.type(box, '  ls');
    await user.click(button('Run'));
    expect(box).toHaveValue('');
    await user.type(box, '   {Enter}');
    expect(box).toHaveValue('   ');
    expect(logLines()).toEqual(['ch3 · terminal · stdin · {"stream":"stdin","data":"  ls\\n"}']);
  });

  it('keeps the command while moving between modes', async () => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'Diagnostics' }));
    await user.type(screen.getByRole('textbox', { name: 'Command' }), 'whoami');
    await user.click(screen.getByRole('tab', { name: 'Remote Desktop' }));
    await user.click(screen.getByRole('tab', { name: 'Diagnostics' }));
    expect(screen.getByRole('textbox', { name: 'Command' })).toHaveValue('whoami');
  });

  it('chats the trimmed message as the technician, and ignores a blank one', async () => {
    const { user } = openWindow();
    const box = screen.getByRole('textbox', { name: 'Message' });
    await user.type(box, '   {Enter}');
    expect(screen.getByRole('log')).toHaveTextContent('— no frames yet —');
    await user.clear(box);
    await user.type(box, '  Hello there  ');
    await user.click(button('Send'));
    expect(box).toHaveValue('');
    expect(logLines()).toEqual(['ch6 · control · chat · {"op":"chat","text":"Hello there"}']);
    expect(chatTexts().at(-1)).toBe('techHello there');
    expect(screen.getAllByText('Hello there')[0].closest('.tr-msg')).toHaveClass('tech');
  });

  it('sends the clipboard, even empty, with the clipboard mode, and counts its characters', async () => {
    const { user } = openWindow();
    await user.selectOptions(screen.getByRole('combobox', { name: 'Clipboard sync mode' }), 'Local → Remote only');
    await user.click(screen.getByRole('tab', { name: 'Tools' }));
    await user.click(button('Send clipboard'));
    await user.type(screen.getByRole('textbox', { name: 'Clipboard text' }), 'naïve😀');
    await user.click(button('Send clipboard'));
    expect(logLines().slice(1)).toEqual([
      'ch6 · control · set · {"op":"set","text":"","mode":"to_remote"}',
      'ch6 · control · set · {"op":"set","text":"naïve😀","mode":"to_remote"}',
    ]);
    await user.click(screen.getByRole('tab', { name: 'Chat' }));
    expect(chatTexts().slice(1)).toEqual([
      'systemClipboard sent to remote (0 chars).',
      'systemClipboard sent to remote (7 chars).',
    ]);
  });

  it('shares recording between Rec and the check box and shows the recording dot', async () => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'Tools' }));
    const box = screen.getByRole('checkbox', { name: 'Record session video' });
    await user.click(box);
    expect(button('Rec')).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('img', { name: 'Recording' })).toHaveClass('rec-dot');
    await user.click(button('Rec'));
    expect(box).not.toBeChecked();
    expect(screen.queryByRole('img', { name: 'Recording' })).toBeNull();
    expect(logLines()).toEqual([
      'ch6 · control · quality · {"op":"quality","record":true}',
      'ch6 · control · quality · {"op":"quality","record":false}',
    ]);
  });

  it('starts the audio and printing marks over each time the Tools tab is shown', async () => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'Tools' }));
    await user.click(screen.getByRole('checkbox', { name: 'Transmit audio' }));
    await user.click(screen.getByRole('checkbox', { name: 'Remote printing' }));
    await user.click(screen.getByRole('tab', { name: 'Chat' }));
    await user.click(screen.getByRole('tab', { name: 'Tools' }));
    expect(screen.getByRole('checkbox', { name: 'Transmit audio' })).toBeChecked();
    expect(screen.getByRole('checkbox', { name: 'Remote printing' })).not.toBeChecked();
    expect(screen.getByRole('log')).toHaveTextContent('— no frames yet —');
  });

  it('sends elevation and restart', async () => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'Tools' }));
    await user.click(button('Elevate to Administrator'));
    await user.click(button('Restart options…'));
    expect(logLines()).toEqual([
      'ch6 · control · elevate · {"op":"elevate"}',
      'ch6 · control · restart · {"op":"restart"}',
    ]);
  });

  it.each([
    [
      'RDP → 3389',
      'ch5 · tunnel · open · {"op":"open","tunnel_id":"tun-3389","target_host":"localhost',
      'systemApp Tunnel opened: RDP → localhost:3389.',
    ],
    [
      'SSH → 22',
      'ch5 · tunnel · open · {"op":"open","tunnel_id":"tun-22","target_host":"localhost",',
      'systemApp Tunnel opened: SSH → localhost:22.',
    ],
  ])('opens the %s tunnel', async (name, line, message) => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'Tunnels' }));
    await user.click(button(name));
    expect(logLines()).toEqual([line]);
    await user.click(screen.getByRole('tab', { name: 'Chat' }));
    expect(chatTexts().at(-1)).toBe(message);
  });

  it('lists the 41 newest frames', async () => {
    const { user } = openWindow();
    await user.click(screen.getByRole('tab', { name: 'Tools' }));
    await user.click(button('Restart options…'));
    for (let i = 0; i < 41; i++) await user.click(button('Elevate to Administrator'));
    const lines = logLines();
    expect(lines).toHaveLength(41);
    expect(lines.every((l) => l === 'ch6 · control · elevate · {"op":"elevate"}')).toBe(true);
  });

  it('sizes itself to the viewport in full size', async () => {
    const { user } = openWindow();
    const dialog = screen.getByRole('dialog', { name: 'Remote session' });
    await user.click(button('Full'));
    expect(dialog).toHaveClass('modal', 'wide', 'full');
    await user.click(button('Full'));
    expect(dialog).not.toHaveClass('full');
  });
});

describe('ending the session', () => {
  it.each([
    ['End session', (): HTMLElement => button('End session')],
    ['a click on the backdrop', (): HTMLElement => screen.getByRole('dialog').parentElement as HTMLElement],
  ])('%s sends "bye" and closes', async (_name, target) => {
    const { user, onClose } = openWindow();
    await user.click(target());
    expect(onClose).toHaveBeenCalledTimes(1);
    expect(logLines()).toEqual(['ch6 · control · bye · {"op":"bye"}']);
  });

  it('never closes on clicks inside the window', async () => {
    const { user, onClose } = openWindow();
    const dialog = screen.getByRole('dialog');
    await user.click(dialog);
    await user.click(screen.getByRole('heading'));
    await user.click(screen.getByRole('log'));
    await user.click(screen.getByRole('tab', { name: 'Tools' }));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole('log')).toHaveTextContent('— no frames yet —');
  });
});

describe('the session token', () => {
  it('never reaches the page, whatever the technician does', async () => {
    const { user } = openWindow();
    expect(screen.getAllByRole('definition')[1]).toHaveTextContent('••••');
    expect(document.body.innerHTML).not.toContain(SECRET);
    for (const tab of ['Tools', 'Tunnels', 'Chat']) await user.click(screen.getByRole('tab', { name: tab }));
    await user.click(button('Full'));
    await user.click(button('View only'));
    expect(document.body.innerHTML).not.toContain(SECRET);
    expect(document.body.innerHTML).not.toContain('9f2c41');
  });
});
