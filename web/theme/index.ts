export {
  applyTheme,
  currentTheme,
  readStoredTheme,
  startTheme,
  themeStorageKey,
  toggleTheme,
  useTheme,
  type Theme,
} from './theme';
export { Modal, type ModalProps } from './modal';
export { applyScaling, scalingChoices, showScaling, storedScaling, type Scaling } from './scaling';
