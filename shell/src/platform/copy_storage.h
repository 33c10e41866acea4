// Where the webview keeps the console's storage, so that two copies of the program on
// one home folder keep what either chose. The engine cannot share one storage folder
// between two of its network processes: the second one's writes fail, and a copy that
// closes its page may delete the database the other wrote. So the first copy uses the
// per-user folder; any further copy works on a copy of the console's local storage in a
// folder of its own and hands its changes back, key by key, while it runs and as it
// ends (the last write wins).
#pragma once

#include <memory>
#include <string>

#include "app.h"

namespace rookvale::platform {

class CopyStorage {
 public:
  /// Decides this copy's folders: the per-user ones named after the identifier when no
  /// other copy holds them, else a private one seeded from them.
  static std::unique_ptr<CopyStorage> open(const Identity& identity, const AssetOrigin& origin);

  CopyStorage() = default;
  CopyStorage(const CopyStorage&) = delete;
  CopyStorage& operator=(const CopyStorage&) = delete;
  CopyStorage(CopyStorage&&) = delete;
  CopyStorage& operator=(CopyStorage&&) = delete;
  virtual ~CopyStorage() = default;

  [[nodiscard]] virtual const std::string& data_dir() const = 0;
  [[nodiscard]] virtual const std::string& cache_dir() const = 0;
  /// As the program ends: the last changes handed back, a private folder removed.
  virtual void finish() = 0;
};

}  // namespace rookvale::platform
