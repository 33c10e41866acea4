import { useState } from 'react';
import type { Agent } from '../api';
import { TabPanel, TabStrip } from '../ui';
import { DetailOverview } from './detail-overview';
import { DetailSummary } from './detail-summary';
import { FilesTab, HistoryTab, NotesTab, TunnelTab, detailTabs, type DetailTab } from './detail-tabs';
import { telemetryOf } from '../ui';

export interface EndpointDetailPaneProps {
  agent: Agent;
  /** Connect and Open in session: an access session to the endpoint. */
  onConnect: (agent: Agent) => void;
  onRunTool?: (agent: Agent) => void;
}

/**
 * One endpoint in depth: summary band, tab strip and the chosen tab. The chosen tab stays
 * while the pane shows other endpoints; a pane shown anew opens on Overview.
 */
export function EndpointDetailPane({ agent, onConnect, onRunTool }: EndpointDetailPaneProps): JSX.Element {
  const [tab, setTab] = useState<DetailTab>('overview');
  const telemetry = telemetryOf(agent.machine_id);
  const connect = (): void => onConnect(agent);

  return (
    <div className="detail-pane">
      <DetailSummary
        agent={agent}
        telemetry={telemetry}
        onConnect={connect}
        onRunTool={onRunTool && (() => onRunTool(agent))}
      />
      <div className="detail-band tabs-band">
        <TabStrip label="Endpoint details" tabs={detailTabs} value={tab} onChange={setTab} idPrefix="endpoint-detail" />
      </div>
      <TabPanel idPrefix="endpoint-detail" tab={tab} className="detail-band">
        {tab === 'overview' && <DetailOverview t={telemetry} />}
        {tab === 'files' && <FilesTab onOpenInSession={connect} />}
        {tab === 'tunnel' && <TunnelTab />}
        {tab === 'history' && <HistoryTab machineId={agent.machine_id} />}
        {tab === 'notes' && <NotesTab key={agent.machine_id} machineId={agent.machine_id} />}
      </TabPanel>
    </div>
  );
}
