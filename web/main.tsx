import './theme/theme.css';
import { createRoot } from 'react-dom/client';
import { api } from './api';
import { ConsoleFrame } from './frame/console-frame';
import { buildSectionGroups } from './frame/sections';
import { restoreToken } from './frame/start-up';
import { showScaling, storedScaling } from './theme';
import { startTheme } from './theme/theme';

// Start-up, in order. Importing `api` has created the client (no token); the section
// groups are built once, here.
const groups = buildSectionGroups();
restoreToken(api);
startTheme();
showScaling(storedScaling());

const root = document.getElementById('root');
if (root) createRoot(root).render(<ConsoleFrame groups={groups} />);
