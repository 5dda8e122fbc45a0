// The template instances of every port type: the reference and replaceable
// members of the port, of an array of it, and of its three multiport
// direction classes, with the multiport itself.
#include "ports/all_ports.h"

#define QV_PORT(NAME) QV_PORT_INSTANCES(NAME)
#include "ports/ports.def"
