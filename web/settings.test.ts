import { afterEach, describe, expect, it, vi } from 'vitest';

afterEach(() => {
  vi.unstubAllEnvs();
  vi.resetModules();
});

describe('host settings', () => {
  it('default to hosts on the reserved example domain', async () => {
    vi.stubEnv('VITE_RENDEZVOUS_HOST', '');
    vi.stubEnv('VITE_SUPPORT_PORTAL_HOST', ' ');
    vi.stubEnv('VITE_SIEM_INGEST_HOST', '');
    const s = await import('./settings');
    expect([s.rendezvousHost, s.supportPortalHost, s.siemIngestHost]).toEqual([
      'rendezvous.rookvale.example',
      'support.rookvale.example',
      'siem.rookvale.example',
    ]);
  });

  it('take the build environment when it names a host', async () => {
    vi.stubEnv('VITE_RENDEZVOUS_HOST', 'rv.corp.test');
    vi.stubEnv('VITE_SUPPORT_PORTAL_HOST', 'help.corp.test');
    vi.stubEnv('VITE_SIEM_INGEST_HOST', 'siem.corp.test');
    const s = await import('./settings');
    expect([s.rendezvousHost, s.supportPortalHost, s.siemIngestHost]).toEqual([
      'rv.corp.test',
      'help.corp.test',
      'siem.corp.test',
    ]);
  });
});
