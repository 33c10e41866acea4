import type { ConsoleUser } from '../api';

/** The hue of a user's avatar, from the UTF-16 code units of the user name. */
export function avatarHue(username: string): number {
  let h = 0;
  for (let i = 0; i < username.length; i++) h = (h * 31 + username.charCodeAt(i)) % 360;
  return h;
}

export function avatarColour(username: string): string {
  return `hsl(${avatarHue(username)} 55% 45%)`;
}

/** The display name, or the user name when the display name is empty. */
export function shownName(user: Pick<ConsoleUser, 'display_name' | 'username'>): string {
  return user.display_name !== '' ? user.display_name : user.username;
}

/**
 * Up to two initials: the first character (a whole code point, so an emoji or any other
 * surrogate pair stays intact) of the first two words, upper-cased. Words are split at
 * runs of white space, dots and underscores.
 */
export function initials(name: string): string {
  return name
    .split(/[\s._]+/u)
    .filter((piece) => piece !== '')
    .slice(0, 2)
    .map((piece) => String.fromCodePoint(piece.codePointAt(0) ?? 0).toUpperCase())
    .join('');
}
