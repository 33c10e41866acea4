import { useState } from 'react';
import { ProvenanceMark, sampleSessions } from '../api';
import type { SessionKind } from '../demo';
import { CsvActions, DataTable, SearchField, ToggleGroup, countLabel, exportedColumns, toCsv, useNow } from '../ui';
import { SessionDetail } from './session-detail';
import { sessionColumns } from './session-columns';
import { listSessions, daysToNewest, sessionKinds, shownSession } from './session-list';

const allKinds: readonly SessionKind[] = sessionKinds.map((k) => k.key);

/** The History section: past sessions with filters by kind, age and text, and the selected session's detail. */
export function HistoryView(): JSX.Element {
  const [kinds, setKinds] = useState<readonly SessionKind[]>(allKinds);
  const [search, setSearch] = useState('');
  const [days, setDays] = useState(30);
  const [selectedId, setSelectedId] = useState('sess-1001');

  const now = useNow();
  const filter = { kinds: new Set(kinds), search, days };
  const listed = listSessions(sampleSessions, filter, now);
  const newestDays = daysToNewest(sampleSessions, filter, now);
  const shown = shownSession(sampleSessions, selectedId, listed);

  const toggleKind = (kind: SessionKind): void =>
    setKinds((current) => (current.includes(kind) ? current.filter((k) => k !== kind) : [...current, kind]));

  return (
    <div className="history-layout">
      <div>
        <div className="toolbar">
          <ToggleGroup label="Session type filter" options={sessionKinds} value={kinds} onChange={toggleKind} />
          <SearchField
            label="Search sessions"
            placeholder="Search host, technician, tool…"
            value={search}
            onChange={setSearch}
          />
        </div>
        <div className="toolbar">
          <label className="check grow">
            <span className="muted min-w-96">
              Last {days} day{days === 1 ? '' : 's'}
            </span>
            <input
              type="range"
              className="range"
              min={1}
              max={Math.max(60, days)}
              value={days}
              onChange={(e) => setDays(Number(e.target.value))}
            />
          </label>
          <span className="muted" role="status">
            {countLabel(listed.length, 'session')}
          </span>
          <ProvenanceMark source="sample" />
          <CsvActions
            name="sessions"
            csv={() => toCsv(exportedColumns(sessionColumns), listed)}
            disabled={listed.length === 0}
          />
        </div>
        <div className="list-scroll">
          <DataTable
            label="Sessions"
            columns={sessionColumns}
            rows={listed}
            rowKey={(s) => s.session_id}
            selectedKey={selectedId}
            onRowClick={(s) => setSelectedId(s.session_id)}
            empty={
              newestDays ? (
                <>
                  No sessions in the last {countLabel(days, 'day')}.{' '}
                  <button type="button" className="btn secondary" onClick={() => setDays(newestDays)}>
                    Show the newest
                  </button>
                </>
              ) : (
                'No sessions match the current filters.'
              )
            }
          />
        </div>
      </div>
      <div>
        <SessionDetail session={shown} />
      </div>
    </div>
  );
}
