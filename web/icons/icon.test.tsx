import { describe, expect, it } from 'vitest';
import { render, screen } from '@testing-library/react';
import { Icon } from './icon';
import { iconSet, type IconKey } from './icon-set';

const keys = Object.keys(iconSet) as IconKey[];

describe('icon set', () => {
  it('holds the forty-one icons in the set order', () => {
    expect(keys).toHaveLength(41);
    expect(keys.slice(0, 10)).toEqual([
      'access',
      'ossia',
      'support',
      'presentation',
      'alerts',
      'history',
      'toolboxes',
      'admin',
      'notifications',
      'options',
    ]);
    expect(keys.at(-1)).toBe('server');
  });
});

describe('Icon', () => {
  it.each([
    [undefined, '18'],
    [0, '18'],
    [22, '22'],
    [15, '15'],
  ])('size %j draws %s px on the 24 grid', (size, px) => {
    const { container } = render(<Icon name="access" size={size} />);
    const svg = container.querySelector('svg')!;
    expect(svg).toHaveAttribute('width', px);
    expect(svg).toHaveAttribute('height', px);
    expect(svg).toHaveAttribute('viewBox', '0 0 24 24');
  });

  it('carries the common drawing attributes', () => {
    const { container } = render(<Icon name="record" />);
    const svg = container.querySelector('svg')!;
    expect(Object.fromEntries([...svg.attributes].map((a) => [a.name, a.value]))).toEqual({
      width: '18',
      height: '18',
      viewBox: '0 0 24 24',
      fill: 'none',
      stroke: 'currentColor',
      'stroke-width': '1.8',
      'stroke-linecap': 'round',
      'stroke-linejoin': 'round',
      role: 'img',
      'aria-label': 'Record',
    });
    expect(svg.innerHTML).toBe('<title>Record</title><circle cx="12" cy="12" r="6"></circle>');
  });

  it.each(keys.map((k) => [k, iconSet[k].title]))('%s is named %j with a title child first', (name, title) => {
    const { container } = render(<Icon name={name} />);
    const svg = screen.getByRole('img', { name: title });
    expect(svg.firstElementChild?.tagName).toBe('title');
    expect(svg.firstElementChild).toHaveTextContent(title);
    expect(container.querySelectorAll('svg > :not(title)')).toHaveLength(iconSet[name].shapes.length);
  });

  it('draws rects with both radii and circles as given', () => {
    const { container } = render(<Icon name="remotework" />);
    expect(container.querySelector('svg')!.innerHTML).toBe(
      '<title>Remote work</title><rect x="3" y="4" width="18" height="12" rx="1" ry="1"></rect>' +
        '<path d="M8 20h8M9 16l-1 4M15 16l1 4"></path><circle cx="12" cy="10" r="2"></circle>',
    );
  });

  it.each([
    ['options', 3, 'circle'],
    ['monitors', 1, 'rect'],
  ] as const)('%s fills %i %s shape(s) with the panel colour', (name, count, tag) => {
    const { container } = render(<Icon name={name} />);
    const filled = container.querySelectorAll('[fill="var(--panel)"]');
    expect(filled).toHaveLength(count);
    filled.forEach((el) => expect(el.tagName).toBe(tag));
    expect(container.querySelectorAll('svg [fill]')).toHaveLength(count);
  });

  it('a caller title replaces the default; an empty one leaves no title child', () => {
    const { container, rerender } = render(<Icon name="cad" title="Send Ctrl+Alt+Del" />);
    expect(screen.getByRole('img', { name: 'Send Ctrl+Alt+Del' }).querySelector('title')).toHaveTextContent(
      'Send Ctrl+Alt+Del',
    );
    rerender(<Icon name="cad" title="" />);
    expect(container.querySelector('title')).toBeNull();
    expect(container.querySelector('svg')).toHaveAttribute('aria-label', '');
  });

  it('caller properties are set on the graphic and win over the defaults', () => {
    const { container } = render(
      <Icon name="power" strokeWidth={2.5} aria-label="Wake" className="spin" style={{ color: 'red' }} data-x="1" />,
    );
    const svg = container.querySelector('svg')!;
    expect(svg).toHaveAttribute('stroke-width', '2.5');
    expect(svg).toHaveAttribute('aria-label', 'Wake');
    expect(svg).toHaveClass('spin');
    expect(svg).toHaveAttribute('data-x', '1');
    expect(svg.querySelector('title')).toHaveTextContent('Power / WoL');
  });
});
