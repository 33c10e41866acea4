/**
 * The props of a control that has no action in this console: disabled, with a tooltip
 * saying why, so that it never looks usable and then does nothing.
 */
export function unavailable(why = 'it is done on the server'): { disabled: true; title: string } {
  return { disabled: true, title: `Not available here: ${why}` };
}
