/*
 * Carries out the portal's shares, taking the player-facing texts mostly from the prefs, where the
 * command handlers left them. The shares through the native sheet are routines that first wait for
 * the end of the frame, and the picture share also downloads and writes a file before it opens the
 * sheet. The two Facebook shares are plain calls to that SDK.
 */
#include "app/Shell/PortalShares.h"

#include <filesystem>
#include <fstream>

#include "app/Shell/PageLoader.h"
#include "app/Shell/PrefKeys.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/Waits.h"
#include "services/Services.h"

namespace Shell {

namespace {

services::NativeShare& Sheet() {
  return services::Services::Current().Get<services::NativeShare>();
}

bool WritePicture(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

engine::Routine PortalShares::ShareText() {
  co_await engine::WaitForEndOfFrame{};
  Sheet().Share({kSubject, engine::Prefs::GetString(Keys::kTextShare), {}, ""});
}

engine::Routine PortalShares::ShareToWhatsApp() {
  co_await engine::WaitForEndOfFrame{};
  // Without the target app the routine ends quietly; it does not fall back to the general sheet.
  if (!Sheet().TargetExists(kWhatsApp)) co_return;
  Sheet().Share({kSubject, engine::Prefs::GetString(Keys::kWaShare), {}, kWhatsApp});
}

// The address is taken by value because the routine is still using it after the caller's message
// may be gone.
engine::Routine PortalShares::SharePicture(std::string address) {
  co_await engine::WaitForEndOfFrame{};
  if (!PageLoader::IsWebAddress(address)) co_return;
  auto download = engine::WebRequest::Get(address, engine::WebAnswer::Picture);
  download->RefuseLocalFiles();  // the address comes from the portal page
  co_await download->Send();
  if (download->Result() != engine::WebRequestResult::Success) co_return;
  const std::filesystem::path picture =
      std::filesystem::path(engine::Application::PersistentDataPath()) / kPictureFile;
  // WritePicture closes its stream on return, so the file is closed before the sheet is given its
  // path.
  if (!WritePicture(picture, download->Bytes())) {
    engine::Log::Warning("Could not write {}", picture.string());
    co_return;
  }
  // The caption is read only after the download. It still belongs to this picture because the
  // command handler stops an older picture routine before starting a new one.
  Sheet().Share({kSubject, engine::Prefs::GetString(Keys::kShareString), {picture.string()}, ""});
}

void PortalShares::FacebookLink() {
  services::Services::Current().Get<services::FacebookSdk>().ShareLink(
      engine::Prefs::GetString(Keys::kFacebookText), "", "");
}

void PortalShares::FacebookGameRequest() {
  services::Services::Current().Get<services::FacebookSdk>().AppRequest(
      "hey paly this game ", "this is the title of the game ", "");
}

}  // namespace Shell
