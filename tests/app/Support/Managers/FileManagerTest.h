/*
 * Shared ground for the file manager tests: a recorder for what a request reports back, and a
 * fixture that fakes connectivity and writes files straight to disk. A test passes an Answer's
 * callbacks to the manager and then reads its counters and files. Png supplies real image bytes
 * and Write places them where the cache looks, so a cached file needs no download.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Support/Managers/Vantor_FileManager.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "server/ServerFiles.h"
#include "tests/support/EngineTest.h"

namespace file_manager_test {

using Support::Managers::EFileType;
using Support::Managers::Vantor_FileManager;

// What one requester received.
template <typename T>
struct Answer {
  // Counted rather than flagged, so a request answered twice, or both completed and failed, can be
  // noticed.
  int completions = 0;
  int failures = 0;
  std::optional<std::vector<T>> files;
  std::vector<float> progress;

  // The callbacks capture this, so the Answer must stay in place and outlive the request.
  Vantor_FileManager::Delivery<T> OnComplete() {
    return [this](std::optional<std::vector<T>> list) {
      ++completions;
      files = std::move(list);
    };
  }
  Vantor_FileManager::FailureCallback OnFail() {
    return [this] { ++failures; };
  }
  Vantor_FileManager::ProgressListener OnProgress() {
    return [this](float percentage) { progress.push_back(percentage); };
  }
  // True after a completion or a failure; progress alone does not count as an answer.
  bool Answered() const { return completions + failures > 0; }
};

class FileManagerTest : public testing_support::EngineTest {
 protected:
  FileManagerTest() {
    engine::Application::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  static Vantor_FileManager& Manager() { return *Vantor_FileManager::Instance(); }
  static engine::GameObject* Requester(const std::string& name = "Requester") {
    return engine::GameObject::Create(name);
  }

  // A picture the server also serves, for files put straight into the cache.
  static std::span<const unsigned char> Png(std::string_view served = "flags/de.png") {
    for (const auto& file : ServerFiles()) {
      if (file.path.ends_with(served)) return file.bytes;
    }
    throw std::logic_error("no such served file");
  }
  // Creates missing parent folders and replaces existing content, so tests need not prepare the
  // cache folders.
  static void Write(const std::filesystem::path& file, std::span<const unsigned char> bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  static void Write(const std::filesystem::path& file, std::string_view text) {
    Write(file, std::span(reinterpret_cast<const unsigned char*>(text.data()), text.size()));
  }
  static std::filesystem::path Scratch() {
    return std::filesystem::path(engine::Application::PersistentDataPath()) / "scratch";
  }
};

}  // namespace file_manager_test
