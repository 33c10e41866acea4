import { useEffect, useRef } from 'react';
import { Icon } from '../icons';
import { CheckLine, TabPanel, TabStrip, TextSubmitForm } from '../ui';
import { frameLine } from './frame-log';
import { IconLabel } from './icon-label';
import { sideTabs, tunnelPresets } from './session-options';
import type { ChannelFrame } from './channel-types';
import type { RemoteSession } from './use-remote-session';

const sideTabOptions = sideTabs.map((t) => ({ key: t.key, label: <IconLabel icon={t.icon} label={t.label} /> }));

/** The side panel: chat, tools and tunnels tabs over the frame log. */
export function SessionSide({ remote }: { remote: RemoteSession }): JSX.Element {
  const { sideTab } = remote;
  return (
    <div className="session-side">
      <TabStrip
        label="Session side panel"
        tabs={sideTabOptions}
        value={sideTab}
        onChange={(tab) => remote.actions.set({ sideTab: tab })}
        idPrefix="session-side"
        variant="side-tabs"
      />
      <TabPanel idPrefix="session-side" tab={sideTab} className="side-body">
        {sideTab === 'chat' && <ChatTab remote={remote} />}
        {sideTab === 'tools' && <ToolsTab remote={remote} />}
        {sideTab === 'files' && <TunnelsTab remote={remote} />}
      </TabPanel>
      <FrameLog frames={remote.frames} />
    </div>
  );
}

function ChatTab({ remote: { chat, chatInput, actions } }: { remote: RemoteSession }): JSX.Element {
  return (
    <div className="chat-side">
      {chat.map((m, i) => (
        <div key={i} className={m.from === 'tech' ? 'tr-msg tech' : 'tr-msg'}>
          <div className="tr-meta">{m.from}</div>
          {m.text}
        </div>
      ))}
      <TextSubmitForm
        className="toolbar chat-input"
        label="Message"
        placeholder="Message the customer…"
        value={chatInput}
        onValueChange={(text) => actions.set({ chatInput: text })}
        onSubmit={actions.sendChat}
        submitLabel={<Icon name="send" size={15} aria-hidden />}
        submitTitle="Send"
        submitClassName="btn icon-btn"
      />
    </div>
  );
}

function ToolsTab({ remote: { clipboardText, recording, actions } }: { remote: RemoteSession }): JSX.Element {
  return (
    <>
      <h4>Clipboard</h4>
      <textarea
        aria-label="Clipboard text"
        rows={3}
        className="full-width"
        placeholder="Text to send to remote clipboard…"
        value={clipboardText}
        onChange={(e) => actions.set({ clipboardText: e.target.value })}
      />
      <button type="button" className="btn secondary" onClick={actions.sendClipboard}>
        Send clipboard
      </button>
      <h4>Session settings</h4>
      <CheckLine label="Record session video" checked={recording} onChange={actions.toggleRecording} />
      <CheckLine label="Transmit audio" defaultChecked />
      <CheckLine label="Remote printing" />
      <h4>Actions</h4>
      <LineButton icon="power" label="Elevate to Administrator" onClick={() => actions.control('elevate')} />
      <LineButton icon="power" label="Restart options…" onClick={() => actions.control('restart')} />
    </>
  );
}

/** A secondary button with an icon, on a line of its own. */
function LineButton({
  icon,
  label,
  onClick,
}: {
  icon: 'power' | 'tunnel';
  label: string;
  onClick: () => void;
}): JSX.Element {
  return (
    <div>
      <button type="button" className="btn secondary" onClick={onClick}>
        <IconLabel icon={icon} label={label} />
      </button>
    </div>
  );
}

function TunnelsTab({ remote: { actions } }: { remote: RemoteSession }): JSX.Element {
  return (
    <>
      <h4>App Tunnels (§3 channel 5)</h4>
      <p className="muted">Create a tunnel to a preconfigured service; the console picks a local port.</p>
      {tunnelPresets.map((t) => (
        <LineButton
          key={t.service}
          icon="tunnel"
          label={`${t.service} → ${t.port}`}
          onClick={() => actions.openTunnel(t.service, t.port)}
        />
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
    <div className="frame-log-band">
      <div className="muted">Emitted §3 intents (stub transport):</div>
      <div ref={box} className="frame-log" role="log" aria-label="Emitted intents">
        {frames.length === 0 ? '— no frames yet —' : frames.map((f, i) => <div key={i}>{frameLine(f)}</div>)}
      </div>
    </div>
  );
}
