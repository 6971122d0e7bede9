#pragma once

#include "services/core/HeadlessBackend.h"
#include "services/push/PushClient.h"

namespace services {

// A token or message handed in by a test arrives on the next frame, as the service would send it.
class HeadlessPushClient final : public PushClient, private HeadlessBackend {
 public:
  HeadlessPushClient(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("Push", journal, queue) {}

  // Scripting.
  void DeliverToken(std::string token);
  void DeliverMessage(PushMessage message);

  void Subscribe(const std::string& topic) override { Note("Subscribe", {topic}); }
};

}  // namespace services
