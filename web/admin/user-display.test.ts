import { describe, expect, it } from 'vitest';
import { demoUsers } from '../demo';
import { avatarColour, avatarHue, initials, shownName } from './user-display';

describe('avatarHue', () => {
  it.each([
    ['w.marlow', 253],
    ['a.tech', 323],
    ['j.doe', 14],
    ['', 0],
    ['A', 65],
  ])('%j has hue %d', (username, hue) => {
    expect(avatarHue(username)).toBe(hue);
  });

  it('gives the colour as hsl with 55% saturation and 45% lightness', () => {
    expect(avatarColour('j.doe')).toBe('hsl(14 55% 45%)');
  });

  it('counts a surrogate pair as two code units', () => {
    expect(avatarHue('😀')).toBe((0xd83d * 31 + 0xde00) % 360);
  });
});

describe('initials', () => {
  it.each([
    ['Wendell Marlow', 'WM'],
    ['a.tech', 'AT'],
    ['j_doe', 'JD'],
    ['Cher', 'C'],
    ['  lots   of   blanks here ', 'LO'],
    ['...', ''],
    ['', ''],
    ['😀 Smile', '😀S'],
    ['𝒜lice 𝒷ob', '𝒜𝒷'],
    ['élodie durand', 'ÉD'],
    ['tab\tand\nnewline', 'TA'],
  ])('%j gives %j', (name, expected) => {
    expect(initials(name)).toBe(expected);
  });
});

describe('shownName', () => {
  it.each([
    [demoUsers[0], 'Wendell Marlow'],
    [{ username: 'l.novak', display_name: '' }, 'l.novak'],
  ])('%j shows as %j', (user, name) => {
    expect(shownName(user)).toBe(name);
  });
});
