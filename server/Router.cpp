// Paths of the stand-in platform server.
//
//   POST /config/v1/getCountries  /authAPI/v1/login  /authAPI/v1/updateFCM  /authAPI/v1/refer
//        /authAPI/v1/updateFriends  /playAPI/v1/updateScore    platform endpoints, url-encoded
//        forms. A score counts for an open match of the named tournament, with end 1 and a
//        score from 0 to 10000000, once per player and match (a repeat is refused with 409); a
//        score for a tournament's newest match opens the tournament's next round
//   GET  /v2/index.php?token=&match=&version=&url=              the portal page; it offers the
//        open matches the signed-in player has no score for
//   GET  / /privacy-policy.html /terms-of-use.html /download.html /flags/<code>.png /images/...
//
// Development endpoints (JSON; answered to loopback clients only; never faulted; a POST must be
// a url-encoded form and is refused when a browser says it comes from another site):
//   GET  /dev/requests[?path=P]  requests to the platform endpoints and the portal page, oldest
//        first: {"requests":[{"id","path","fields":[{"name","value"}],"outcome"}]}; fields in
//        wire order, a "token" value as "sha256:<digest>"; outcome "accepted", "served ...",
//        "incorrect: <why>", "rejected: <why>" or "fault: <mode>"
//   GET  /dev/scores  every score request: {"scores":[{"id","uid","score","match_id","end",
//        "tour_id","accepted","reason"}]}
//   GET  /dev/faults  {"faults":[{"path","mode"[,"ms"]}]}
//   POST /dev/faults  path=P&mode=M[&ms=N]: from now on answer requests to path P with mode M:
//        "500" HTTP 500; "delay" the normal answer N ms late (N <= 60000); "malformed" HTTP 200
//        with broken JSON; "incorrect" HTTP 200 with the text "incorrect"; "drop" close the
//        connection without a reply; "endless" HTTP 200 with a picture's content type and a
//        body that never ends. Apart from a delay, a faulted request has no effect but
//        its journal entry.
//   POST /dev/faults/clear [path=P]  switch off the fault at P, or every fault
//   POST /dev/matches  game=KEY: a new tournament, listed last, with one open match of the game
//        KEY (1 to 32 letters, digits, '-' or '_'): {"match","tournament","game"}
#include "server/Router.h"

#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>

#include "server/Connections.h"
#include "server/SiteFiles.h"

namespace server {

namespace {

constexpr std::string_view kMalformedJson = R"({"status": 1, "playerdata": [{"uid": )";

FormFields FieldsOf(const httplib::Request& request) {
  if (request.method == "POST") return FormFields::Parse(request.body);
  const std::size_t query = request.target.find('?');
  if (query == std::string::npos) return {};
  return FormFields::Parse(std::string_view(request.target).substr(query + 1));
}

bool IsForm(const httplib::Request& request) {
  return request.method != "POST" || !request.has_header("Content-Type") ||
         request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded");
}

// A page of another site can make a browser post a form here; a browser says where a request
// comes from, and no other client sends these headers.
bool IsCrossSite(const httplib::Request& request) {
  const std::string site = request.get_header_value("Sec-Fetch-Site");
  if (!site.empty() && site != "same-origin" && site != "none") return true;
  const std::string origin = request.get_header_value("Origin");
  return !origin.empty() && origin != "http://" + request.get_header_value("Host");
}

bool IsLoopback(const std::string& address) {
  return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

void Send(const httplib::Request& request, const Reply& reply, httplib::Response& response) {
  if (reply.dropConnection) DropConnection(request.local_port, request.remote_port);
  response.status = reply.status;
  if (!reply.endless) return response.set_content(reply.body, reply.contentType);
  response.set_chunked_content_provider(reply.contentType,
                                        [](std::size_t, httplib::DataSink& sink) {
                                          static const std::string kChunk(64 * 1024, '\x7f');
                                          return sink.write(kChunk.data(), kChunk.size());
                                        });
}

}  // namespace

Router::Router(PlatformStore& store, FaultBoard& faults, std::string baseUrl)
    : store_(store),
      faults_(faults),
      platform_(store, baseUrl),
      portal_(store, baseUrl),
      dev_(store, faults) {}

void Router::Install(httplib::Server& http) {
  auto platform = [this](Reply (PlatformEndpoints::*endpoint)(const FormFields&)) {
    return Recorded(
        [this, endpoint](const FormFields& form) { return (platform_.*endpoint)(form); });
  };
  http.Post("/config/v1/getCountries", platform(&PlatformEndpoints::Countries));
  http.Post("/authAPI/v1/login", platform(&PlatformEndpoints::Login));
  http.Post("/authAPI/v1/updateFCM", platform(&PlatformEndpoints::UpdatePushToken));
  http.Post("/authAPI/v1/refer", platform(&PlatformEndpoints::Refer));
  http.Post("/authAPI/v1/updateFriends", platform(&PlatformEndpoints::UpdateFriends));
  http.Post("/playAPI/v1/updateScore", platform(&PlatformEndpoints::UpdateScore));
  http.Get("/v2/index.php",
           Recorded([this](const FormFields& query) { return portal_.Serve(query); }));

  auto dev = [this](Reply (DevEndpoints::*endpoint)(const FormFields&)) {
    return Development([this, endpoint](const FormFields& form) { return (dev_.*endpoint)(form); });
  };
  http.Get("/dev/requests", dev(&DevEndpoints::Requests));
  http.Get("/dev/scores", dev(&DevEndpoints::Scores));
  http.Get("/dev/faults", dev(&DevEndpoints::Faults));
  http.Post("/dev/faults", dev(&DevEndpoints::SetFault));
  http.Post("/dev/faults/clear", dev(&DevEndpoints::ClearFaults));
  http.Post("/dev/matches", dev(&DevEndpoints::AddMatch));

  http.Get("/.*", Files());
  http.set_exception_handler(
      [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& exception) {
          std::cerr << "tolvane-server: " << request.path << ": " << exception.what() << '\n';
        }
        response.status = 500;
        response.set_content("Internal Server Error", "text/plain");
      });
}

httplib::Server::Handler Router::Recorded(Endpoint endpoint) {
  return [this, endpoint](const httplib::Request& request, httplib::Response& response) {
    const bool isForm = IsForm(request);
    const FormFields fields = isForm ? FieldsOf(request) : FormFields();
    const Reply reply = isForm ? Answer(request.path, fields, endpoint)
                               : Reply::Rejected(415, "not a url-encoded form");
    store_.journal.Record(request.path, fields, reply.outcome);
    Send(request, reply, response);
  };
}

httplib::Server::Handler Router::Development(Endpoint endpoint) {
  return [endpoint](const httplib::Request& request, httplib::Response& response) {
    Send(request, DevelopmentAnswer(request, endpoint), response);
  };
}

Reply Router::DevelopmentAnswer(const httplib::Request& request, const Endpoint& endpoint) {
  if (!IsLoopback(request.remote_addr))
    return Reply::Json({{"error", "development endpoints answer loopback only"}}, 403);
  if (request.method == "POST" && IsCrossSite(request))
    return Reply::Json({{"error", "development endpoints refuse posts from other sites"}}, 403);
  if (!IsForm(request)) return Reply::Json({{"error", "not a url-encoded form"}}, 415);
  return endpoint(FieldsOf(request));
}

httplib::Server::Handler Router::Files() {
  return [this](const httplib::Request& request, httplib::Response& response) {
    const auto file = [&request](const FormFields&) { return PublicFile(request.path); };
    Send(request, Answer(request.path, {}, file), response);
  };
}

Reply Router::Answer(const std::string& path, const FormFields& fields, const Endpoint& endpoint) {
  const auto fault = faults_.Find(path);
  if (!fault) return endpoint(fields);
  Reply reply;
  switch (fault->kind) {
    case Fault::Kind::Delay:
      faults_.Sleep(fault->delay);
      return endpoint(fields);
    case Fault::Kind::ServerError:
      reply = Reply::Text(500, "Internal Server Error");
      break;
    case Fault::Kind::Malformed:
      reply = {200, "application/json", std::string(kMalformedJson)};
      break;
    case Fault::Kind::Incorrect:
      reply = Reply::Text(200, "incorrect");
      break;
    case Fault::Kind::Drop:
      reply.dropConnection = true;
      break;
    case Fault::Kind::Endless:
      reply = {200, "image/png", {}};
      reply.endless = true;
      break;
  }
  reply.outcome = "fault: " + fault->Name();
  return reply;
}

}  // namespace server
