#pragma once

#include "services/core/HeadlessBackend.h"
#include "services/links/DynamicLinks.h"

namespace services {

// A link handed in by a test or driver arrives on the next frame.
class HeadlessDynamicLinks final : public DynamicLinks, private HeadlessBackend {
 public:
  HeadlessDynamicLinks(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("DynamicLinks", journal, queue) {}

  void DeliverLink(std::string url) {
    Later([this, url = std::move(url)] { linkReceived_.Invoke(url); });
  }
};

}  // namespace services
