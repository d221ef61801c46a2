/*
 * Checks where the data folder is placed and whether it can be used. Resolve is driven through a
 * table of options and environment values, with ScopedVariable changing the process environment
 * for one case at a time. Prepare is then tried on a new folder, on a path blocked by a file and
 * on a folder that takes no files.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/io/Files.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempDir.h"

namespace {

using engine::DataFolder;

// Sets or unsets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : _name(name) {
    // Copied into a string at once, because the setenv below may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) _old = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    // An optional tells a variable that was unset from one set to an empty value, so each is
    // restored as it was.
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  // The pointer is kept, not the text, so the name must outlive the object; the callers pass
  // literals.
  const char* _name;
  std::optional<std::string> _old;
};

TEST(DataFolder, ResolvesOptionThenXdgDataHomeThenHome) {
  const std::string cwd = std::filesystem::current_path().string();
  // Read from the account database, which HOME does not influence, so it can serve as the expected
  // last fallback.
  const std::string accountHome = getpwuid(getuid())->pw_dir;
  struct Case {
    const char* option;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
  };
  // An absolute option is taken as it is and a relative one is placed under the working directory.
  // A relative XDG_DATA_HOME is passed over in favour of HOME, and a trailing slash on it must not
  // give a double one.
  const Case cases[] = {
      {"/srv/saves", "/xdg", "/home/p", "/srv/saves"},
      {"saves/one", "/xdg", "/home/p", cwd + "/saves/one"},
      {"", "/xdg", "/home/p", "/xdg/brelmoss"},
      {"", "/xdg/", "/home/p", "/xdg/brelmoss"},
      {"", std::nullopt, "/home/p", "/home/p/.local/share/brelmoss"},
      {"", "", "/home/p", "/home/p/.local/share/brelmoss"},
      {"", "relative/xdg", "/home/p", "/home/p/.local/share/brelmoss"},
      {"", std::nullopt, std::nullopt, accountHome + "/.local/share/brelmoss"},
      {"", std::nullopt, "", accountHome + "/.local/share/brelmoss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("option=") + c.option + " xdg=" + c.xdg.value_or("(unset)") +
                 " home=" + c.home.value_or("(unset)"));
    ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    ScopedVariable home("HOME", c.home);
    EXPECT_EQ(DataFolder::Resolve(c.option), c.expected);
  }
}

TEST(DataFolder, PrepareCreatesTheFolderOrReportsWhyNot) {
  testing_support::TempDir dir;
  const std::string wanted = engine::Files::Join(dir.Str(), "nested/data");
  EXPECT_EQ(DataFolder::Prepare(wanted), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));

  // A regular file where a parent folder is needed makes the creation fail.
  const std::string file = engine::Files::Join(dir.Str(), "file");
  ASSERT_TRUE(engine::Files::WriteText(file, ""));
  testing_support::CapturedLogs logs;
  EXPECT_FALSE(DataFolder::Prepare(engine::Files::Join(file, "data")));
  EXPECT_TRUE(logs.ContainsError("Could not create the folder " + file + "/data"));

  // A folder that exists but takes no files (read-only to every user, root included).
  EXPECT_FALSE(DataFolder::Prepare("/proc/self"));
  EXPECT_TRUE(logs.ContainsError("The data folder /proc/self cannot be written"));
  // Finding out that the folder can be written must leave nothing behind in it.
  EXPECT_EQ(engine::Files::List(wanted), std::vector<std::string>{});
}

}  // namespace
