import { describe, expect, it } from 'vitest';
import { ApiError, NotJsonAnswerError, RequestTimeoutError } from '../api';
import { PathSegmentError } from '../api/path-segment';
import { answerResult, failedResult, runButtonLabel, runStateClass, stubResult, type RunStatus } from './run-status';

describe('stubResult', () => {
  it.each([
    ['m-ws-014', 'ok', 0, 'Disk Cleanup: completed (mocked — §4 engine not wired).'],
    ['m-srv-002', 'failed', 1602, 'Disk Cleanup: reboot required to finish.'],
    ['m-vdi-221', 'failed', 2, 'Disk Cleanup: endpoint disconnected mid-run.'],
    ['m-ws-088', 'failed', 2, 'Disk Cleanup: endpoint disconnected mid-run.'],
    // 'F' is 70, divisible by both 5 and 7: the 1602 result wins.
    ['m-F', 'failed', 1602, 'Disk Cleanup: reboot required to finish.'],
    ['', 'failed', 1602, 'Disk Cleanup: reboot required to finish.'],
    // The last character is taken whole: U+1D11E is 119070, divisible by 5 (its last
    // UTF-16 unit alone, 56606, is divisible by neither).
    ['m-𝄞', 'failed', 1602, 'Disk Cleanup: reboot required to finish.'],
  ])('%j gives %s [%d]', (id, state, code, summary) => {
    expect(stubResult(id, 'Disk Cleanup')).toEqual({ state, code, summary });
  });
});

describe('failedResult', () => {
  it.each<[string, unknown, RunStatus]>([
    [
      'a refusal: its status and message',
      new ApiError(409, 'offline', { error: 'offline' }),
      {
        state: 'failed',
        code: 409,
        summary: 'offline',
      },
    ],
    [
      'a refusal without a message of its own',
      new ApiError(500, 'request failed', null),
      {
        state: 'failed',
        code: 500,
        summary: 'request failed',
      },
    ],
    [
      'an id that cannot be sent: its reason, no code',
      new PathSegmentError('..'),
      {
        state: 'failed',
        summary: 'the identifier ".." cannot be sent as part of an address',
      },
    ],
    ['no server (transport)', new TypeError('Failed to fetch'), stubResult('m-1', 'Scan')],
    ['no server (not JSON)', new NotJsonAnswerError(), stubResult('m-1', 'Scan')],
    ['no server (time limit)', new RequestTimeoutError(30_000), stubResult('m-1', 'Scan')],
  ])('%s', (_case, err, status) => {
    expect(failedResult(err, 'm-1', 'Scan')).toEqual(status);
  });
});

describe('answerResult', () => {
  it.each<[string, unknown, RunStatus]>([
    ['a full answer', { return_status: 0, summary: 'done' }, { state: 'ok', code: 0, summary: 'done' }],
    ['no return_status', { summary: 'done' }, { state: 'ok', code: 0, summary: 'done' }],
    ['no summary', { return_status: 0 }, { state: 'ok', code: 0, summary: 'completed' }],
    ['an empty summary', { return_status: 0, summary: '' }, { state: 'ok', code: 0, summary: 'completed' }],
    [
      'a non-zero status',
      { return_status: 3010, summary: 'restart' },
      { state: 'failed', code: 3010, summary: 'restart' },
    ],
    ['a status that is text', { return_status: '5' }, { state: 'ok', code: 0, summary: 'completed' }],
    ['a summary that is not text', { summary: { x: 1 } }, { state: 'ok', code: 0, summary: 'completed' }],
    [
      'a body that is text (the shell answers the document)',
      '<!doctype html>',
      { state: 'ok', code: 0, summary: 'completed' },
    ],
    ['no body', null, { state: 'ok', code: 0, summary: 'completed' }],
    ['a list', [1, 2], { state: 'ok', code: 0, summary: 'completed' }],
  ])('%s', (_case, answer, status) => {
    expect(answerResult(answer)).toEqual(status);
  });
});

describe('runStateClass', () => {
  it.each([
    ['ok', 'online'],
    ['failed', 'offline'],
    ['running', 'idle'],
    ['queued', 'role'],
    ['modal-backdrop', 'role'],
    ['toString', 'role'],
    ['', 'role'],
  ])('%j gets %j', (state, cls) => {
    expect(runStateClass(state)).toBe(cls);
  });
});

describe('runButtonLabel', () => {
  it.each([
    [false, 0, 'Run on 0 selected endpoints'],
    [false, 1, 'Run on 1 selected endpoint'],
    [false, 2, 'Run on 2 selected endpoints'],
    [true, 2, 'Running…'],
  ])('running %s with %d selected reads %j', (running, k, label) => {
    expect(runButtonLabel(running, k)).toBe(label);
  });
});
