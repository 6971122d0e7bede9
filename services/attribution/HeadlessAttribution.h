/*
 * Stands in for the attribution SDK by journaling both calls under "Attribution"; neither has an
 * answer to give, so nothing goes to the queue.
 */
#pragma once

#include "services/attribution/Attribution.h"
#include "services/core/HeadlessBackend.h"

namespace services {

class HeadlessAttribution final : public Attribution, private HeadlessBackend {
 public:
  HeadlessAttribution(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("Attribution", journal, queue) {}

  void Start(const std::string& developerKey, const std::string& appId) override;
  void SendEvent(const std::string& name, const Properties& values) override;
};

}  // namespace services
