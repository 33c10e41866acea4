/*
 * Checks the comparison of snapshots in memory, then a round trip through real database files in a
 * fresh temporary folder, then the file name of an origin. The round trip runs in a fixed order,
 * as the missing-file checks need `shared` not to exist yet and the later reads rely on the
 * earlier writes.
 */
#include "storage_merge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace rookvale {
namespace {

std::filesystem::path temp_folder() {
  // mkdtemp replaces the six X in place, so afterwards `pattern` holds the name of the folder it
  // made.
  std::string pattern = (std::filesystem::temp_directory_path() / "rookvale-storage-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path{pattern} : std::filesystem::path{};
}

TEST(ItemChanges, SetsWhatIsNewOrDifferentAndRemovesWhatWent) {
  struct Case {
    const char* name;
    StoredItems before;
    StoredItems after;
    std::vector<ItemChange> expected;
  };
  // The binary values give their length, 3, because a string built from the bare literal would
  // stop at the zero: both would be "a" and no change would be found.
  const std::vector<Case> cases = {
      {"nothing", {}, {}, {}},
      {"unchanged", {{"theme", "dark"}}, {{"theme", "dark"}}, {}},
      {"added", {}, {{"theme", "dark"}}, {{"theme", "dark"}}},
      {"changed",
       {{"theme", "light"}, {"sort", "name"}},
       {{"theme", "dark"}, {"sort", "name"}},
       {{"theme", "dark"}}},
      {"removed", {{"theme", "dark"}}, {}, {{"theme", std::nullopt}}},
      // Bytes as the engine stores them, a zero among them.
      {"binary",
       {{"k", std::string("a\0b", 3)}},
       {{"k", std::string("a\0c", 3)}},
       {{"k", std::string("a\0c", 3)}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(item_changes(c.before, c.after), c.expected) << c.name;
  }
}

TEST(StoredItems, ChangesWrittenAreReadBackAndCopied) {
  const auto folder = temp_folder();
  ASSERT_FALSE(folder.empty());
  const auto shared = (folder / "shared.localstorage").string();
  const auto copy = (folder / "copy.localstorage").string();

  // An empty optional would not equal StoredItems{}, so this also tells "no items" from "cannot be
  // read".
  EXPECT_EQ(read_stored_items(shared), StoredItems{}) << "no file reads as no items";
  EXPECT_TRUE(copy_stored_items(shared, copy)) << "no file to copy is no failure";
  EXPECT_FALSE(std::filesystem::exists(copy));

  ASSERT_TRUE(write_item_changes(shared, {{"theme", "dark"}, {"sort", std::string("n\0a", 3)}}));
  ASSERT_TRUE(copy_stored_items(shared, copy));
  ASSERT_TRUE(write_item_changes(copy, {{"theme", "light"}, {"sort", std::nullopt}, {"layout", "grid"}}));
  // The copy has been changed by now; the shared file must still hold its first two items.
  EXPECT_EQ(read_stored_items(shared), (StoredItems{{"theme", "dark"}, {"sort", std::string("n\0a", 3)}}));
  EXPECT_EQ(read_stored_items(copy), (StoredItems{{"theme", "light"}, {"layout", "grid"}}));

  // The stream is a temporary, so the text is flushed and the file closed before the next line
  // reads it.
  std::ofstream(folder / "garbage.localstorage") << "not a database at all, long enough to be read as one";
  EXPECT_FALSE(read_stored_items((folder / "garbage.localstorage").string()));
  std::filesystem::remove_all(folder);
}

TEST(LocalStorageFileName, IsTheEnginesNameForTheOrigin) {
  EXPECT_EQ(local_storage_file_name("rookvale-asset", "console"), "rookvale-asset_console_0.localstorage");
}

}  // namespace
}  // namespace rookvale
