#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brelmoss {

// One configured sheet file.
struct ConfigSheet {
  // The file's name without ".json".
  std::string ID;
  // The sheet's source for the export tooling; the game does not read it.
  std::string URL;
  bool LoadByDefault = false;

  template <class V>
  void Visit(V& v) {
    v("ID", ID);
    v("URL", URL);
    v("LoadByDefault", LoadByDefault);
  }
};

// The settings of the remote configuration: the designer asset at resource path
// "RemoteConfigModel/ConfigAdminData", with the places built from them.
struct ConfigAdminData {
  static constexpr const char* ResourcePath = "RemoteConfigModel/ConfigAdminData";

  // Settings of the sheet export tooling; the running game does not read them.
  std::string GoogleSpreadsheetCredentialFileUri;
  std::string BranchName;
  std::string PathToGitJsonFiles;
  std::string RemoteConfigModelRepo;
  // Local-only mode: the packaged sheets are copied over the cache at every start, and nothing is
  // fetched.
  bool Debug_UseLocalConfigModel = false;
  // Fetch from the config folder even in local-only mode, and every file even when unchanged.
  bool Debug_AlwaysDownloadFromCDN = false;
  // A debug build uses the "prod" folder instead of "dev".
  bool Debug_TestProdCDN = false;
  // The sheet files, in load order.
  std::vector<ConfigSheet> Sheets;
  // Base address of the config folders on the content server.
  std::string S3Path;
  // Selects the cache folder and the config folder.
  int Version = 0;

  // The asset, with the content server of SetContentServer applied; nothing when it is missing
  // or unreadable.
  static std::optional<ConfigAdminData> Load();
  // Turns the remote fetch on against this server (the `--content-server` option): every later
  // Load takes it as `S3Path` and leaves local-only mode. An empty address turns the override off.
  static void SetContentServer(std::string url);

  // The IDs of the sheets marked LoadByDefault, in list order.
  std::vector<std::string> GetDefaultSheets() const;
  // The config cache: the persistent data folder, "RemoteConfigModel/Cache" and the version.
  std::string GetCachedPath() const;
  std::string GetCachedIndexFile() const;
  // The config folder "{S3Path}/{environment}/{Version}/": "prod" in a release build or with
  // Debug_TestProdCDN, else "dev".
  std::string GetS3Path(bool debugBuild) const;
  std::string GetS3IndexFile(bool debugBuild) const;

  template <class V>
  void Visit(V& v) {
    v("GoogleSpreadsheetCredentialFileUri", GoogleSpreadsheetCredentialFileUri);
    v("BranchName", BranchName);
    v("PathToGitJsonFiles", PathToGitJsonFiles);
    v("RemoteConfigModelRepo", RemoteConfigModelRepo);
    v("Debug_UseLocalConfigModel", Debug_UseLocalConfigModel);
    v("Debug_AlwaysDownloadFromCDN", Debug_AlwaysDownloadFromCDN);
    v("Debug_TestProdCDN", Debug_TestProdCDN);
    v("Sheets", Sheets);
    v("S3Path", S3Path);
    v("Version", Version);
  }
};

// The fixed places of the remote configuration.
struct RemoteConfigModelPaths {
  static constexpr const char* IndexFileName = "index.json";
  // The packaged sheets, under the app's packaged files (Application::streamingAssetsPath).
  static constexpr const char* LocalAssetPath = "RemoteConfigModel/Data/";
};

}  // namespace brelmoss
