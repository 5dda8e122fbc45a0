// A default member: returns the address of its own function-local static
// value, built on the first call from the given constructor arguments and
// destroyed when its library unloads.
#pragma once

#include "runtime/value.h"

#define QV_DEFAULT_VALUE(CLASS, MEMBER, ...) \
  EQ_Value* CLASS::MEMBER() const {          \
    static EQ_Value Default(__VA_ARGS__);    \
    return &Default;                         \
  }
