/*
 * Brings a picture from a URL into an Image component. A new address, enabling and coming into
 * view all lead to LoadImage, which gives the file manager a success callback, a failure callback
 * and this object, the same key that OnDisable removes. The answer arrives in ShowPicture, which
 * checks it before touching the sprite.
 */
#include "app/Support/UIHelperScripts/Vantor_UIRemoteImage.h"

#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "app/Support/Managers/Vantor_FileManager.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Support::UIHelperScripts {

using Managers::Vantor_FileManager;

void Vantor_UIRemoteImage::SetImageURL(std::string url) {
  _imageUrl = std::move(url);
  // With the switch off, the new address waits for the next enabling, entry into view or direct
  // call of LoadImage.
  if (isLoadOnRecieveUrl) LoadImage();
}

engine::Image* Vantor_UIRemoteImage::DynamicImage() {
  if (!image) image = GetComponent<engine::Image>();
  return image.Get();
}

void Vantor_UIRemoteImage::SetDynamicImage(engine::Image* dynamicImage) {
  image = dynamicImage;
}

void Vantor_UIRemoteImage::OnEnable() {
  Invoke(&Vantor_UIRemoteImage::LoadImage, kLoadDelay);
}

// Delayed calls outlive disabling: a load still pending would ask again, with callbacks.
void Vantor_UIRemoteImage::OnDisable() {
  CancelInvoke(&Vantor_UIRemoteImage::LoadImage);
  Vantor_FileManager::RemoveReference(this);
  IsVisible = false;
}

void Vantor_UIRemoteImage::OnVisible() {
  if (isLoadOnVisible) Invoke(&Vantor_UIRemoteImage::LoadImage, kLoadDelay);
}

// A download in flight then fails, and says so through the failure log line.
void Vantor_UIRemoteImage::OnInvisible() {
  if (_imageUrl.empty()) return;
  CancelInvoke(&Vantor_UIRemoteImage::LoadImage);
  Vantor_FileManager::CancelDownload({_imageUrl});
}

void Vantor_UIRemoteImage::LoadImage() {
  if (_imageUrl.empty()) return;
  // The answer may come after the image is destroyed, so the callback holds a reference it can
  // test. The failure message keeps its own copy of the address, which may have changed by then.
  const engine::Ref<Vantor_UIRemoteImage> self = this;
  Vantor_FileManager::Instance()->GetImage(
      [self](const auto& pictures) {
        if (self) self->ShowPicture(pictures);
      },
      this, [url = _imageUrl] { engine::Log::Warning("Fail to download : {}", url); }, {}, true,
      {_imageUrl});
}

void Vantor_UIRemoteImage::ShowPicture(
    const std::optional<std::vector<std::shared_ptr<engine::Texture2D>>>& pictures) {
  const std::shared_ptr<engine::Texture2D> picture =
      pictures && !pictures->empty() ? pictures->front() : nullptr;
  // A missing list, an empty one and a null first picture end here too, and the old sprite stays.
  // With the limit at 1000, 999 bytes are refused and 1000 accepted.
  if (!picture || picture->RawDataSize() < kMinimumPictureBytes) {
    engine::Log::Warning("Texture Size too small");
    return;
  }
  if (engine::Image* shown = DynamicImage())
    shown->SetSprite(Extensions::Vantor_ComponentExtensions::GetSprite(picture));
}

}  // namespace Support::UIHelperScripts
