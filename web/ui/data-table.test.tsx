import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { DataTable, type TableColumn } from './data-table';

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
    // The one cell of a row of its own beside the body, which the style sheet draws across the table.
    expect(cell.parentElement).toHaveClass('grid-empty');
    expect(cell.parentElement?.parentElement).toHaveAttribute('role', 'table');
    rerender(<DataTable label="Things" columns={columns} rows={[]} rowKey={(r) => r.id} empty="No things." loading />);
    expect(screen.queryByText('No things.')).not.toBeInTheDocument();
  });

  it('is made of elements with the table roles, with no table element among them', () => {
    // The desktop engine keeps much of the memory of table elements long after their view is gone.
    const { container } = render(
      <DataTable label="Things" columns={columns} rows={rows} rowKey={(r) => r.id} windowed empty="None" />,
    );
    expect(container.querySelector('table, caption, colgroup, col, thead, tbody, tfoot, tr, th, td')).toBeNull();
    const table = screen.getByRole('table', { name: 'Things' });
    expect(
      within(table)
        .getAllByRole('columnheader')
        .map((h) => h.textContent),
    ).toEqual(['Id', 'Name', 'Actions']);
    expect(within(table).getAllByRole('row')).toHaveLength(3);
    expect(within(table).getAllByRole('cell', { name: /^(a|b)$/ })).toHaveLength(2);
  });

  // A token never breaks but may end in an ellipsis, so its tooltip holds it; words wrap
  // between them; only a word too long for any cell may break anywhere.
  it.each([
    ['a token', '10.0.3.14', 'cell-text token', '10.0.3.14'],
    ['a very long token', 'x'.repeat(300), 'cell-text token', 'x'.repeat(300)],
    ['words', 'Sustained memory pressure', 'cell-text', null],
    ['a word too long for any cell', `see ${'x'.repeat(41)}`, 'cell-text long', `see ${'x'.repeat(41)}`],
  ])('draws %s of a text cell with its look and tooltip', (_case, name, className, title) => {
    render(<DataTable label="Things" columns={columns} rows={[{ id: 'x', name }]} rowKey={(r) => r.id} />);
    const value = screen.getByRole('cell', { name }).firstElementChild as HTMLElement;
    expect(value).toHaveAttribute('class', className);
    expect(value.getAttribute('title')).toBe(title);
    expect(screen.getByRole('cell', { name })).toBeInTheDocument();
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
    expect(bodyRows[0]).toHaveAttribute('class', 'grid-row selected dimmed');
    expect(bodyRows[1]).toHaveAttribute('class', 'grid-row');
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
    expect(row).toHaveClass('clickable');
    await user.dblClick(screen.getByText('Beta'));
    expect(onRowDoubleClick).toHaveBeenCalledExactlyOnceWith(rows[1]);
  });
});

describe('DataTable keyboard and sorting', () => {
  it('puts clickable rows in the Tab order; Enter and Space on a row click it', async () => {
    const user = userEvent.setup();
    const onRowClick = vi.fn();
    render(<DataTable label="Things" columns={columns} rows={rows} rowKey={(r) => r.id} onRowClick={onRowClick} />);
    await user.tab();
    expect(screen.getByRole('row', { name: /Alpha/ })).toHaveFocus();
    await user.keyboard('{Enter}');
    await user.tab();
    await user.tab();
    await user.keyboard(' ');
    expect(onRowClick.mock.calls).toEqual([[rows[0]], [rows[1]]]);
  });

  it('leaves rows without a click handler out of the Tab order', () => {
    render(<DataTable label="Things" columns={columns} rows={rows} rowKey={(r) => r.id} />);
    expect(screen.getByRole('row', { name: /Alpha/ })).not.toHaveAttribute('tabindex');
  });

  it('sorts by a header click or Enter, and marks the sorted column with its order', async () => {
    const user = userEvent.setup();
    const onSort = vi.fn();
    const sortable: TableColumn<Row>[] = [
      { ...columns[0], sorted: 'descending', onSort },
      { ...columns[1], onSort },
      columns[2],
    ];
    render(<DataTable label="Things" columns={sortable} rows={rows} rowKey={(r) => r.id} />);
    const [id, name, actions] = screen.getAllByRole('columnheader');
    expect(id).toHaveAttribute('aria-sort', 'descending');
    expect(id).toHaveTextContent('Id ▼');
    expect(name).not.toHaveAttribute('aria-sort');
    expect(actions).not.toHaveAttribute('tabindex');
    await user.click(name);
    name.focus();
    await user.keyboard('{Enter}');
    expect(onSort).toHaveBeenCalledTimes(2);
  });
});

describe('a windowed DataTable', () => {
  const many = Array.from({ length: 1000 }, (_, i) => ({ id: `r${i}`, name: `Row ${i}` }));

  it("draws only the rows near the viewport and tells the whole count and each row's place", () => {
    render(<DataTable label="Things" columns={columns} rows={many} rowKey={(r) => r.id} windowed />);
    const table = screen.getByRole('table', { name: 'Things' });
    expect(table).toHaveAttribute('aria-rowcount', '1001');
    const drawn = within(table).getAllByRole('row');
    expect(drawn.length).toBeGreaterThan(1);
    expect(drawn.length).toBeLessThan(100);
    expect(drawn[0]).toHaveAttribute('aria-rowindex', '1');
    expect(drawn[1]).toHaveAttribute('aria-rowindex', '2');
    expect(drawn[1]).toHaveTextContent('Row 0');
    expect(drawn.at(-1)).toHaveAttribute('aria-rowindex', String(drawn.length));
  });

  it('counts the empty-state row when there are no rows', () => {
    render(<DataTable label="Things" columns={columns} rows={[]} rowKey={(r) => r.id} empty="None" windowed />);
    expect(screen.getByRole('table', { name: 'Things' })).toHaveAttribute('aria-rowcount', '2');
  });

  it('without windowing sets no row count', () => {
    render(<DataTable label="Things" columns={columns} rows={many.slice(0, 3)} rowKey={(r) => r.id} />);
    expect(screen.getByRole('table', { name: 'Things' })).not.toHaveAttribute('aria-rowcount');
  });
});
