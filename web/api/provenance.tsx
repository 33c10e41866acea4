/**
 * Where the rows a view shows came from: the server; the built-in rows because no server
 * answered (offline); the built-in sample data because the server has no such list (sample);
 * or what the technician made, kept on this device.
 */
export type Provenance = 'server' | 'offline' | 'sample' | 'kept';

export const provenanceTexts: Readonly<Record<Exclude<Provenance, 'server'>, string>> = {
  offline: '(offline seed — server unreachable)',
  sample: 'Sample data — your server does not provide this list',
  kept: 'Kept on this device',
};

/** The one mark of where rows came from; nothing for the server's own. */
export function ProvenanceMark({ source }: { source: Provenance | null }): JSX.Element | null {
  if (source === null || source === 'server') return null;
  return <span className={`muted provenance ${source}`}>{provenanceTexts[source]}</span>;
}
