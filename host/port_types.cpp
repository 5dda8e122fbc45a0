/*
 * Builds the list of port types from ports.def, pairing each name with a function that returns a
 * new port of that type.
 */
#include "host/port_types.h"

#include "ports/all_ports.h"

namespace host {

const std::vector<PortType>& PortTypes() {
  // Built on the first call only; every later call returns the same list.
  static const std::vector<PortType> types = {
#define QV_PORT(NAME) {#NAME, []() -> IUnknown* { return new EQ_##NAME(true); }},
#include "ports/ports.def"
  };
  return types;
}

}  // namespace host
