// The built-in sample data: lists the server has no call for (telemetry, history, the
// support queue, invitations, notifications, groups, server health…). The one way a view
// gets them, so that wherever one is shown it is marked as sample data.
export {
  demoActiveSupport as sampleActiveSupport,
  demoAlertGroups as sampleAlertGroups,
  demoChats as sampleChats,
  demoInvitations as sampleInvitations,
  demoMachineNotes as sampleMachineNotes,
  demoNotifications as sampleNotifications,
  demoQueue as sampleQueue,
  demoRecordings as sampleRecordings,
  demoServerStatus as sampleServerStatus,
  demoSessions as sampleSessions,
  demoTechGroups as sampleTechGroups,
  demoTelemetry as sampleTelemetry,
  serverEventTypes as sampleServerEventTypes,
} from '../demo';
