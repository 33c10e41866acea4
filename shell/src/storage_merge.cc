/*
 * Reads, compares, changes and copies SQLite files that hold one table of keys and values. Each
 * database function opens its own connections and closes them on return, so calls share nothing
 * but the files. The list item_changes makes from two snapshots is what write_item_changes takes,
 * so a difference found between two reads can be applied to another file. Failures come back as an
 * empty optional or false, while a missing source file counts as no items.
 */
#include "storage_merge.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace rookvale {

namespace {

// The engine's own table; it accepts a table made by this statement as its own.
constexpr const char* create_table =
    "CREATE TABLE IF NOT EXISTS ItemTable (key TEXT UNIQUE ON CONFLICT REPLACE, value BLOB NOT NULL ON "
    "CONFLICT FAIL)";
constexpr int busy_wait_ms = 2000;

struct CloseDatabase {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// Statements are declared after their database, so they are finalized first; sqlite3_close refuses
// to close a connection that still has one.
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

bool file_exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

Database open(const std::string& path, int flags) {
  sqlite3* raw = nullptr;
  const int status = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  // SQLite can hand back a handle even when opening fails, so it is owned before the status is
  // checked.
  Database database{raw};
  if (status != SQLITE_OK) {
    return nullptr;
  }
  sqlite3_busy_timeout(database.get(), busy_wait_ms);
  return database;
}

Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &raw, nullptr) != SQLITE_OK) {
    return nullptr;
  }
  return Statement{raw};
}

std::string column_bytes(sqlite3_stmt* statement, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return bytes == nullptr ? std::string{} : std::string(bytes, static_cast<std::size_t>(size));
}

}  // namespace

// Sets come first and removals after, each group in key order. A key is in at most one change, so
// the order does not affect the result.
std::vector<ItemChange> item_changes(const StoredItems& before, const StoredItems& after) {
  std::vector<ItemChange> changes;
  for (const auto& [key, value] : after) {
    const auto was = before.find(key);
    if (was == before.end() || was->second != value) {
      changes.push_back({key, value});
    }
  }
  for (const auto& [key, value] : before) {
    if (!after.contains(key)) {
      changes.push_back({key, std::nullopt});
    }
  }
  return changes;
}

std::optional<StoredItems> read_stored_items(const std::string& path) {
  if (!file_exists(path)) {
    return StoredItems{};
  }
  const auto database = open(path, SQLITE_OPEN_READONLY);
  if (!database) {
    return std::nullopt;
  }
  const auto statement = prepare(database.get(), "SELECT key, value FROM ItemTable");
  if (!statement) {
    return std::nullopt;
  }
  StoredItems items;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
    items[column_bytes(statement.get(), 0)] = column_bytes(statement.get(), 1);
  }
  // The loop also ends on an error; the items read so far are then dropped, so a partial list is
  // not taken for the whole.
  if (status != SQLITE_DONE) {
    return std::nullopt;
  }
  return items;
}

bool write_item_changes(const std::string& path, const std::vector<ItemChange>& changes) {
  if (changes.empty()) {
    return true;
  }
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path{path}.parent_path(), ignored);
  const auto database = open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // BEGIN IMMEDIATE takes the write lock here, so the wait for another writer comes before the
  // first change.
  if (!database || sqlite3_exec(database.get(), create_table, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(database.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return false;
  }
  // This also overwrites: the table's ON CONFLICT REPLACE drops the old row of the same key.
  const auto set = prepare(database.get(), "INSERT INTO ItemTable VALUES (?, ?)");
  const auto remove = prepare(database.get(), "DELETE FROM ItemTable WHERE key = ?");
  bool written = set && remove;
  for (const auto& change : changes) {
    if (!written) {
      break;
    }
    sqlite3_stmt* statement = change.value ? set.get() : remove.get();
    // SQLite refuses to bind to a statement that was stepped and not reset. SQLITE_STATIC leaves
    // the bytes uncopied, which holds because `changes` outlives both statements.
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
    if (change.value) {
      sqlite3_bind_blob(statement, 2, change.value->data(), static_cast<int>(change.value->size()),
                        SQLITE_STATIC);
    }
    written = sqlite3_step(statement) == SQLITE_DONE;
  }
  return sqlite3_exec(database.get(), written ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) ==
             SQLITE_OK &&
         written;
}

bool copy_stored_items(const std::string& from, const std::string& to) {
  if (!file_exists(from)) {
    return true;
  }
  const auto source = open(from, SQLITE_OPEN_READONLY);
  const auto target = open(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!source || !target) {
    return false;
  }
  sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
  if (backup == nullptr) {
    return false;
  }
  int status = SQLITE_OK;
  // A step of -1 copies all remaining pages at once. While a lock is in the way it is tried again,
  // 2000 / 50 = 40 times with 50 ms pauses; any other status ends the loop.
  for (int tries = 0; tries < busy_wait_ms / 50; ++tries) {
    status = sqlite3_backup_step(backup, -1);
    if (status != SQLITE_BUSY && status != SQLITE_LOCKED) {
      break;
    }
    sqlite3_sleep(50);
  }
  // The backup has to be finished before its two connections close, after a failed step too.
  sqlite3_backup_finish(backup);
  return status == SQLITE_DONE;
}

std::string local_storage_file_name(std::string_view scheme, std::string_view host) {
  return std::string{scheme} + "_" + std::string{host} + "_0.localstorage";
}

}  // namespace rookvale
