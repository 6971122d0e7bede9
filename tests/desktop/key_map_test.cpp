/*
 * Checks how GDK key values map to the engine's key codes: both cases of W give one code, Back
 * counts as Escape, and F1 gives None.
 */
#include <gtest/gtest.h>

#include "desktop/KeyMap.h"

using engine::KeyCode;

TEST(KeyMapTest, DesktopKeysAreTheKeysTheGamesRead) {
  const std::pair<guint, KeyCode> cases[] = {
      {GDK_KEY_Escape, KeyCode::Escape}, {GDK_KEY_Back, KeyCode::Escape},
      {GDK_KEY_w, KeyCode::W},           {GDK_KEY_W, KeyCode::W},
      {GDK_KEY_s, KeyCode::S},           {GDK_KEY_space, KeyCode::Space},
      {GDK_KEY_z, KeyCode::Z},           {GDK_KEY_7, KeyCode::Alpha7},
      {GDK_KEY_Up, KeyCode::UpArrow},    {GDK_KEY_F1, KeyCode::None},
  };
  for (const auto& [keyval, code] : cases) {
    // The key's name in the message tells which pair failed.
    EXPECT_EQ(desktop::KeyCodeOf(keyval), code) << gdk_keyval_name(keyval);
  }
}
