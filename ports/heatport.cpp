#include "ports/heatport.h"

QV_CONTAINER_DEFINITIONS(EQ_HEATPORT, "Port HEATPORT", QV_HEATPORT_MEMBERS)
// Its template instances come with every other port's (ports/ports.def).
