/*
 * Exercises the file helpers on real temporary folders: reading, writing, listing, removing and
 * path building. The central promise is that a write either replaces the whole target or leaves it
 * as it was, so one test breaks the write at several steps and looks at what remains. Log capture
 * separates failures that must be reported from absences that must stay quiet.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "tests/support/CapturedLogs.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Files;
namespace fs = std::filesystem;

// Relies on List giving an empty result for a folder that does not exist, which happens in the
// vanished folder case.
bool HasTemporaryFile(const fs::path& folder) {
  for (const std::string& name : Files::List(folder.string())) {
    if (name.ends_with(".tmp")) return true;
  }
  return false;
}

TEST(Files, WritesAndReadsTextAndBytes) {
  testing_support::TempDir dir;
  const std::string text = Files::Join(dir.Str(), "a.txt");
  const std::string bytes = Files::Join(dir.Str(), "b.bin");
  // Zero bytes and a 10 (newline) show that the data is neither cut at a terminator nor translated
  // as text.
  const std::vector<std::uint8_t> payload = {0, 255, 10, 0, 13, 42};

  ASSERT_TRUE(Files::WriteText(text, "first"));
  ASSERT_TRUE(Files::WriteText(text, "second, longer than the first"));
  ASSERT_TRUE(Files::WriteBytes(bytes, payload));

  EXPECT_EQ(Files::ReadText(text), "second, longer than the first");
  EXPECT_EQ(Files::ReadBytes(bytes), payload);
  // Directory iteration has no fixed order, so this comparison holds only if List sorts the names.
  EXPECT_EQ(Files::List(dir.Str()), (std::vector<std::string>{"a.txt", "b.bin"}));
}

TEST(Files, MissingFileReadsEmptyWithoutLogButUnreadableOneLogs) {
  testing_support::TempDir dir;
  testing_support::CapturedLogs logs;

  EXPECT_FALSE(Files::ReadText(Files::Join(dir.Str(), "absent.json")));
  EXPECT_FALSE(Files::ReadBytes(Files::Join(dir.Str(), "no/such/folder.bin")));
  EXPECT_TRUE(logs.Lines().empty());

  // The path exists but is a folder, so this is a read failure and not an absence, and it is
  // logged.
  EXPECT_FALSE(Files::ReadText(dir.Str()));
  EXPECT_TRUE(logs.ContainsError("Could not read " + dir.Str()));
}

// Each case makes the write to `target` fail at a different step and checks that whatever was at
// the target before is still there, that the failure is logged, and that no temporary file stays.
TEST(Files, FailedWriteKeepsPreviousContentAndLeavesNoTemporaryFile) {
  struct Case {
    const char* name;
    std::function<std::string(const fs::path& dir)> prepare;  // returns the target
    std::function<void()> undo;
  };
  // The lambdas below capture this and savedLimit by reference, so both must outlive the table.
  const std::string previous = "previous";
  rlimit savedLimit{};
  getrlimit(RLIMIT_FSIZE, &savedLimit);
  const Case cases[] = {
      {"folder vanished",
       [&](const fs::path& dir) {
         fs::create_directory(dir / "gone");
         EXPECT_TRUE(Files::WriteText((dir / "gone/file.json").string(), previous));
         // The target's folder is removed again, so there is no place for even a temporary file.
         fs::remove_all(dir / "gone");
         return (dir / "gone/file.json").string();
       },
       [] {}},
      {"rename refused after the data is written",
       [&](const fs::path& dir) {
         // A file cannot be renamed onto a folder, so the data gets written and only the last step
         // fails. The inner folder shows whether the target was left intact.
         fs::create_directories(dir / "occupied/inner");
         return (dir / "occupied").string();
       },
       [] {}},
      {"disk full midway",
       [&](const fs::path& dir) {
         std::string target = (dir / "big.json").string();
         EXPECT_TRUE(Files::WriteText(target, previous));
         // A file size limit makes write() fail part of the way through the data.
         std::signal(SIGXFSZ, SIG_IGN);
         rlimit small = savedLimit;
         // Only the soft limit drops, so the process may raise it again afterwards. The test
         // writes 64 * 1024 = 65536 bytes, which passes 4096 long before the end.
         small.rlim_cur = 4096;
         setrlimit(RLIMIT_FSIZE, &small);
         return target;
       },
       [&] {
         // The limit is lifted before the signal's default action returns, since that action would
         // end the process if a write still hit the limit.
         setrlimit(RLIMIT_FSIZE, &savedLimit);
         std::signal(SIGXFSZ, SIG_DFL);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    std::string target = c.prepare(dir.Path());
    // Noted before the write, so that a target lost by the write still gets its content check. It
    // is true only for the disk full case.
    bool wasFile = fs::is_regular_file(target);
    testing_support::CapturedLogs logs;

    bool written = Files::WriteText(target, std::string(64 * 1024, 'x'));
    // Comes before the checks, because the limit applies to the whole process and would also hit
    // other files it writes.
    c.undo();

    EXPECT_FALSE(written);
    EXPECT_TRUE(logs.ContainsError("Could not write " + target));
    if (wasFile) {
      EXPECT_EQ(Files::ReadText(target), previous);
    }
    if (fs::is_directory(target)) {
      EXPECT_TRUE(fs::is_directory(fs::path(target) / "inner"));
    }
    EXPECT_FALSE(HasTemporaryFile(fs::path(target).parent_path()));
  }
}

TEST(Files, WriteReplacesTemporaryFileLeftByAnInterruptedWrite) {
  testing_support::TempDir dir;
  const std::string target = Files::Join(dir.Str(), "state.json");
  ASSERT_TRUE(Files::WriteText(target, "old"));
  ASSERT_TRUE(Files::WriteText(target + ".tmp", "half a wri"));

  ASSERT_TRUE(Files::WriteText(target, "new"));

  EXPECT_EQ(Files::ReadText(target), "new");
  EXPECT_EQ(Files::List(dir.Str()), std::vector<std::string>{"state.json"});
}

TEST(Files, CreatesListsAndRemovesFolders) {
  testing_support::TempDir dir;
  const std::string root = Files::Join(dir.Str(), "cache");
  ASSERT_TRUE(Files::CreateFolders(Files::Join(root, "b/c")));
  // Creating folders that already exist counts as success.
  ASSERT_TRUE(Files::CreateFolders(Files::Join(root, "b/c")));
  ASSERT_TRUE(Files::WriteText(Files::Join(root, "a.json"), "{}"));

  EXPECT_EQ(Files::List(root), (std::vector<std::string>{"a.json", "b"}));
  EXPECT_TRUE(Files::Remove(root));
  EXPECT_FALSE(Files::Exists(root));
  // The folder is already gone; removing something absent succeeds too.
  EXPECT_TRUE(Files::Remove(root));

  testing_support::CapturedLogs logs;
  // Listing a missing folder gives an empty result without a log line, unlike the failed creation
  // further down.
  EXPECT_TRUE(Files::List(root).empty());
  EXPECT_TRUE(logs.Lines().empty());
  const std::string file = Files::Join(dir.Str(), "plain");
  ASSERT_TRUE(Files::WriteText(file, ""));
  EXPECT_FALSE(Files::CreateFolders(Files::Join(file, "sub")));
  EXPECT_TRUE(logs.ContainsError("Could not create the folder " + file + "/sub"));
}

TEST(Files, JoinsPaths) {
  EXPECT_EQ(Files::Join("a", "b"), "a/b");
  EXPECT_EQ(Files::Join("a/", "b"), "a/b");
  EXPECT_EQ(Files::Join("", "b"), "b");
  // An absolute right-hand part replaces what stands before it, so Join alone does not keep a path
  // inside a folder.
  EXPECT_EQ(Files::Join("a", "/abs"), "/abs");
  EXPECT_EQ(Files::Join("data", "RemoteConfigModel", "Cache"), "data/RemoteConfigModel/Cache");
}

TEST(Files, ContainedPathRefusesPathsThatLeaveTheFolder) {
  testing_support::CapturedLogs logs;
  EXPECT_EQ(Files::ContainedPath("/c", "powers/P_CLASSIC.json"), "/c/powers/P_CLASSIC.json");
  // Dots inside or at the start of a name are ordinary characters; only whole "." and ".."
  // segments are refused.
  EXPECT_EQ(Files::ContainedPath("/c", "a..b/.hidden"), "/c/a..b/.hidden");
  EXPECT_TRUE(logs.Lines().empty());

  // Some of these would still end up inside /c, such as "a//b", "./a" and "a/", but they are
  // refused as well.
  for (const char* bad : {"", "/etc/passwd", "../secret", "a/../../b", "a//b", "./a", "a/"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Files::ContainedPath("/c", bad));
  }
  // The explicit length 3 keeps the zero byte in the view; taken as a C string the text would end
  // after "a".
  EXPECT_FALSE(Files::ContainedPath("/c", std::string_view("a\0b", 3)));
  EXPECT_TRUE(logs.ContainsError("Refused the path \"../secret\" under /c"));
}

}  // namespace
