import { diskUsedPct } from './disk-use';
import { Sparkline } from './sparkline';
import type { TelemetryEntry } from './telemetry';
import { UsageBar } from './usage-bar';

const heading = { margin: '1rem 0 0.4rem', fontSize: '0.82rem' } as const;

function EmptyRow({ span, text }: { span: number; text: string }): JSX.Element {
  return (
    <tr>
      <td colSpan={span} className="muted">
        {text}
      </td>
    </tr>
  );
}

function Disks({ t }: { t: TelemetryEntry }): JSX.Element {
  const disks = t.disks ?? [];
  if (disks.length === 0) return <p className="muted">No disk telemetry.</p>;
  return (
    <>
      {disks.map((d, i) => (
        <div key={i} style={{ marginBottom: '0.5rem' }}>
          <div style={{ display: 'flex', justifyContent: 'space-between', gap: '0.5rem' }}>
            <span className="mono">{d.mount}</span>
            <span className="muted" style={{ fontSize: '0.82rem' }}>
              {d.free_gb} GB free of {d.total_gb} GB
            </span>
          </div>
          <UsageBar pct={diskUsedPct(d) ?? 0} label={`${d.mount} used`} />
        </div>
      ))}
    </>
  );
}

/** The Overview tab: load charts, disks, hardware facts, network and top processes. */
export function DetailOverview({ t }: { t: TelemetryEntry }): JSX.Element {
  const net = t.net ?? [];
  const procs = t.procs ?? [];
  return (
    <>
      <div className="metric-row">
        <div className="metric-card">
          <div className="label">CPU usage</div>
          <div className="value">{t.cpu_pct ?? 0}%</div>
          <Sparkline series={t.cpu_series ?? [0]} color="var(--accent)" />
        </div>
        <div className="metric-card">
          <div className="label">Memory ({t.mem_total_gb || '?'} GB)</div>
          <div className="value">{t.mem_pct ?? 0}%</div>
          <Sparkline series={t.mem_series ?? [0]} color="var(--ok)" />
        </div>
      </div>
      <h4 style={heading}>Disks</h4>
      <Disks t={t} />
      <div className="metric-row" style={{ marginTop: '1rem' }}>
        <div className="metric-card">
          <div className="label">GPU</div>
          <div>{t.gpu || '—'}</div>
        </div>
        <div className="metric-card">
          <div className="label">Wi-Fi</div>
          <div>{t.wifi || '—'}</div>
        </div>
        <div className="metric-card">
          <div className="label">Uptime</div>
          <div>{t.uptime_h ? `${t.uptime_h} h` : '—'}</div>
        </div>
      </div>
      <h4 style={heading}>Network interfaces</h4>
      <table className="grid">
        <thead>
          <tr>
            <th>Interface</th>
            <th>IP</th>
            <th>RX</th>
            <th>TX</th>
          </tr>
        </thead>
        <tbody>
          {net.length === 0 && <EmptyRow span={4} text="No network telemetry." />}
          {net.map((n, i) => (
            <tr key={i}>
              <td className="mono">{n.iface}</td>
              <td className="mono">{n.ip}</td>
              <td>{n.rx_mbps} Mbps</td>
              <td>{n.tx_mbps} Mbps</td>
            </tr>
          ))}
        </tbody>
      </table>
      <h4 style={heading}>Top processes</h4>
      <table className="grid">
        <thead>
          <tr>
            <th>Process</th>
            <th>CPU %</th>
            <th>Mem %</th>
          </tr>
        </thead>
        <tbody>
          {procs.length === 0 && <EmptyRow span={3} text="No processes reported." />}
          {procs.map((p, i) => (
            <tr key={i}>
              <td className="mono">{p.name}</td>
              <td>{p.cpu}</td>
              <td>{p.mem}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </>
  );
}
