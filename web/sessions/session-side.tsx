import { useEffect, useRef } from 'react';
import { Icon } from '../icons';
import { TabPanel, TabStrip } from '../ui';
import { frameLine } from './frame-log';
import { sideTabs, tunnelPresets, type SideTab } from './session-options';
import type { ChannelFrame } from './types';
import type { ChatMessage, SessionActions } from './use-remote-session';

export interface SessionSideProps {
  sideTab: SideTab;
  chat: readonly ChatMessage[];
  chatInput: string;
  clipboardText: string;
  recording: boolean;
  frames: readonly ChannelFrame[];
  actions: SessionActions;
}

const ICON_SIZE = 15;

const sideTabOptions = sideTabs.map((t) => ({
  key: t.key,
  label: (
    <>
      <Icon name={t.icon} size={ICON_SIZE} aria-hidden /> {t.label}
    </>
  ),
}));

/** The side panel: chat, tools and tunnels tabs over the frame log. */
export function SessionSide({ sideTab, chat, chatInput, clipboardText, recording, frames, actions }: SessionSideProps): JSX.Element {
  return (
    <div className="session-side">
      <TabStrip
        label="Session side panel"
        tabs={sideTabOptions}
        value={sideTab}
        onChange={actions.setSideTab}
        idPrefix="session-side"
        variant="side-tabs"
      />
      <TabPanel idPrefix="session-side" tab={sideTab} className="side-body">
        {sideTab === 'chat' && <ChatTab chat={chat} chatInput={chatInput} actions={actions} />}
        {sideTab === 'tools' && <ToolsTab clipboardText={clipboardText} recording={recording} actions={actions} />}
        {sideTab === 'files' && <TunnelsTab actions={actions} />}
      </TabPanel>
      <FrameLog frames={frames} />
    </div>
  );
}

function ChatTab({ chat, chatInput, actions }: Pick<SessionSideProps, 'chat' | 'chatInput' | 'actions'>): JSX.Element {
  return (
    <div className="chat-side">
      {chat.map((m, i) => (
        <div key={i} className={m.from === 'tech' ? 'tr-msg tech' : 'tr-msg'}>
          <div className="tr-meta">{m.from}</div>
          {m.text}
        </div>
      ))}
      <form
        className="toolbar chat-input"
        onSubmit={(e) => {
          e.preventDefault();
          actions.sendChat();
        }}
      >
        <input
          aria-label="Message"
          placeholder="Message the customer…"
          value={chatInput}
          onChange={(e) => actions.setChatInput(e.target.value)}
        />
        <button type="submit" className="btn icon-btn" title="Send" aria-label="Send">
          <Icon name="send" size={ICON_SIZE} aria-hidden />
        </button>
      </form>
    </div>
  );
}

function ToolsTab({
  clipboardText,
  recording,
  actions,
}: Pick<SessionSideProps, 'clipboardText' | 'recording' | 'actions'>): JSX.Element {
  return (
    <>
      <h4>Clipboard</h4>
      <textarea
        aria-label="Clipboard text"
        rows={3}
        style={{ width: '100%' }}
        placeholder="Text to send to remote clipboard…"
        value={clipboardText}
        onChange={(e) => actions.setClipboardText(e.target.value)}
      />
      <button type="button" className="btn secondary" onClick={actions.sendClipboard}>
        Send clipboard
      </button>
      <h4>Session settings</h4>
      <div>
        <label className="check">
          <input type="checkbox" checked={recording} onChange={actions.toggleRecording} /> Record session video
        </label>
      </div>
      <div>
        <label className="check">
          <input type="checkbox" defaultChecked /> Transmit audio
        </label>
      </div>
      <div>
        <label className="check">
          <input type="checkbox" /> Remote printing
        </label>
      </div>
      <h4>Actions</h4>
      <div>
        <button type="button" className="btn secondary" onClick={actions.elevate}>
          <Icon name="power" size={ICON_SIZE} aria-hidden /> Elevate to Administrator
        </button>
      </div>
      <div>
        <button type="button" className="btn secondary" onClick={actions.restart}>
          <Icon name="power" size={ICON_SIZE} aria-hidden /> Restart options…
        </button>
      </div>
    </>
  );
}

function TunnelsTab({ actions }: Pick<SessionSideProps, 'actions'>): JSX.Element {
  return (
    <>
      <h4>App Tunnels (§3 channel 5)</h4>
      <p className="muted">Create a tunnel to a preconfigured service; the console picks a local port.</p>
      {tunnelPresets.map((t) => (
        <div key={t.service}>
          <button type="button" className="btn secondary" onClick={() => actions.openTunnel(t.service, t.port)}>
            <Icon name="tunnel" size={ICON_SIZE} aria-hidden /> {t.service} → {t.port}
          </button>
        </div>
      ))}
    </>
  );
}

function FrameLog({ frames }: { frames: readonly ChannelFrame[] }): JSX.Element {
  const box = useRef<HTMLDivElement>(null);
  // Follow the newest frame, which is appended at the bottom.
  useEffect(() => {
    if (box.current) box.current.scrollTop = box.current.scrollHeight;
  }, [frames]);
  return (
    <div style={{ borderTop: '1px solid var(--border)', padding: '0.75rem' }}>
      <div className="muted">Emitted §3 intents (stub transport):</div>
      <div ref={box} className="frame-log" role="log" aria-label="Emitted intents">
        {frames.length === 0
          ? '— no frames yet —'
          : frames.map((f, i) => (
              <div key={i} style={{ overflowWrap: 'anywhere' }}>
                {frameLine(f)}
              </div>
            ))}
      </div>
    </div>
  );
}
