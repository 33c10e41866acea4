#include "copy_storage.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "glib_ptr.h"
#include "storage_merge.h"

namespace rookvale::platform {

namespace {

// How often a further copy hands its changes back while it runs.
constexpr guint hand_back_seconds = 2;
// The engine commits what the page stored within half a second.
constexpr gulong engine_commit_us = 700'000;

std::string build_path(const std::string& folder, const std::string& name) {
  return take_string(g_build_filename(folder.c_str(), name.c_str(), nullptr));
}

// The first copy: the per-user folders, held by a lock while it runs.
class SharedFolders final : public CopyStorage {
 public:
  SharedFolders(std::string data, std::string cache, int lock)
      : data_(std::move(data)), cache_(std::move(cache)), lock_(lock) {}
  SharedFolders(const SharedFolders&) = delete;
  SharedFolders& operator=(const SharedFolders&) = delete;
  SharedFolders(SharedFolders&&) = delete;
  SharedFolders& operator=(SharedFolders&&) = delete;
  ~SharedFolders() override { finish(); }

  [[nodiscard]] const std::string& data_dir() const override { return data_; }
  [[nodiscard]] const std::string& cache_dir() const override { return cache_; }
  void finish() override {
    if (lock_ >= 0) {
      close(lock_);
      lock_ = -1;
    }
  }

 private:
  std::string data_;
  std::string cache_;
  int lock_;
};

// A further copy: its own folder, its local storage seeded from the shared one.
class PrivateFolder final : public CopyStorage {
 public:
  PrivateFolder(std::string folder, std::string shared_database, const std::string& file_name)
      : folder_(std::move(folder)),
        data_(build_path(folder_, "data")),
        cache_(build_path(folder_, "cache")),
        shared_database_(std::move(shared_database)),
        database_(build_path(build_path(data_, "localstorage"), file_name)) {
    g_mkdir_with_parents(build_path(data_, "localstorage").c_str(), 0700);
    copy_stored_items(shared_database_, database_);
    handed_back_ = read_stored_items(database_).value_or(StoredItems{});
    timer_ = g_timeout_add_seconds(
        hand_back_seconds,
        [](gpointer self) -> gboolean {
          static_cast<PrivateFolder*>(self)->hand_back();
          return G_SOURCE_CONTINUE;
        },
        this);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  PrivateFolder(PrivateFolder&&) = delete;
  PrivateFolder& operator=(PrivateFolder&&) = delete;
  ~PrivateFolder() override { finish(); }

  [[nodiscard]] const std::string& data_dir() const override { return data_; }
  [[nodiscard]] const std::string& cache_dir() const override { return cache_; }

  void finish() override {
    if (finished_) {
      return;
    }
    finished_ = true;
    g_source_remove(timer_);
    g_usleep(engine_commit_us);
    hand_back();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 private:
  void hand_back() {
    const auto now = read_stored_items(database_);
    if (!now) {
      return;  // read again at the next turn
    }
    if (write_item_changes(shared_database_, item_changes(handed_back_, *now))) {
      handed_back_ = *now;
    }
  }

  std::string folder_;
  std::string data_;
  std::string cache_;
  std::string shared_database_;
  std::string database_;
  StoredItems handed_back_;
  guint timer_ = 0;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<CopyStorage> CopyStorage::open(const Identity& identity, const AssetOrigin& origin) {
  const std::string identifier{identity.identifier};
  const std::string data_root = g_get_user_data_dir();
  const std::string shared_data = build_path(data_root, identifier);
  const std::string shared_cache = build_path(g_get_user_cache_dir(), identifier);
  // The lock lives inside the program's own folder, so that nothing of it sits beside.
  g_mkdir_with_parents(shared_data.c_str(), 0700);
  const std::string lock_path = build_path(shared_data, "copy.lock");
  const int lock = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0) {
    // No lock to be had (a read-only home): the folders as before.
    return std::make_unique<SharedFolders>(shared_data, shared_cache, lock);
  }
  close(lock);
  const std::string file_name = local_storage_file_name(origin.scheme, origin.host);
  const std::string folder =
      build_path(build_path(g_get_user_runtime_dir(), identifier), "copy-" + std::to_string(getpid()));
  return std::make_unique<PrivateFolder>(
      folder, build_path(build_path(shared_data, "localstorage"), file_name), file_name);
}

}  // namespace rookvale::platform
