#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Support/Extensions/Vantor_GenericSingleton.h"
#include "app/Support/Managers/EFileType.h"
#include "app/Support/Managers/Vantor_FMDownloadObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Routine.h"

namespace Support::Managers {

// Fetches remote files by URL and keeps them on the device, one folder per kind under the save
// folder, each file named by the unique id of its URL, so a second request is served from disk.
// Decoded images are also kept in a table of 100 entries. The persistent instance hosts the
// download routines; everything else is static, kept per app run (one engine's life).
class Vantor_FileManager : public Extensions::Vantor_GenericSingleton<Vantor_FileManager> {
 public:
  // In megabytes, like the folder sizes they are compared with.
  static constexpr int VideoCacheLimit = 1048576;
  static constexpr int ImageCacheLimit = 1048576;
  static constexpr int AudioCacheLimit = 1048576;
  static constexpr int DataCacheLimit = 262144;
  static constexpr int Texture2dCacheLimit = 100;
  static constexpr const char* DefaultGalleryFolder = "/mnt/sdcard/DCIM/Pellmor";

  // Nothing (std::nullopt) when the files were cached and no data was asked for.
  template <typename T>
  using Delivery = std::function<void(std::optional<std::vector<T>>)>;
  using FailureCallback = std::function<void()>;
  using ProgressListener = std::function<void(float)>;
  using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;
  using ImageEntry = std::pair<std::string, std::shared_ptr<engine::Texture2D>>;
  using ImageTable = std::array<ImageEntry, Texture2dCacheLimit>;
  using DownloadTable = std::map<std::string, std::shared_ptr<Vantor_FMDownloadObject>>;
  using ReferenceTable = std::map<std::string, std::vector<std::string>>;

  bool IsPersistant() const override { return true; }

  // URLs. A file name without a dot throws std::invalid_argument from GetFileType,
  // GetFileFormat and GetFilePath; GetFilePath also refuses a URL of Invalid kind, whose format
  // could name anything.
  static EFileType GetFileType(std::string_view url);
  static std::string GetFileFormat(std::string_view url);
  static std::string GetFileName(std::string_view fileUrl);
  static std::filesystem::path GetFilePath(std::string_view fileUrl);
  static bool IsFileDownloaded(std::string_view url);
  static bool IsFileDownloaded(const std::vector<std::string>& urls);
  static void RemoveFile(std::string_view url);
  static void RemoveFolder(EFileType folderType);

  // Typed getters: from disk at once when every file is cached, otherwise from a download batch
  // (a new one, or the one already running for the same URLs). Empty URLs are skipped. A URL
  // that is not http, https or file is refused with a logged error and onFail.
  void GetData(Delivery<std::optional<std::string>> onComplete, engine::Object* owner,
               FailureCallback onFail, ProgressListener onProgress, bool needDataOnComplete,
               std::vector<std::string> urls);
  void GetImage(Delivery<std::shared_ptr<engine::Texture2D>> onComplete, engine::Object* owner,
                FailureCallback onFail, ProgressListener onProgress, bool needDataOnComplete,
                std::vector<std::string> urls);
  void GetVideo(Delivery<std::string> onComplete, engine::Object* owner, FailureCallback onFail,
                ProgressListener onProgress, bool needDataOnComplete,
                std::vector<std::string> urls);
  void GetAudio(Delivery<std::shared_ptr<engine::AudioClip>> onComplete, engine::Object* owner,
                FailureCallback onFail, ProgressListener onProgress, bool needDataOnComplete,
                std::vector<std::string> urls);

  // Through the image table. A missing file throws std::filesystem::filesystem_error; bytes
  // that are no picture give nothing and a logged error.
  static std::shared_ptr<engine::Texture2D> LoadImageFromCache(std::string_view fileUrl);
  static std::shared_ptr<engine::Texture2D> LoadImageFromCache2(std::string_view fileUrl);
  static void UpdateCache(std::string_view id, const std::shared_ptr<engine::Texture2D>& texture);
  // A frame routine that loads a cached WAV file; start it on a behaviour.
  static engine::Routine LoadAudioFromCache(std::filesystem::path fileUrl, ClipCallback onLoad,
                                            FailureCallback onFail = {});
  // The checksummed text of a cached data file; nothing when it is missing or was altered.
  static std::optional<std::string> LoadCachedText(std::string_view url);

  static double GetDirectorySizeInMb(const std::filesystem::path& path);
  static bool IsCacheFull(EFileType fileType, std::span<const std::uint8_t> incomingFile);
  static void MakeSpaceForFile(EFileType fileType, std::span<const std::uint8_t> fileBytes);
  static void SaveToCache(const engine::WebRequest& request);

  static bool IsDownloadInitiated(const std::vector<std::string>& urls);
  static bool CancelDownload(const std::vector<std::string>& urls);
  static void RemoveReference(const engine::Object* reference,
                              Vantor_FMDownloadObject* obj = nullptr);
  static void OnComplete(Vantor_FMDownloadObject& obj);

  // Writes fileName + ".jpg" into the gallery folder; a name holding a path separator throws
  // std::invalid_argument.
  static void SaveImageToGallery(std::string_view fileName,
                                 std::span<const std::uint8_t> byteStream);
  // The phone's gallery folder unless set otherwise (a desktop run or a test).
  static std::filesystem::path GalleryFolder();
  static void SetGalleryFolder(std::filesystem::path folder);

  static std::filesystem::path KindFolder(EFileType kind);
  // The decimal instance number of the requesting object.
  static std::string RequesterKey(const engine::Object& owner);

  static const ImageTable& ImageCache2();
  static int ImageCache2Index();
  static int ImageCache2Dir();
  static const DownloadTable& CurrentDownloads();
  static const ReferenceTable& DownloadReferences();

 private:
  struct Statics;
  static Statics& Static();

  bool GetFile(engine::Object* owner, Vantor_FMDownloadObject::CompleteCallback onComplete,
               const FailureCallback& onFail, ProgressListener onProgress, bool needDataOnDownload,
               std::vector<std::string> urls);
  // Runs GetFile; true when the files are cached and the caller is to build the list.
  template <typename T>
  bool AnswersFromCache(const Delivery<T>& onComplete, engine::Object* owner,
                        const FailureCallback& onFail, const ProgressListener& onProgress,
                        bool needDataOnComplete, std::vector<std::string>& urls);
  static std::optional<std::string> DownloadId(std::vector<std::string> urls);
  static void DetachRequester(const std::string& key, const Vantor_FMDownloadObject* obj);
  static void Remember(const std::string& id, std::shared_ptr<engine::Texture2D> texture);
};

}  // namespace Support::Managers
