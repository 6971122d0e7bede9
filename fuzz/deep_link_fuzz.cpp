#include "app/Shell/DeepLink.h"
#include "app/Shell/PortalUrl.h"
#include "engine/net/WebForm.h"
#include "fuzz/FuzzInput.h"
#include "server/FormFields.h"

namespace {

using server::FormFields;

const std::string& Portal() {
  static const std::string portal = Shell::PortalUrl::Build("http://portal.test", "t", "42");
  return portal;
}

// The page of a "url" link lands in the portal address as one query value, nothing more.
void CheckPageAddress(const std::string& page) {
  const std::string address = Shell::PortalUrl::WithPage(Portal(), page);
  const auto query = FormFields::Parse(std::string_view(address).substr(address.find('?') + 1));
  fuzz::Require(query.All().size() == 4, "the page adds exactly one query key");
  fuzz::Require(query.All().back() == FormFields::Field("url", page),
                "the page reads back from the address");
  fuzz::Require(address.find('#') == std::string::npos, "the page adds no fragment");
}

// The referrer of a "ref" link is one form field, however it is spelled.
void CheckReferralForm(const std::string& referrer) {
  engine::WebForm form;
  form.AddField("uid", "7");
  form.AddField("refer", referrer);
  const auto fields = FormFields::Parse(form.Encoded()).All();
  fuzz::Require(fields.size() == 2 && fields[1] == FormFields::Field("refer", referrer),
                "the referrer reads back from the form");
}

}  // namespace

// A link splits at its first two "=" into key and value; the value reaches the portal address
// or the referral form intact and alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view link = fuzz::Text(data, size);
  const auto parts = Shell::DeepLink::Split(link);
  fuzz::Require(parts.has_value() == (link.find('=') != std::string_view::npos),
                "a link splits when it holds a \"=\"");
  if (!parts) return 0;
  fuzz::Require(parts->key.find('=') == std::string::npos, "the key holds no \"=\"");
  fuzz::Require(parts->value.find('=') == std::string::npos, "the value holds no \"=\"");
  fuzz::Require(link.starts_with(parts->key + "=" + parts->value), "key and value start the link");
  switch (Shell::DeepLink::KindOf(parts->key)) {
    case Shell::DeepLink::Kind::Page:
      CheckPageAddress(parts->value);
      break;
    case Shell::DeepLink::Kind::Referral:
      CheckReferralForm(parts->value);
      break;
    case Shell::DeepLink::Kind::Unknown:
      fuzz::Require(parts->key.find("url") == std::string::npos &&
                        parts->key.find("ref") == std::string::npos,
                    "a key naming url or ref is known");
      break;
  }
  return 0;
}
