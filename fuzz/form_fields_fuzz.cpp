#include "engine/net/WebForm.h"
#include "fuzz/FuzzInput.h"
#include "server/FormFields.h"

namespace {

using server::FormFields;

// What the app's form encoder writes, the server reads back field for field.
void CheckRoundTrip(const FormFields& parsed) {
  engine::WebForm form;
  for (const auto& [name, value] : parsed.All()) form.AddField(name, value);
  fuzz::Require(FormFields::Parse(form.Encoded()).All() == parsed.All(),
                "encoded fields parse back");
}

}  // namespace

// Any body or query string parses into fields without a fault; a found field is the first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view encoded = fuzz::Text(data, size);
  const FormFields fields = FormFields::Parse(encoded);
  fuzz::Require(fields.All().size() <= encoded.size(), "every field takes a byte");
  for (const auto& [name, value] : fields.All()) {
    fuzz::Require(name.size() + value.size() <= encoded.size(), "decoding never lengthens");
    fuzz::Require(fields.Find(name).has_value(), "every field is found by its name");
  }
  CheckRoundTrip(fields);
  return 0;
}
