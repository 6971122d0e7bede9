/*
 * Reads the two fields common to all session data; ToString applies typeid to *this, so a derived
 * object reports its own type name.
 */
#include "app/Support/GameSession/Vantor_SessionData.h"

#include "app/Support/Extensions/TypeName.h"
#include "app/Support/Utils/JsonFields.h"

namespace Support::GameSession {

void Vantor_SessionData::ReadFields(const Extensions::JsonFields& fields) {
  fields.Read("SessionId", SessionId);
  fields.Read("StartTime", StartTime);
}

std::string Vantor_SessionData::ToString() const {
  return Extensions::TypeName::Full(typeid(*this));
}

}  // namespace Support::GameSession
