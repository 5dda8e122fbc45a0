// A library that a user's plugin needs, built as such a pair is built by
// hand: without a SONAME, so that the loader knows it only by the path it
// found it under. Its run path names what the loader makes of $LIB and
// $PLATFORM beside it, which the tests ask the loader for.
#include "frame/exports.h"

extern "C" QV_DLL_EXPORT IUnknown* PluginWorkstream() { return WORKSTREAMFactory(); }
