import { useId, useState } from 'react';
import { Icon } from '../icons';
import { applyTheme, useTheme } from '../theme/theme';

export const scalingChoices = ['75%', '90%', '100%', '110%', '125%', '150%'] as const;

const sessionDefaults = [
  { label: 'Open new sessions in view-only mode', initial: true },
  { label: 'Sync clipboard bi-directionally', initial: true },
  { label: 'Auto-record every session', initial: false },
] as const;

/** Console preferences; only the theme takes effect, the rest is held by the view alone. */
export function OptionsView(): JSX.Element {
  const theme = useTheme();
  const [scaling, setScaling] = useState<string>('100%');
  const scalingId = useId();
  return (
    <>
      <div className="panel">
        <h3>Appearance</h3>
        <p className="muted">
          RookVale defaults to a light UI; use dark mode for low-light environments. The choice is remembered on this
          device.
        </p>
        <div className="toggle-group" role="group" aria-label="Theme">
          <button type="button" aria-pressed={theme === 'light'} onClick={() => applyTheme('light')}>
            <Icon name="sun" size={15} /> Light
          </button>
          <button type="button" aria-pressed={theme === 'dark'} onClick={() => applyTheme('dark')}>
            <Icon name="moon" size={15} /> Dark
          </button>
        </div>
        <h4 id={scalingId}>Default application scaling</h4>
        <select className="select" aria-labelledby={scalingId} value={scaling} onChange={(e) => setScaling(e.target.value)}>
          {scalingChoices.map((c) => (
            <option key={c}>{c}</option>
          ))}
        </select>
        <span className="muted" style={{ marginLeft: '0.5rem' }}>
          (UI scale — applied at the desktop-app shell level)
        </span>
      </div>
      <div className="panel">
        <h3>Session defaults</h3>
        {sessionDefaults.map((d) => (
          <div key={d.label}>
            <label className="check">
              <input type="checkbox" defaultChecked={d.initial} /> {d.label}
            </label>
          </div>
        ))}
      </div>
    </>
  );
}
