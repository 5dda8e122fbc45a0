// Hands a container made by a test to a driver session.
#pragma once

#include <gtest/gtest.h>

#include "host/driver.h"

namespace testsupport {

// A new T, built with its flag set and adopted as the session's model.
template <class T>
T* AdoptNew(host::Session& session, const char* name) {
  T* model = new T(true);
  EXPECT_TRUE(session.Adopt(model, name));
  return model;
}

}  // namespace testsupport
