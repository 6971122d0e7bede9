#pragma once

#include "app/SignIn/conteyCode.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace SignIn {

// One row of the country list: its name shows once its flag has arrived.
class ListOfCont : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> nameCont;

  // Shows the row and loads its flag: now, or once its list is shown.
  void SetData(const conteyCode& entry);
  void OnEnable() override;

 private:
  void LoadWhenShown();
  engine::Routine LoadFlag();

  conteyCode entry_;
  bool waiting_ = false;  // for its flag's answer
  engine::RoutineHandle loading_;
};

}  // namespace SignIn
