/*
 * Fetches a batch's uncached URLs side by side and hands the requesters one typed list.
 * StartDownload runs a BatchDownload routine for each prepared request beside one progress
 * routine; OnBatchComplete caches each file, and the last one to finish stops the routines, loads
 * the list and passes it to Deliver. An error in sending, caching or loading ends in OnFailure
 * instead. Both ends raise OnDownloadComplete last, which may drop the owner's reference, so the
 * code on the way there holds the batch through shared_from_this.
 */
#include "app/Support/Managers/Vantor_FMDownloadObject.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/Support/Managers/Vantor_FileManager.h"
#include "app/Support/Managers/WebAddress.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Support::Managers {

std::shared_ptr<Vantor_FMDownloadObject> Vantor_FMDownloadObject::CreateRequest(
    const std::vector<std::string>& urls, CompleteCallback onCompleteCallback,
    engine::Object* owner, std::string id, ProgressListener progressCallback,
    FailureCallback onFailureCallback, bool needDataOnComplete) {
  auto batch = std::make_shared<Vantor_FMDownloadObject>();
  batch->Id = std::move(id);
  batch->Owner = owner;
  if (owner) batch->ownerKey_ = Vantor_FileManager::RequesterKey(*owner);
  batch->NeedDataOnComplete = needDataOnComplete;
  if (onCompleteCallback) batch->OnCompleteCallback.push_back(std::move(onCompleteCallback));
  if (progressCallback) batch->ProgressCallback.push_back(std::move(progressCallback));
  batch->OnFailureCallback = std::move(onFailureCallback);
  for (const auto& url : urls) batch->Urls.push_back(WebAddress::Absolute(url));
  // A one-digit query per pending URL, so no cache between here and the server answers.
  const std::string tag =
      Extensions::Vantor_Utilities::GetMD5CheckSum(engine::Guid::NewGuid().ToString());
  // Counts only the URLs that are really fetched and wraps at the end of the tag. Requests can
  // therefore be shorter than Urls: of three URLs with one cached, two are requested, yet the
  // result covers all three.
  std::size_t k = 0;
  for (const auto& url : batch->Urls) {
    if (Vantor_FileManager::IsFileDownloaded(url)) continue;
    if (k >= tag.size()) k = 0;
    const auto answer = Vantor_FileManager::GetFileType(url) == EFileType::Image
                            ? engine::WebAnswer::Picture
                            : engine::WebAnswer::File;
    batch->Requests.push_back(
        engine::WebRequest::Get(WebAddress::Absolute(url + "?p=" + tag[k]), answer));
    ++k;
  }
  return batch;
}

Vantor_FMDownloadObject& Vantor_FMDownloadObject::StartDownload() {
  if (IsDownloadStarted) return *this;
  IsDownloadStarted = true;
  auto* host = Vantor_FileManager::Instance();
  for (const auto& request : Requests)
    Routines.push_back(host->StartRoutine(BatchDownload(request)));
  Routines.push_back(host->StartRoutine(UpdateBatchProgress()));
  return *this;
}

Vantor_FMDownloadObject& Vantor_FMDownloadObject::AppendDownload(
    const std::string& url, CompleteCallback onCompleteCallback, ProgressListener progressCallback,
    FailureCallback onFailureCallback) {
  // Only the kind of the URL is checked. NeedDataOnComplete stays as the first requester set it,
  // so one who joins gets data or an empty list by that choice.
  if (Vantor_FileManager::GetFileType(url) == EFileType::Invalid) return *this;
  if (onCompleteCallback) OnCompleteCallback.push_back(std::move(onCompleteCallback));
  if (progressCallback) ProgressCallback.push_back(std::move(progressCallback));
  OnFailureCallback = std::move(onFailureCallback);
  return *this;
}

void Vantor_FMDownloadObject::OnFailure() {
  const auto self = shared_from_this();  // the completion event may drop the last owner
  ReportProgress(0);
  // Stopped before the requests are disposed, so no routine goes on to handle a request that is
  // being aborted.
  StopRoutines();
  for (const auto& request : Requests) request->Dispose();
  // Called through a copy, so the function stays alive even if the callback replaces or clears
  // OnFailureCallback.
  if (const auto onFailure = OnFailureCallback) onFailure();
  NullCallBacks();
  if (OnDownloadComplete) OnDownloadComplete(*this);
}

void Vantor_FMDownloadObject::NullCallBacks() {
  OnCompleteCallback.clear();
  OnFailureCallback = nullptr;
}

// Compares for equality, so each request must be counted exactly once; a second count for one
// request would end the batch early.
bool Vantor_FMDownloadObject::IsBatchDownloadOver() {
  ++downloadCounter;
  return downloadCounter == static_cast<int>(Requests.size());
}

engine::Routine Vantor_FMDownloadObject::BatchDownload(
    std::shared_ptr<engine::WebRequest> request) {
  // Held in the coroutine's frame, this keeps the batch alive while the request is under way.
  const auto self = shared_from_this();
  co_await request->Send();
  if (request->Result() == engine::WebRequestResult::Success) {
    OnBatchComplete(*request);
  } else {
    engine::Log::Error("Download Failed for Url ->  {}  , Error  -> {}", request->Url(),
                       request->Error());
    OnFailure();
  }
}

// Reports the mean progress of the requests once a frame, as a whole percentage: 0.5 and 1.0 give
// 75, and a negative progress counts as 0. The loop has no end of its own and runs until
// StopRoutines. The check for an empty list also keeps the division from dividing by zero.
engine::Routine Vantor_FMDownloadObject::UpdateBatchProgress() {
  const auto self = shared_from_this();
  if (Requests.empty()) co_return;
  while (true) {
    float received = 0;
    for (const auto& request : Requests) received += std::max(0.0f, request->DownloadProgress());
    ReportProgress(std::trunc(received / static_cast<float>(Requests.size()) * 100));
    co_await engine::NextFrame{};
  }
}

void Vantor_FMDownloadObject::OnBatchComplete(const engine::WebRequest& request) {
  const auto self = shared_from_this();
  try {
    Vantor_FileManager::SaveToCache(request);
  } catch (const std::exception& error) {
    engine::Log::Error("Could not cache {}: {}", request.Url(), error.what());
    return OnFailure();
  }
  // Until the last request is in, a finished file is only cached and counted.
  if (!IsBatchDownloadOver()) return;
  StopRoutines();
  ReportProgress(100);
  // The request's URL still carries the "?p=" query added in CreateRequest. The URL that finished
  // last decides the kind for the whole batch, so a batch is expected to hold files of one kind.
  const std::string lastUrl(WebAddress::BeforeQuery(request.Url()));
  for (auto& url : Urls) url = std::string(WebAddress::BeforeQuery(url));
  std::optional<FileList> files;
  try {
    const EFileType kind = Vantor_FileManager::GetFileType(lastUrl);
    // Clips load in routines of their own, so LoadClips delivers later. Audio without data goes on
    // to LoadedFiles, which gives an empty clip list.
    if (kind == EFileType::Audio && NeedDataOnComplete) return LoadClips();
    files = LoadedFiles(kind);
  } catch (const std::exception& error) {
    engine::Log::Error("Could not load the downloaded files: {}", error.what());
    return OnFailure();
  }
  // Outside the try block, so an exception from a requester's callback is not taken for a failure
  // to load.
  if (files) Deliver(*files);
}

// The list type follows the kind even when no data is wanted; the list is then empty, and
// requesters still learn that the download is over.
std::optional<FileList> Vantor_FMDownloadObject::LoadedFiles(EFileType kind) {
  switch (kind) {
    case EFileType::Video: {
      PathList paths;
      if (NeedDataOnComplete)
        for (const auto& url : Urls)
          paths.push_back("file://" + Vantor_FileManager::GetFilePath(url).string());
      return paths;
    }
    case EFileType::Image: {
      TextureList textures;
      if (NeedDataOnComplete)
        for (const auto& url : Urls)
          textures.push_back(Vantor_FileManager::LoadImageFromCache(url));
      return textures;
    }
    case EFileType::Data: {
      TextList texts;
      if (NeedDataOnComplete)
        for (const auto& url : Urls) texts.push_back(Vantor_FileManager::LoadCachedText(url));
      return texts;
    }
    case EFileType::Audio:
      return ClipList{};  // the clips themselves load later
    case EFileType::Invalid:
      break;
  }
  return std::nullopt;
}

// Clips are listed in the order they finish loading; one that fails fails the batch, so its
// requesters are not left waiting.
void Vantor_FMDownloadObject::LoadClips() {
  auto clips = std::make_shared<ClipList>();
  auto* host = Vantor_FileManager::Instance();
  for (const auto& url : Urls) {
    auto collect = [self = shared_from_this(), clips](std::shared_ptr<engine::AudioClip> clip) {
      clips->push_back(std::move(clip));
      if (clips->size() == self->Urls.size()) {
        // The handles are dropped without stopping anything: this runs inside the last clip's own
        // routine, and the others have already delivered theirs.
        self->Routines.clear();
        self->Deliver(*clips);
      }
    };
    auto fail = [self = shared_from_this()] { self->OnFailure(); };
    Routines.push_back(host->StartRoutine(Vantor_FileManager::LoadAudioFromCache(
        Vantor_FileManager::GetFilePath(url), std::move(collect), std::move(fail))));
  }
}

void Vantor_FMDownloadObject::Deliver(const FileList& files) {
  const auto self = shared_from_this();
  // Loops over a copy, since a callback may add requesters or clear the list while it runs.
  for (const auto& callback : std::vector(OnCompleteCallback)) callback(files);
  if (OnDownloadComplete) OnDownloadComplete(*this);
}

void Vantor_FMDownloadObject::StopRoutines() {
  auto& scheduler = engine::Engine::Current().Routines();
  for (const auto& routine : Routines) scheduler.Stop(routine);
  Routines.clear();
}

void Vantor_FMDownloadObject::ReportProgress(float percentage) {
  for (const auto& listener : std::vector(ProgressCallback)) listener(percentage);
}

}  // namespace Support::Managers
