/*
 * Maps each dependency status to its fixed lower-case text.
 */
#include "services/auth/AuthService.h"

namespace services {

std::string DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "available";
    case DependencyStatus::UnavailableDisabled:
      return "unavailable disabled";
    case DependencyStatus::UnavailableMissing:
      return "unavailable missing";
    // Shares the return after the switch, so a value outside the enum also reads "unavailable
    // other".
    case DependencyStatus::UnavailableOther:
      break;
  }
  return "unavailable other";
}

}  // namespace services
