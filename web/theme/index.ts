export { applyTheme, currentTheme, readStoredTheme, themeStorageKey, toggleTheme, useTheme, type Theme } from './theme';
export { Modal, type ModalProps } from './modal';
