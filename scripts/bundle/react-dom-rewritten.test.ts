// The rewritten React DOM (withoutHydration, then withoutUnusedCode) still renders: run as
// CommonJS over the production React and scheduler, it mounts, updates, catches an error in a
// boundary, and refuses the element types and children whose code it no longer has.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import type * as ReactTypes from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { files, withoutHydration, withoutUnusedCode } from './react-modules.mjs';

const require = createRequire(import.meta.url);
const React = require(files.react) as typeof ReactTypes;

interface RewrittenDom {
  createRoot(container: Element): { render(node: ReactTypes.ReactNode): void; unmount(): void };
  flushSync(run: () => void): void;
}

function rewrittenDom(): RewrittenDom {
  const code = withoutUnusedCode(withoutHydration(readFileSync(files['react-dom'], 'utf8')));
  const exports = {};
  const load = new Function('exports', 'require', code) as (e: object, r: (id: string) => unknown) => void;
  load(exports, (id) => require(id === 'react' ? files.react : files.scheduler));
  return exports as RewrittenDom;
}

const { createRoot, flushSync } = rewrittenDom();
const h = React.createElement;

let caughtStack: string | null | undefined;
class Boundary extends React.Component<{ children: ReactTypes.ReactNode }, { failed: boolean }> {
  state = { failed: false };
  static getDerivedStateFromError(): { failed: boolean } {
    return { failed: true };
  }
  componentDidCatch(_error: unknown, info: ReactTypes.ErrorInfo): void {
    caughtStack = info.componentStack;
  }
  render(): ReactTypes.ReactNode {
    return this.state.failed ? h('p', null, 'caught') : this.props.children;
  }
}

const Place = React.createContext('nowhere');
let outside = 'calm';
const listeners = new Set<() => void>();
const subscribe = (listener: () => void): (() => void) => {
  listeners.add(listener);
  return () => listeners.delete(listener);
};

// Every hook the console calls, on the dispatchers the rewrite keeps.
function Counter({ label }: { label: string }): ReactTypes.ReactElement {
  const [n, setN] = React.useState(0);
  const [twice, addTwo] = React.useReducer((x: number) => x + 2, 0);
  const [seen, setSeen] = React.useState('');
  const laid = React.useRef(0);
  const id = React.useId();
  const place = React.useContext(Place);
  const shown = React.useMemo(() => `${label} ${n} ${twice}`, [label, n, twice]);
  const click = React.useCallback(() => {
    setN((v) => v + 1);
    addTwo();
  }, []);
  const weather = React.useSyncExternalStore(subscribe, () => outside);
  React.useLayoutEffect(() => {
    laid.current += 1;
  });
  React.useEffect(() => setSeen(`effect ${n}`), [n]);
  return h('button', { id, onClick: click }, `${shown} ${place} ${weather} ${seen}`);
}

function Thrower(): ReactTypes.ReactElement {
  throw new Error('broken view');
}

describe('the rewritten React DOM', () => {
  const container = document.createElement('div');
  document.body.append(container);
  let root = createRoot(container);
  const render = (node: ReactTypes.ReactNode): void => flushSync(() => root.render(node));
  afterEach(() => {
    flushSync(() => root.unmount());
    root = createRoot(container);
  });

  it('mounts, runs effects and handles a click and an outside change', async () => {
    const tree = h(Place.Provider, { value: 'desk' }, h(Counter, { label: 'count' }));
    render(h(React.Fragment, null, tree, h('svg', null, h('title', null, 'mark'))));
    await vi.waitFor(() => expect(container.textContent).toContain('count 0 0 desk calm effect 0'));
    flushSync(() => container.querySelector('button')?.click());
    await vi.waitFor(() => expect(container.textContent).toContain('count 1 2 desk calm effect 1'));
    outside = 'storm';
    flushSync(() => listeners.forEach((listener) => listener()));
    expect(container.textContent).toContain('storm');
    expect(container.querySelector('button')?.id).toMatch(/^:r/);
    expect(container.querySelector('svg')?.namespaceURI).toBe('http://www.w3.org/2000/svg');
  });

  it('shows an error boundary in place of a view that throws', () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    caughtStack = undefined;
    render(h(Boundary, null, h(Thrower)));
    expect(container.textContent).toBe('caught');
    expect(logged).toHaveBeenCalled();
    // The component stack is left empty: building it called each component outside React.
    expect(caughtStack).toBe('');
    logged.mockRestore();
  });

  // What only a left-out export would make: an element type (refused as invalid, #130) or a
  // child (refused as an object that is not an element, #31).
  const lazy = { $$typeof: Symbol.for('react.lazy'), _payload: null, _init: () => 'p' };
  const portal = { $$typeof: Symbol.for('react.portal'), key: null, children: 'content' };
  const element = (type: string) => (): ReactTypes.ReactNode => h(Symbol.for(type) as unknown as 'div', null, 'x');
  const cases: [string, () => ReactTypes.ReactNode, number][] = [
    ...['react.suspense', 'react.suspense_list', 'react.offscreen', 'react.profiler'].map(
      (type): [string, () => ReactTypes.ReactNode, number] => [type, element(type), 130],
    ),
    ['a lazy component', () => h(lazy as unknown as 'div', null), 130],
    ['a lazy child', () => h('div', null, lazy as unknown as ReactTypes.ReactNode), 31],
    ['a portal', () => h('div', null, portal as unknown as ReactTypes.ReactNode), 31],
  ];
  it.each(cases)('refuses %s', (_what, made, error) => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const View = (): ReactTypes.ReactNode => made();
    render(h(Boundary, null, h(View)));
    expect(container.textContent).toBe('caught');
    expect(String(logged.mock.calls[0]?.[0])).toMatch(new RegExp(`React error #${error}[;&]`));
    logged.mockRestore();
  });
});
