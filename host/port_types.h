// The port types of the model library. Ports have no factory: the command
// links the library and creates them from its list of port types.
#pragma once

#include <vector>

#include "runtime/com.h"

namespace host {

struct PortType {
  const char* name;       // without EQ_, as MAINPORT
  IUnknown* (*create)();  // a new port with its members registered
};

const std::vector<PortType>& PortTypes();

}  // namespace host
