import './theme/theme.css';
import { createRoot } from 'react-dom/client';
import { api } from './api';
import { demoNotifications, demoTelemetry } from './demo';
import { ConsoleFrame } from './frame/console-frame';
import { buildSectionGroups } from './frame/sections';
import { restoreToken } from './frame/start-up';
import { startTheme } from './theme/theme';

// Start-up, in order. Importing `api` and the demo tables has created the client (no token)
// and built the demo data; the section groups and their badges are built once, here.
const groups = buildSectionGroups(demoTelemetry, demoNotifications);
restoreToken(api);
startTheme();

const root = document.getElementById('root');
if (root) createRoot(root).render(<ConsoleFrame groups={groups} />);
