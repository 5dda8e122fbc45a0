// A value given as the host's user gives it, at the user's level: it
// outlasts every statement of the library. The target is a property or one
// of its attributes (a variable's SPEC()).
#pragma once

#include "runtime/property.h"
#include "runtime/value.h"

namespace testsupport {

template <class Target, class V>
void UserAssign(Target&& target, const V& value) {
  EQ_Value given(value, 0, zrk::kUserLevel, 0);
  target.Assign(&given);
}

}  // namespace testsupport
