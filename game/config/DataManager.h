#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "game/app/SingletonMB.h"
#include "game/config/ModelProcessor.h"
#include "game/config/RemoteConfigModel.h"

namespace brelmoss {

class RewardData;

// The persistent owner of the remote configuration: when its object starts it loads the sheets
// (within that start in local-only mode, on later frames when they are fetched), and every
// subsystem reads them through GetAll and GetElement. The first copy survives scene loads; a
// later copy destroys its own object on waking, so one load runs per process. The manager is
// found through SingletonMB<DataManager>::Instance(). When the load completes it builds the reward
// tables once.
class DataManager : public SingletonMB<DataManager> {
 public:
  // The stored sheet of row type T, rows in file order; nullptr while that sheet is not loaded.
  // It is the store's own table: read it, keep it as long as needed, never change it.
  template <sheets::RowType T>
  static std::shared_ptr<const SheetTable<T>> GetAll() {
    return ModelProcessor::GetConfigModel<T>();
  }

  // The row of `id` with every blank removed; nullptr, with the miss logged as an error, when the
  // sheet holds no such row or is not loaded.
  template <sheets::RowType T>
  static std::shared_ptr<const T> GetElement(std::string id) {
    id.erase(std::remove(id.begin(), id.end(), ' '), id.end());
    auto table = GetAll<T>();
    if (const T* row = table ? table->Find(id) : nullptr) return std::shared_ptr<const T>(table, row);
    engine::Debug::LogError("DATA NOT FOUND IN MODEL " + sheets::RowTypeName<T>() + " => " + id);
    return nullptr;
  }

  // The reward tables of the registered manager; nullptr until its sheet load has completed.
  static const RewardData* RewardInfos();

  DataManager();
  ~DataManager() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The load's completion: builds the reward tables from the sheets as loaded now.
  void OnLoaded();

  // The first copy, which later copies test for on waking.
  static engine::Ref<DataManager>& Registered();

  std::unique_ptr<RemoteConfigModel> _cfg;
  std::unique_ptr<RewardData> _rewardInfos;
};

}  // namespace brelmoss
