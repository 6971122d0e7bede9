/*
 * Numbers objects upwards from 1, and clears the shared cell on destruction so that Refs test
 * false.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), cell_(std::make_shared<Object*>(this)) {}

Object::~Object() {
  *cell_ = nullptr;
}

}  // namespace engine
