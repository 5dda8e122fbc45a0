// Every model and structure class the library exports a factory for.
#pragma once

#include "frame/workstream.h"
#include "streams/heatstream.h"
#include "streams/talvostreams.h"
#include "reactions/vexrxnattrdef.h"
#include "reactions/adsparam.h"
#include "reactions/cstoichparam.h"
#include "reactions/drivingforce.h"
#include "reactions/equilclsparam.h"
#include "reactions/equilrxnparam.h"
#include "reactions/rxnclsdefstruct.h"
#include "reactions/glhhwclsparam.h"
#include "reactions/lhhwrxnparam.h"
#include "reactions/vexclsparamunion.h"
#include "control/signalselector.h"
#include "properties/props_liquid.h"
#include "properties/props_bubdew.h"
