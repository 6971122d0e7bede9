#pragma once

#include <httplib.h>

#include <functional>
#include <string>

#include "server/DevEndpoints.h"
#include "server/FaultBoard.h"
#include "server/FormFields.h"
#include "server/PlatformEndpoints.h"
#include "server/PlatformStore.h"
#include "server/PortalPage.h"
#include "server/Reply.h"

namespace server {

// Binds every path of the server to its endpoint, applying faults and recording requests.
class Router {
 public:
  Router(PlatformStore& store, FaultBoard& faults, std::string baseUrl);

  void Install(httplib::Server& http);

 private:
  using Endpoint = std::function<Reply(const FormFields&)>;

  httplib::Server::Handler Recorded(Endpoint endpoint);
  httplib::Server::Handler Development(Endpoint endpoint);
  httplib::Server::Handler Files();
  static Reply DevelopmentAnswer(const httplib::Request& request, const Endpoint& endpoint);
  // The endpoint's reply, or the fault switched on for the path.
  Reply Answer(const std::string& path, const FormFields& fields, const Endpoint& endpoint);

  PlatformStore& store_;
  FaultBoard& faults_;
  PlatformEndpoints platform_;
  PortalPage portal_;
  DevEndpoints dev_;
};

}  // namespace server
