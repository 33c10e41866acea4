import { Icon, type IconKey } from '../icons';

/** An icon (size 15, hidden from assistive technology), a blank and a label: the session window's buttons. */
export function IconLabel({ icon, label }: { icon: IconKey; label: string }): JSX.Element {
  return (
    <>
      <Icon name={icon} size={15} aria-hidden /> {label}
    </>
  );
}
