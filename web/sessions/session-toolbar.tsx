import { Icon } from '../icons';
import { TabStrip } from '../ui';
import {
  clipboardModes,
  modeTabsId,
  monitorOptions,
  optionKey,
  scaleOptions,
  sessionModes,
  type ClipboardMode,
  type MonitorKey,
  type Option,
  type ScaleOption,
  type SessionMode,
} from './session-options';
import type { SessionActions } from './use-remote-session';

export interface SessionToolbarProps {
  mode: SessionMode;
  inputControl: boolean;
  blanked: boolean;
  recording: boolean;
  clipboardMode: ClipboardMode;
  monitor: MonitorKey;
  scale: ScaleOption;
  full: boolean;
  actions: SessionActions;
}

const ICON_SIZE = 15;

const modeTabs = sessionModes.map((m) => ({
  key: m.key,
  title: m.label,
  label: (
    <>
      <Icon name={m.icon} size={ICON_SIZE} aria-hidden /> {m.label}
    </>
  ),
}));

const scaleChoices: readonly Option<ScaleOption>[] = scaleOptions.map((s) => ({ key: s, label: s }));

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

/** The session window's tool bar: mode switch, input, display, clipboard and recording controls. */
export function SessionToolbar({
  mode,
  inputControl,
  blanked,
  recording,
  clipboardMode,
  monitor,
  scale,
  full,
  actions,
}: SessionToolbarProps): JSX.Element {
  return (
    <div className="session-bar" role="toolbar" aria-label="Session controls">
      <TabStrip label="Session mode" tabs={modeTabs} value={mode} onChange={actions.setMode} idPrefix={modeTabsId} variant="toggle-group" />
      <span className="sep" />
      <button
        type="button"
        className="tool-btn"
        aria-pressed={inputControl}
        title="Toggle view-only / control"
        onClick={actions.toggleInputControl}
      >
        {inputControl ? (
          <>
            <Icon name="mouse" size={ICON_SIZE} aria-hidden /> Control
          </>
        ) : (
          <>
            <Icon name="play" size={ICON_SIZE} aria-hidden /> View only
          </>
        )}
      </button>
      <button type="button" className="tool-btn" title="Send Ctrl+Alt+Del" onClick={actions.sendCtrlAltDel}>
        <Icon name="cad" size={ICON_SIZE} aria-hidden /> Ctrl+Alt+Del
      </button>
      <button
        type="button"
        className="tool-btn rec"
        aria-pressed={blanked}
        title="Blank the remote screen"
        onClick={actions.toggleBlank}
      >
        <Icon name="blank" size={ICON_SIZE} aria-hidden /> Blank
      </button>
      <span className="sep" />
      <label className="check" title="Clipboard sync mode">
        <Icon name="clipboard" size={ICON_SIZE} aria-hidden />
        <OptionSelect
          label="Clipboard sync mode"
          options={clipboardModes}
          value={clipboardMode}
          onChoose={actions.chooseClipboardMode}
        />
      </label>
      <label className="check" title="Monitor / scaling">
        <Icon name="monitors" size={ICON_SIZE} aria-hidden />
        <OptionSelect label="Monitor" options={monitorOptions} value={monitor} onChoose={actions.chooseMonitor} />
        <OptionSelect label="Scaling" options={scaleChoices} value={scale} onChoose={actions.chooseScale} />
      </label>
      <span className="sep" />
      <button
        type="button"
        className="tool-btn rec"
        aria-pressed={recording}
        title="Record session"
        onClick={actions.toggleRecording}
      >
        <Icon name="record" size={ICON_SIZE} aria-hidden /> Rec
      </button>
      <button type="button" className="tool-btn" aria-pressed={full} title="Full screen" onClick={actions.toggleFull}>
        <Icon name="fullscreen" size={ICON_SIZE} aria-hidden /> Full
      </button>
    </div>
  );
}
