import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { DataTable, uniqueRowKeys, type TableColumn } from './data-table';

interface Row {
  id: string;
  name: string;
}

const columns: readonly TableColumn<Row>[] = [
  { key: 'id', header: 'Id', cell: (r) => r.id },
  { key: 'name', header: 'Name', cell: (r) => r.name },
  { key: 'actions', header: 'Actions', cell: (r) => <button type="button">Open {r.id}</button> },
];

const rows: Row[] = [
  { id: 'a', name: 'Alpha' },
  { id: 'b', name: 'Beta' },
];

describe('DataTable', () => {
  it('shows the empty-state row across every column, and none while loading', () => {
    const { rerender } = render(
      <DataTable label="Things" columns={columns} rows={[]} rowKey={(r) => r.id} empty="No things." />,
    );
    const cell = screen.getByRole('cell', { name: 'No things.' });
    expect(cell).toHaveAttribute('colspan', '3');
    rerender(<DataTable label="Things" columns={columns} rows={[]} rowKey={(r) => r.id} empty="No things." loading />);
    expect(screen.queryByText('No things.')).not.toBeInTheDocument();
  });

  it('draws a row per item with its cells, marks the selected one and reports clicks', async () => {
    const user = userEvent.setup();
    const onRowClick = vi.fn();
    render(
      <DataTable
        label="Things"
        columns={columns}
        rows={rows}
        rowKey={(r) => r.id}
        empty="None"
        selectedKey="b"
        onRowClick={onRowClick}
      />,
    );
    const table = screen.getByRole('table', { name: 'Things' });
    const bodyRows = within(table).getAllByRole('row').slice(1);
    expect(bodyRows.map((r) => r.textContent)).toEqual(['aAlphaOpen a', 'bBetaOpen b']);
    expect(bodyRows[1]).toHaveClass('selected');
    expect(bodyRows[0]).not.toHaveClass('selected');
    await user.click(screen.getByText('Alpha'));
    expect(onRowClick).toHaveBeenCalledWith(rows[0]);
  });

  it('draws one row for each item even when ids repeat or are empty', () => {
    const errors = vi.spyOn(console, 'error');
    const repeated: Row[] = [
      { id: 'a', name: 'First' },
      { id: 'a', name: 'Second' },
      { id: '', name: 'Third' },
    ];
    render(<DataTable label="Things" columns={columns} rows={repeated} rowKey={(r) => r.id} empty="None" />);
    const bodyRows = within(screen.getByRole('table', { name: 'Things' }))
      .getAllByRole('row')
      .slice(1);
    expect(bodyRows.map((r) => r.textContent)).toEqual(['aFirstOpen a', 'aSecondOpen a', 'ThirdOpen ']);
    expect(errors).not.toHaveBeenCalled();
    errors.mockRestore();
  });

  it("adds a row's own classes beside the selection", () => {
    render(
      <DataTable
        label="Things"
        columns={columns}
        rows={rows}
        rowKey={(r) => r.id}
        empty="None"
        selectedKey="a"
        rowClassName={(r) => (r.id === 'b' ? undefined : 'dimmed')}
      />,
    );
    const bodyRows = screen.getAllByRole('row').slice(1);
    expect(bodyRows[0]).toHaveAttribute('class', 'selected dimmed');
    expect(bodyRows[1]).not.toHaveAttribute('class');
  });
});

describe('uniqueRowKeys', () => {
  it.each([
    [
      ['a', 'b'],
      ['a', 'b'],
    ],
    [
      ['a', 'a', 'b', 'a'],
      ['a', 'a\u00001', 'b', 'a\u00003'],
    ],
    [
      ['', ''],
      ['\u00000', '\u00001'],
    ],
  ])('%j get %j', (ids, keys) => {
    expect(uniqueRowKeys(ids, (id) => id)).toEqual(keys);
  });
});

describe('DataTable row double-click', () => {
  it('reports double-clicks on a row, which shows the pointer', async () => {
    const user = userEvent.setup();
    const onRowDoubleClick = vi.fn();
    render(
      <DataTable
        label="Things"
        columns={columns}
        rows={rows}
        rowKey={(r) => r.id}
        empty="None"
        onRowDoubleClick={onRowDoubleClick}
      />,
    );
    const row = screen.getByRole('row', { name: /Beta/ });
    expect(row).toHaveStyle({ cursor: 'pointer' });
    await user.dblClick(screen.getByText('Beta'));
    expect(onRowDoubleClick).toHaveBeenCalledExactlyOnceWith(rows[1]);
  });
});
