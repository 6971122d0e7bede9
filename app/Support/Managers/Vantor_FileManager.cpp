/*
 * Serves data texts, images, videos and audio from a disk cache with one folder per kind, and
 * downloads what is missing. The public getters go through AnswersFromCache to GetFile, which
 * either finds all files cached, so that the getter loads and delivers them itself, or starts or
 * joins a Vantor_FMDownloadObject that delivers later. UniqueId ties the parts together: it names
 * the file on disk, the texture in memory and a single-URL download. The engine keeps the shared
 * tables in Statics; OnComplete removes a finished batch from them.
 */
#include "app/Support/Managers/Vantor_FileManager.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "app/Support/Extensions/Vantor_EnumeratorExtensions.h"
#include "app/Support/Managers/AccessTime.h"
#include "app/Support/Managers/WebAddress.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Support::Managers {
namespace {

using Extensions::Vantor_Utilities;

// 2^-20: bytes to megabytes.
constexpr double kMegabytesPerByte = 9.5367431640625e-7;

// An empty text gives one empty piece, and ".avi|.mp4" gives ".avi" and ".mp4". For the last piece
// end is npos, and substr cuts the oversized length at the end of the text.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

// The last path segment of the URL split at dots; a segment without a dot is refused.
std::vector<std::string_view> NamePieces(std::string_view url) {
  auto pieces = Pieces(WebAddress::LastSegment(url), '.');
  if (pieces.size() < 2)
    throw std::invalid_argument("The file name of '" + std::string(url) + "' has no extension");
  return pieces;
}

std::string KindName(EFileType kind) {
  return std::string(Extensions::EnumEntryOf(kind)->name);
}

// In megabytes, the unit IsCacheFull compares in.
int CacheLimit(EFileType kind) {
  switch (kind) {
    case EFileType::Video:
      return Vantor_FileManager::VideoCacheLimit;
    case EFileType::Audio:
      return Vantor_FileManager::AudioCacheLimit;
    case EFileType::Image:
      return Vantor_FileManager::ImageCacheLimit;
    case EFileType::Data:
      return Vantor_FileManager::DataCacheLimit;
    case EFileType::Invalid:
      break;
  }
  return 0;
}

// Cut at the query as the cached file's name is, so that the lookup finds what was saved.
std::string UniqueId(std::string_view url) {
  // Everything after the path is ignored, so "a.png?v=1" and "a.png?v=2" share one id and one
  // cached file.
  return Vantor_Utilities::GenerateUniqueId(WebAddress::Absolute(WebAddress::BeforeQuery(url)));
}

// The id of a list of URLs: each URL's length and bytes, so that no two lists share a form.
std::string ListId(const std::vector<std::string>& urls) {
  Extensions::Bytes serialised;
  for (const auto& url : urls) {
    // Four bytes, lowest first: a length of 300 is written as 44, 1, 0, 0. Without the lengths,
    // "ab" with "c" and "a" with "bc" would both serialise as "abc".
    const auto length = static_cast<std::uint32_t>(url.size());
    for (int shift = 0; shift < 32; shift += 8)
      serialised.push_back(static_cast<std::uint8_t>(length >> shift));
    serialised.insert(serialised.end(), url.begin(), url.end());
  }
  return Vantor_Utilities::GenerateUniqueId(std::span<const std::uint8_t>(serialised));
}

Extensions::Bytes ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::filesystem::filesystem_error(
        "cannot read the cached file", file,
        std::make_error_code(std::errc::no_such_file_or_directory));
  return Extensions::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written beside the file and renamed over it, so an interrupted write never leaves a cached
// file that looks whole.
void WriteReplacing(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::filesystem::path partial = file;
  partial += ".part";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one check catches both
    // before the old file is replaced.
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, file);
}

template <typename T>
Vantor_FMDownloadObject::CompleteCallback Adapted(Vantor_FileManager::Delivery<T> onComplete) {
  // An empty callback stays empty instead of being wrapped, so that CreateRequest and
  // AppendDownload can still tell that there is nothing to call.
  if (!onComplete) return {};
  return [onComplete = std::move(onComplete)](const FileList& files) {
    if (const auto* list = std::get_if<std::vector<T>>(&files)) {
      onComplete(*list);
    } else {
      engine::Log::Error("The downloaded files are not of the kind that was asked for");
    }
  };
}

}  // namespace

// The state shared by all calls, kept by the running engine as one of its subsystems.
struct Vantor_FileManager::Statics {
  ImageTable ImageCache2;
  // The slot the next remembered texture goes into.
  int ImageCache2Index = 0;
  // The step of the sweep over the slots, 1 or -1.
  int ImageCache2Dir = 1;
  DownloadTable CurrentDownloads;
  // For each requester key, the ids of the downloads it started or joined.
  ReferenceTable DownloadReferences;
  std::filesystem::path galleryFolder = DefaultGalleryFolder;
};

Vantor_FileManager::Statics& Vantor_FileManager::Static() {
  return engine::Engine::Current().Subsystem<Statics>();
}

// Compares the URL's format with the extensions in each kind's description, letter case included:
// "song.mp3" has the format "mp3" and is Audio. A format that matches nothing gives Invalid, but a
// name without a dot throws in GetFileFormat. A new extension only needs adding to the EFileType
// table.
EFileType Vantor_FileManager::GetFileType(std::string_view url) {
  const std::string format = GetFileFormat(url);
  for (const auto& entry : Extensions::EnumEntries<EFileType>()) {
    const std::string extensions =
        Extensions::Vantor_EnumeratorExtensions::GetDescription(entry.value);
    for (const auto extension : Pieces(extensions, '|')) {
      std::string bare(extension);
      std::erase(bare, '.');
      if (bare == format) return entry.value;
    }
  }
  return EFileType::Invalid;
}

// Takes the piece after the first dot of the last path segment, so "clip.mp4" gives "mp4".
std::string Vantor_FileManager::GetFileFormat(std::string_view url) {
  return WebAddress::Unescape(NamePieces(url)[1]);
}

// Takes the piece before the first dot; unlike GetFileFormat it accepts a name without one.
std::string Vantor_FileManager::GetFileName(std::string_view fileUrl) {
  return WebAddress::Unescape(Pieces(WebAddress::LastSegment(fileUrl), '.').front());
}

std::filesystem::path Vantor_FileManager::GetFilePath(std::string_view fileUrl) {
  // Kind and format from the normal spelling too: a decoded "%2e" may move the name's dots.
  const std::string normal = WebAddress::Absolute(fileUrl);
  const EFileType kind = GetFileType(normal);
  if (kind == EFileType::Invalid)
    throw std::invalid_argument("'" + std::string(fileUrl) +
                                "' is no kind of file the cache keeps");
  // A .png address becomes the file <id>.png in the folder "Image" under the save path.
  return KindFolder(kind) / (UniqueId(normal) + "." + GetFileFormat(normal));
}

// Asks the disk each time, and throws through GetFilePath for a URL of no known kind.
bool Vantor_FileManager::IsFileDownloaded(std::string_view url) {
  return std::filesystem::exists(GetFilePath(url));
}

// An empty list counts as downloaded, as all_of holds for nothing.
bool Vantor_FileManager::IsFileDownloaded(const std::vector<std::string>& urls) {
  return std::ranges::all_of(urls, [](const std::string& url) { return IsFileDownloaded(url); });
}

// Removing a file that is not there does nothing.
void Vantor_FileManager::RemoveFile(std::string_view url) {
  std::filesystem::remove(GetFilePath(url));
}

void Vantor_FileManager::RemoveFolder(EFileType folderType) {
  if (!std::filesystem::is_directory(Vantor_Utilities::SavePath())) return;
  std::filesystem::remove_all(KindFolder(folderType));
}

// Returns true only when the getter has to load the files and deliver them itself. False means
// that GetFile has started or joined a download or reported a failure, or that the files are
// cached but no data is wanted, in which case onComplete has already been called with nullopt.
template <typename T>
bool Vantor_FileManager::AnswersFromCache(const Delivery<T>& onComplete, engine::Object* owner,
                                          const FailureCallback& onFail,
                                          const ProgressListener& onProgress,
                                          bool needDataOnComplete, std::vector<std::string>& urls) {
  if (!GetFile(owner, Adapted(onComplete), onFail, onProgress, needDataOnComplete, urls))
    return false;
  if (onProgress) onProgress(100);
  if (!needDataOnComplete) {
    if (onComplete) onComplete(std::nullopt);
    return false;
  }
  // GetFile dropped the empty entries from its own copy only, so the getter's list needs the same
  // before it is loaded.
  std::erase_if(urls, [](const std::string& url) { return url.empty(); });
  return true;
}

void Vantor_FileManager::GetData(Delivery<std::optional<std::string>> onComplete,
                                 engine::Object* owner, FailureCallback onFail,
                                 ProgressListener onProgress, bool needDataOnComplete,
                                 std::vector<std::string> urls) {
  if (!AnswersFromCache(onComplete, owner, onFail, onProgress, needDataOnComplete, urls)) return;
  TextList texts;
  for (const auto& url : urls) texts.push_back(LoadCachedText(url));
  // With everything cached, the callback runs before GetData returns; otherwise the batch calls it
  // later, so callers must cope with both.
  if (onComplete) onComplete(std::move(texts));
}

void Vantor_FileManager::GetImage(Delivery<std::shared_ptr<engine::Texture2D>> onComplete,
                                  engine::Object* owner, FailureCallback onFail,
                                  ProgressListener onProgress, bool needDataOnComplete,
                                  std::vector<std::string> urls) {
  if (!AnswersFromCache(onComplete, owner, onFail, onProgress, needDataOnComplete, urls)) return;
  TextureList textures;
  for (const auto& url : urls) textures.push_back(LoadImageFromCache(url));
  if (onComplete) onComplete(std::move(textures));
}

void Vantor_FileManager::GetVideo(Delivery<std::string> onComplete, engine::Object* owner,
                                  FailureCallback onFail, ProgressListener onProgress,
                                  bool needDataOnComplete, std::vector<std::string> urls) {
  if (!AnswersFromCache(onComplete, owner, onFail, onProgress, needDataOnComplete, urls)) return;
  PathList paths;
  // Only the path is handed out; the video itself is not read here.
  for (const auto& url : urls) paths.push_back("file://" + GetFilePath(url).string());
  if (onComplete) onComplete(std::move(paths));
}

void Vantor_FileManager::GetAudio(Delivery<std::shared_ptr<engine::AudioClip>> onComplete,
                                  engine::Object* owner, FailureCallback onFail,
                                  ProgressListener onProgress, bool needDataOnComplete,
                                  std::vector<std::string> urls) {
  if (!AnswersFromCache(onComplete, owner, onFail, onProgress, needDataOnComplete, urls)) return;
  // Clips are listed in the order they finish loading.
  auto clips = std::make_shared<ClipList>();
  // Fixed before loading starts. If a clip fails, the count is never reached: onFail is called for
  // that clip and onComplete stays silent.
  const std::size_t expected = urls.size();
  for (const auto& url : urls) {
    auto collect = [clips, expected, onComplete](std::shared_ptr<engine::AudioClip> clip) {
      clips->push_back(std::move(clip));
      if (clips->size() == expected && onComplete) onComplete(*clips);
    };
    StartRoutine(LoadAudioFromCache(GetFilePath(url), collect, onFail));
  }
}

// Returns true when all files are cached. Otherwise it returns false, after reporting a failure or
// after starting or joining a download that answers through the callbacks. The address and kind
// checks come first, so they also apply to files that are already cached.
bool Vantor_FileManager::GetFile(engine::Object* owner,
                                 Vantor_FMDownloadObject::CompleteCallback onComplete,
                                 const FailureCallback& onFail, ProgressListener onProgress,
                                 bool needDataOnDownload, std::vector<std::string> urls) {
  const auto fail = [&onFail] {
    if (onFail) onFail();
    return false;
  };
  if (urls.empty()) return fail();
  std::erase_if(urls, [](const std::string& url) { return url.empty(); });
  for (const auto& url : urls) {
    if (!WebAddress::IsFetchable(url)) {
      engine::Log::Error("Refused to fetch '{}': only http, https and file addresses are fetched",
                         url);
      return fail();
    }
    if (GetFileType(url) == EFileType::Invalid) return fail();
  }
  if (IsFileDownloaded(urls)) {
    // Marked as just used, which puts these files last in the order MakeSpaceForFile removes by.
    for (const auto& url : urls) AccessTime::Touch(GetFilePath(url));
    return true;
  }
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable)
    return fail();
  // Needed only from here on, as the download is recorded under its requester; an answer from the
  // cache works without an owner.
  if (!owner) throw std::invalid_argument("A download needs the object that asks for it");
  // Has a value here: a list left empty would have counted as cached above.
  const std::string id = *DownloadId(urls);
  Static().DownloadReferences[RequesterKey(*owner)].push_back(id);
  auto& downloads = Static().CurrentDownloads;
  // The same files are already on their way, so the requester joins that batch and no second
  // request is sent.
  if (const auto running = downloads.find(id); running != downloads.end()) {
    running->second->AppendDownload(urls.front(), std::move(onComplete), std::move(onProgress),
                                    onFail);
    return false;
  }
  auto batch = Vantor_FMDownloadObject::CreateRequest(
      urls, std::move(onComplete), owner, id, std::move(onProgress), onFail, needDataOnDownload);
  batch->StartDownload();
  downloads[id] = batch;
  batch->OnDownloadComplete = [](Vantor_FMDownloadObject& obj) { OnComplete(obj); };
  return false;
}

std::shared_ptr<engine::Texture2D> Vantor_FileManager::LoadImageFromCache(
    std::string_view fileUrl) {
  // Textures in memory come first; a file that has to be decoded is remembered afterwards, so the
  // next call for it can skip the disk.
  if (auto cached = LoadImageFromCache2(fileUrl)) return cached;
  const auto bytes = ReadAll(GetFilePath(fileUrl));
  std::string whyNot;
  auto texture = engine::Texture2D::Decode(bytes, GetFileName(fileUrl), &whyNot);
  // A picture that does not decode gives null and is not remembered, so the next call tries the
  // file again.
  if (!texture) {
    engine::Log::Error("The cached image of '{}' does not decode: {}", fileUrl, whyNot);
    return nullptr;
  }
  Remember(UniqueId(fileUrl), texture);
  return texture;
}

std::shared_ptr<engine::Texture2D> Vantor_FileManager::LoadImageFromCache2(
    std::string_view fileUrl) {
  const std::string id = UniqueId(fileUrl);
  const auto& table = Static().ImageCache2;
  // Searched from the highest slot down, so if an id sits in two slots, the higher one answers.
  for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
    if (entry->first == id) return entry->second;
  }
  return nullptr;
}

// Slots are taken in a back-and-forth sweep: 0, 1, ..., 99, 98, ..., 0, 1, ...
void Vantor_FileManager::Remember(const std::string& id,
                                  std::shared_ptr<engine::Texture2D> texture) {
  Statics& state = Static();
  state.ImageCache2[static_cast<std::size_t>(state.ImageCache2Index)] = {id, std::move(texture)};
  // The direction turns before the step is taken: at slot 99 it becomes -1 and the next slot is
  // 98; at slot 0 it becomes 1 and the next is 1. The index thus stays within the table.
  if (state.ImageCache2Index + state.ImageCache2Dir > Texture2dCacheLimit - 1)
    state.ImageCache2Dir = -1;
  if (state.ImageCache2Index + state.ImageCache2Dir < 0) state.ImageCache2Dir = 1;
  state.ImageCache2Index += state.ImageCache2Dir;
}

// Replaces the texture in the slots that hold the id; an unknown id changes nothing and takes no
// slot.
void Vantor_FileManager::UpdateCache(std::string_view id,
                                     const std::shared_ptr<engine::Texture2D>& texture) {
  for (auto& [entryId, entryTexture] : Static().ImageCache2) {
    if (entryId == id) entryTexture = texture;
  }
}

// Reads the cached file through a web request on its file address and then calls one of the two
// callbacks, where set. The parameters are taken by value because the routine outlives the call
// that started it.
engine::Routine Vantor_FileManager::LoadAudioFromCache(std::filesystem::path fileUrl,
                                                       ClipCallback onLoad,
                                                       FailureCallback onFail) {
  const std::string address = WebAddress::FromPath(fileUrl);
  auto loader = engine::WebRequest::Get(address)->Send();
  co_await loader;
  std::shared_ptr<engine::AudioClip> clip;
  if (loader->Result() == engine::WebRequestResult::Success)
    clip = engine::AudioClip::Decode(loader->Bytes(), GetFileName(address));
  // Released only after decoding, which reads the loader's bytes, and before a callback runs.
  loader->Dispose();
  if (!clip) {
    if (onFail) onFail();
  } else if (onLoad) {
    onLoad(std::move(clip));
  }
}

// Id, folder and extension must be built just as SaveToCache builds them for SaveJson, or saved
// texts would not be found again.
std::optional<std::string> Vantor_FileManager::LoadCachedText(std::string_view url) {
  return Vantor_Utilities::LoadJsonData(UniqueId(url), KindFolder(GetFileType(url)),
                                        "." + GetFileFormat(url));
}

// Counts regular files in subfolders too; a missing save path or folder has the size 0.
double Vantor_FileManager::GetDirectorySizeInMb(const std::filesystem::path& path) {
  if (!std::filesystem::is_directory(Vantor_Utilities::SavePath()) ||
      !std::filesystem::is_directory(path))
    return 0;
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) * kMegabytesPerByte;
}

// Reaching the limit exactly already counts as full: were the limit 50, a folder of 40 MB with 10
// MB incoming would be full.
bool Vantor_FileManager::IsCacheFull(EFileType fileType,
                                     std::span<const std::uint8_t> incomingFile) {
  return GetDirectorySizeInMb(KindFolder(fileType)) +
             static_cast<double>(incomingFile.size()) * kMegabytesPerByte >=
         CacheLimit(fileType);
}

// Removes the least recently used files until the new one fits or no files are left. The size is
// measured again before each removal, so no more goes than needed.
void Vantor_FileManager::MakeSpaceForFile(EFileType fileType,
                                          std::span<const std::uint8_t> fileBytes) {
  const auto folder = KindFolder(fileType);
  if (!std::filesystem::is_directory(folder) || !IsCacheFull(fileType, fileBytes)) return;
  std::vector<std::pair<std::int64_t, std::filesystem::path>> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.emplace_back(AccessTime::Of(entry.path()), entry.path());
  }
  // Pairs sort by access time first and by path where times are equal. A file whose time could not
  // be read has the time 0 and goes first.
  std::ranges::sort(files);
  for (const auto& [accessed, file] : files) {
    if (!IsCacheFull(fileType, fileBytes)) return;
    std::filesystem::remove(file);
  }
}

void Vantor_FileManager::SaveToCache(const engine::WebRequest& request) {
  // Drops the "?p=" query the batch added, so the file gets the name that later lookups compute
  // from the plain URL.
  const std::string_view url = WebAddress::BeforeQuery(request.Url());
  const auto file = GetFilePath(url);
  std::filesystem::create_directories(file.parent_path());
  // Texts go through SaveJson, the counterpart of the LoadJsonData call in LoadCachedText; the
  // other kinds are stored as the raw bytes received.
  if (GetFileType(url) == EFileType::Data) {
    Vantor_Utilities::SaveJson(request.Text(), UniqueId(url), file.parent_path(),
                               "." + GetFileFormat(url));
  } else {
    WriteReplacing(file, request.Bytes());
  }
}

// Gives the key of a download in CurrentDownloads, or nothing for an empty list. A single URL uses
// the normalised id of its cached file. Several URLs are taken as spelled and in their order, so
// the same files listed in another order make a different download.
std::optional<std::string> Vantor_FileManager::DownloadId(std::vector<std::string> urls) {
  if (urls.empty()) return std::nullopt;
  std::erase_if(urls, [](const std::string& url) { return url.empty(); });
  return urls.size() == 1 ? UniqueId(urls.front()) : ListId(urls);
}

bool Vantor_FileManager::IsDownloadInitiated(const std::vector<std::string>& urls) {
  const auto id = DownloadId(urls);
  return id && Static().CurrentDownloads.contains(*id);
}

bool Vantor_FileManager::CancelDownload(const std::vector<std::string>& urls) {
  const auto id = DownloadId(urls);
  if (!id) return false;
  const auto& downloads = Static().CurrentDownloads;
  const auto running = downloads.find(*id);
  if (running == downloads.end()) return false;
  // A copy of the pointer, since OnFailure leads to OnComplete, which erases the table entry this
  // came from.
  const auto batch = running->second;
  // Cancelling counts as a failure, so the batch's failure callback is called.
  batch->OnFailure();
  return true;
}

// With a null obj, the requester is detached from all its downloads; a null reference is ignored.
void Vantor_FileManager::RemoveReference(const engine::Object* reference,
                                         Vantor_FMDownloadObject* obj) {
  if (reference) DetachRequester(RequesterKey(*reference), obj);
}

void Vantor_FileManager::DetachRequester(const std::string& key,
                                         const Vantor_FMDownloadObject* obj) {
  Statics& state = Static();
  const auto entry = state.DownloadReferences.find(key);
  if (entry == state.DownloadReferences.end()) return;
  // An id can stay listed under a requester after its batch has ended, so the lookup may give
  // null.
  const auto inFlight = [&state](const std::string& id) {
    const auto running = state.CurrentDownloads.find(id);
    return running == state.CurrentDownloads.end() ? nullptr : running->second.get();
  };
  if (!obj) {
    for (const auto& id : entry->second) {
      if (auto* batch = inFlight(id)) batch->NullCallBacks();
    }
  } else if (auto* batch = inFlight(obj->Id); batch == obj) {
    batch->NullCallBacks();
  }
  state.DownloadReferences.erase(entry);
}

// Runs as the last step of a batch, after success or failure. It goes by the stored key because
// the owner may be destroyed by now. Erasing the entry can drop the table's hold on the batch,
// which Deliver and OnFailure keep alive until they return.
void Vantor_FileManager::OnComplete(Vantor_FMDownloadObject& obj) {
  DetachRequester(obj.OwnerKey(), &obj);
  auto& downloads = Static().CurrentDownloads;
  // A batch of the same id started since must stay.
  if (const auto running = downloads.find(obj.Id);
      running != downloads.end() && running->second.get() == &obj)
    downloads.erase(running);
}

void Vantor_FileManager::SaveImageToGallery(std::string_view fileName,
                                            std::span<const std::uint8_t> byteStream) {
  // Without separators in the name, the picture cannot land outside the gallery folder.
  if (fileName.empty() || fileName.find_first_of("/\\") != std::string_view::npos)
    throw std::invalid_argument("A picture's name cannot name a path: " + std::string(fileName));
  Vantor_Utilities::SetEnvironmentVariableForSerialization();
  const auto folder = GalleryFolder();
  std::filesystem::create_directories(folder);
  // The bytes are stored as given, without conversion: "beach" becomes beach.jpg whatever they
  // hold.
  WriteReplacing(folder / (std::string(fileName) + ".jpg"), byteStream);
}

std::filesystem::path Vantor_FileManager::GalleryFolder() {
  return Static().galleryFolder;
}

void Vantor_FileManager::SetGalleryFolder(std::filesystem::path folder) {
  Static().galleryFolder = std::move(folder);
}

// The kind's name in the EFileType table is the folder's name, so renaming an entry there would
// leave files cached earlier out of reach.
std::filesystem::path Vantor_FileManager::KindFolder(EFileType kind) {
  return Vantor_Utilities::SavePath() / KindName(kind);
}

// Built from the instance id, so it can be stored and looked up without touching the object again.
std::string Vantor_FileManager::RequesterKey(const engine::Object& owner) {
  return std::to_string(owner.GetInstanceID());
}

// Returns a reference to the live table, so later calls that remember or update textures show
// through it.
const Vantor_FileManager::ImageTable& Vantor_FileManager::ImageCache2() {
  return Static().ImageCache2;
}

int Vantor_FileManager::ImageCache2Index() {
  return Static().ImageCache2Index;
}

int Vantor_FileManager::ImageCache2Dir() {
  return Static().ImageCache2Dir;
}

const Vantor_FileManager::DownloadTable& Vantor_FileManager::CurrentDownloads() {
  return Static().CurrentDownloads;
}

const Vantor_FileManager::ReferenceTable& Vantor_FileManager::DownloadReferences() {
  return Static().DownloadReferences;
}

}  // namespace Support::Managers
