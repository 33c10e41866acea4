import { describe, expect, it } from 'vitest';
import { shortcutFor, takesText, type KeyPress } from './shortcuts';

const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({
  key,
  code: '',
  altKey: false,
  ctrlKey: false,
  metaKey: false,
  shiftKey: false,
  ...mods,
});

describe('shortcutFor', () => {
  it.each([
    ['Alt+1 is the first section', press('1', { altKey: true, code: 'Digit1' }), false, 0],
    ['Alt+9 the ninth', press('9', { altKey: true, code: 'Digit9' }), false, 8],
    ['Alt+0 the tenth', press('0', { altKey: true, code: 'Digit0' }), false, 9],
    ['Alt+digit by its physical key', press('¡', { altKey: true, code: 'Digit1' }), false, 0],
    ['Alt+digit also while typing', press('3', { altKey: true, code: 'Digit3' }), true, 2],
    ['Alt+Shift+1 is not one', press('!', { altKey: true, shiftKey: true, code: 'Digit1' }), false, null],
    ['Ctrl+Alt+1 is not one', press('1', { altKey: true, ctrlKey: true, code: 'Digit1' }), false, null],
    ['Alt+a is not one', press('a', { altKey: true, code: 'KeyA' }), false, null],
    ['Ctrl+F searches', press('f', { ctrlKey: true }), false, 'search'],
    ['Ctrl+F searches while typing', press('f', { ctrlKey: true }), true, 'search'],
    ['Ctrl+K opens the palette, also while typing', press('k', { ctrlKey: true }), true, 'palette'],
    ['Ctrl+Shift+F is not one', press('F', { ctrlKey: true, shiftKey: true }), false, null],
    ['/ searches', press('/'), false, 'search'],
    ['/ types while typing', press('/'), true, null],
    ['? helps', press('?', { shiftKey: true }), false, 'help'],
    ['? types while typing', press('?', { shiftKey: true }), true, null],
    ['F1 helps', press('F1'), false, 'help'],
    ['F1 helps while typing', press('F1'), true, 'help'],
    ['Ctrl+Z undoes', press('z', { ctrlKey: true }), false, 'undo'],
    ['Ctrl+Z undoes typing in a field', press('z', { ctrlKey: true }), true, null],
    ['Meta keys are left alone', press('f', { metaKey: true }), false, null],
    ['plain letters are left alone', press('a'), false, null],
  ])('%s', (_name, key, typing, expected) => {
    expect(shortcutFor(key, typing)).toEqual(expected);
  });
});

describe('takesText', () => {
  it.each([
    ['<input>', true],
    ['<input type="search">', true],
    ['<input type="email">', true],
    ['<input type="checkbox">', false],
    ['<input type="range">', false],
    ['<textarea></textarea>', true],
    ['<select></select>', true],
    ['<button>x</button>', false],
  ])('%s: %s', (html, expected) => {
    const host = document.createElement('div');
    host.innerHTML = html;
    expect(takesText(host.firstElementChild)).toBe(expected);
  });

  it('is false with no element', () => expect(takesText(null)).toBe(false));
});
