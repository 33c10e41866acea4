import { offlineParts } from '../api/failure';

/**
 * The error banner; renders nothing for an empty text. When no server answered, which is
 * the normal state of a console without one, it is drawn calm (the `offline` modifier, not
 * a refusal's red) with the technical reason in smaller type.
 */
export function ErrorBanner({ text }: { text: string }): JSX.Element | null {
  if (text === '') return null;
  const offline = offlineParts(text);
  return offline === null ? (
    <div className="error-banner" role="alert">
      {text}
    </div>
  ) : (
    <div className="error-banner offline" role="alert">
      {offline.plain}
      <span className="banner-reason">{offline.reason}</span>
    </div>
  );
}
