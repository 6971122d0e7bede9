#pragma once

#include "engine/scene/SceneLoader.h"

// The app's scenes in build order: 0 "Login", 1 the portal, then "1", "2", "NoNet", "Logout",
// "main"; after them every mini-game scene under its addressable key.
void RegisterScenes(engine::SceneLoader& loader);

// The sign-in scene's content.
engine::SceneBuilder LoginSceneBuilder();
