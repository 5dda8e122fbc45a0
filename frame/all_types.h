// Every model and structure class the library exports a factory for.
#pragma once

#include "frame/workstream.h"
#include "reactions/vexrxnattrdef.h"
