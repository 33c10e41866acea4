/*
 * Checks which engine variables are set for a given user environment, and which are taken back for
 * launched programs. Each case supplies a map as the environment; the test wraps it in a lookup,
 * lets the decision run once and compares both lists from that one result.
 */
#include "engine_variables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rookvale {
namespace {

constexpr EngineVariable renderer{"WEBKIT_DISABLE_DMABUF_RENDERER", "1"};
constexpr EngineVariable other{"ENGINE_OTHER", "x"};

// Both expected lists keep the order of the wanted variables, since the vectors are compared
// element by element.
struct Case {
  // The transparent std::less<> lets find() take a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> user;  // the user's environment
  std::vector<EngineVariable> set;
  std::vector<std::string_view> unset_for_launched;
};

void PrintTo(const Case& c, std::ostream* out) {
  for (const auto& [name, value] : c.user) {
    *out << name << "=\"" << value << "\" ";
  }
}

class EngineVariables : public ::testing::TestWithParam<Case> {};

TEST_P(EngineVariables, OnlyWhatTheUserLeftUnsetIsSetAndOnlyThatIsTakenBack) {
  const auto& user = GetParam().user;
  const std::vector<EngineVariable> wanted{renderer, other};
  const auto decided =
      EngineEnvironment::decide(wanted, [&](std::string_view name) -> std::optional<std::string_view> {
        const auto found = user.find(name);
        // An empty value still gives an optional that holds something, which keeps "set to
        // nothing" apart from "not set". The view points into the case's map, which outlives the
        // call.
        return found == user.end() ? std::nullopt : std::optional<std::string_view>{found->second};
      });
  EXPECT_EQ(decided.to_set(), GetParam().set);
  EXPECT_EQ(decided.to_unset_for_launched_programs(), GetParam().unset_for_launched);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EngineVariables,
    ::testing::Values(Case{{}, {renderer, other}, {renderer.name, other.name}},
                      Case{{{"WEBKIT_DISABLE_DMABUF_RENDERER", "0"}}, {other}, {other.name}},
                      Case{{{"WEBKIT_DISABLE_DMABUF_RENDERER", "1"}}, {other}, {other.name}},
                      Case{{{"WEBKIT_DISABLE_DMABUF_RENDERER", ""}}, {other}, {other.name}},
                      Case{{{"WEBKIT_DISABLE_DMABUF_RENDERER", "0"}, {"ENGINE_OTHER", "y"}}, {}, {}},
                      Case{{{"UNRELATED", "1"}}, {renderer, other}, {renderer.name, other.name}}));

}  // namespace
}  // namespace rookvale
