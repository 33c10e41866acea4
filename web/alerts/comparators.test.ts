import { describe, expect, it } from 'vitest';
import { comparatorSymbol, comparatorSymbols } from './comparators';

describe('comparatorSymbol', () => {
  it.each([
    ['gt', '>'],
    ['lt', '<'],
    ['gte', '≥'],
    ['lte', '≤'],
    ['eq', 'eq'],
    ['', ''],
    ['GT', 'GT'],
  ])('%j shows %j', (comparator, symbol) => {
    expect(comparatorSymbol(comparator)).toBe(symbol);
  });

  it('offers gt, lt, gte, lte in that order', () => {
    expect(comparatorSymbols.map((c) => c.key)).toEqual(['gt', 'lt', 'gte', 'lte']);
  });
});
