#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/config/ConfigAdminData.h"
#include "game/config/ModelProcessor.h"
#include "platform/web/HttpOperation.h"

namespace brelmoss {

// Loads the sheet files of the remote configuration into the sheet store. It keeps a copy of them
// per configuration version in the config cache, fills a new cache from the packaged sheets,
// refreshes cached files from the content server when the server's sheet index shows a changed
// hash, and finally parses every cached file. Main thread only; one load at a time.
class RemoteConfigModel {
 public:
  RemoteConfigModel() = default;
  RemoteConfigModel(const RemoteConfigModel&) = delete;
  RemoteConfigModel& operator=(const RemoteConfigModel&) = delete;

  // Starts a load of the sheets marked LoadByDefault, then of `sheetsToLoad`. In local-only mode
  // without Debug_AlwaysDownloadFromCDN the whole load, completion included, runs inside this call;
  // otherwise it returns at the fetch of the server's index and goes on in the completions of
  // later frames. `onComplete` runs once at the end of the load, whatever the parse results, and
  // also when the admin asset is missing (the store is then left empty). Destroying the model
  // drops a load in flight: its completion never runs.
  void Init(std::function<void()> onComplete, const std::vector<std::string>& sheetsToLoad = {});

  template <sheets::RowType T>
  std::shared_ptr<const SheetTable<T>> GetConfigModel() const {
    return ModelProcessor::GetConfigModel<T>();
  }

  std::function<void()> OnComplete;
  // True when every file of the last load parsed without a problem.
  bool Initialised = false;

 private:
  using Json = engine::json::Json;

  void UpdateData(const std::vector<std::string>& files, std::function<void()> done);
  void UpdateFile(std::size_t index, std::function<void()> done);
  void GetURLHelper(const std::string& url, std::function<void(std::string)> onText);
  void LoadTheModel(const std::vector<std::string>& files);
  std::string GetModelDataFromCache(const std::string& file) const;
  void EnsureCachedDataExists(const std::vector<std::string>& files);
  void CopyLocalDataToCache(const std::vector<std::string>& files);
  std::string CachedFile(const std::string& file) const;

  std::optional<ConfigAdminData> _adminData;
  // The sheet files of the load in flight, each its sheet name + ".json".
  std::vector<std::string> _files;
  // Sheet name → hash, from the cached index and from the server's index.
  Json _localHashes;
  Json _remoteHashes;
  // The cached index as it will be written back: a file takes the server's hash only once its
  // cached copy is current, so a file whose fetch failed is fetched again at the next start.
  Json _storedHashes;
  bool _redownload = false;
  // The fetch in flight; dropping it drops its completion.
  platform::HttpOperation _fetch;
};

}  // namespace brelmoss
