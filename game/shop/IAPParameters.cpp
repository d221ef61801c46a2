#include "game/shop/IAPParameters.h"

#include "engine/core/Debug.h"
#include "engine/io/Assets.h"
#include "game/app/GameParameters.h"

namespace brelmoss {

std::shared_ptr<IAPParameters> IAPParameters::LoadPackaged() {
  // The catalogue reaches down to lootboxes, their items and the powers of their fragments.
  GameParameters::RegisterAssetTypes();
  std::shared_ptr<IAPParameters> parameters = engine::Assets::Load<IAPParameters>(AssetId);
  if (!parameters)
    engine::Debug::LogError("IAPManager: no shop catalogue \"" + std::string(AssetId) + "\" in the content");
  return parameters;
}

}  // namespace brelmoss
