#include "game/shop/IAPParameters.h"

#include "engine/core/Debug.h"
#include "engine/io/Assets.h"
#include "game/rewards/ItemTypes.h"

namespace brelmoss {

std::shared_ptr<IAPParameters> IAPParameters::LoadPackaged() {
  RegisterItemTypes();
  std::shared_ptr<IAPParameters> parameters = engine::Assets::Load<IAPParameters>(AssetId);
  if (!parameters)
    engine::Debug::LogError("IAPManager: no shop catalogue \"" + std::string(AssetId) + "\" in the content");
  return parameters;
}

}  // namespace brelmoss
