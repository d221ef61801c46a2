/*
 * Hands out opponent profiles at once and fills in their portraits later. GetRandomProfile reads a
 * running index that serves as ID, name key and portrait number, then moves it on. GenerateProfile
 * returns the profile while a coroutine fetches the picture and writes it into the same shared
 * object. Init picks the starting index; without it the walk begins at 0.
 */
#include "game/tools/FakeProfilesManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "game/match/BotNames.h"
#include "platform/web/HttpClient.h"
#include "platform/web/HttpRequest.h"

namespace brelmoss {
namespace {

constexpr int ProfileCount = 100;

}  // namespace

void FakeProfilesManager::Init() { _profileIndex = engine::Random::Range(1, ProfileCount); }

std::shared_ptr<PlayerProfile> FakeProfilesManager::GetRandomProfile() {
  auto profile = std::make_shared<PlayerProfile>();
  profile->ID = _profileIndex;
  profile->gender = engine::Random::Range(0, 2);
  // Each gender has its own block of 100 name indices: ID 7 asks for name 7 with gender 0 and for
  // name 107 with gender 1.
  profile->pseudo = BotNames::GetName(profile->ID + profile->gender * ProfileCount);
  // The step is never a multiple of 100, so two profiles in a row differ in ID. From 98, a step of
  // 3 gives 101 % 100 = 1.
  _profileIndex = (_profileIndex + engine::Random::Range(1, 5)) % ProfileCount;
  return profile;
}

std::string FakeProfilesManager::PortraitAddress(const PlayerProfile& profile) const {
  return PortraitServiceAddress + "/api/portraits/med/" + (profile.gender == 0 ? "women" : "men") + "/" +
         std::to_string(profile.ID) + ".jpg";
}

std::shared_ptr<PlayerProfile> FakeProfilesManager::GenerateProfile(engine::Image* image) {
  std::shared_ptr<PlayerProfile> profile = GetRandomProfile();
  DownloadImage(PortraitAddress(*profile), profile, image);
  return profile;
}

void FakeProfilesManager::DownloadImage(const std::string& address, std::shared_ptr<PlayerProfile> profile,
                                        engine::Image* image) {
  StartCoroutine(ImageRequest(address, std::move(profile), engine::Ref<engine::Image>(image)));
}

// The parameters are taken by value because the coroutine outlives the call that started it; the
// image is a Ref because it may be destroyed during the download.
engine::Routine FakeProfilesManager::ImageRequest(std::string address, std::shared_ptr<PlayerProfile> profile,
                                                  engine::Ref<engine::Image> image) {
  platform::HttpOperation request = platform::HttpClient::Shared().Send(platform::HttpRequest::GetPicture(address));
  co_await request.asyncOperation();
  const platform::HttpResponse& response = request.response();
  // A failed request leaves the profile without a picture and the image as it was, as do
  // undecodable bytes below.
  if (response.isNetworkError || response.isHttpError) {
    engine::Debug::Log(response.error + ": " + response.Text());
    co_return;
  }
  auto texture = std::make_shared<engine::Texture2D>();
  if (!texture->LoadImage(response.Bytes())) {
    engine::Debug::Log("FakeProfilesManager: the portrait at " + address + " is no picture");
    co_return;
  }
  const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  profile->image = engine::Sprite::Create(texture, whole, {0.5f, 0.5f});
  if (engine::Image* shown = image.get()) shown->SetSprite(profile->image);
}

}  // namespace brelmoss
