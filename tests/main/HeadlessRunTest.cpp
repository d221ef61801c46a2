#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/Texture2D.h"
#include "tests/support/TempDir.h"

namespace {

// The executable with `arguments`, its output kept in the folder; returns its exit status.
int RunBrelmoss(const std::string& arguments, const testing_support::TempDir& folder) {
  const char* binaryDir = std::getenv("BRELMOSS_BINARY_DIR");
  EXPECT_NE(binaryDir, nullptr) << "CTest sets BRELMOSS_BINARY_DIR";
  if (!binaryDir) return -1;
  std::string command = "'" + std::string(binaryDir) + "/main/brelmoss' " + arguments + " > '" + folder.Str() +
                        "/stdout.txt' 2> '" + folder.Str() + "/stderr.txt'";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(HeadlessRunTest, SixtyFramesWithoutADisplayEndInAScreenshotOfTheGame) {
  testing_support::TempDir folder;
  std::string picturePath = folder.Str() + "/out.png";
  ASSERT_EQ(RunBrelmoss("--headless --frames 60 --seed 1 --screenshot '" + picturePath + "' --data-dir '" +
                            folder.Str() + "/data'",
                        folder),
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

TEST(HeadlessRunTest, ABadOptionPrintsTheUsageAndExitsWithTwo) {
  testing_support::TempDir folder;
  EXPECT_EQ(RunBrelmoss("--headless --frames ten", folder), 2);
  std::string errors = Read(folder.Str() + "/stderr.txt");
  EXPECT_NE(errors.find("bad value for --frames"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Usage: brelmoss"), std::string::npos) << errors;
}

TEST(HeadlessRunTest, HelpPrintsTheUsage) {
  testing_support::TempDir folder;
  EXPECT_EQ(RunBrelmoss("--help", folder), 0);
  EXPECT_NE(Read(folder.Str() + "/stdout.txt").find("--screenshot FILE"), std::string::npos);
}

}  // namespace
