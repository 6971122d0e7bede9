#pragma once

#include <cstdint>
#include <string>

namespace Support::Extensions {
class JsonFields;
}

namespace Support::GameSession {

// The base of every game's session data, read from the session configuration.
class Vantor_SessionData {
 public:
  std::string SessionId;
  std::int64_t StartTime = 0;

  virtual ~Vantor_SessionData() = default;
  // A game's type reads its own fields after these; keys match without regard to case.
  virtual void ReadFields(const Extensions::JsonFields& fields);
  // The full type name, as the platform's default text form gives it.
  virtual std::string ToString() const;
};

}  // namespace Support::GameSession
