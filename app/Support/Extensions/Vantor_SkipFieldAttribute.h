#pragma once

namespace Support::Extensions {

// Passed to Field(...) in a type's field list, it keeps that field out of the field helpers.
struct Vantor_SkipFieldAttribute {};

}  // namespace Support::Extensions
