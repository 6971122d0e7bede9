#include "services/attribution/HeadlessAttribution.h"

namespace services {

// The key itself stays out of the journal: only whether one was given.
void HeadlessAttribution::Start(const std::string& developerKey, const std::string& appId) {
  Note("Start", {developerKey.empty() ? "no key" : "key", appId});
}

void HeadlessAttribution::SendEvent(const std::string& name, const Properties& values) {
  Note("SendEvent", ServiceJournal::WithProperties({name}, values));
}

}  // namespace services
