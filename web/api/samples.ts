import {
  demoActiveSupport,
  demoAlertGroups,
  demoChats,
  demoInvitations,
  demoMachineNotes,
  demoNotifications,
  demoQueue,
  demoRecordings,
  demoServerStatus,
  demoSessions,
  demoTechGroups,
  demoTelemetry,
  serverEventTypes,
} from '../demo';

/**
 * The built-in sample data: lists the server has no call for (telemetry, history, the
 * support queue, invitations, notifications, groups, server health…). The one way a view
 * gets them, so that wherever one is shown it is marked as sample data.
 */
export const samples = {
  telemetry: demoTelemetry,
  machineNotes: demoMachineNotes,
  sessions: demoSessions,
  chats: demoChats,
  recordings: demoRecordings,
  techGroups: demoTechGroups,
  serverStatus: demoServerStatus,
  alertGroups: demoAlertGroups,
  serverEventTypes,
  queue: demoQueue,
  activeSupport: demoActiveSupport,
  invitations: demoInvitations,
  notifications: demoNotifications,
} as const;
