/*
 * Answers from the set of installed package names and notes each call with its arguments; for
 * Share, that note is the only thing the call leaves behind.
 */
#include "services/share/HeadlessNativeShare.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace services {

bool HeadlessNativeShare::TargetExists(const std::string& package) {
  Note("TargetExists", {package});
  return installed_.contains(package);
}

void HeadlessNativeShare::Share(const ShareContent& content) {
  Note("Share", {"subject=" + content.subject, "text=" + content.text,
                 fmt::format("files=[{}]", fmt::join(content.files, ",")),
                 "target=" + content.targetPackage});
}

}  // namespace services
