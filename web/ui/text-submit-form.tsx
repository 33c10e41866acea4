import { useState, type ReactNode } from 'react';
import { enterSubmits } from './enter-submits';

export interface TextSubmitFormProps {
  /** The field's accessible name. */
  label: string;
  placeholder?: string;
  submitLabel: ReactNode;
  /** The submit button's accessible name, when its label is only an icon. */
  submitTitle?: string;
  /** Receives the text without surrounding blanks; never called with a blank text. */
  onSubmit: (value: string) => void;
  /** Submitting is refused meanwhile (a request in flight). */
  busy?: boolean;
  /** Keep the text in the field after submitting; by default the field empties. */
  keepValue?: boolean;
  /**
   * The text, for a form whose owner keeps it (it then survives the form, and the owner
   * empties it on submit itself); with it, `onValueChange` receives every edit.
   */
  value?: string;
  onValueChange?: (value: string) => void;
  /** The field's own classes, such as a minimum width. */
  fieldClassName?: string;
  className?: string;
  /** The submit button's style classes; "btn" by default. */
  submitClassName?: string;
}

/**
 * A text field with its submit button: the button stays disabled while the text is blank
 * (or while busy), Enter submits, and the trimmed text is handed on.
 */
export function TextSubmitForm(props: TextSubmitFormProps): JSX.Element {
  const {
    label,
    placeholder,
    submitLabel,
    submitTitle,
    onSubmit,
    busy = false,
    keepValue = false,
    className = 'toolbar',
    submitClassName = 'btn',
    fieldClassName,
  } = props;
  const [own, setOwn] = useState('');
  const value = props.value ?? own;
  const setValue = props.onValueChange ?? setOwn;
  const trimmed = value.trim();
  const blocked = trimmed === '' || busy;

  const submit = (): void => {
    if (blocked) return;
    onSubmit(trimmed);
    if (!keepValue && props.value === undefined) setOwn('');
  };

  return (
    <div className={className} onKeyDown={enterSubmits(submit)}>
      <input
        aria-label={label}
        placeholder={placeholder}
        size={placeholder?.length}
        className={fieldClassName}
        value={value}
        onChange={(e) => setValue(e.target.value)}
      />
      <button
        type="button"
        className={submitClassName}
        disabled={blocked}
        title={submitTitle}
        aria-label={submitTitle}
        onClick={submit}
      >
        {submitLabel}
      </button>
    </div>
  );
}
