#pragma once

#include <string>
#include <vector>

namespace services_testing {

// What a web view must report for each kind of load, the same for every backend: only a page
// that could not be fetched is a load error; an answer of any status is a page.
struct LoadErrorCase {
  std::string what;
  std::string url;
  std::string faultPath;  // a /dev/faults entry the case needs on the platform server, or ""
  std::string faultMode;
  bool isError;
};

// For a platform server at base, with a loopback port that refuses connections.
inline std::vector<LoadErrorCase> LoadErrorCases(const std::string& base,
                                                 const std::string& refusingUrl) {
  return {
      {"a page", base + "/privacy-policy.html", "", "", false},
      {"a missing page's 404", base + "/no-such-page.html", "", "", false},
      {"a server error's 500", base + "/terms-of-use.html", "/terms-of-use.html", "500", false},
      {"a refused connection", refusingUrl, "", "", true},
      {"a dropped connection", base + "/download.html", "/download.html", "drop", true},
      {"a host that does not exist", "http://host.invalid/", "", "", true},
      {"a missing file", "file:///no-such-folder/page.html", "", "", true},
  };
}

}  // namespace services_testing
