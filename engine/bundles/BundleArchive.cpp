/*
 * Unpacks a zip archive into a map from entry path to bytes, refusing the whole archive at the
 * first fault. Read opens it, then checks each entry's name, declared size and uniqueness before
 * ReadEntry allocates memory for the content. A running total of unpacked bytes carries the size
 * limit from one entry to the next. Faults found on the way are thrown as BundleError, and the
 * unique_ptr wrappers close the libzip handles as the exception passes.
 */
#include "engine/bundles/BundleArchive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include <fmt/format.h>

namespace engine {
namespace {

// Discarding closes the archive without writing anything back, which suits one that is only read.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

Archive Open(const std::filesystem::path& file) {
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (archive) return Archive(archive);
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a string because the text belongs to the error, which is released before the
  // throw.
  const std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw BundleError(fmt::format("cannot open bundle '{}': {}", file.string(), text));
}

// Reads at most limit bytes and one more, so that an entry larger than its header says is seen.
std::vector<std::uint8_t> ReadEntry(zip_t* archive, zip_uint64_t index, std::string_view name,
                                    std::uint64_t declared, std::uint64_t limit) {
  Entry entry(zip_fopen_index(archive, index, 0));
  if (!entry)
    throw BundleError(fmt::format("cannot read '{}': {}", name, zip_strerror(archive)));
  std::vector<std::uint8_t> bytes(declared);
  std::uint64_t got = 0;
  // zip_fread may return fewer bytes than asked for, so reading goes on until the declared size is
  // reached or the data ends.
  while (got < declared) {
    const zip_int64_t n = zip_fread(entry.get(), bytes.data() + got, declared - got);
    if (n < 0)
      throw BundleError(fmt::format("cannot read '{}': {}", name, zip_file_strerror(entry.get())));
    if (n == 0) break;
    got += static_cast<std::uint64_t>(n);
  }
  std::uint8_t extra = 0;
  // The one-byte read past the declared size must return 0, the end of the entry: 1 means more
  // data than declared, and a negative result is a read error.
  if (got != declared || zip_fread(entry.get(), &extra, 1) != 0 || declared > limit)
    throw BundleError(fmt::format("entry '{}' is not the size its header says", name));
  return bytes;
}

}  // namespace

bool BundleArchive::IsSafeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find_first_of("\\:") != std::string_view::npos)
    return false;
  // The <= gives a name ending in "/" a last, empty segment, which is refused: "a/" has size 2,
  // and the second round starts at 2. For "a/b" the start goes 0, 2, 4 and the loop ends.
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

BundleArchive::Files BundleArchive::Read(const std::filesystem::path& file,
                                         const BundleLimits& limits) {
  const Archive archive = Open(file);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries)
    throw BundleError(fmt::format("bundle '{}' holds too many entries", file.string()));
  Files files;
  std::uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
      throw BundleError(fmt::format("bundle '{}': {}", file.string(), zip_strerror(archive.get())));
    std::string_view name = stat.name;
    const bool folder = name.ends_with('/');
    // Folder entries end in "/", which IsSafeEntryName would refuse as an empty segment. Their
    // names are checked like the others, but they are not stored.
    if (folder) name.remove_suffix(1);
    if (!IsSafeEntryName(name))
      throw BundleError(fmt::format("bundle '{}' has an entry outside it: '{}'", file.string(),
                                    stat.name));
    if (folder) continue;
    // total never exceeds the limit, so the subtraction cannot wrap, while total + stat.size
    // could. With a limit of 256 MiB and 200 MiB already read, a 57 MiB entry is refused because
    // only 56 MiB remain.
    if (stat.size > limits.maxTotalBytes - total)
      throw BundleError(fmt::format("bundle '{}' unpacks to more than {} bytes", file.string(),
                                    limits.maxTotalBytes));
    if (files.contains(name))
      throw BundleError(fmt::format("bundle '{}' holds '{}' twice", file.string(), name));
    files[std::string(name)] =
        ReadEntry(archive.get(), i, name, stat.size, limits.maxTotalBytes - total);
    total += stat.size;
  }
  return files;
}

}  // namespace engine
