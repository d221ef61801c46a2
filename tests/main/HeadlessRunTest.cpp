#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"

namespace {

struct GameRun {
  int status = -1;
  // The most memory the run held, in kilobytes.
  long maxResidentKb = 0;
};

// The executable with `arguments`, its output kept in the folder; `environment` is a list of
// NAME=value words set for it.
GameRun RunBrelmoss(const std::string& arguments, const testing_support::TempDir& folder,
                const std::string& environment = "") {
  const char* binaryDir = std::getenv("BRELMOSS_BINARY_DIR");
  EXPECT_NE(binaryDir, nullptr) << "CTest sets BRELMOSS_BINARY_DIR";
  if (!binaryDir) return {};
  // exec all the way down, so the measured process is the game itself.
  std::string command = "exec env " + environment + " '" + std::string(binaryDir) + "/main/brelmoss' " + arguments +
                        " > '" + folder.Str() + "/stdout.txt' 2> '" + folder.Str() + "/stderr.txt'";
  pid_t child = fork();
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return {};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

std::string Read(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(HeadlessRunTest, ADataFolderThatCannotBeWrittenEndsTheRunWithAReason) {
  testing_support::TempDir folder;
  EXPECT_EQ(RunBrelmoss("--headless --frames 5 --data-dir /proc/self", folder).status, 1);
  EXPECT_NE(Read(folder.Str() + "/stderr.txt").find("The data folder /proc/self cannot be written"), std::string::npos)
      << Read(folder.Str() + "/stderr.txt");
}

TEST(HeadlessRunTest, SixtyFramesWithoutADisplayEndInAScreenshotOfTheGame) {
  testing_support::TempDir folder;
  std::string picturePath = folder.Str() + "/out.png";
  ASSERT_EQ(RunBrelmoss("--headless --frames 60 --seed 1 --screenshot '" + picturePath + "' --data-dir '" +
                            folder.Str() + "/data'",
                        folder)
                .status,
            0)
      << Read(folder.Str() + "/stderr.txt");

  std::shared_ptr<engine::Texture2D> picture = engine::Texture2D::LoadFromFile(picturePath);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 540);
  EXPECT_EQ(picture->height(), 960);
  std::map<std::uint32_t, int> counts;
  for (engine::Color32 pixel : picture->GetPixels32()) {
    EXPECT_EQ(pixel.a, 255) << "the screen is opaque";
    ++counts[(pixel.r << 16) | (pixel.g << 8) | pixel.b];
    if (pixel.a != 255) break;
  }
  int commonest = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                    return a.second < b.second;
                  })->second;
  EXPECT_LT(commonest, picture->width() * picture->height() * 9 / 10) << "one colour fills the picture";
  EXPECT_GT(counts.size(), 100u) << "shading and text give many colours";
}

TEST(HeadlessRunTest, WithoutAScreenshotOnlyTheSimulationRunsWithNoVideoAndFlatMemory) {
  testing_support::TempDir folder;
  // With no video driver to be had, a run that opened a window would fail. The sanitizer's
  // quarantine of freed memory is turned off so that what stays resident is what the game holds.
  const char* asanOptions = std::getenv("ASAN_OPTIONS");
  std::string environment = "SDL_VIDEODRIVER=none ASAN_OPTIONS=" + std::string(asanOptions ? asanOptions : "") +
                            ":quarantine_size_mb=0";
  // Each run starts on a data folder of its own, so every one boots as a new player.
  int runs = 0;
  auto run = [&](int frames, const std::string& more) {
    return RunBrelmoss("--headless --seed 1 --frames " + std::to_string(frames) + " --data-dir '" + folder.Str() +
                           "/data" + std::to_string(++runs) + "' " + more,
                       folder, environment);
  };
  // The sanitized build's peak moves by about 2 MB between runs whatever their length, and now and
  // then by far more on a loaded machine; a leak shows in every run, so the smaller of two is kept.
  auto leastPeak = [&](int frames) {
    long least = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
      GameRun once = run(frames, "");
      EXPECT_EQ(once.status, 0) << Read(folder.Str() + "/stderr.txt");
      if (attempt == 0 || once.maxResidentKb < least) least = once.maxResidentKb;
    }
    return least;
  };
  const long shortPeak = leastPeak(300);
  const long longPeak = leastPeak(3000);
  // A leak of 2 KB a frame would add more than 5 MB over the longer run's extra 2,700 frames.
  EXPECT_LT(longPeak - shortPeak, 6144) << "ten times the frames, about the same memory";
  EXPECT_EQ(run(10, "--screenshot '" + folder.Str() + "/out.png'").status, 1) << "a screenshot needs the video";
}

TEST(HeadlessRunTest, ABadOptionPrintsTheUsageAndExitsWithTwo) {
  testing_support::TempDir folder;
  EXPECT_EQ(RunBrelmoss("--headless --frames ten", folder).status, 2);
  std::string errors = Read(folder.Str() + "/stderr.txt");
  EXPECT_NE(errors.find("bad value for --frames"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Usage: brelmoss"), std::string::npos) << errors;
}

TEST(HeadlessRunTest, HelpPrintsTheUsage) {
  testing_support::TempDir folder;
  EXPECT_EQ(RunBrelmoss("--help", folder).status, 0);
  EXPECT_NE(Read(folder.Str() + "/stdout.txt").find("--screenshot FILE"), std::string::npos);
}

}  // namespace
