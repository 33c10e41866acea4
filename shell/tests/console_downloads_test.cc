// Exports of the console in the real webview, through the probe build of the shell: the
// file the console makes is saved where the desktop's save dialog (a stand-in for the
// desktop's file chooser portal, which GTK asks with GTK_USE_PORTAL=1) says, and only
// there; Cancel saves nothing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display_test_support.h"

namespace rookvale::testing {
namespace {

using namespace std::chrono_literals;

// Runs a Disk Cleanup on the four demo endpoints (no server answers the shell's page),
// presses the results' Export CSV, then has a file the console made shown in place of
// the console, and reports whether the console is still there.
constexpr const char* export_script = R"js(
  const until = async (test) => {
    for (let i = 0; i < 300 && !test(); i++) await new Promise((r) => setTimeout(r, 50));
    if (!test()) throw new Error('timed out');
  };
  const button = (css, text) => [...document.querySelectorAll(css)].find((b) => b.textContent.startsWith(text));
  const tally = () => document.querySelector('.tab-body p[role="status"]')?.textContent ?? '';
  document.querySelector('.rail-item[title="Toolboxes"]').click();
  await until(() => document.querySelectorAll('.tab-body .grid-body .grid-row[data-row]').length === 4);
  document.querySelector('input[aria-label="Select all"]').click();
  button('.tab-body .toolbar button', 'Run on').click();
  await until(() => button('[role="dialog"] button', 'Run'));
  button('[role="dialog"] button', 'Run').click();
  await until(() => tally().endsWith(' 0 in flight.'));
  const start = location.href;
  button('[role="group"][aria-label="Results"] button', 'Export CSV').click();
  await new Promise((r) => setTimeout(r, 1500));
  location.href = URL.createObjectURL(new Blob(['<h1>away</h1>'], { type: 'text/html' }));
  await new Promise((r) => setTimeout(r, 1500));
  return [location.href === start, document.getElementById('root').childElementCount > 0];
)js";

class ConsoleDownloads : public ::testing::Test {
 protected:
  void SetUp() override {
    ROOKVALE_REQUIRE_DISPLAY();
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
    home = make_temp_dir("rookvale-home");
    env = isolated_environment(home);
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.address();
    env.insert_or_assign("GTK_USE_PORTAL", std::string{"1"});
  }

  // Runs the export with the save dialog answered by `answer` (a folder, or "cancel");
  // the probe's result and the names the dialog proposed.
  std::pair<std::string, std::vector<std::string>> export_with(const std::string& answer) {
    ChildProcess chooser({ROOKVALE_FAKE_FILE_CHOOSER, answer}, {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}});
    EXPECT_EQ(chooser.read_line(10s), "ready") << chooser.error_output();
    ChildProcess shell({ROOKVALE_PROBE_PROGRAM, export_script}, env);
    std::string result;
    while (auto line = shell.read_line(90s)) {
      if (line->starts_with("result ") || line->starts_with("error ")) {
        result = *line;
        break;
      }
    }
    const auto status = shell.wait(20s);
    EXPECT_TRUE(status && WIFEXITED(*status)) << shell.error_output();
    std::vector<std::string> proposed;
    while (auto line = chooser.read_line(500ms)) {
      proposed.push_back(*line);
    }
    errors = shell.error_output();
    return {result, proposed};
  }

  // Every file under the home folder that a download could have left.
  [[nodiscard]] std::vector<std::filesystem::path> files_saved() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
      const auto name = entry.path().filename().string();
      if (entry.is_regular_file() &&
          (name.ends_with(".csv") || entry.path().parent_path().filename() == "chosen")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  PrivateBus bus;
  std::filesystem::path home;
  Env env;
  std::string errors;
};

TEST_F(ConsoleDownloads, SavesTheExportWhereTheSaveDialogSaysAndNeverShowsAFileInPlace) {
  const auto chosen = home / "chosen";
  std::filesystem::create_directories(chosen);
  const auto [result, proposed] = export_with(chosen.string());
  EXPECT_EQ(result, "result [true,true]") << errors;
  ASSERT_EQ(proposed.size(), 2U) << errors;
  EXPECT_EQ(proposed[0], "save toolbox-run.csv");
  EXPECT_EQ(read_file(chosen / "toolbox-run.csv"),
            "\xEF\xBB\xBFMachine,Machine ID,Run status,Code,Summary\r\n"
            "acct-ws-014,m-ws-014,ok,0,Disk Cleanup: completed (mocked — §4 engine not wired).\r\n"
            "dc-srv-002,m-srv-002,failed,1602,Disk Cleanup: reboot required to finish.\r\n"
            "vdi-pool-221,m-vdi-221,failed,2,Disk Cleanup: endpoint disconnected mid-run.\r\n"
            "sales-ws-088,m-ws-088,failed,2,Disk Cleanup: endpoint disconnected mid-run.\r\n");
  // The page's file shown in place of the console is saved through the dialog as well.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(chosen), std::filesystem::directory_iterator()),
            2);
}

TEST_F(ConsoleDownloads, CancelInTheSaveDialogSavesNothing) {
  const auto [result, proposed] = export_with("cancel");
  EXPECT_EQ(result, "result [true,true]") << errors;
  EXPECT_EQ(proposed.size(), 2U) << errors;
  EXPECT_TRUE(files_saved().empty());
  EXPECT_EQ(errors.find("could not save"), std::string::npos) << errors;
}

}  // namespace
}  // namespace rookvale::testing
