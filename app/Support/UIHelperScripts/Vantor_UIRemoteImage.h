#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Support/UIHelperScripts/Vantor_UIPanel.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace Support::UIHelperScripts {

// An image panel showing a picture fetched by URL through the file cache: it loads 1.5 s after
// it is enabled or comes into view, gives up the download when it leaves the view, and drops
// its callbacks when disabled. It keeps showing its last picture.
class Vantor_UIRemoteImage : public Vantor_UIPanel {
 public:
  static constexpr float kLoadDelay = 1.5f;
  // Pictures with less pixel data than this failed to decode.
  static constexpr std::size_t kMinimumPictureBytes = 1000;

  engine::Ref<engine::Image> image;
  bool isLoadOnRecieveUrl = false;
  bool isLoadOnVisible = true;
  // Declared for screens that track it; the image itself neither sets nor raises them.
  bool isPictureLoaded = false;
  Callback OnPictureLoaded;

  const std::string& ImageURL() const { return _imageUrl; }
  void SetImageURL(std::string url);
  // The image set, else the object's own.
  engine::Image* DynamicImage();
  void SetDynamicImage(engine::Image* dynamicImage);
  void LoadImage();

  void OnEnable() override;
  void OnDisable() override;
  void OnVisible() override;
  void OnInvisible() override;

 private:
  void ShowPicture(const std::optional<std::vector<std::shared_ptr<engine::Texture2D>>>& pictures);

  std::string _imageUrl;
};

}  // namespace Support::UIHelperScripts
