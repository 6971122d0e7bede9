/*
 * Queues scripted tokens and messages, each moved into its callback so the data lives until the
 * event is raised.
 */
#include "services/push/HeadlessPushClient.h"

namespace services {

void HeadlessPushClient::DeliverToken(std::string token) {
  Later([this, token = std::move(token)] { tokenReceived_.Invoke(token); });
}

void HeadlessPushClient::DeliverMessage(PushMessage message) {
  Later([this, message = std::move(message)] { messageReceived_.Invoke(message); });
}

}  // namespace services
