#include "frame/workport.h"

QV_CONTAINER_DEFINITIONS(EQ_WORKPORT, "Port WORKPORT", QV_WORKPORT_MEMBERS)
// Its template instances come with every other port's (ports/ports.def).
