#include "engine_variables.h"

namespace rookvale {

EngineEnvironment EngineEnvironment::decide(std::span<const EngineVariable> wanted,
                                            const UserValue& user_value) {
  EngineEnvironment decided;
  for (const auto& variable : wanted) {
    if (!user_value(variable.name)) {
      decided.to_set_.push_back(variable);
    }
  }
  return decided;
}

std::vector<std::string_view> EngineEnvironment::to_unset_for_launched_programs() const {
  // Only what the shell set itself: a value the user set is theirs to pass on.
  std::vector<std::string_view> names;
  names.reserve(to_set_.size());
  for (const auto& variable : to_set_) {
    names.push_back(variable.name);
  }
  return names;
}

}  // namespace rookvale
