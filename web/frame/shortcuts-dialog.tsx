import { Modal } from '../theme';
import { shortcutList } from './shortcuts';

/** The list of keyboard shortcuts, opened by "?" and F1. */
export function ShortcutsDialog({ onClose }: { onClose: () => void }): JSX.Element {
  return (
    <Modal onClose={onClose} label="Keyboard shortcuts">
      <header className="modal-head">
        <h3 style={{ margin: 0 }}>Keyboard shortcuts</h3>
        <span className="spacer" />
        <button type="button" className="btn secondary" data-autofocus="" onClick={onClose}>
          Close
        </button>
      </header>
      <table className="grid shortcut-list" aria-label="Keyboard shortcuts">
        <thead>
          <tr>
            <th scope="col">Keys</th>
            <th scope="col">Action</th>
          </tr>
        </thead>
        <tbody>
          {shortcutList.map((s) => (
            <tr key={s.keys}>
              <td>
                <kbd>{s.keys}</kbd>
              </td>
              <td>{s.what}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </Modal>
  );
}
