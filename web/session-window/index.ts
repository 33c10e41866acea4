export { OpenedSessionWindow } from './contained-session-window';
export { readSessionDefaults, sessionDefaultLabels, writeSessionDefaults } from './session-defaults';
