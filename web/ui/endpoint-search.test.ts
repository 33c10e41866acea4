import { describe, expect, it } from 'vitest';
import { demoAgents, type Agent } from '../demo';
import { endpointSearchKey, endpointSearchText } from './endpoint-search';

const bare = (machine_id: string, hostname: string, tags: string[] = []): Agent => ({
  machine_id,
  hostname,
  tags,
  version: '',
  status: 'online',
});

describe('the search text of an endpoint', () => {
  it.each([
    [
      'hostname, machine id, tags and the telemetry IP, by single blanks',
      demoAgents[1],
      'dc-srv-002 m-srv-002 server win-server 10.0.1.2',
    ],
    ['without tags or telemetry, two blanks at the end', bare('m-x', 'h-x'), 'h-x m-x  '],
    ['an id naming a property of every object has no telemetry', bare('constructor', 'c'), 'c constructor  '],
    ['status is not searched', { ...bare('m-y', 'h-y'), status: 'offline' }, 'h-y m-y  '],
  ])('%s', (_case, agent, text) => {
    expect(endpointSearchText(agent)).toBe(text);
  });

  it('is looked for in lower case', () => {
    expect(endpointSearchKey(bare('M-Z', 'DC-ZULU', ['Lab']))).toBe('dc-zulu m-z lab ');
  });
});
