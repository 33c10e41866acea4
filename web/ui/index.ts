export { copyText } from './copy-text';
export { activateOnKey } from './activate-key';
export { CheckLine, type CheckLineProps } from './check-line';
export { CellText, DataTable, type DataTableProps, type TableColumn } from './data-table';
export { endpointSearchKey, endpointSearchText, searchQuery } from './endpoint-search';
export { endpointFacts, telemetryOf, type EndpointFacts, type TelemetryEntry } from './endpoint-facts';
export { completeQuery, parseQuery, type Completion } from './endpoint-query';
export { filterFleet, prepareFleet, type FleetEntry } from './fleet';
export { DialogHeader, type DialogHeaderProps } from './dialog-header';
export { ErrorBanner } from './error-banner';
export { countLabel, formatLocalDate, formatLocalDateTime, formatLocalTime, roundedMinutes } from './format';
export { handleTabListKey, rovingTarget, type Orientation } from './roving-focus';
export { TabPanel, TabStrip, type TabOption, type TabPanelProps, type TabStripProps } from './tab-strip';
export { SearchField, type SearchFieldProps } from './search-field';
export { EndpointStatusBadge, StatusBadge, Tag, isReachable, statusClass } from './tag';
export { TextSubmitForm, type TextSubmitFormProps } from './text-submit-form';
export { ToggleGroup, type ToggleGroupProps, type ToggleOption } from './toggle-group';
export { ViewBoundary, thrownText, type ViewBoundaryProps } from './view-boundary';
export { focusSpot, focusablesIn, spotOf, useAfterRender, type FocusSpot, type FocusWork } from './focus-spot';
export { readStored, readStoredChoice, writeStored } from './local-store';
export {
  NoticeArea,
  clearNotice,
  runNoticeAction,
  showNotice,
  noticeMs,
  useNotice,
  type Notice,
  type NoticeAction,
} from './notice';
export { restoreAt, useUndoableRemove } from './undoable-remove';
export { type RowGeometry, type RowWindow } from './row-window';
export { uniqueKeys } from './unique-keys';
export { useRowWindow } from './use-row-window';
export { askBeforeQuitting, heldWork, holdWork, quitQuestion, useHeldWork } from './work-in-progress';
export { csvCell, exportedColumns, toCsv, type CsvCell, type CsvColumn } from './csv';
export { CsvActions, type CsvActionsProps } from './csv-actions';
export { saveTextFile } from './save-file';
export { unavailable } from './unavailable';
export { useNow } from './use-now';
export { oneEmailAddress } from './email-address';
export { KeptValue, useKept } from './kept-value';
