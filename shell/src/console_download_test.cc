/*
 * Checks the address decision and the proposed file name through two tables of cases. Each table
 * feeds one parameterised test that makes a single call and compares the result, so a new case
 * needs only a new row. The address cases all run against the one scheme and host fixed here, and
 * no state passes between cases.
 */
#include "console_download.h"

#include <gtest/gtest.h>

#include <string>

namespace rookvale {
namespace {

// The accepting rows must spell this scheme and host, apart from letter case; changing either
// constant means changing those rows too.
constexpr std::string_view scheme = "rookvale-asset";
constexpr std::string_view host = "console";

struct FileCase {
  const char* address;
  bool saved;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the address for a case
// instead of the struct's raw bytes.
void PrintTo(const FileCase& c, std::ostream* out) { *out << '"' << c.address << '"'; }

class IsConsoleFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(IsConsoleFile, OnlyTheConsolesOwnFiles) {
  EXPECT_EQ(is_console_file(GetParam().address, scheme, host), GetParam().saved);
}

// The near misses stop at different steps. "console.example" and "console:8080" fail where "/"
// must follow the host, "user@console" fails at the host itself, and "console/" passes all the
// parts but leaves an empty id.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsConsoleFile,
    ::testing::Values(
        // A file the console made: saved (through the dialog).
        FileCase{"blob:rookvale-asset://console/0f6b7c1e-2d3a-4b5c-8d9e-1a2b3c4d5e6f", true},
        FileCase{"BLOB:Rookvale-Asset://CONSOLE/0f6b7c1e", true},
        // Another origin's file, another scheme, or no file at all: refused.
        FileCase{"blob:https://example.com/0f6b7c1e", false}, FileCase{"blob:null/0f6b7c1e", false},
        FileCase{"blob:rookvale-asset://console.example/0f6b7c1e", false},
        FileCase{"blob:rookvale-asset://console:8080/0f6b7c1e", false},
        FileCase{"blob:rookvale-asset://user@console/0f6b7c1e", false},
        FileCase{"blob:rookvale-asset://console/", false}, FileCase{"blob:rookvale-asset://console", false},
        FileCase{"blob:rookvale-asset://console/a/b", false},
        FileCase{"blob:rookvale-asset://console/a?b", false},
        FileCase{"rookvale-asset://console/report.csv", false},
        FileCase{"https://example.com/report.csv", false}, FileCase{"data:text/csv,a", false},
        FileCase{"file:///etc/passwd", false}, FileCase{"blob:rookvale-asset://console/a b", false},
        FileCase{"blob:rookvale-asset://console/a\nb", false}, FileCase{"", false}));

struct NameCase {
  // Owned strings, because the length cases build their text at run time.
  std::string suggested;
  std::string proposed;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << '"' << c.suggested << '"'; }

class ProposedFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProposedFileName, IsOneSafeName) {
  EXPECT_EQ(proposed_file_name(GetParam().suggested), GetParam().proposed);
}

// "../../.bashrc" is first cut after its last slash to ".bashrc" and then loses the leading dot.
// "dir/" and ".." both end up empty, by the cut and by the dot rule, and so give "download".
INSTANTIATE_TEST_SUITE_P(
    Cases, ProposedFileName,
    ::testing::Values(NameCase{"toolbox-run.csv", "toolbox-run.csv"},
                      NameCase{"Zoë résumé.csv", "Zoë résumé.csv"}, NameCase{"../../.bashrc", "bashrc"},
                      NameCase{"/etc/passwd", "passwd"}, NameCase{"C:\\Users\\x\\report.csv", "report.csv"},
                      NameCase{"..", "download"}, NameCase{"", "download"}, NameCase{"dir/", "download"},
                      NameCase{" . hidden", "hidden"}, NameCase{"a\tb\rc\x7F.csv", "abc.csv"},
                      NameCase{"a.b.csv", "a.b.csv"}, NameCase{std::string(300, 'x'), std::string(255, 'x')},
                      // 254 bytes, then a two-byte character that would end past 255.
                      NameCase{std::string(254, 'x') + "é", std::string(254, 'x')}));

}  // namespace
}  // namespace rookvale
