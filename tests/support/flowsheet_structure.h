// Registers a structure made by the library's factory as a flowsheet's
// global structure.
#pragma once

#include <string>

#include "host/driver.h"

namespace testsupport {

// A new TYPE (class S) registered as the flowsheet's structure `name` in the
// session; its component list follows the session's model. Null when it
// cannot be made.
template <class S>
S* RegisterStructure(const host::ModelLibrary& library, host::Session& session, const char* type,
                     const std::string& name) {
  const host::ModelLibrary::Factory factory = library.FindFactory(type);
  IUnknown* object = factory != nullptr ? factory() : nullptr;
  auto* structure = dynamic_cast<S*>(object);
  if (structure == nullptr) return nullptr;
  structure->SetPlace(nullptr, name.c_str());
  session.recorder().AddStructure(name.c_str(), structure);
  object->Release();  // the flowsheet holds it
  return structure;
}

}  // namespace testsupport
