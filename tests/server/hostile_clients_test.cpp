// Clients that try to stall the server or to use it from another site, and the endless answer
// it plays for clients under test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ServerFixture.h"

namespace {

// A loopback connection that sends part of a request and then nothing more.
class StalledClient {
 public:
  // The send runs only if the connect worked, and the client counts as connected only if every
  // byte was taken. No read follows, so the server is left waiting for the rest of the request.
  StalledClient(int port, const std::string& start) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 send(socket_, start.data(), start.size(), 0) == static_cast<ssize_t>(start.size());
  }
  ~StalledClient() { close(socket_); }
  // A copy would close the same socket a second time, so copying is ruled out. That rules out
  // moving as well, which is why the test keeps these clients behind pointers.
  StalledClient(const StalledClient&) = delete;
  StalledClient& operator=(const StalledClient&) = delete;
  bool Connected() const { return connected_; }

 private:
  int socket_;
  bool connected_ = false;
};

using HostileClientsTest = ServerTest;

TEST_F(HostileClientsTest, SlowClientsDoNotStallTheOthers) {
  std::vector<std::unique_ptr<StalledClient>> stalled;
  // All 48 connections stay open until the test ends, because the vector outlives the requests
  // below. The odd ones stop inside an unfinished header line. The even ones announce 500 body
  // bytes and send only the 11 of "country=IN&".
  for (int i = 0; i < 48; ++i) {
    // Half stop within the headers, half within a form body.
    stalled.push_back(std::make_unique<StalledClient>(
        server_.Port(), i % 2 ? "GET /dev/faults HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Wait: "
                              : "POST /authAPI/v1/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\n"
                                "Content-Length: 500\r\n\r\ncountry=IN&"));
    ASSERT_TRUE(stalled.back()->Connected());
  }
  // A separate client carries the short timeout, so the login at the end still runs with the
  // fixture's own settings.
  httplib::Client patient(server_.BaseUrl());
  // Well below the time after which the server gives up on a stalled client.
  patient.set_read_timeout(std::chrono::seconds(2));
  for (const char* path : {"/dev/faults", "/dev/scores", "/v2/index.php"}) {
    const auto reply = patient.Get(path);
    ASSERT_TRUE(reply) << path;
    EXPECT_EQ(reply->status, 200) << path;
  }
  EXPECT_EQ(Login("ann@example.com")["status"], 1);
}

// One sender of a POST to the fault endpoint, given by its headers and content type, with the
// status it must get.
struct DevPostCase {
  const char* what;
  httplib::Headers headers;
  const char* contentType;
  int status;
};

class DevPostTest : public ServerTest, public ::testing::WithParamInterface<DevPostCase> {};

TEST_P(DevPostTest, IsTakenOnlyFromThisSiteAsAForm) {
  httplib::Headers headers = GetParam().headers;
  for (auto& [name, value] : headers) {
    // The port is known only once the server runs, after the cases are built, so SELF stands in
    // for the server's address until here.
    if (value == "SELF") value = server_.BaseUrl();
  }
  const auto reply = client_->Post("/dev/faults", headers, "path=/authAPI/v1/login&mode=500",
                                   GetParam().contentType);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, GetParam().status) << reply->body;
  // The fault list starts empty in each test. One entry therefore means the post took effect, and
  // that must happen exactly when the status is 200.
  const bool taken = GetJson("/dev/faults")["faults"].size() == 1;
  EXPECT_EQ(taken, GetParam().status == 200);
}

const char* const kForm = "application/x-www-form-urlencoded";

// A foreign or null Origin is refused, and so is a Sec-Fetch-Site of cross-site or same-site, even
// when only one of the two headers is sent. With neither header the post is accepted, which lets
// plain test clients through. A wrong body type gets 415 instead of 403.
INSTANTIATE_TEST_SUITE_P(
    Senders, DevPostTest,
    ::testing::Values(
        DevPostCase{"ATestClient", {}, kForm, 200},
        DevPostCase{
            "ThisSitesPage", {{"Origin", "SELF"}, {"Sec-Fetch-Site", "same-origin"}}, kForm, 200},
        DevPostCase{"TypedInTheAddressBar", {{"Sec-Fetch-Site", "none"}}, kForm, 200},
        DevPostCase{"AnotherSitesForm",
                    {{"Origin", "http://evil.example"}, {"Sec-Fetch-Site", "cross-site"}},
                    kForm,
                    403},
        DevPostCase{
            "AnotherSiteWithoutFetchMetadata", {{"Origin", "http://evil.example"}}, kForm, 403},
        DevPostCase{"ASandboxedFrame", {{"Origin", "null"}}, kForm, 403},
        DevPostCase{"ASiblingSite", {{"Sec-Fetch-Site", "same-site"}}, kForm, 403},
        DevPostCase{"APlainTextBody", {}, "text/plain", 415},
        // Not even a multipart body: the server library refuses it itself.
        DevPostCase{"AMultipartForm", {}, "multipart/form-data; boundary=x", 400}),
    [](const auto& test) { return test.param.what; });

TEST_F(HostileClientsTest, TheEndlessFaultSendsAPictureThatNeverEnds) {
  ASSERT_EQ(Post("/dev/faults", {{"path", "/flags/de.png"}, {"mode", "endless"}})->status, 200);
  std::size_t received = 0;
  std::string type;
  // The first callback sees the headers before any of the body arrives, and returning true lets
  // the download go on. The second counts bytes and returns false once 8 MiB, or 8388608 bytes,
  // have come in, which cancels the request.
  const auto reply = client_->Get(
      "/flags/de.png",
      [&](const httplib::Response& response) {
        type = response.get_header_value("Content-Type");
        return true;
      },
      [&](const char*, std::size_t length) {
        received += length;
        return received < (std::size_t{8} << 20);
      });
  EXPECT_FALSE(reply);  // the client stopped reading, the server had not stopped sending
  EXPECT_GE(received, std::size_t{8} << 20);
  EXPECT_EQ(type, "image/png");
  // The server still answers after the broken-off download, and the fault is still set.
  EXPECT_EQ(GetJson("/dev/faults")["faults"][0]["mode"], "endless");
}

}  // namespace
