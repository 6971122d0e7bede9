/*
 * Fills one row of the country list: the entry is kept, its flag is downloaded, and the name and
 * sprite are set only when that succeeds. SetData and OnEnable both go through LoadWhenShown,
 * which starts a download only for an active row that is still waiting and has none running.
 */
#include "app/SignIn/ListOfCont.h"

#include "app/SignIn/Sdk.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace SignIn {

void ListOfCont::SetData(const conteyCode& entry) {
  entry_ = entry;
  waiting_ = true;
  GetGameObject().SetActive(true);
  // If activation has already started the load through OnEnable, loading_ is set and this call
  // does nothing.
  LoadWhenShown();
}

// A load cut short by hiding the list starts again when it shows.
void ListOfCont::OnEnable() {
  LoadWhenShown();
}

void ListOfCont::LoadWhenShown() {
  if (waiting_ && !loading_ && IsActiveAndEnabled()) loading_ = StartRoutine(LoadFlag());
}

engine::Routine ListOfCont::LoadFlag() {
  auto request = engine::WebRequest::GetTexture(entry_.flag);
  request->RefuseLocalFiles();  // the address comes from the platform
  co_await request->Send();
  // Cleared only once an answer is in: a routine stopped during Send leaves waiting_ set, so the
  // next OnEnable loads again, while a failed answer is not retried.
  waiting_ = false;
  if (request->Result() != engine::WebRequestResult::Success) {
    engine::Log::Info("WWW ERROR " + request->Error());
    Toast("Some thing is wrong");
    co_return;
  }
  if (nameCont) nameCont->SetText(entry_.country);
  const auto texture = request->Texture();
  const engine::Rect whole(0, 0, static_cast<float>(texture->Width()),
                           static_cast<float>(texture->Height()));
  if (image) image->SetSprite(engine::Sprite::Create(texture, whole, {0, 0}));
}

}  // namespace SignIn
