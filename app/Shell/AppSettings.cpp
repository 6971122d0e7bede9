/*
 * Keeps the started app's settings as a subsystem of the current engine, so an engine must exist
 * before any of these calls.
 */
#include "app/Shell/AppSettings.h"

#include "app/Shell/Endpoints.h"
#include "engine/app/Engine.h"

namespace Shell {

namespace {

services::Settings& Slot() {
  return engine::Engine::Current().Subsystem<services::Settings>();
}

}  // namespace

void AppSettings::Use(const services::Settings& settings) {
  // Assigns into the slot, so references handed out by Current see the new values.
  Slot() = settings;
}

const services::Settings& AppSettings::Current() {
  return Slot();
}

std::string AppSettings::Api(std::string_view path) {
  return Endpoints::On(Current().apiHost, path);
}

}  // namespace Shell
