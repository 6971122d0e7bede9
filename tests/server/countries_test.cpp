/*
 * Fetches the country list and follows each flag link back to the same server to check that a real
 * picture is there. It also checks how the odd request body, one field whose name and value are a
 * space, is recorded.
 */
#include <set>

#include "ServerFixture.h"

namespace {

class CountriesTest : public ServerTest {};

TEST_F(CountriesTest, ListsEveryCountryWithItsOwnFlag) {
  const auto reply = PostJson("/config/v1/getCountries", {{" ", " "}});
  const auto& countries = reply["playerdata"];
  ASSERT_GE(countries.size(), 5u);
  EXPECT_EQ(countries[0]["country"], "India");
  std::set<std::string> flags;
  for (const auto& entry : countries) {
    for (const char* field : {"id", "country", "code", "countCode", "flag"}) {
      ASSERT_TRUE(entry[field].is_string()) << field << " in " << entry;
      EXPECT_FALSE(entry[field].get<std::string>().empty()) << field << " in " << entry;
    }
    const std::string flag = entry["flag"];
    flags.insert(flag);
    // The link must begin with this server's own address, since the next step cuts that prefix off
    // to get the path.
    ASSERT_EQ(flag.rfind(server_.BaseUrl() + "/", 0), 0u) << flag;
    const auto image = client_->Get(flag.substr(server_.BaseUrl().size()).c_str());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->status, 200) << flag;
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/png");
    // The first eight bytes of a PNG file are a fixed signature.
    EXPECT_EQ(image->body.substr(0, 8), "\x89PNG\r\n\x1a\n") << flag;
  }
  // The set drops duplicates, so two countries sharing a flag would make it smaller than the list.
  EXPECT_EQ(flags.size(), countries.size());
}

TEST_F(CountriesTest, RecordsTheSingleSpaceField) {
  PostJson("/config/v1/getCountries", {{" ", " "}});
  const auto records = Recorded("/config/v1/getCountries");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(FieldsOf(records[0]), (Form{{" ", " "}}));
}

}  // namespace
