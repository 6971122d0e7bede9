/*
 * Journals each address it is asked to open and opens nothing; the call has no answer, so the
 * queue stays unused.
 */
#pragma once

#include "services/browser/SystemBrowser.h"
#include "services/core/HeadlessBackend.h"

namespace services {

class HeadlessSystemBrowser final : public SystemBrowser, private HeadlessBackend {
 public:
  HeadlessSystemBrowser(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("SystemBrowser", journal, queue) {}

  void OpenUrl(const std::string& url) override { Note("OpenUrl", {url}); }
};

}  // namespace services
