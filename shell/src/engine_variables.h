// Environment variables the shell sets for the engine, and only when the user has not.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace rookvale {

/// A variable the engine reads at start, with the value the shell would give it.
struct EngineVariable {
  std::string_view name;
  std::string_view value;

  bool operator==(const EngineVariable&) const = default;
};

/// The value a variable has in the user's environment; nothing when it is not set.
using UserValue = std::function<std::optional<std::string_view>(std::string_view name)>;

/// What the shell does with the engine's variables, decided once at start.
class EngineEnvironment {
 public:
  /// Of `wanted`, the variables the user has not set at all: only those are set. A value
  /// the user gave, whatever it is ("0", "1", empty), stays theirs.
  static EngineEnvironment decide(std::span<const EngineVariable> wanted, const UserValue& user_value);

  /// To set in the shell's own environment, before the engine starts: its processes
  /// inherit them.
  [[nodiscard]] const std::vector<EngineVariable>& to_set() const { return to_set_; }

  /// To take out of the environment of a program the shell launches (the desktop's handler
  /// of a link or a mail address), so that it starts with the user's environment.
  [[nodiscard]] std::vector<std::string_view> to_unset_for_launched_programs() const;

 private:
  std::vector<EngineVariable> to_set_;
};

}  // namespace rookvale
