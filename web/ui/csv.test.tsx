import { describe, expect, it } from 'vitest';
import { csvCell, exportedColumns, toCsv, type CsvCell } from './csv';
import type { TableColumn } from './data-table';

describe('csvCell', () => {
  it.each<[string, CsvCell, string]>([
    ['plain text as it is', 'acct-ws-014', 'acct-ws-014'],
    ['an absent value as an empty cell', undefined, ''],
    ['null as an empty cell', null, ''],
    ['a comma quoted', 'a,b', '"a,b"'],
    ['quotes doubled inside quotes', 'say "hi"', '"say ""hi"""'],
    ['a line feed quoted', 'one\ntwo', '"one\ntwo"'],
    ['non-ASCII text untouched', 'Zoë · 東京', 'Zoë · 東京'],
    ['a formula made inert', '=HYPERLINK("x")', `"'=HYPERLINK(""x"")"`],
    ['a leading plus made inert', '+1 555', "'+1 555"],
    ['a leading minus made inert', '-2+3', "'-2+3"],
    ['a leading at sign made inert', '@SUM(A1)', "'@SUM(A1)"],
    ['a leading tab made inert', '\tx', "'\tx"],
    ['a leading carriage return made inert and quoted', '\r=1', `"'\r=1"`],
    ['an equals sign inside left alone', 'a=b', 'a=b'],
    ['a number the console wrote, negative too', -5, '-5'],
    ['zero', 0, '0'],
  ])('writes %s', (_case, value, cell) => {
    expect(csvCell(value)).toBe(cell);
  });
});

interface Row {
  host: string;
  code?: number;
}

describe('toCsv', () => {
  const columns = [
    { header: 'Machine', text: (r: Row) => r.host },
    { header: 'Code', text: (r: Row) => r.code },
  ];

  it('writes the header, then the rows in their order, each line ended by CRLF', () => {
    expect(toCsv(columns, [{ host: 'b, c', code: 2 }, { host: 'a' }])).toBe('Machine,Code\r\n"b, c",2\r\na,\r\n');
  });

  it('writes only the header without rows', () => {
    expect(toCsv(columns, [])).toBe('Machine,Code\r\n');
  });
});

describe('exportedColumns', () => {
  it('keeps the columns with a text and a header in words, in their order', () => {
    const table: TableColumn<Row>[] = [
      { key: 'select', header: <input type="checkbox" />, cell: () => null, text: () => 'x' },
      { key: 'host', header: 'Machine', cell: (r) => <b>{r.host}</b>, text: (r) => r.host },
      { key: 'icon', header: 'Icon', cell: () => null },
      { key: 'code', header: 'Code', cell: (r) => r.code, text: (r) => r.code },
    ];
    const kept = exportedColumns(table);
    expect(kept.map((c) => c.header)).toEqual(['Machine', 'Code']);
    expect(toCsv(kept, [{ host: 'h', code: 1 }])).toBe('Machine,Code\r\nh,1\r\n');
  });
});
