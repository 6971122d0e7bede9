#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/core/Properties.h"

namespace services {

struct PushMessage {
  std::string from;
  Properties data;
};

// The push-messaging client as the app uses it. Its events are raised on the main thread.
class PushClient {
 public:
  virtual ~PushClient() = default;

  // Gives the device's registration token.
  engine::Event<const std::string&>& TokenReceived() { return tokenReceived_; }
  engine::Event<const PushMessage&>& MessageReceived() { return messageReceived_; }

  virtual void Subscribe(const std::string& topic) = 0;

 protected:
  engine::Event<const std::string&> tokenReceived_;
  engine::Event<const PushMessage&> messageReceived_;
};

}  // namespace services
