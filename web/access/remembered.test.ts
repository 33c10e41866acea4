import { describe, expect, it } from 'vitest';
import { parseColumns, parseSort, rememberChoices, startChoices, storedLayout } from './remembered';

describe('remembered list settings', () => {
  it.each([
    ['cpu desc', { key: 'cpu', direction: 'desc' }],
    ['machine_id asc', { key: 'machine_id', direction: 'asc' }],
    ['cpu', { key: 'hostname', direction: 'asc' }],
    ['cpu down', { key: 'hostname', direction: 'asc' }],
    ['toString asc', { key: 'hostname', direction: 'asc' }],
    ['', { key: 'hostname', direction: 'asc' }],
    [null, { key: 'hostname', direction: 'asc' }],
  ])('sort %j reads as %j', (raw, expected) => {
    expect(parseSort(raw)).toEqual(expected);
  });

  it.each([
    ['grid', 'grid'],
    ['remote', 'remote'],
    ['tiles', 'list'],
    [undefined, 'list'],
  ])('layout %j reads as %s', (raw, expected) => {
    if (raw !== undefined) localStorage.setItem('rookvale_access_layout', raw);
    expect(storedLayout()).toBe(expected);
  });
});

describe('remembered columns', () => {
  it.each([
    ['cpu,hostname', ['cpu', 'hostname']],
    ['cpu,cpu,nonsense,mem', ['cpu', 'mem']],
    ['', ['hostname', 'status', 'user', 'ip', 'cpu', 'mem', 'machine_id']],
    ['constructor', ['hostname', 'status', 'user', 'ip', 'cpu', 'mem', 'machine_id']],
    [null, ['hostname', 'status', 'user', 'ip', 'cpu', 'mem', 'machine_id']],
  ])('%j reads as %j', (raw, expected) => {
    expect(parseColumns(raw)).toEqual(expected);
  });

  it('remembers only what a change holds', () => {
    localStorage.clear();
    rememberChoices({ columns: ['mem', 'hostname'], query: 'x' });
    expect(startChoices()).toMatchObject({ query: '', columns: ['mem', 'hostname'], layout: 'list' });
    expect(localStorage.getItem('rookvale_access_sort')).toBeNull();
  });
});
