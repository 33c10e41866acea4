import { useId, useState } from 'react';
import { Icon } from '../icons';
import { applyTheme, useTheme } from '../theme/theme';
import { ToggleGroup } from '../ui';
import { CheckLines } from './check-lines';

export const scalingChoices = ['75%', '90%', '100%', '110%', '125%', '150%'] as const;

const sessionDefaults = [
  ['Open new sessions in view-only mode', true],
  ['Sync clipboard bi-directionally', true],
  ['Auto-record every session', false],
] as const;

const themeOptions = [
  {
    key: 'light',
    label: (
      <>
        <Icon name="sun" size={15} /> Light
      </>
    ),
  },
  {
    key: 'dark',
    label: (
      <>
        <Icon name="moon" size={15} /> Dark
      </>
    ),
  },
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
        <ToggleGroup label="Theme" options={themeOptions} value={theme} onChange={applyTheme} />
        <h4 id={scalingId}>Default application scaling</h4>
        <select
          className="select"
          aria-labelledby={scalingId}
          value={scaling}
          onChange={(e) => setScaling(e.target.value)}
        >
          {scalingChoices.map((c) => (
            <option key={c}>{c}</option>
          ))}
        </select>
        <span className="muted ml-m">(UI scale — applied at the desktop-app shell level)</span>
      </div>
      <div className="panel">
        <h3>Session defaults</h3>
        <CheckLines items={sessionDefaults} />
      </div>
    </>
  );
}
