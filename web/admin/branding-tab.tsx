import { Fragment } from 'react';

type BrandingControl = { kind: 'text'; initial: string; width?: number } | { kind: 'upload'; label: string };

const brandingTerms: readonly { term: string; control: BrandingControl }[] = [
  { term: 'Company name', control: { kind: 'text', initial: 'RookVale' } },
  { term: 'Standard logo', control: { kind: 'upload', label: 'Upload PNG/SVG…' } },
  { term: 'High-quality logo', control: { kind: 'upload', label: 'Upload…' } },
  { term: 'Favicon', control: { kind: 'upload', label: 'Upload .ico…' } },
  { term: 'Support app title', control: { kind: 'text', initial: 'RookVale Support' } },
  // The light theme's accent and rail colours.
  { term: 'Banner color (HTML)', control: { kind: 'text', initial: '#2f6fdb', width: 120 } },
  { term: 'Banner color (app)', control: { kind: 'text', initial: '#1e2732', width: 120 } },
];

function Control({ term, control }: { term: string; control: BrandingControl }): JSX.Element {
  if (control.kind === 'upload') {
    return (
      <button type="button" className="btn secondary">
        {control.label}
      </button>
    );
  }
  return (
    <input
      type="text"
      aria-label={term}
      defaultValue={control.initial}
      style={{ width: control.width ?? '100%', boxSizing: 'border-box' }}
    />
  );
}

/** Branding and white-label settings: shown, never sent or stored. */
export function BrandingTab(): JSX.Element {
  return (
    <section className="panel">
      <h3>Branding / white-label</h3>
      <p className="muted">Applies to HTML pages, the Remote Support app, and the customer applet (CONTRACT §6, §8.1).</p>
      <dl className="kv" style={{ gridTemplateColumns: '180px 1fr', alignItems: 'center' }}>
        {brandingTerms.map(({ term, control }) => (
          <Fragment key={term}>
            <dt>{term}</dt>
            {/* Controls, not values: in the page's own font rather than the values' monospace. */}
            <dd style={{ fontFamily: 'inherit' }}>
              <Control term={term} control={control} />
            </dd>
          </Fragment>
        ))}
      </dl>
      <div className="toolbar" style={{ marginTop: '0.75rem' }}>
        <button type="button" className="btn">
          Save branding
        </button>
      </div>
    </section>
  );
}
