/*
 * Reads and writes a struct with a picture reference as JSON. The fixture puts a real PNG into a
 * temporary content folder, so that reading an id has to find and load a file.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/render/TextureRef.h"
#include "tests/support/CapturedLogs.h"
#include "tests/support/TempContent.h"

namespace {

using engine::Color;
using engine::Files;
using engine::TextureRef;

struct Board {
  TextureRef Picture;
  // The JSON functions reach the field through this visitor, and the name given here is both the
  // key in the document and the prefix of read errors.
  template <class V>
  void Visit(V& v) {
    v("Picture", Picture);
  }
};

class TextureRefTest : public ::testing::Test {
 protected:
  // The id maps/M stands for assets/maps/M.png: the folder and the extension are not part of it.
  // EXPECT is used because GoogleTest's ASSERT macros cannot be used in a constructor.
  TextureRefTest() {
    engine::Texture2D picture(2, 1);
    picture.SetPixel(0, 0, Color::red);
    picture.SetPixel(1, 0, Color::white);
    EXPECT_TRUE(Files::CreateFolders(Files::Join(_content.Str(), "assets", "maps")));
    EXPECT_TRUE(Files::WriteBytes(Files::Join(_content.Str(), "assets", "maps", "M.png"), picture.EncodeToPNG()));
  }

 private:
  testing_support::TempContent _content;
};

TEST_F(TextureRefTest, APictureIdReadsThePngBesideTheAssets) {
  Board board;
  ASSERT_TRUE(engine::json::FromJson(R"({"Picture":"maps/M"})", board));
  ASSERT_TRUE(board.Picture);
  EXPECT_EQ(board.Picture->width(), 2);
  EXPECT_EQ(board.Picture->GetPixel(0, 0), Color::red);
  // Writing gives back the id, not the pixels.
  EXPECT_EQ(engine::json::ToJson(board), R"({"Picture":"maps/M"})");
}

TEST_F(TextureRefTest, PicturesThatDoNotLoadAreReadErrors) {
  struct Case {
    const char* document;
    const char* error;
  };
  // The first two are strings that lead to no picture. The third is not a string, and so gets a
  // different message.
  for (const Case& c : {Case{R"({"Picture":"maps/none"})", "Picture: expected a picture that loads, not \"maps/none\""},
                        Case{R"({"Picture":"../maps/M"})", "Picture: expected a picture that loads"},
                        Case{R"({"Picture":1})", "Picture: expected a picture id"}}) {
    SCOPED_TRACE(c.document);
    testing_support::CapturedLogs logs;
    Board board;
    std::string error;
    EXPECT_FALSE(engine::json::FromJson(c.document, board, &error));
    // Looks for a fragment, so a case may leave out the end of the message, as the second one
    // does.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_FALSE(board.Picture);
  }
}

}  // namespace
