// Every port class of ports/ports.def.
#pragma once

#include "frame/workport.h"
#include "ports/external_ports.h"
#include "ports/heatport.h"
#include "ports/mainport.h"
#include "ports/materialport.h"
#include "ports/molefractionport_si.h"
#include "ports/reverse_flow_ports.h"
#include "ports/solidport.h"
#include "ports/tvport.h"
