/**
 * Keys unique within a list, one per item in its order: an item keeps its own key unless
 * that is empty or taken by an earlier item; then it gets "\u0000" and the first free
 * number from its key's count of earlier uses ("a", "a\u00001", "a\u00002"; "" gives
 * "\u00000"), so repeated ids from a server still give one key each.
 */
export function uniqueKeys<T>(items: readonly T[], keyOf: (item: T) => string): string[] {
  const seen = new Set<string>();
  const uses = new Map<string, number>();
  return items.map((item) => {
    const own = keyOf(item);
    let key = own;
    if (own === '' || seen.has(own)) {
      let n = uses.get(own) ?? (own === '' ? 0 : 1);
      do key = `${own}\u0000${n++}`;
      while (seen.has(key));
      uses.set(own, n);
    }
    seen.add(key);
    return key;
  });
}
