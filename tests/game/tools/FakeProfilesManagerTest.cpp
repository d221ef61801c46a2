/*
 * Checks how made-up player profiles get their id, name and portrait. Portraits come over HTTP
 * from a loopback server in the test, whose address must be set on the manager before a profile is
 * generated. GenerateProfile returns at once and the picture is filled in later, so the tests run
 * frames until it arrives or the failure is logged.
 */
#include "game/tools/FakeProfilesManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/match/BotNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunFramesUntil.h"

namespace {

using brelmoss::FakeProfilesManager;

class FakeProfilesManagerTest : public testing_support::EngineTest {
 protected:
  // Created on first use and kept for the whole test, so the address set on it and the ids it has
  // walked through carry over between calls.
  FakeProfilesManager& Manager() {
    if (!_manager) _manager = engine::GameObject::Create("FakeProfiles")->AddComponent<FakeProfilesManager>();
    return *_manager;
  }
  static engine::Image* MakeImage() {
    return engine::GameObject::Create<engine::RectTransform>("Portrait")->AddComponent<engine::Image>();
  }
  static std::string Png() {
    engine::Texture2D picture(3, 2);
    const auto bytes = picture.EncodeToPNG();
    return {bytes.begin(), bytes.end()};
  }

 private:
  FakeProfilesManager* _manager = nullptr;
};

TEST_F(FakeProfilesManagerTest, ProfilesWalkTheIdsAndTakeTheirNameByGender) {
  Manager().Init();
  std::set<int> seen;
  int previous = -1;
  for (int i = 0; i < 200; ++i) {
    const auto profile = Manager().GetRandomProfile();
    if (i == 0) {
      EXPECT_GE(profile->ID, 1);
    } else {
      // Ids wrap around at 100, and adding 100 keeps the difference from going negative: from 98
      // to 1 gives (1 - 98 + 100) % 100 = 3. The first profile has no predecessor and is checked
      // separately.
      const int step = (profile->ID - previous + 100) % 100;
      EXPECT_GE(step, 1);
      EXPECT_LE(step, 4);
    }
    EXPECT_LE(profile->ID, 99);
    // Names of the second gender start 100 places further on: id 7 uses index 7 for gender 0 and
    // 107 for gender 1.
    EXPECT_EQ(profile->pseudo, brelmoss::BotNames::GetName(profile->ID + profile->gender * 100));
    EXPECT_EQ(profile->image, nullptr);
    seen.insert(profile->gender);
    previous = profile->ID;
  }
  // Over 200 profiles both genders have to turn up, and no third value.
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(FakeProfilesManagerTest, ThePortraitArrivesInTheProfileEvenWhenItsImageIsGone) {
  const std::string png = Png();
  std::string asked;
  testing_support::LoopbackServer server([&](httplib::Server& s) {
    s.Get(R"(/api/portraits/med/(women|men)/(\d+)\.jpg)", [&](const httplib::Request& req, httplib::Response& res) {
      asked = req.path;
      res.set_content(png, "image/png");
    });
  });
  Manager().PortraitServiceAddress = server.BaseUrl();
  Manager().Init();
  engine::Image* image = MakeImage();
  const auto shown = Manager().GenerateProfile(image);
  EXPECT_EQ(Manager().PortraitAddress(*shown),
            server.BaseUrl() + "/api/portraits/med/" + (shown->gender == 0 ? "women/" : "men/") +
                std::to_string(shown->ID) + ".jpg");
  ASSERT_TRUE(testing_support::RunFramesUntil([&] { return shown->image != nullptr; }));
  EXPECT_EQ(image->sprite(), shown->image);
  // Read after the wait above, because the handler writes the path while the request is being
  // served.
  EXPECT_EQ(asked, "/api/portraits/med/" + std::string(shown->gender == 0 ? "women/" : "men/") + std::to_string(shown->ID) + ".jpg");

  engine::Image* gone = MakeImage();
  const auto orphan = Manager().GenerateProfile(gone);
  // The image goes while its download is still under way. The profile must receive the picture all
  // the same, so the download may not depend on the image being there.
  engine::Object::Destroy(gone->gameObject());
  ASSERT_TRUE(testing_support::RunFramesUntil([&] { return orphan->image != nullptr; }));
}

TEST_F(FakeProfilesManagerTest, AFailedDownloadLeavesTheProfileWithoutPictureAndSaysWhy) {
  testing_support::LoopbackServer server([](httplib::Server& s) {
    s.Get(R"(/api/.*)", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such face", "text/plain");
    });
  });
  Manager().PortraitServiceAddress = server.BaseUrl();
  const auto profile = Manager().GenerateProfile(MakeImage());
  // The picture is null from the start, so checking it at once would prove nothing. The log line
  // with the server's reply marks the moment when the download has really failed.
  ASSERT_TRUE(testing_support::RunFramesUntil([&] {
    for (const auto& line : logs.Lines()) {
      if (line.text.find(": no such face") != std::string::npos) return true;
    }
    return false;
  }));
  EXPECT_EQ(profile->image, nullptr);
}

}  // namespace
