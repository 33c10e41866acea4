import { Component, Fragment, type ErrorInfo, type ReactNode } from 'react';

export interface ViewBoundaryProps {
  /** The name of what is inside, shown when it fails ("Access", "Remote session"). */
  name: string;
  children: ReactNode;
  /** Puts the failure notice where the view stood, such as in the window the view had. */
  around?: (notice: JSX.Element) => JSX.Element;
}

interface ViewBoundaryState {
  failure: string | null;
  /** Counts reloads; a new count remounts the view from scratch. */
  mount: number;
}

/** The message of anything thrown; never throws itself. */
export function thrownText(thrown: unknown): string {
  try {
    const text = thrown instanceof Error ? thrown.message || thrown.name : String(thrown);
    return text === '' ? 'unknown error' : text;
  } catch {
    return 'unknown error';
  }
}

/**
 * Keeps a view's failure in its own place: a view that throws while rendering is replaced by
 * its name, the error's message and "Reload section", which mounts it afresh; everything
 * outside the boundary keeps working.
 */
export class ViewBoundary extends Component<ViewBoundaryProps, ViewBoundaryState> {
  state: ViewBoundaryState = { failure: null, mount: 0 };

  static getDerivedStateFromError(thrown: unknown): Partial<ViewBoundaryState> {
    return { failure: thrownText(thrown) };
  }

  // Present so that React counts the error as handled here; the notice says everything.
  componentDidCatch(_thrown: unknown, _info: ErrorInfo): void {}

  private readonly reload = (): void => this.setState(({ mount }) => ({ failure: null, mount: mount + 1 }));

  render(): ReactNode {
    const { name, children, around } = this.props;
    const { failure, mount } = this.state;
    if (failure === null) return <Fragment key={mount}>{children}</Fragment>;
    const notice = (
      <section className="panel view-failed" role="alert">
        <h3>{name} stopped working</h3>
        <p className="error-banner">{failure}</p>
        <button type="button" className="btn" onClick={this.reload}>
          Reload section
        </button>
      </section>
    );
    return around ? around(notice) : notice;
  }
}
