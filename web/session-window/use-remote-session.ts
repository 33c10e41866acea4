import { useEffect, useMemo, useState } from 'react';
import { readSessionDefaults, type SessionDefaults } from './session-defaults';
import { SessionChannel } from './channel';
import { appendFrame } from './frame-log';
import type { ClipboardMode, MonitorKey, ScaleOption, SessionMode, SideTab } from './session-options';
import type { SessionGrant } from '../sessions';
import type { ChannelFrame } from './channel-types';

export interface ChatMessage {
  readonly from: 'system' | 'tech';
  readonly text: string;
}

/** A grant's session id as shown; the em dash when the grant has none. */
export function sessionIdText(grant: SessionGrant): string {
  return grant.session_id ?? '—';
}

/** The window's settings and the contents of its text boxes. */
export interface SessionView {
  readonly mode: SessionMode;
  readonly inputControl: boolean;
  readonly blanked: boolean;
  readonly recording: boolean;
  readonly clipboardMode: ClipboardMode;
  readonly monitor: MonitorKey;
  readonly scale: ScaleOption;
  readonly full: boolean;
  readonly sideTab: SideTab;
  readonly chatInput: string;
  readonly clipboardText: string;
  readonly command: string;
}

const initialView: SessionView = {
  mode: 'desktop',
  inputControl: false,
  blanked: false,
  recording: false,
  clipboardMode: 'bidir',
  monitor: 'all',
  scale: 'Fit to window',
  full: false,
  sideTab: 'chat',
  chatInput: '',
  clipboardText: '',
  command: '',
};

/** The window's first settings under the session defaults. */
export function startView(defaults: SessionDefaults): SessionView {
  return {
    ...initialView,
    inputControl: !defaults.viewOnly,
    recording: defaults.autoRecord,
    clipboardMode: defaults.syncClipboard ? 'bidir' : 'off',
  };
}

/** What the session window's actions do; see each action's frames in the hook below. */
export interface SessionActions {
  /** Changes what sends nothing: the mode, the side tab, full size, the text boxes. */
  set(patch: Partial<Pick<SessionView, 'mode' | 'sideTab' | 'full' | 'chatInput' | 'clipboardText' | 'command'>>): void;
  toggleInputControl(): void;
  sendCtrlAltDel(): void;
  toggleBlank(): void;
  chooseClipboardMode(key: ClipboardMode): void;
  /** A monitor or a scale chosen. */
  chooseDisplay(choice: { monitor: MonitorKey } | { scale: ScaleOption }): void;
  toggleRecording(): void;
  fileAction(op: string, path: string): void;
  runCommand(): void;
  sendChat(): void;
  sendClipboard(): void;
  /** "elevate" or "restart". */
  control(op: 'elevate' | 'restart'): void;
  openTunnel(service: string, port: number): void;
  /** Sends "bye", then calls `onClose`. */
  endSession(onClose: () => void): void;
}

/** The session window's state, with its actions. */
export interface RemoteSession extends SessionView {
  readonly frames: readonly ChannelFrame[];
  readonly chat: readonly ChatMessage[];
  readonly actions: SessionActions;
}

/**
 * The session window's state and its actions. Each action changes state, sends its frames
 * on the window's channel and adds its chat line in one step.
 */
export function useRemoteSession(session: SessionGrant, stub = false): RemoteSession {
  const channel = useMemo(() => new SessionChannel(session), [session]);
  const [frames, setFrames] = useState<readonly ChannelFrame[]>([]);
  useEffect(() => {
    channel.onFrame((frame) => setFrames((list) => appendFrame(list, frame)));
    return () => channel.onFrame(null);
  }, [channel]);

  // A new window starts as the session defaults of Options say.
  const [view, setView] = useState(() => startView(readSessionDefaults()));
  const [chat, setChat] = useState<readonly ChatMessage[]>(() => {
    const how = view.inputControl ? 'input control on' : 'view-only';
    return [
      {
        from: 'system',
        text: stub
          ? `Stub session ${sessionIdText(session)}: not connected (${how}).`
          : `Connected to ${sessionIdText(session)} (${how}).`,
      },
    ];
  });
  // What the window starts with beyond the channel's own defaults goes out as its first frames.
  useEffect(() => {
    if (view.inputControl || view.recording) {
      channel.control('quality', { input_enabled: view.inputControl, record: view.recording });
    }
    if (view.clipboardMode !== initialView.clipboardMode) channel.control('clipboard', { mode: view.clipboardMode });
    // Once per channel: later changes send their own frames.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [channel]);

  const set = (patch: Partial<SessionView>): void => setView((v) => ({ ...v, ...patch }));
  const say = (text: string, from: ChatMessage['from'] = 'system'): void =>
    setChat((list) => [...list, { from, text }]);

  const actions: SessionActions = {
    set,
    toggleInputControl: (): void => {
      const on = !view.inputControl;
      set({ inputControl: on });
      channel.control('quality', { input_enabled: on });
      say(on ? 'Input control ENABLED.' : 'Reverted to view-only.');
    },
    // Six frames: presses of Ctrl, Alt and Delete, then their releases in reverse order,
    // each with the modifiers held once it has happened, so no modifier stays down.
    sendCtrlAltDel: (): void => {
      channel.key('ControlLeft', true, ['ctrl']);
      channel.key('AltLeft', true, ['ctrl', 'alt']);
      channel.key('Delete', true, ['ctrl', 'alt']);
      channel.key('Delete', false, ['ctrl', 'alt']);
      channel.key('AltLeft', false, ['ctrl']);
      channel.key('ControlLeft', false);
    },
    toggleBlank: (): void => {
      const on = !view.blanked;
      set({ blanked: on });
      channel.control('blank', { on });
    },
    chooseClipboardMode: (mode: ClipboardMode): void => {
      set({ clipboardMode: mode });
      channel.control('clipboard', { mode });
    },
    chooseDisplay: (choice): void => {
      set(choice);
      channel.control('display', choice);
    },
    toggleRecording: (): void => {
      const record = !view.recording;
      set({ recording: record });
      channel.control('quality', { record });
    },
    fileAction: (op: string, path: string): void => {
      channel.file(op, path);
    },
    runCommand: (): void => {
      if (view.command.trim() === '') return;
      channel.terminal(`${view.command}\n`);
      set({ command: '' });
    },
    sendChat: (): void => {
      const text = view.chatInput.trim();
      if (text === '') return;
      channel.control('chat', { text });
      say(text, 'tech');
      set({ chatInput: '' });
    },
    sendClipboard: (): void => {
      const text = view.clipboardText;
      channel.control('clipboard', { op: 'set', text, mode: view.clipboardMode });
      say(`Clipboard sent to remote (${text.length} chars).`);
    },
    control: (op): void => {
      channel.control(op);
    },
    openTunnel: (service: string, port: number): void => {
      channel.tunnel('open', `tun-${port}`, 'localhost', port, { service });
      say(`App Tunnel opened: ${service} → localhost:${port}.`);
    },
    endSession: (onClose: () => void): void => {
      channel.control('bye');
      onClose();
    },
  };

  return { ...view, frames, chat, actions };
}
