/*
 * Turns a GDK key value into an engine key: letters and digits by their distance from the first of
 * their run, the rest by a search of a small table.
 */
#include "desktop/KeyMap.h"

#include <utility>

namespace desktop {

namespace {

using engine::KeyCode;

constexpr std::pair<guint, KeyCode> kNamedKeys[] = {
    {GDK_KEY_Escape, KeyCode::Escape},
    {GDK_KEY_Back, KeyCode::Escape},
    {GDK_KEY_space, KeyCode::Space},
    {GDK_KEY_Return, KeyCode::Return},
    {GDK_KEY_KP_Enter, KeyCode::Return},
    {GDK_KEY_BackSpace, KeyCode::Backspace},
    {GDK_KEY_Tab, KeyCode::Tab},
    {GDK_KEY_Shift_L, KeyCode::LeftShift},
    {GDK_KEY_Control_L, KeyCode::LeftControl},
    {GDK_KEY_Up, KeyCode::UpArrow},
    {GDK_KEY_Down, KeyCode::DownArrow},
    {GDK_KEY_Left, KeyCode::LeftArrow},
    {GDK_KEY_Right, KeyCode::RightArrow},
};

// Holds only while the engine's codes for A to Z and for Alpha0 to Alpha9 are consecutive, as
// GDK's are: for GDK_KEY_c the distance is 2, which gives the second code after KeyCode::A.
KeyCode Offset(KeyCode first, guint steps) {
  return static_cast<KeyCode>(static_cast<guint>(first) + steps);
}

}  // namespace

KeyCode KeyCodeOf(guint keyval) {
  const guint lower = gdk_keyval_to_lower(keyval);
  if (lower >= GDK_KEY_a && lower <= GDK_KEY_z) return Offset(KeyCode::A, lower - GDK_KEY_a);
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9)
    return Offset(KeyCode::Alpha0, keyval - GDK_KEY_0);
  for (const auto& [named, code] : kNamedKeys) {
    if (named == keyval) return code;
  }
  return KeyCode::None;
}

}  // namespace desktop
