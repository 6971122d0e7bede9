/*
 * Feeds small pieces of HTML to the scanner that finds elements with a data-bridge attribute, and
 * checks the ids and decoded messages it returns, what it skips, and how it copes with markup that
 * breaks off.
 */
#include <gmock/gmock.h>

#include "services/webview/PageControls.h"

using namespace services;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(PageControls, ReadsEveryWayAnAttributeCanBeWritten) {
  const auto controls = FindPageControls(R"(
    <button id="play-42" data-bridge="loadgame~42~7~wave">Play</button>
    <A HREF=x ID='share' DATA-BRIDGE='share~Tom &amp; Jerry say &quot;hi&quot; &lt;3&gt; &#39;'>
    <div data-bridge=quit~ id=quit></div>
    <span data-bridge="upfcm~"/>)");
  // Results follow document order, tag and attribute names match in either case, and an element
  // without an id yields an empty one.
  EXPECT_THAT(controls, ElementsAre(PageControl{"play-42", "loadgame~42~7~wave"},
                                    PageControl{"share", "share~Tom & Jerry say \"hi\" <3> '"},
                                    PageControl{"quit", "quit~"}, PageControl{"", "upfcm~"}));
}

TEST(PageControls, IgnoresScriptsStylesCommentsAndTextThatOnlyLookLikeControls) {
  // A "<" followed by a space, as in "a < b" or "1 < 2", must not open a tag, or the real control
  // at the end could be swallowed.
  const auto controls = FindPageControls(R"(
    <script>var s = '<b data-bridge="fake~">'; if (a < b) {}</script>
    <style>b[data-bridge="x"] {}</style>
    <!-- <b data-bridge="commented~"> -->
    <p>data-bridge="text~" 1 < 2 </p>
    <b data-bridge="real~">)");
  EXPECT_THAT(controls, ElementsAre(PageControl{"", "real~"}));
}

TEST(PageControls, BrokenMarkupEndsTheScanWithoutHarm) {
  for (const char* html : {"<b data-bridge=\"open~", "<b data-bridge=", "<", "<!-- open",
                           "<script>never closed", "<b id='x' data-bridge='a~'"}) {
    EXPECT_NO_THROW(FindPageControls(html)) << html;
  }
  // An attribute that is complete counts even if its tag never closes, whereas an unclosed script
  // hides everything after it.
  EXPECT_THAT(FindPageControls("<b id='x' data-bridge='a~'"), ElementsAre(PageControl{"x", "a~"}));
  EXPECT_THAT(FindPageControls("<script>never closed <b data-bridge='a~'>"), IsEmpty());
}

TEST(PageControls, DecodesOnlyWellFormedCharacterReferences) {
  // Code point 233 becomes the two UTF-8 bytes C3 A9. References without a semicolon, with an
  // undecoded name, or to zero, a surrogate or a number beyond Unicode stay as written. In "&&lt;"
  // the lone ampersand is kept and decoding goes on after it.
  const struct {
    const char* text;
    const char* decoded;
  } cases[] = {
      {"a&amp;b", "a&b"},       {"&#x41;&#66;", "AB"},          {"&#233;", "\xC3\xA9"},
      {"&amp", "&amp"},         {"&nbsp;", "&nbsp;"},           {"&#0;", "&#0;"},
      {"&#xD800;", "&#xD800;"}, {"&#99999999;", "&#99999999;"}, {"&&lt;", "&<"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeEntities(c.text), c.decoded) << c.text;
}
