import { describe, expect, it } from 'vitest';
import { renderHook } from '@testing-library/react';
import { heldWork, holdWork, quitQuestion, useHeldWork } from './work-in-progress';

describe('quitQuestion', () => {
  it.each<[string[], string]>([
    [[], ''],
    [['remote session'], 'Quit and end 1 remote session?'],
    [['remote session', 'remote session'], 'Quit and end 2 remote sessions?'],
    [['toolbox run', 'remote session', 'toolbox run'], 'Quit and end 2 toolbox runs and 1 remote session?'],
  ])('%j asks %j', (kinds, question) => {
    expect(quitQuestion(kinds)).toBe(question);
  });
});

describe('the work registry', () => {
  it('holds each piece until its own release, and a second release changes nothing', () => {
    const releaseRun = holdWork('toolbox run');
    const releaseOther = holdWork('toolbox run');
    const releaseSession = holdWork('remote session');
    releaseRun();
    releaseRun();
    expect(heldWork()).toEqual(['toolbox run', 'remote session']);
    releaseOther();
    releaseSession();
    expect(heldWork()).toEqual([]);
  });

  it('holds work for as long as the component is mounted and active', () => {
    const { rerender, unmount } = renderHook(({ active }) => useHeldWork('remote session', active), {
      initialProps: { active: true },
    });
    expect(heldWork()).toEqual(['remote session']);
    rerender({ active: false });
    expect(heldWork()).toEqual([]);
    rerender({ active: true });
    unmount();
    expect(heldWork()).toEqual([]);
  });
});
