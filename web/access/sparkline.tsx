import { sparklinePoints } from './sparkline-points';

export interface SparklineProps {
  series: readonly number[];
  /** A style colour; the accent colour when none is given. */
  color?: string;
}

/** A small line chart of a series, stretched to its box. */
export function Sparkline({ series, color = 'var(--accent)' }: SparklineProps): JSX.Element {
  const points = sparklinePoints(series);
  return (
    <svg className="sparkline" viewBox="0 0 220 40" preserveAspectRatio="none" aria-hidden="true">
      {points !== '' && <polyline points={points} fill="none" stroke={color} strokeWidth={2} strokeLinejoin="round" />}
    </svg>
  );
}
