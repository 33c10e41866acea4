// The console's webview stays on the console: navigation and new windows, through the
// probe build of the shell with a fake desktop handler, and its context menus, opened
// by a user's right click.
#include <X11/keysym.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "display_test_support.h"
#include "x11_session.h"

namespace rookvale::testing {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::filesystem::path renderer_seen(const std::filesystem::path& home) { return home / "renderer.txt"; }

// Makes a fake program the desktop's default handler for https, mailto and rookvale:
// addresses of the user in `home`; it writes each address it is asked to open as a line
// of the file it returns, and the renderer variable it was started with (or "(unset)")
// as a line of `renderer_seen`.
std::filesystem::path install_fake_launcher(const std::filesystem::path& home) {
  auto opened = home / "opened.txt";
  const auto launcher = home / "fake-launcher";
  std::ofstream(launcher) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n"
                          << R"(printf '%s\n' "${WEBKIT_DISABLE_DMABUF_RENDERER-(unset)}" >> ')"
                          << renderer_seen(home).string() << "'\n";
  std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
  std::filesystem::create_directories(home / "data" / "applications");
  std::ofstream(home / "data" / "applications" / "fake-launcher.desktop")
      << "[Desktop Entry]\nType=Application\nName=Fake launcher\nExec=" << launcher.string()
      << " %u\nMimeType=x-scheme-handler/https;x-scheme-handler/mailto;x-scheme-handler/rookvale;\n";
  std::ofstream(home / "config" / "mimeapps.list")
      << "[Default Applications]\nx-scheme-handler/https=fake-launcher.desktop\n"
         "x-scheme-handler/mailto=fake-launcher.desktop\nx-scheme-handler/rookvale=fake-launcher.desktop\n";
  return opened;
}

class WebviewContainment : public ::testing::Test {
 protected:
  void SetUp() override {
    ROOKVALE_REQUIRE_DISPLAY();
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
    ASSERT_TRUE(x11.connected());
    home = make_temp_dir("rookvale-home");
    env = isolated_environment(home);
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.address();
  }

  struct Outcome {
    std::string result;  // "result <json>" or "error <text>"
    std::vector<std::string> menus;
    std::string errors;  // the shell's standard error
  };

  // Runs `script` in the probe's page once the console has mounted; `on_message` sees
  // every message the page posts (with the shell's process id), `on_menu` every menu.
  Outcome probe(const std::string& script,
                const std::function<void(const std::string&, ChildProcess&)>& on_message = {}) {
    ChildProcess shell({ROOKVALE_PROBE_PROGRAM, script}, env);
    Outcome outcome;
    while (auto line = shell.read_line(90s)) {
      if (line->starts_with("message ") && on_message) {
        on_message(line->substr(8), shell);
      } else if (*line == "menu" || line->starts_with("menu ")) {
        outcome.menus.push_back(line->size() > 5 ? line->substr(5) : "");
      } else if (line->starts_with("result ") || line->starts_with("error ")) {
        outcome.result = *line;
        break;
      }
    }
    const auto status = shell.wait(20s);
    EXPECT_TRUE(status && WIFEXITED(*status)) << shell.error_output();
    outcome.errors = shell.error_output();
    if (outcome.result.empty()) {
      ADD_FAILURE() << "the probe gave no result\n" << outcome.errors;
    }
    return outcome;
  }

  PrivateBus bus;
  X11Session x11;
  std::filesystem::path home;
  Env env;
};

// The colour most of the pixels that changed between two screenshots of the screen
// now have in the area just below and right of `x`, `y` (where a menu opened there is
// drawn), 0 when nothing changed there.
std::uint32_t most_common_changed_colour(const Screenshot& before, const Screenshot& after, int x, int y) {
  std::map<std::uint32_t, int> counts;
  for (int row = y + 5; row < y + 40 && row < after.height; ++row) {
    for (int column = x + 5; column < x + 60 && column < after.width; ++column) {
      const auto i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(after.width) +
                      static_cast<std::size_t>(column)) *
                     3;
      if (before.rgb[i] != after.rgb[i] || before.rgb[i + 1] != after.rgb[i + 1] ||
          before.rgb[i + 2] != after.rgb[i + 2]) {
        ++counts[static_cast<std::uint32_t>(after.rgb[i] << 16U | after.rgb[i + 1] << 8U | after.rgb[i + 2])];
      }
    }
  }
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == counts.end() ? 0U : most->first;
}

// The lines of the shell's standard error that tell what it refused.
std::vector<std::string> refusals_in(const std::string& errors) {
  std::vector<std::string> found;
  for (const auto& line : lines_of(errors)) {
    if (line.find(": refused ") != std::string::npos ||
        line.find(": further refusals") != std::string::npos) {
      found.push_back(line);
    }
  }
  return found;
}

TEST_F(WebviewContainment, TheConsoleStaysAndTheDesktopOpensWhatATechnicianWould) {
  const auto opened = install_fake_launcher(home);
  // The user has not set the renderer variable: the shell sets it for the engine only,
  // and the programs it launches start without it, as the user's environment has it.
  env["WEBKIT_DISABLE_DMABUF_RENDERER"] = std::nullopt;
  // Each step gets its own moment: a later change of location would cancel an earlier
  // one still waiting for its decision. A new window needs a user's click (the engine
  // blocks pop-ups a script opens by itself): the page covers itself with a button that
  // runs the step, and asks the test to click it.
  const std::string script = R"js(
    const pause = () => new Promise((r) => setTimeout(r, 400));
    const start = location.href;
    const follow = (href, target) => {
      const a = document.createElement('a');
      a.href = href;
      if (target) a.target = target;
      document.body.append(a);
      a.click();
      a.remove();
    };
    const clicked = (step) => () => new Promise((resolve) => {
      const cover = document.createElement('button');
      cover.style.cssText = 'position:fixed;inset:0;z-index:2147483647;opacity:0';
      cover.addEventListener('click', () => { cover.remove(); step(); resolve(); }, {once: true});
      document.body.append(cover);
      window.webkit.messageHandlers.rookvaleProbe.postMessage('click');
    });
    const steps = [
      () => { location.href = 'https://support.example/set-location'; },
      clicked(() => { window.open('mailto:tech@example.com?subject=open-window'); }),
      () => follow('rookvale://present/s-1?code=123456'),
      clicked(() => follow('https://support.example/blank-target', '_blank')),
      () => { location.href = 'http://127.0.0.1:8080/'; },
      () => { location.href = 'ftp://files.example/twice'; },
      () => { location.href = 'ftp://files.example/twice'; },
      clicked(() => { window.open('file:///etc/passwd'); }),
      () => follow('data:text/html,away'),
      () => { location.assign('rookvale-asset://elsewhere/'); },
      clicked(() => { window.open('/index.html'); }),
    ];
    for (const step of steps) {
      await step();
      await pause();
    }
    return [location.href === start, document.getElementById('root').childElementCount > 0];
  )js";
  const auto outcome = probe(script, [&](const std::string& message, ChildProcess& shell) {
    ASSERT_EQ(message, "click");
    const auto window = x11.wait_for_window(shell.pid(), 10s);
    ASSERT_TRUE(window);
    const auto area = x11.geometry(*window);
    x11.click(area.x + area.width / 2, area.y + area.height / 2, 1);
  });
  EXPECT_EQ(outcome.result, "result [true,true]") << outcome.errors;

  std::vector<std::string> asked;
  for (int i = 0; i < 50 && asked.size() < 4; ++i) {
    asked = lines_of(read_file(opened));
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "https://support.example/set-location", "mailto:tech@example.com?subject=open-window",
                       "rookvale://present/s-1?code=123456", "https://support.example/blank-target"}));
  EXPECT_EQ(lines_of(read_file(renderer_seen(home))), std::vector<std::string>(asked.size(), "(unset)"));
  const std::string refused = "RookVale Technician Console: refused ";
  EXPECT_EQ(refusals_in(outcome.errors),
            (std::vector<std::string>{refused + "navigation to \"http://127.0.0.1:8080/\"",
                                      refused + "navigation to \"ftp://files.example/twice\"",
                                      refused + "a new window for \"file:///etc/passwd\"",
                                      refused + "navigation to \"data:text/html,away\"",
                                      refused + "navigation to \"rookvale-asset://elsewhere/\"",
                                      refused + "a new window for \"rookvale-asset://console/index.html\""}))
      << outcome.errors;
  std::cout << "[ shell's standard error ]\n"
            << outcome.errors << "[ the fake launcher was asked to open ]\n";
  for (const auto& address : asked) {
    std::cout << address << '\n';
  }
}

TEST_F(WebviewContainment, ARightClickOffersOnlyEditing) {
  // The page shows where to click; a user's right click opens the menu, which the test
  // photographs and closes with Escape while the page waits.
  const std::string script = R"js(
    const post = (m) => window.webkit.messageHandlers.rookvaleProbe.postMessage(m);
    const pause = (ms) => new Promise((r) => setTimeout(r, ms));
    const rightClick = async (name, x, y) => {
      post(`${name} ${Math.round(x)} ${Math.round(y)}`);
      await pause(2500);
    };
    const centre = async (name, element) => {
      const box = element.getBoundingClientRect();
      await rightClick(name, box.left + box.width / 2, box.top + box.height / 2);
    };
    const field = document.querySelector('input[type=search], input[type=text], input:not([type])');
    field.focus();
    field.value = 'rv-host-01';
    await centre('field', field);
    field.blur();

    const text = document.createElement('p');
    text.textContent = 'Selected text on the page';
    text.style.cssText = 'position:fixed;left:400px;top:300px;margin:0;padding:8px;z-index:10;font-size:20px';
    document.body.append(text);
    getSelection().selectAllChildren(text);
    await centre('selection', text);
    getSelection().removeAllRanges();
    text.remove();

    await rightClick('elsewhere', innerWidth - 60, innerHeight - 60);

    [...document.querySelectorAll('button')].find((b) => b.textContent.includes('Dark mode')).click();
    await pause(300);
    await centre('field-dark', field);
    return location.href;
  )js";
  std::vector<std::string> places;
  std::vector<std::uint32_t> menu_colours;
  const auto outcome = probe(script, [&](const std::string& message, ChildProcess& shell) {
    std::istringstream in(message);
    std::string place;
    int x = 0;
    int y = 0;
    in >> place >> x >> y;
    places.push_back(place);
    const auto window = x11.wait_for_window(shell.pid(), 10s);
    ASSERT_TRUE(window);
    const auto area = x11.geometry(*window);
    const auto before = x11.screenshot(x11.root());
    x += area.x;
    y += area.y;
    x11.click(x, y, 3);
    std::this_thread::sleep_for(1s);
    const auto after = x11.screenshot(x11.root());
    save_png(after, (test_output_dir() / ("context-menu-" + place + ".png")).string());
    menu_colours.push_back(most_common_changed_colour(before, after, x, y));
    x11.press_key(XK_Escape);
  });
  EXPECT_EQ(outcome.result, R"(result "rookvale-asset://console/index.html")") << outcome.errors;
  EXPECT_EQ(places, (std::vector<std::string>{"field", "selection", "elsewhere", "field-dark"}));
  // What the engine was left to show at each place; nothing at all elsewhere.
  EXPECT_EQ(outcome.menus, (std::vector<std::string>{"Cut|Copy|Paste|-|Select All", "Copy", "",
                                                     "Cut|Copy|Paste|-|Select All"}));
  // The menu is drawn in the console's panel colour, light or dark; elsewhere nothing
  // changes on the screen.
  EXPECT_EQ(menu_colours, (std::vector<std::uint32_t>{0xFFFFFFU, 0xFFFFFFU, 0U, 0x171B21U}));
  std::cout << "[ menus shown ]\n";
  for (std::size_t i = 0; i < outcome.menus.size() && i < places.size(); ++i) {
    std::cout << places[i] << ": " << (outcome.menus[i].empty() ? "(no menu)" : outcome.menus[i]) << '\n';
  }
}

TEST_F(WebviewContainment, AFailingSectionFailsInItsOwnPlace) {
  // A test-only fault: the page's local time formatting throws, as a view would on a
  // record no normaliser foresaw. Every section that shows a time then fails.
  const std::string script = R"js(
    const pause = (ms) => new Promise((r) => setTimeout(r, ms));
    const until = async (test) => {
      for (let i = 0; i < 50 && !test(); i++) await pause(100);
      return test();
    };
    const rail = (key) => document.querySelector(`.rail-item[data-section="${key}"]`);
    const format = Object.getOwnPropertyDescriptor(Intl.DateTimeFormat.prototype, 'format');
    Object.defineProperty(Intl.DateTimeFormat.prototype, 'format', {
      configurable: true,
      get: () => { throw new Error('the clock cannot be read'); },
    });
    rail('notifications').click();
    const failed = await until(() => document.querySelector('.view-failed'));
    const notice = failed ? document.querySelector('.view-failed').innerText.split('\n').filter(Boolean) : [];
    window.webkit.messageHandlers.rookvaleProbe.postMessage('shot');
    await pause(1500);
    Object.defineProperty(Intl.DateTimeFormat.prototype, 'format', format);
    rail('access').click();
    const access = await until(() => !document.querySelector('.view-failed') && document.body.innerText.includes('Machine'));
    rail('notifications').click();
    await pause(300);
    [...document.querySelectorAll('button')].find((b) => b.textContent === 'Reload section')?.click();
    const recovered = await until(() => !document.querySelector('.view-failed'));
    return [notice, access, recovered, location.href];
  )js";
  const auto outcome = probe(script, [&](const std::string& message, ChildProcess& shell) {
    ASSERT_EQ(message, "shot");
    const auto window = x11.wait_for_window(shell.pid(), 10s);
    ASSERT_TRUE(window);
    save_png(x11.screenshot(*window), (test_output_dir() / "failed-section.png").string());
  });
  EXPECT_EQ(
      outcome.result,
      R"(result [["Notifications stopped working","the clock cannot be read","Reload section"],true,true,)"
      R"("rookvale-asset://console/index.html"])")
      << outcome.errors;
}

}  // namespace
}  // namespace rookvale::testing
