#include <fstream>

#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzInput.h"

// Whatever lies in a save file, loading it answers the text or nothing, in both modes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Support::Extensions::Vantor_Utilities;
  fuzz::SharedEngine();
  const auto folder = Vantor_Utilities::SavePath();
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / "Fuzz.vantor", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  for (const auto mode :
       {Vantor_Utilities::ESaveTypes::Unreadable, Vantor_Utilities::ESaveTypes::Readable}) {
    Vantor_Utilities::DataSaveType = mode;
    // With the checksum of an empty tail, every well-formed record is accepted.
    engine::Prefs::SetString("FuzzMD5", "235762675583183");
    (void)Vantor_Utilities::LoadJsonData("Fuzz");
    engine::Prefs::DeleteKey("FuzzMD5");
    fuzz::Require(!Vantor_Utilities::LoadJsonData("Fuzz"), "no checksum, no text");
  }
  return 0;
}
