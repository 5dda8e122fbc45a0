// A model library that needs a library of its own lying beside it (the one
// of mixed_factories.cpp), found through $ORIGIN in its run path, as an
// installed library finds its own.
#include "frame/exports.h"

extern "C" IUnknown* SHAFT_AFactory();

extern "C" QV_DLL_EXPORT IUnknown* BESIDEFactory() { return SHAFT_AFactory(); }
