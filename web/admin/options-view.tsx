import { useId, useState } from 'react';
import { Icon } from '../icons';
import { readSessionDefaults, sessionDefaultLabels, writeSessionDefaults } from '../session-window';
import { applyScaling, scalingChoices, storedScaling, type Scaling } from '../theme';
import { applyTheme, useTheme } from '../theme/theme';
import { CheckLine, ToggleGroup } from '../ui';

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

/** Console preferences, each taking effect at once and remembered on this device. */
export function OptionsView(): JSX.Element {
  const theme = useTheme();
  const [scaling, setScaling] = useState(storedScaling);
  const [defaults, setDefaults] = useState(readSessionDefaults);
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
          onChange={(e) => {
            const chosen = e.target.value as Scaling;
            setScaling(chosen);
            applyScaling(chosen);
          }}
        >
          {scalingChoices.map((c) => (
            <option key={c}>{c}</option>
          ))}
        </select>
        <span className="muted ml-m">(UI scale of the whole console)</span>
      </div>
      <div className="panel">
        <h3>Session defaults</h3>
        {sessionDefaultLabels.map(([key, label]) => (
          <CheckLine
            key={key}
            label={label}
            checked={defaults[key]}
            onChange={() => {
              const next = { ...defaults, [key]: !defaults[key] };
              setDefaults(next);
              writeSessionDefaults(next);
            }}
          />
        ))}
      </div>
    </>
  );
}
