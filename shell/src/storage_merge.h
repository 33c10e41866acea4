// The console's local storage as the engine keeps it on disk (one SQLite database per
// origin, table ItemTable of key and value), read and merged by the shell: a second copy
// of the program works on a copy of it and hands back only what it changed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rookvale {

/// Keys and their stored values (the engine's bytes, kept as they are).
using StoredItems = std::map<std::string, std::string, std::less<>>;

/// One key set to a value, or removed (no value).
struct ItemChange {
  std::string key;
  std::optional<std::string> value;
  bool operator==(const ItemChange&) const = default;
};

/// What turns `before` into `after`, by key order.
std::vector<ItemChange> item_changes(const StoredItems& before, const StoredItems& after);

/// The items of the database at `path`: none when there is no such file; nothing when
/// it cannot be read.
std::optional<StoredItems> read_stored_items(const std::string& path);

/// Applies `changes` to the database at `path` in one transaction, creating it (its
/// folder and its table) when missing; waits a moment for a writer that holds it. False when they
/// could not be written.
bool write_item_changes(const std::string& path, const std::vector<ItemChange>& changes);

/// Copies the database at `from` (as its writer last committed it) to `to`, replacing
/// it; false when `from` cannot be read or `to` written. No `from` is no failure: `to`
/// is then left alone.
bool copy_stored_items(const std::string& from, const std::string& to);

/// The engine's file name of the local storage of an origin: "<scheme>_<host>_0.localstorage".
std::string local_storage_file_name(std::string_view scheme, std::string_view host);

}  // namespace rookvale
