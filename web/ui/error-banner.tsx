/** The error banner; renders nothing for an empty text. */
export function ErrorBanner({ text }: { text: string }): JSX.Element | null {
  return text === '' ? null : (
    <div className="error-banner" role="alert">
      {text}
    </div>
  );
}
