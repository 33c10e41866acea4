import { clampPct } from './disk-use';

export interface UsageBarProps {
  pct: number;
  /** The bar's accessible name. */
  label?: string;
}

/** A track filled to pct per cent, held to 0..100. */
export function UsageBar({ pct, label }: UsageBarProps): JSX.Element {
  const width = clampPct(pct);
  return (
    <div
      className="bar"
      role="progressbar"
      aria-label={label}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={width}
    >
      <div style={{ width: `${width}%` }} />
    </div>
  );
}
