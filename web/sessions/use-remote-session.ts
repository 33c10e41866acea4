import { useEffect, useMemo, useState } from 'react';
import { SessionChannel } from './channel';
import { appendFrame } from './frame-log';
import type { ClipboardMode, MonitorKey, ScaleOption, SessionMode, SideTab } from './session-options';
import type { ChannelFrame, SessionGrant } from './types';

export interface ChatMessage {
  readonly from: 'system' | 'tech';
  readonly text: string;
}

/** A grant's session id as shown; the em dash when the grant has none. */
export function sessionIdText(grant: SessionGrant): string {
  return grant.session_id ?? '—';
}

/** What the session window's actions do; see each action's frames in the hook below. */
export interface SessionActions {
  setMode(mode: SessionMode): void;
  setSideTab(tab: SideTab): void;
  setChatInput(text: string): void;
  setClipboardText(text: string): void;
  setCommand(text: string): void;
  toggleFull(): void;
  toggleInputControl(): void;
  sendCtrlAltDel(): void;
  toggleBlank(): void;
  chooseClipboardMode(key: ClipboardMode): void;
  chooseMonitor(key: MonitorKey): void;
  chooseScale(entry: ScaleOption): void;
  toggleRecording(): void;
  fileAction(op: string, path: string): void;
  runCommand(): void;
  sendChat(): void;
  sendClipboard(): void;
  elevate(): void;
  restart(): void;
  openTunnel(service: string, port: number): void;
  /** Sends "bye", then calls `onClose`. */
  endSession(onClose: () => void): void;
}

/** The session window's state, with its actions. */
export interface RemoteSession {
  readonly frames: readonly ChannelFrame[];
  readonly chat: readonly ChatMessage[];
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
  readonly actions: SessionActions;
}

/**
 * The session window's state and its actions. Each action changes state, sends its frames
 * on the window's channel and adds its chat line in one step.
 */
export function useRemoteSession(session: SessionGrant): RemoteSession {
  const channel = useMemo(() => new SessionChannel(session), [session]);
  const [frames, setFrames] = useState<readonly ChannelFrame[]>([]);
  useEffect(() => {
    channel.onFrame((frame) => setFrames((list) => appendFrame(list, frame)));
    return () => channel.onFrame(null);
  }, [channel]);

  const [mode, setMode] = useState<SessionMode>('desktop');
  const [inputControl, setInputControl] = useState(false);
  const [blanked, setBlanked] = useState(false);
  const [recording, setRecording] = useState(false);
  const [clipboardMode, setClipboardMode] = useState<ClipboardMode>('bidir');
  const [monitor, setMonitor] = useState<MonitorKey>('all');
  const [scale, setScale] = useState<ScaleOption>('Fit to window');
  const [full, setFull] = useState(false);
  const [sideTab, setSideTab] = useState<SideTab>('chat');
  const [chat, setChat] = useState<readonly ChatMessage[]>(() => [
    { from: 'system', text: `Connected to ${sessionIdText(session)} (view-only).` },
  ]);
  const [chatInput, setChatInput] = useState('');
  const [clipboardText, setClipboardText] = useState('');
  const [command, setCommand] = useState('');

  const say = (text: string, from: ChatMessage['from'] = 'system'): void =>
    setChat((list) => [...list, { from, text }]);

  const actions: SessionActions = {
    setMode,
    setSideTab,
    setChatInput,
    setClipboardText,
    setCommand,
    toggleFull: (): void => setFull(!full),
    toggleInputControl: (): void => {
      const on = !inputControl;
      setInputControl(on);
      channel.control('quality', { input_enabled: on });
      say(on ? 'Input control ENABLED.' : 'Reverted to view-only.');
    },
    // Ctrl and Alt get no release frame: four frames, not six.
    sendCtrlAltDel: (): void => {
      channel.key('ControlLeft', true, ['ctrl']);
      channel.key('AltLeft', true, ['ctrl', 'alt']);
      channel.key('Delete', true, ['ctrl', 'alt']);
      channel.key('Delete', false);
    },
    toggleBlank: (): void => {
      const on = !blanked;
      setBlanked(on);
      channel.control('blank', { on });
    },
    chooseClipboardMode: (key: ClipboardMode): void => {
      setClipboardMode(key);
      channel.control('clipboard', { mode: key });
    },
    chooseMonitor: (key: MonitorKey): void => {
      setMonitor(key);
      channel.control('display', { monitor: key });
    },
    chooseScale: (entry: ScaleOption): void => {
      setScale(entry);
      channel.control('display', { scale: entry });
    },
    toggleRecording: (): void => {
      const on = !recording;
      setRecording(on);
      channel.control('quality', { record: on });
    },
    fileAction: (op: string, path: string): void => {
      channel.file(op, path);
    },
    runCommand: (): void => {
      if (command.trim() === '') return;
      channel.terminal(`${command}\n`);
      setCommand('');
    },
    sendChat: (): void => {
      const text = chatInput.trim();
      if (text === '') return;
      channel.control('chat', { text });
      say(text, 'tech');
      setChatInput('');
    },
    sendClipboard: (): void => {
      channel.control('clipboard', { op: 'set', text: clipboardText, mode: clipboardMode });
      say(`Clipboard sent to remote (${clipboardText.length} chars).`);
    },
    elevate: (): void => {
      channel.control('elevate');
    },
    restart: (): void => {
      channel.control('restart');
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

  return {
    frames,
    chat,
    mode,
    inputControl,
    blanked,
    recording,
    clipboardMode,
    monitor,
    scale,
    full,
    sideTab,
    chatInput,
    clipboardText,
    command,
    actions,
  };
}
