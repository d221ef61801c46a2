/*
 * Brings the cached sheet files up to date and then loads them into the sheet store. Init reads
 * the settings and builds the file list, UpdateData seeds the cache and, unless local-only mode
 * ends the update there, fetches the server's index. UpdateFile then walks the list one file at a
 * time, and LoadTheModel parses the cached copies. Each step hands a completion callback to the
 * next, so the files are fetched in sequence. A failed fetch moves the chain on instead of
 * stopping it, and loading goes ahead with what the cache holds.
 */
#include "game/config/RemoteConfigModel.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "platform/web/HttpClient.h"

namespace brelmoss {
namespace {

using engine::json::Json;

// The fetch of one file or index is given up after this long.
constexpr double FetchTimeoutSeconds = 3;
// A sheet file or index larger than this is no configuration of ours.
constexpr std::size_t MaxFetchBytes = 8 * 1024 * 1024;

constexpr const char* JsonExtension = ".json";

// A sheet index: a JSON object from sheet name to hash text. Nothing when the text is not one.
std::optional<Json> ParseIndex(const std::string& text) {
  Json index = engine::json::Parse(text);
  if (index.is_discarded() || !index.is_object()) return std::nullopt;
  // One hash that is not text rejects the whole index. For the cached index that means starting
  // with no known hashes, for the server's it means keeping the local files.
  for (const auto& [name, hash] : index.items()) {
    if (!hash.is_string()) return std::nullopt;
  }
  return index;
}

// The file name must end in the extension, as the names built in Init do: the last five characters
// are cut without a look, so Shop.json gives Shop.
std::string SheetName(const std::string& file) {
  return file.substr(0, file.size() - std::string(JsonExtension).size());
}

// A name missing from an index has no hash there; two missing hashes are equal.
bool SameHash(const Json& first, const Json& second, const std::string& name) {
  auto a = first.find(name);
  auto b = second.find(name);
  // Absence is settled first because end() must not be dereferenced. A name missing on one side
  // only counts as different, which leads to a fetch.
  if (a == first.end() || b == second.end()) return a == first.end() && b == second.end();
  return *a == *b;
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void RemoteConfigModel::Init(std::function<void()> onComplete, const std::vector<std::string>& sheetsToLoad) {
  OnComplete = std::move(onComplete);
  _adminData = ConfigAdminData::Load();
  if (!_adminData) {
    engine::Debug::LogError(std::string("Remote config admin data not found at resource path ") +
                            ConfigAdminData::ResourcePath + ": no sheet can be loaded");
    // The empty list still goes through LoadTheModel, so the store is emptied, Initialised becomes
    // false and the completion is called.
    LoadTheModel({});
    return;
  }
  std::vector<std::string> files;
  for (const std::string& sheet : _adminData->GetDefaultSheets()) files.push_back(sheet + JsonExtension);
  // Extra sheets follow the default ones. A name in both lists is processed twice, the second
  // table replacing the first.
  for (const std::string& sheet : sheetsToLoad) files.push_back(sheet + JsonExtension);
  // The list is captured by value because the callback may run on a later frame, after this local
  // is gone.
  UpdateData(files, [this, files] { LoadTheModel(files); });
}

void RemoteConfigModel::UpdateData(const std::vector<std::string>& files, std::function<void()> done) {
  // Seeding comes before any fetch, so a first start without a network still has packaged sheets
  // to load.
  EnsureCachedDataExists(files);
  if (_adminData->Debug_UseLocalConfigModel) {
    CopyLocalDataToCache(files);
    // Here the completion runs before Init returns, so callers must be ready for it inside their
    // own call.
    if (!_adminData->Debug_AlwaysDownloadFromCDN) return done();
  }
  _files = files;
  _redownload = _adminData->Debug_AlwaysDownloadFromCDN;
  std::optional<std::string> cachedIndex = engine::Files::ReadText(_adminData->GetCachedIndexFile());
  std::optional<Json> local = cachedIndex ? ParseIndex(*cachedIndex) : std::nullopt;
  // Without a readable cached index there are no known hashes. _localHashes stays unchanged as the
  // side to compare with, while _storedHashes collects what is written back at the end.
  _localHashes = local ? *local : Json::object();
  _storedHashes = _localHashes;

  GetURLHelper(_adminData->GetS3IndexFile(engine::Application::isDebugBuild()),
               [this, done = std::move(done)](std::string text) {
                 std::optional<Json> remote = ParseIndex(text);
                 if (!remote) {
                   engine::Debug::LogWarning("No S3 Bucket defined or broken index file.  Checked [url=" +
                                             _adminData->GetS3Path(engine::Application::isDebugBuild()) +
                                             "] Using only local settings!");
                   return done();
                 }
                 _remoteHashes = std::move(*remote);
                 UpdateFile(0, std::move(done));
               });
}

void RemoteConfigModel::UpdateFile(std::size_t index, std::function<void()> done) {
  if (index == _files.size()) {
    // Written after the last file, so new hashes reach the disk later than the files they
    // describe. If the run is cut short, the old index remains and changed files still compare as
    // different at the next start.
    engine::Files::WriteText(_adminData->GetCachedIndexFile(), _storedHashes.dump());
    return done();
  }
  const std::string file = _files[index];
  const std::string name = SheetName(file);
  // Records that the cached copy matches the server's index. A sheet the server does not list
  // loses its stored hash, so both sides then agree on its absence and the cached file is not
  // fetched at each start.
  auto markCurrent = [this, name] {
    auto remote = _remoteHashes.find(name);
    if (remote != _remoteHashes.end()) {
      _storedHashes[name] = *remote;
    } else {
      _storedHashes.erase(name);
    }
  };
  // A matching hash is not enough, since the cached file itself may be gone. With the file
  // present, hashes a1 and a1 skip the fetch, while a1 and b2 cause one.
  if (!_redownload && engine::Files::Exists(CachedFile(file)) && SameHash(_localHashes, _remoteHashes, name)) {
    markCurrent();
    return UpdateFile(index + 1, std::move(done));
  }
  GetURLHelper(_adminData->GetS3Path(engine::Application::isDebugBuild()) + file,
               [this, index, file, markCurrent, done = std::move(done)](std::string text) mutable {
                 // An empty text is a failed fetch, logged already; a text that is no sheet file would
                 // replace a good copy with one that loads nothing. Either way the older copy stays
                 // and is not marked current, so the next start fetches the file again.
                 if (text.empty()) return UpdateFile(index + 1, std::move(done));
                 if (std::string error = ModelProcessor::CheckConfigModelData(text); !error.empty()) {
                   engine::Debug::LogWarning("Remote config file " + file + " from the server does not parse (" +
                                             error + "); keeping the cached copy");
                 } else if (engine::Files::WriteText(CachedFile(file), text)) {
                   // Reached only when the new text was written; after a failed write the stored
                   // hash stays as it was.
                   markCurrent();
                 }
                 UpdateFile(index + 1, std::move(done));
               });
}

// Calls onText on failure too, with empty text, because the chain of files goes on only from that
// callback.
void RemoteConfigModel::GetURLHelper(const std::string& url, std::function<void(std::string)> onText) {
  _fetch = platform::HttpClient::Shared().Send(
      platform::HttpRequest::Get(url, FetchTimeoutSeconds, MaxFetchBytes),
      [url, onText = std::move(onText)](const platform::HttpResponse& response) {
        if (!response.isNetworkError && !response.isHttpError) return onText(response.Text());
        engine::Debug::LogWarning("URL error: url=" + url +
                                  " error:" + "Network = " + TrueOrFalse(response.isNetworkError) +
                                  " http = " + TrueOrFalse(response.isHttpError));
        onText("");
      });
}

void RemoteConfigModel::LoadTheModel(const std::vector<std::string>& files) {
  // Emptying the store first keeps rows of an earlier load from standing in for a sheet whose file
  // fails now.
  ModelProcessor::InitConfigModelData();
  bool everyFileParsed = _adminData.has_value();
  for (const std::string& file : files) {
    bool stored = false;
    std::string result = ModelProcessor::ProcessConfigModelData(GetModelDataFromCache(file), &stored);
    if (result.empty()) continue;
    // A note on a single cell is enough to leave Initialised false, even though the file's rows
    // are in the store.
    everyFileParsed = false;
    engine::Debug::LogError("Remote config file " + file +
                            (stored ? " loaded, but some cells kept their column defaults: " : " did not load: ") + result);
  }
  Initialised = everyFileParsed;
  if (OnComplete) OnComplete();
}

std::string RemoteConfigModel::GetModelDataFromCache(const std::string& file) const {
  // An unreadable file becomes empty text, which the parser answers with an error, so LoadTheModel
  // logs it as not loaded.
  return engine::Files::ReadText(CachedFile(file)).value_or("");
}

void RemoteConfigModel::EnsureCachedDataExists(const std::vector<std::string>& files) {
  const std::string cache = _adminData->GetCachedPath();
  // The folder's presence alone marks the cache as seeded, so this copy does not overwrite sheets
  // fetched on earlier starts.
  if (engine::Files::Exists(cache)) return;
  engine::Files::CreateFolders(cache);
  CopyLocalDataToCache(files);
}

void RemoteConfigModel::CopyLocalDataToCache(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    std::optional<std::string> packaged =
        engine::Resources::ReadStreamingAsset(std::string(RemoteConfigModelPaths::LocalAssetPath) + file);
    // A sheet missing from the package is passed over, and a cached copy of it stays.
    if (packaged) engine::Files::WriteText(CachedFile(file), *packaged);
  }
}

std::string RemoteConfigModel::CachedFile(const std::string& file) const {
  return engine::Files::Join(_adminData->GetCachedPath(), file);
}

}  // namespace brelmoss
