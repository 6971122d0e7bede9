/*
 * Writes a folder's files into a zip archive under a temporary name, reads the result back, and
 * only then moves it to its final name. An existing bundle is thus not touched until the new one
 * has passed the checks of a load.
 */
#include "engine/bundles/BundlePacker.h"

#include <zip.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/bundles/AssetBundle.h"

namespace engine {
namespace {

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_symlink() && entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting gives the same files the same entry order
  // on each run.
  std::ranges::sort(files);
  return files;
}

void Write(const std::filesystem::path& folder, const std::filesystem::path& out) {
  int code = 0;
  zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw BundleError(fmt::format("cannot create '{}'", out.string()));
  for (const auto& file : FilesBelow(folder)) {
    // The generic form separates folders with "/", the separator IsSafeEntryName requires when the
    // bundle is read.
    const std::string name = std::filesystem::relative(file, folder).generic_string();
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      // The archive takes over the source only when the add succeeds; after a failed add it must
      // be freed here.
      if (source) zip_source_free(source);
      const std::string why = zip_strerror(archive);
      zip_discard(archive);
      throw BundleError(fmt::format("cannot pack '{}': {}", file.string(), why));
    }
  }
  // libzip reads the source files and writes the archive at this point, so read and disk errors
  // show up here. A failed close leaves the archive open, hence the discard.
  if (zip_close(archive) != 0) {
    const std::string why = zip_strerror(archive);
    zip_discard(archive);
    throw BundleError(fmt::format("cannot write '{}': {}", out.string(), why));
  }
}

}  // namespace

void BundlePacker::Pack(const std::filesystem::path& folder, const std::filesystem::path& bundle) {
  if (!std::filesystem::is_directory(folder))
    throw BundleError(fmt::format("no folder '{}'", folder.string()));
  std::filesystem::path partial = bundle;
  partial += ".part";
  try {
    Write(folder, partial);
    // The contents are dropped; the call matters for what it throws, such as for a missing
    // manifest or a size past the default limits.
    AssetBundle::ReadContents(partial, {});
  } catch (...) {
    std::filesystem::remove(partial);
    throw;
  }
  std::filesystem::rename(partial, bundle);
}

}  // namespace engine
