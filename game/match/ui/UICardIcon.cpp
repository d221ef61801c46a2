/*
 * Choosing a picture is kept apart from drawing it: the two factories return a texture with white
 * or no texture with a tint, and ShowOn applies that to an image. The main ball and the classic
 * tower take their colour from the player's saved choices, read through singletons that may be
 * absent.
 */
#include "game/match/ui/UICardIcon.h"

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/app/App.h"
#include "game/app/GameParameters.h"
#include "game/data/NakamaPlayerData.h"
#include "game/home/ColorManager2.h"
#include "game/match/towers/TowerParameters.h"
#include "game/match/ui/UIVariant.h"

namespace brelmoss {
namespace {

constexpr const char* kMainBall = "P_CLASSIC";
constexpr const char* kClassicTower = "T_CLASSIC";

UICardIcon Picture(const AbilityParameters& parameters, const engine::Color& tint) {
  // White leaves the texture's own colours unchanged; the given tint counts only without a
  // texture.
  if (parameters.IconNew) return {parameters.IconNew.shared(), engine::Color::white};
  return {nullptr, tint};
}

// The chosen player colour; white without a colour table.
engine::Color ChosenColor() {
  ColorManager2* colors = ColorManager2::Instance();
  const TowerColor* color = colors ? colors->GetCurrentColor() : nullptr;
  return color && color->SkinParameter ? color->SkinParameter->Color.mainColor : engine::Color::white;
}

}  // namespace

UICardIcon UICardIcon::ForBall(const AbilityParameters& parameters) {
  if (parameters.Id != kMainBall) return Picture(parameters, engine::Color::white);
  NakamaPlayerData* hub = NakamaPlayerData::Instance();
  const GameParameters& tuning = App::Parameters();
  if (UIOldVersion()) {
    const std::string skinId = hub ? hub->PlayerSaveData.State.GetCurrentBallSkin() : std::string();
    const BallSkinParameters* found = nullptr;
    // No break on a match, so the last skin with the id wins. Without save data the id is empty.
    for (const auto& skin : tuning.BallSkinParameters)
      if (skin && skin->Id == skinId) found = skin.get();
    return found ? UICardIcon{nullptr, found->Color.mainColor} : Picture(parameters, engine::Color::white);
  }
  // Without save data the classic tower is assumed, which leads to the chosen player colour.
  const std::string towerId = hub ? hub->AbilitySaveState.State.TowerAbility : std::string(kClassicTower);
  if (towerId == kClassicTower) return {nullptr, ChosenColor()};
  const std::shared_ptr<TowerParameters> tower = tuning.GetTowerParameters(towerId);
  // An equipped id that the tuning does not know gives white.
  return {nullptr, tower ? tower->TowerColor.mainColor : engine::Color::white};
}

UICardIcon UICardIcon::ForTower(const TowerParameters& parameters) {
  if (parameters.Id == kClassicTower) return {nullptr, ChosenColor()};
  return Picture(parameters, parameters.TowerColor.mainColor);
}

void UICardIcon::ShowOn(engine::Image& image) const {
  if (texture) {
    // The rectangle spans the whole texture, so a 128 x 64 one is shown uncropped.
    image.SetSprite(engine::Sprite::Create(
        texture, engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()))));
  }
  image.SetColor(tint);
}

}  // namespace brelmoss
