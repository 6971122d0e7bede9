/*
 * Supplies the web site from the current settings, which WebPageScreen loads when enabled.
 */
#include "app/Shell/Terms.h"

#include "app/Shell/AppSettings.h"

namespace Shell {

std::string Terms::Address() const {
  return AppSettings::Current().webSite;
}

}  // namespace Shell
