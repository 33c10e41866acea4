import { describe, expect, it } from 'vitest';
import { demoAgents } from '../demo';
import { agent } from '../demo/agent.fixture';
import { endpointSearchKey, endpointSearchText } from './endpoint-search';

describe('the search text of an endpoint', () => {
  it.each([
    [
      'hostname, machine id, tags and the telemetry IP, by single blanks',
      demoAgents[1],
      'dc-srv-002 m-srv-002 server win-server 10.0.1.2',
    ],
    ['without tags or telemetry, two blanks at the end', agent({ machine_id: 'm-x' }), 'h-m-x m-x  '],
    [
      'an id naming a property of every object has no telemetry',
      agent({ machine_id: 'constructor', hostname: 'c' }),
      'c constructor  ',
    ],
    ['status is not searched', agent({ machine_id: 'm-y', status: 'offline' }), 'h-m-y m-y  '],
  ])('%s', (_case, agent, text) => {
    expect(endpointSearchText(agent)).toBe(text);
  });

  it('is looked for in lower case', () => {
    expect(endpointSearchKey(agent({ machine_id: 'M-Z', hostname: 'DC-ZULU', tags: ['Lab'] }))).toBe(
      'dc-zulu m-z lab ',
    );
  });
});
