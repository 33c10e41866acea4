import { describe, expect, it } from 'vitest';
import { parseSort, storedLayout } from './remembered';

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
