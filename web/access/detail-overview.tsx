import type { ReactNode } from 'react';
import type { NetInterface, ProcessInfo } from '../demo';
import { DataTable, type TableColumn } from '../ui';
import { diskUsedPct } from './disk-use';
import { Sparkline } from './sparkline';
import type { TelemetryEntry } from '../ui';
import { UsageBar } from './usage-bar';

const noKey = (): string => '';

const netColumns: readonly TableColumn<NetInterface>[] = [
  { key: 'iface', header: 'Interface', cell: (n) => n.iface, className: 'mono' },
  { key: 'ip', header: 'IP', cell: (n) => n.ip, className: 'mono' },
  { key: 'rx', header: 'RX', cell: (n) => `${n.rx_mbps} Mbps` },
  { key: 'tx', header: 'TX', cell: (n) => `${n.tx_mbps} Mbps` },
];

const procColumns: readonly TableColumn<ProcessInfo>[] = [
  { key: 'name', header: 'Process', cell: (p) => p.name, className: 'mono' },
  { key: 'cpu', header: 'CPU %', cell: (p) => p.cpu },
  { key: 'mem', header: 'Mem %', cell: (p) => p.mem },
];

function Disks({ t }: { t: TelemetryEntry }): JSX.Element {
  const disks = t.disks ?? [];
  if (disks.length === 0) return <p className="muted">No disk telemetry.</p>;
  return (
    <>
      {disks.map((d, i) => (
        <div key={i} className="disk">
          <div className="disk-head">
            <span className="mono">{d.mount}</span>
            <span className="muted text-m">
              {d.free_gb} GB free of {d.total_gb} GB
            </span>
          </div>
          <UsageBar pct={diskUsedPct(d) ?? 0} label={`${d.mount} used`} />
        </div>
      ))}
    </>
  );
}

/** A `metric-card`: its label over its content. */
function MetricCard({ label, children }: { label: ReactNode; children: ReactNode }): JSX.Element {
  return (
    <div className="metric-card">
      <div className="label">{label}</div>
      {children}
    </div>
  );
}

/** The Overview tab: load charts, disks, hardware facts, network and top processes. */
export function DetailOverview({ t }: { t: TelemetryEntry }): JSX.Element {
  return (
    <>
      <div className="metric-row">
        <MetricCard label="CPU usage">
          <div className="value">{t.cpu_pct ?? 0}%</div>
          <Sparkline series={t.cpu_series ?? [0]} color="var(--accent)" />
        </MetricCard>
        <MetricCard label={<>Memory ({t.mem_total_gb || '?'} GB)</>}>
          <div className="value">{t.mem_pct ?? 0}%</div>
          <Sparkline series={t.mem_series ?? [0]} color="var(--ok)" />
        </MetricCard>
      </div>
      <h4 className="detail-heading">Disks</h4>
      <Disks t={t} />
      <div className="metric-row mt-l">
        <MetricCard label="GPU">
          <div>{t.gpu || '—'}</div>
        </MetricCard>
        <MetricCard label="Wi-Fi">
          <div>{t.wifi || '—'}</div>
        </MetricCard>
        <MetricCard label="Uptime">
          <div>{t.uptime_h ? `${t.uptime_h} h` : '—'}</div>
        </MetricCard>
      </div>
      <h4 className="detail-heading">Network interfaces</h4>
      <DataTable columns={netColumns} rows={t.net ?? []} rowKey={noKey} empty="No network telemetry." />
      <h4 className="detail-heading">Top processes</h4>
      <DataTable columns={procColumns} rows={t.procs ?? []} rowKey={noKey} empty="No processes reported." />
    </>
  );
}
