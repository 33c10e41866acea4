import { Fragment } from 'react';
import { unavailable } from '../ui';

/** A term with an upload button, or with a text input holding `text` at first. */
type BrandingTerm = { term: string; upload: string } | { term: string; text: string; narrow?: true };

const brandingTerms: readonly BrandingTerm[] = [
  { term: 'Company name', text: 'RookVale' },
  { term: 'Standard logo', upload: 'Upload PNG/SVG…' },
  { term: 'High-quality logo', upload: 'Upload…' },
  { term: 'Favicon', upload: 'Upload .ico…' },
  { term: 'Support app title', text: 'RookVale Support' },
  // The light theme's accent and rail colours.
  { term: 'Banner color (HTML)', text: '#2f6fdb', narrow: true },
  { term: 'Banner color (app)', text: '#1e2732', narrow: true },
];

function Control({ entry }: { entry: BrandingTerm }): JSX.Element {
  if ('upload' in entry) {
    return (
      <button type="button" className="btn secondary" {...unavailable()}>
        {entry.upload}
      </button>
    );
  }
  return (
    <input
      type="text"
      aria-label={entry.term}
      defaultValue={entry.text}
      className={entry.narrow ? 'w-120' : 'full-width'}
    />
  );
}

/** Branding and white-label settings: shown, never sent or stored, so Save and the uploads are unavailable. */
export function BrandingTab(): JSX.Element {
  return (
    <section className="panel">
      <h3>Branding / white-label</h3>
      <p className="muted">
        Applies to HTML pages, the Remote Support app, and the customer applet (CONTRACT §6, §8.1).
      </p>
      <dl className="kv kv-controls">
        {brandingTerms.map((entry) => (
          <Fragment key={entry.term}>
            <dt>{entry.term}</dt>
            {/* Controls, not values: in the page's own font rather than the values' monospace. */}
            <dd className="control">
              <Control entry={entry} />
            </dd>
          </Fragment>
        ))}
      </dl>
      <div className="toolbar mt-m">
        <button type="button" className="btn" {...unavailable()}>
          Save branding
        </button>
      </div>
    </section>
  );
}
