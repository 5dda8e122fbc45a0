// The middle of a chain of three plugins (top, this, the dependency), each
// without a SONAME, each finding the next through $ORIGIN.
#include "frame/exports.h"

extern "C" IUnknown* PluginWorkstream();

extern "C" QV_DLL_EXPORT IUnknown* PluginMidWorkstream() { return PluginWorkstream(); }
