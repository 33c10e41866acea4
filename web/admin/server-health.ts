import type { ServerStatus } from '../demo';

/** One status card of the health panel. */
export interface HealthCard {
  label: string;
  good: boolean;
  value: string;
}

/** "443✓ 80✓ 3478✗": each port with a mark for reachable or not. */
export function portsText(ports: ServerStatus['ports']): string {
  return ports.map((p) => `${p.port}${p.ok ? '✓' : '✗'}`).join(' ');
}

export function healthCards(status: ServerStatus): HealthCard[] {
  return [
    { label: 'Public Accessibility', good: status.public_accessible, value: 'Reachable' },
    { label: 'Public IP', good: true, value: status.public_ip },
    { label: 'Firewall', good: status.firewall_ok, value: 'OK' },
    { label: 'Ports', good: status.ports.every((p) => p.ok), value: portsText(status.ports) },
  ];
}
