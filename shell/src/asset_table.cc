/*
 * Finds an entry by exact key, returning a pointer into storage that the table does not own.
 */
#include "asset_table.h"

#include <algorithm>

namespace rookvale {

const AssetEntry* AssetTable::find(std::string_view key) const {
  if (lookup != nullptr) {
    return lookup(key);
  }
  const auto found = std::ranges::find(entries, key, &AssetEntry::key);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace rookvale
