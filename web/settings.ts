// Hosts named in links and placeholder addresses, fixed at build time.
// Defaults sit on the reserved "example" domain; set the VITE_* variables to override.

function hostSetting(value: string | undefined, fallback: string): string {
  const trimmed = value?.trim();
  return trimmed ? trimmed : fallback;
}

/** Host of placeholder rendezvous addresses in session grants. */
export const rendezvousHost: string = hostSetting(import.meta.env.VITE_RENDEZVOUS_HOST, 'rendezvous.rookvale.example');

/** Host of invitation join links. */
export const supportPortalHost: string = hostSetting(
  import.meta.env.VITE_SUPPORT_PORTAL_HOST,
  'support.rookvale.example',
);

/** Host of the rule editor's default webhook address. */
export const siemIngestHost: string = hostSetting(import.meta.env.VITE_SIEM_INGEST_HOST, 'siem.rookvale.example');
