import { describe, expect, it } from 'vitest';
import { durationText, waitingText } from './support-texts';

describe('waiting and duration texts', () => {
  it.each<[number, string, string]>([
    [0, '0s', '0m'],
    [29, '29s', '0m'],
    [30, '30s', '1m'],
    [59, '59s', '1m'],
    [60, '1m', '1m'],
    [89, '1m', '1m'],
    [90, '2m', '2m'],
    [240, '4m', '4m'],
    [610, '10m', '10m'],
  ])('%d seconds: waiting %s, running %s', (seconds, waiting, duration) => {
    expect(waitingText(seconds)).toBe(waiting);
    expect(durationText(seconds)).toBe(duration);
  });
});
