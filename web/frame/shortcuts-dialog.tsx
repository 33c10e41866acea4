import { Modal } from '../theme';
import { DialogHeader } from '../ui';
import { shortcutList } from './shortcuts';

/** The list of keyboard shortcuts, opened by "?" and F1. */
export function ShortcutsDialog({ onClose }: { onClose: () => void }): JSX.Element {
  return (
    <Modal onClose={onClose} label="Keyboard shortcuts">
      <DialogHeader title="Keyboard shortcuts" onCancel={onClose} />
      <dl className="kv">
        {shortcutList.map(([keys, what]) => [<dt key={keys}>{keys}</dt>, <dd key={what}>{what}</dd>])}
      </dl>
    </Modal>
  );
}
