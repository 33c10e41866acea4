import { Icon, type IconKey } from '../icons';
import { TabStrip } from '../ui';
import {
  clipboardModes,
  modeTabsId,
  monitorOptions,
  optionKey,
  scaleOptions,
  sessionModes,
  type Option,
} from './session-options';
import { IconLabel } from './icon-label';
import type { RemoteSession } from './use-remote-session';

const ICON_SIZE = 15;

const modeTabs = sessionModes.map((m) => ({
  key: m.key,
  title: m.label,
  label: <IconLabel icon={m.icon} label={m.label} />,
}));

const scaleChoices = scaleOptions.map((s) => ({ key: s, label: s }));

/** A select over keyed options that hands back only known keys. */
function OptionSelect<K extends string>({
  label,
  options,
  value,
  onChoose,
}: {
  label: string;
  options: readonly Option<K>[];
  value: K;
  onChoose: (key: K) => void;
}): JSX.Element {
  return (
    <select
      aria-label={label}
      value={value}
      onChange={(e) => {
        const key = optionKey(options, e.target.value);
        if (key) onChoose(key);
      }}
    >
      {options.map((o) => (
        <option key={o.key} value={o.key}>
          {o.label}
        </option>
      ))}
    </select>
  );
}

/** A tool bar button; `pressed` is left out for a button that is not a toggle. */
function ToolButton(props: {
  icon: IconKey;
  label: string;
  title: string;
  rec?: boolean;
  pressed?: boolean;
  onClick: () => void;
}): JSX.Element {
  return (
    <button
      type="button"
      className={props.rec ? 'tool-btn rec' : 'tool-btn'}
      aria-pressed={props.pressed}
      title={props.title}
      onClick={props.onClick}
    >
      <IconLabel icon={props.icon} label={props.label} />
    </button>
  );
}

/** The session window's tool bar: mode switch, input, display, clipboard and recording controls. */
export function SessionToolbar({ remote }: { remote: RemoteSession }): JSX.Element {
  const { inputControl, actions } = remote;
  return (
    <div className="session-bar" role="toolbar" aria-label="Session controls">
      <TabStrip
        label="Session mode"
        tabs={modeTabs}
        value={remote.mode}
        onChange={(mode) => actions.set({ mode })}
        idPrefix={modeTabsId}
        variant="toggle-group"
      />
      <span className="sep" />
      <ToolButton
        icon={inputControl ? 'mouse' : 'play'}
        label={inputControl ? 'Control' : 'View only'}
        title="Toggle view-only / control"
        pressed={inputControl}
        onClick={actions.toggleInputControl}
      />
      <ToolButton icon="cad" label="Ctrl+Alt+Del" title="Send Ctrl+Alt+Del" onClick={actions.sendCtrlAltDel} />
      <ToolButton
        icon="blank"
        label="Blank"
        title="Blank the remote screen"
        rec
        pressed={remote.blanked}
        onClick={actions.toggleBlank}
      />
      <span className="sep" />
      <label className="check" title="Clipboard sync mode">
        <Icon name="clipboard" size={ICON_SIZE} aria-hidden />
        <OptionSelect
          label="Clipboard sync mode"
          options={clipboardModes}
          value={remote.clipboardMode}
          onChoose={actions.chooseClipboardMode}
        />
      </label>
      <label className="check" title="Monitor / scaling">
        <Icon name="monitors" size={ICON_SIZE} aria-hidden />
        <OptionSelect
          label="Monitor"
          options={monitorOptions}
          value={remote.monitor}
          onChoose={(monitor) => actions.chooseDisplay({ monitor })}
        />
        <OptionSelect
          label="Scaling"
          options={scaleChoices}
          value={remote.scale}
          onChoose={(scale) => actions.chooseDisplay({ scale })}
        />
      </label>
      <span className="sep" />
      <ToolButton
        icon="record"
        label="Rec"
        title="Record session"
        rec
        pressed={remote.recording}
        onClick={actions.toggleRecording}
      />
      <ToolButton
        icon="fullscreen"
        label="Full"
        title="Full screen"
        pressed={remote.full}
        onClick={() => actions.set({ full: !remote.full })}
      />
    </div>
  );
}
