#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/Support/Managers/EFileType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Routine.h"

namespace Support::Managers {

using PathList = std::vector<std::string>;
// Data texts; nothing where a saved file no longer matches its checksum.
using TextList = std::vector<std::optional<std::string>>;
using TextureList = std::vector<std::shared_ptr<engine::Texture2D>>;
using ClipList = std::vector<std::shared_ptr<engine::AudioClip>>;
// What a batch hands its requesters: the list type follows the kind of the files.
using FileList = std::variant<PathList, TextList, TextureList, ClipList>;

// One batch of downloads for one set of URLs: every URL not yet cached is fetched at once, each
// finished file goes into the cache, and the requesters get the typed result when all are in,
// or one failure when any fails. Batches never retry. Owned through std::shared_ptr.
class Vantor_FMDownloadObject : public std::enable_shared_from_this<Vantor_FMDownloadObject> {
 public:
  using CompleteCallback = std::function<void(const FileList&)>;
  using ProgressListener = std::function<void(float)>;
  using FailureCallback = std::function<void()>;

  std::vector<engine::RoutineHandle> Routines;
  bool NeedDataOnComplete = true;
  std::vector<std::shared_ptr<engine::WebRequest>> Requests;
  std::vector<std::string> Urls;
  std::string Id;
  bool IsDownloadStarted = false;
  // Every requester's completion callback, called in the order they joined.
  std::vector<CompleteCallback> OnCompleteCallback;
  // Raised last, after success and after failure.
  std::function<void(Vantor_FMDownloadObject&)> OnDownloadComplete;
  FailureCallback OnFailureCallback;
  engine::Ref<engine::Object> Owner;
  std::vector<ProgressListener> ProgressCallback;

  // The batch is not started.
  static std::shared_ptr<Vantor_FMDownloadObject> CreateRequest(
      const std::vector<std::string>& urls, CompleteCallback onCompleteCallback,
      engine::Object* owner, std::string id, ProgressListener progressCallback = {},
      FailureCallback onFailureCallback = {}, bool needDataOnComplete = true);

  // Sends every request at once; a second call does nothing.
  Vantor_FMDownloadObject& StartDownload();
  // Another requester of the same URLs joins; its failure callback replaces the earlier one.
  Vantor_FMDownloadObject& AppendDownload(const std::string& url,
                                          CompleteCallback onCompleteCallback,
                                          ProgressListener progressCallback = {},
                                          FailureCallback onFailureCallback = {});
  // Aborts every download and reports the failure once.
  void OnFailure();
  void NullCallBacks();
  // Counts one finished request; true once all have finished.
  bool IsBatchDownloadOver();

  // The requester key of Owner, kept for when Owner is gone.
  const std::string& OwnerKey() const { return ownerKey_; }

 private:
  engine::Routine BatchDownload(std::shared_ptr<engine::WebRequest> request);
  engine::Routine UpdateBatchProgress();
  void OnBatchComplete(const engine::WebRequest& request);
  // The result for the kind, audio clips aside; nothing for Invalid.
  std::optional<FileList> LoadedFiles(EFileType kind);
  void LoadClips();
  void Deliver(const FileList& files);
  void StopRoutines();
  void ReportProgress(float percentage);

  int downloadCounter = 0;
  std::string ownerKey_;
};

}  // namespace Support::Managers
