// The console page inside the real webview, through the probe build of the shell:
// what the page's own requests get back, its storage, language and colour scheme.
#include <glib.h>
#include <gtest/gtest.h>

#include <csignal>

#include "display_test_support.h"

namespace rookvale::testing {
namespace {

using namespace std::chrono_literals;

// GLib returns lower-case hex digits, the same form the page's script builds, so the two can be
// compared as text. The returned string belongs to the caller and is freed after the copy.
std::string sha256_hex(const std::string& bytes) {
  gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                           bytes.size());
  std::string out = hex;
  g_free(hex);
  return out;
}

// GoogleTest builds a new fixture for each test, so every test has its own bus and cannot see
// another's portal. A skip or a failed assertion in SetUp keeps the test body from running.
class Page : public ::testing::Test {
 protected:
  void SetUp() override {
    ROOKVALE_REQUIRE_DISPLAY();
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start";
  }

  // The home folder comes from the caller, so that two runs of the shell can share one when a test
  // needs that.
  Env environment(const std::filesystem::path& home) {
    auto env = isolated_environment(home);
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.address();
    return env;
  }

  struct Outcome {
    std::string result;  // "result <json>" or "error <text>"
    std::vector<std::string> messages;
  };

  // Runs `script` in the probe's page once the console has mounted. `on_message` sees
  // every message the page posts while the script runs.
  static Outcome probe(const std::string& script, const Env& env,
                       const std::function<void(const std::string&)>& on_message = {}) {
    ChildProcess shell({ROOKVALE_PROBE_PROGRAM, script}, env);
    Outcome outcome;
    // The 90 seconds apply to each line and not to the whole run. The loop ends at a result or
    // error line, at the end of the output, or when a line takes too long.
    while (auto line = shell.read_line(90s)) {
      if (line->starts_with("message ")) {
        // Drops the 8 characters of "message " and keeps the text the page posted.
        outcome.messages.push_back(line->substr(8));
        if (on_message) {
          // Called while the script may still be waiting in the page, so a test can change
          // something outside and let the script watch the effect.
          on_message(outcome.messages.back());
        }
      } else if (line->starts_with("result ") || line->starts_with("error ")) {
        outcome.result = *line;
        break;
      }
    }
    // The shell must end by itself within 20 seconds. Any exit status is accepted here; a timeout
    // or a death by signal fails the test and shows what the shell wrote to standard error.
    const auto status = shell.wait(20s);
    EXPECT_TRUE(status && WIFEXITED(*status)) << shell.error_output();
    // An "error" line counts as a result, so a script that failed shows up in the caller's
    // comparison, with its text.
    if (outcome.result.empty()) {
      ADD_FAILURE() << "the probe gave no result\n" << shell.error_output();
    }
    return outcome;
  }

  // Belongs to the fixture, so it outlives the programs that a test body starts as local
  // variables.
  PrivateBus bus;
};

TEST_F(Page, RequestsOfThePageAreAnsweredFromTheAssetTable) {
  const std::string document = read_file(std::filesystem::path{ROOKVALE_DIST_DIR} / "index.html");
  // An array keeps its order through the webview's JSON, an object's keys may not.
  const std::string script = R"js(
    const hex = async (text) => Array.from(new Uint8Array(
        await crypto.subtle.digest('SHA-256', new TextEncoder().encode(text))))
      .map((b) => b.toString(16).padStart(2, '0')).join('');
    const answer = async (response) => [
      response.status,
      response.headers.get('content-type'),
      'origin ' + response.headers.get('access-control-allow-origin'),
      'policy ' + response.headers.get('content-security-policy'),
      await hex(await response.text()),
    ].join(' | ');
    const bundle = document.querySelector('script[type=module]').getAttribute('src');
    return [
      'origin ' + location.origin,
      'secure ' + window.isSecureContext,
      'title ' + document.title,
      'mounted ' + (document.getElementById('root').childElementCount > 0),
      'agents ' + await answer(await fetch('/api/v1/agents')),
      'login ' + await answer(await fetch('/api/v1/auth/login', {
        method: 'POST', headers: {'Content-Type': 'application/json'},
        body: JSON.stringify({username: 'tech', password: 'secret'}),
      })),
      'bundle ' + (await fetch(bundle)).headers.get('content-type'),
      'keep ' + (await (await fetch('/.keep')).arrayBuffer()).byteLength,
    ];
  )js";
  // A header that is absent reads as null in the script, so "policy null" demands that the
  // response carries no content security policy.
  const std::string doc =
      "200 | text/html | origin rookvale-asset://console | policy null | " + sha256_hex(document);
  // Both API paths are expected to return the index document, for GET and for POST alike. The
  // empty /.keep shows the other side: a file that exists is served as itself, with 0 bytes, and
  // not replaced by the document.
  const std::string expected = R"(result ["origin rookvale-asset://console","secure true",)"
                               R"("title RookVale Technician Console","mounted true","agents )" +
                               doc + R"(","login )" + doc + R"(","bundle text/javascript","keep 0"])";
  EXPECT_EQ(probe(script, environment(make_temp_dir("rookvale-home"))).result, expected);
}

TEST_F(Page, LocalStorageSurvivesARestart) {
  const auto home = make_temp_dir("rookvale-home");
  const auto env = environment(home);
  // The value is read back in the same run first, so a failure of storage itself is told apart
  // from a failure to keep it.
  EXPECT_EQ(
      probe("localStorage.setItem('rookvale_theme', 'dark'); return localStorage.getItem('rookvale_theme');",
            env)
          .result,
      R"(result "dark")");
  EXPECT_TRUE(std::filesystem::exists(home / "data" / "com.rookvale.tech"))
      << "storage is not in a per-user folder named after the identifier";
  // A second process with the same home: it never sets the value, so "dark" can only come from
  // what the first run left on disk.
  EXPECT_EQ(probe("return localStorage.getItem('rookvale_theme');", env).result, R"(result "dark")");
}

struct LanguageCase {
  const char* lang;
  const char* expected;
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.lang; }

// Takes the fixture from Page and adds only the parameter, hence WithParamInterface and not
// TestWithParam, which would bring in a second Test base.
class PageLanguage : public Page, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PageLanguage, NavigatorLanguage) {
  auto env = environment(make_temp_dir("rookvale-home"));
  env["LANG"] = GetParam().lang;
  // Set along with LANG because LC_ALL takes precedence over it.
  env["LC_ALL"] = GetParam().lang;
  EXPECT_EQ(probe("return navigator.language;", env).result,
            std::string{"result \""} + GetParam().expected + "\"");
}

// None of these locales names a language, and the page is expected to report en-US for each.
INSTANTIATE_TEST_SUITE_P(Locales, PageLanguage,
                         ::testing::Values(LanguageCase{"C.UTF-8", "en-US"}, LanguageCase{"C", "en-US"},
                                           LanguageCase{"POSIX", "en-US"}));

struct SchemeCase {
  const char* portal;  // the fake portal's value, "none" for no setting, "" for no portal
  bool dark;
};

void PrintTo(const SchemeCase& c, std::ostream* out) { *out << (*c.portal != 0 ? c.portal : "no portal"); }

class PageColorScheme : public Page, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(PageColorScheme, FollowsTheDesktopPreference) {
  // Optional, so that the portal is started only for the cases that want one and still lives until
  // the probe has finished.
  std::optional<ChildProcess> portal;
  if (*GetParam().portal != 0) {
    // The program insists on two values. No SIGUSR1 is sent in this test, so the second one never
    // takes effect.
    portal.emplace(std::vector<std::string>{ROOKVALE_FAKE_PORTAL, GetParam().portal, GetParam().portal},
                   Env{{"DBUS_SESSION_BUS_ADDRESS", bus.address()}});
    // Waiting for "ready" makes sure that the portal owns its name before the shell starts and
    // asks for the setting.
    ASSERT_EQ(portal->read_line(10s), "ready") << portal->error_output();
  }
  // Waits a little for a dark answer, which arrives over the bus after start-up.
  const std::string script = R"js(
    const dark = () => matchMedia('(prefers-color-scheme: dark)').matches;
    for (let i = 0; i < 30 && !dark(); i++) await new Promise((r) => setTimeout(r, 100));
    return dark();
  )js";
  // The script tries 30 times, 100 ms apart. A dark case ends as soon as dark is seen, while a
  // light case takes the full 3 seconds, which gives a wrong dark answer time to appear.
  EXPECT_EQ(probe(script, environment(make_temp_dir("rookvale-home"))).result,
            GetParam().dark ? "result true" : "result false");
}

// Only the value 1 may turn the page dark; a missing portal, a missing setting and the other
// values all leave it light.
INSTANTIATE_TEST_SUITE_P(Portal, PageColorScheme,
                         ::testing::Values(SchemeCase{"", false}, SchemeCase{"none", false},
                                           SchemeCase{"0", false}, SchemeCase{"1", true},
                                           SchemeCase{"2", false}));

TEST_F(Page, ColorSchemeFollowsChangesOfTheDesktop) {
  // Starts with 1, which the page shows as dark, and goes to 2, which it shows as light, on
  // SIGUSR1.
  ChildProcess portal({ROOKVALE_FAKE_PORTAL, "1", "2"}, {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}});
  ASSERT_EQ(portal.read_line(10s), "ready") << portal.error_output();
  const std::string script = R"js(
    const dark = () => matchMedia('(prefers-color-scheme: dark)').matches;
    const until = async (want) => {
      for (let i = 0; i < 100 && dark() !== want; i++) await new Promise((r) => setTimeout(r, 100));
      return dark() === want;
    };
    const sawDark = await until(true);
    window.webkit.messageHandlers.rookvaleProbe.postMessage('dark');
    const sawLight = await until(false);
    return [sawDark, sawLight];
  )js";
  // The page posts its message only after the wait for dark has ended, so the switch cannot
  // overtake the first observation. Each wait lasts about 10 seconds at most, well within the 90
  // that probe allows for a line.
  const auto outcome =
      probe(script, environment(make_temp_dir("rookvale-home")), [&](const std::string& message) {
        if (message == "dark") {
          portal.signal(SIGUSR1);
        }
      });
  // [saw dark, then saw light again]: an array, as the engine may list an object's keys in any order.
  EXPECT_EQ(outcome.result, "result [true,true]");
}

TEST_F(Page, WithoutSessionBusTheWindowIsLight) {
  auto env = environment(make_temp_dir("rookvale-home"));
  // The address is replaced and not removed, because GLib looks for a session bus elsewhere when
  // the variable is unset. A socket path that does not exist makes the connection fail.
  env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/bus";
  EXPECT_EQ(probe("return matchMedia('(prefers-color-scheme: dark)').matches;", env).result, "result false");
}

}  // namespace
}  // namespace rookvale::testing
