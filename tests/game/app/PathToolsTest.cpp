/*
 * Tables of inputs and expected results for joining path parts and for cutting a path down to its
 * folder.
 */
#include <gtest/gtest.h>

#include "game/app/PathTools.h"

namespace {

using namespace brelmoss;

TEST(PathToolsTest, CombineJoinsInOrderAndARootedPathStartsAgain) {
  struct Case {
    std::vector<std::string> paths;
    const char* combined;
  };
  // A separator is added when missing and never doubled, and empty parts add nothing.
  for (const Case& c : {Case{{}, ""}, Case{{"a"}, "a"}, Case{{"a", "b"}, "a/b"}, Case{{"a/", "b"}, "a/b"},
                        Case{{"a", "/b"}, "/b"}, Case{{"", "b"}, "b"}, Case{{"a", ""}, "a"},
                        Case{{"a", "b", "c.json"}, "a/b/c.json"}, Case{{"a", "/b", "c"}, "/b/c"}}) {
    EXPECT_EQ(PathTools::Combine(c.paths), c.combined) << c.combined;
  }
}

TEST(PathToolsTest, ExtractFolderKeepsEveryPartButTheLast) {
  struct Case {
    const char* path;
    const char* folder;
  };
  // The folder keeps its trailing slash, and a path without any slash comes back whole.
  for (const Case& c :
       {Case{"a/b/c.json", "a/b/"}, Case{"name", "name"}, Case{"", ""}, Case{"a/", "a/"}, Case{"/a", "/"}}) {
    EXPECT_EQ(PathTools::ExtractFolder(c.path), c.folder) << c.path;
  }
}

}  // namespace
