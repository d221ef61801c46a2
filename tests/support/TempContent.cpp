/*
 * Points the engine's content path at a temporary folder and puts the earlier path back on
 * destruction. Nested instances must end in reverse order, since each restores the path it found.
 */
#include "tests/support/TempContent.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"

namespace testing_support {

TempContent::TempContent() : _saved(engine::Application::contentPath()) {
  engine::Application::SetContentPath(_folder.Str());
  engine::Assets::ClearCache();
}

TempContent::~TempContent() {
  engine::Assets::ClearCache();
  // The folder member is deleted after this body, so the path is switched back first.
  engine::Application::SetContentPath(_saved);
}

void TempContent::Put(const std::string& relative, const std::string& text) const {
  std::string path = engine::Files::Join(_folder.Str(), relative);
  EXPECT_TRUE(engine::Files::CreateFolders(std::filesystem::path(path).parent_path().string()));
  EXPECT_TRUE(engine::Files::WriteText(path, text));
}

}  // namespace testing_support
