// One address: a local part and a domain with no blanks, commas or semicolons that would
// make it a list, and no second "@".
const oneAddress = /^[^\s@,;]+@[^\s@,;]+$/;

/** The text, trimmed, when it is one e-mail address; null otherwise. */
export function oneEmailAddress(text: string): string | null {
  const address = text.trim();
  return oneAddress.test(address) ? address : null;
}
