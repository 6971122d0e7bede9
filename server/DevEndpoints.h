#pragma once

#include "server/FaultBoard.h"
#include "server/FormFields.h"
#include "server/PlatformStore.h"
#include "server/Reply.h"

namespace server {

// The /dev/ endpoints: what was recorded, the fault switches and trial matches (see Router.cpp).
class DevEndpoints {
 public:
  DevEndpoints(PlatformStore& store, FaultBoard& faults) : store_(store), faults_(faults) {}

  Reply Requests(const FormFields& query);
  Reply Scores(const FormFields& query);
  Reply Faults(const FormFields& query);
  Reply SetFault(const FormFields& form);
  Reply ClearFaults(const FormFields& form);
  Reply AddMatch(const FormFields& form);

 private:
  PlatformStore& store_;
  FaultBoard& faults_;
};

}  // namespace server
