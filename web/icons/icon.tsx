import type { SVGProps } from 'react';
import { iconSet, type IconKey, type IconShape } from './icon-set';

export type IconProps = Omit<SVGProps<SVGSVGElement>, 'name' | 'title'> & {
  name: IconKey;
  /** Width and height in pixels; 18 when missing or 0. */
  size?: number;
  /** Replaces the icon's own title (its accessible name and tooltip). */
  title?: string;
};

function Shape({ shape }: { shape: IconShape }): JSX.Element {
  switch (shape.kind) {
    case 'path':
      return <path d={shape.d} />;
    case 'rect':
      return (
        <rect
          x={shape.x}
          y={shape.y}
          width={shape.width}
          height={shape.height}
          rx={shape.r}
          ry={shape.r}
          fill={shape.fill}
        />
      );
    case 'circle':
      return <circle cx={shape.cx} cy={shape.cy} r={shape.r} fill={shape.fill} />;
  }
}

/** One icon of the set as an inline vector graphic that takes the surrounding text colour. */
export function Icon({ name, size, title, ...svgProps }: IconProps): JSX.Element {
  const def = iconSet[name];
  const label = title ?? def.title;
  const px = size || 18;
  return (
    <svg
      width={px}
      height={px}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={1.8}
      strokeLinecap="round"
      strokeLinejoin="round"
      role="img"
      aria-label={label}
      {...svgProps}
    >
      {label ? <title>{label}</title> : null}
      {def.shapes.map((shape, i) => (
        <Shape key={i} shape={shape} />
      ))}
    </svg>
  );
}
