import { describe, expect, it } from 'vitest';
import { matchRank, rankCommands, type Command } from './palette-rank';

const command = (label: string, hint?: string): Command => ({ label, hint, run: () => {} });

describe('ranking the command palette', () => {
  it.each([
    ['access', 'access', 0],
    ['go to access', 'go', 1],
    ['go to access', 'acc', 2],
    ['connect to dc-srv-002', 'srv', 2],
    ['toggle theme', 'gle', 3],
    ['toggle theme', 'tgth', 4],
    ['toggle theme', 'xyz', -1],
    ['toggle theme', 'themee', -1],
  ])('%j for %j ranks %i', (text, q, rank) => {
    expect(matchRank(text, q)).toBe(rank);
  });

  it('puts better matches first, keeps the given order among equals, and finds by the hint', () => {
    const commands = [
      command('Go to History'),
      command('Connect to hist-ws-1', 'm-hist · 10.0.0.9'),
      command('History cleanup'),
      command('Connect to other', 'm-9 · 10.0.0.99'),
      command('History'),
    ];
    const labels = (q: string, limit?: number): string[] => rankCommands(commands, q, limit).map((c) => c.label);
    expect(labels('history')).toEqual(['History', 'History cleanup', 'Go to History']);
    expect(labels('HIST')).toEqual(['History cleanup', 'History', 'Go to History', 'Connect to hist-ws-1']);
    expect(labels('10.0.0.9')).toEqual(['Connect to hist-ws-1', 'Connect to other']);
    expect(labels('  ', 2)).toEqual(['Go to History', 'Connect to hist-ws-1']);
    expect(labels('zzz')).toEqual([]);
  });

  it('answers from a long list without ranking past what it shows', () => {
    const many = Array.from({ length: 100_000 }, (_, i) => command(`Connect to host-${i}`, `m-${i}`));
    expect(rankCommands(many, 'host-9999', 3).map((c) => c.label)).toEqual([
      'Connect to host-9999',
      'Connect to host-99990',
      'Connect to host-99991',
    ]);
  });
});
