import { Icon } from '../icons';
import { toggleTheme, useTheme } from '../theme/theme';

export function TopBar(): JSX.Element {
  const dark = useTheme() === 'dark';
  return (
    <header className="topbar">
      <h1>RookVale — Technician Console</h1>
      <span className="spacer" />
      <button type="button" className="theme-toggle" title="Toggle light / dark theme" onClick={() => toggleTheme()}>
        <Icon name={dark ? 'sun' : 'moon'} size={16} />
        {dark ? 'Light' : 'Dark'} mode
      </button>
      <span className="who">signed in as technician</span>
    </header>
  );
}
