// The middle of a chain of three plugins (top, this, the dependency), each
// without a SONAME, each finding the next along its run path: $ORIGIN as
// libplugin_mid.so, $ORIGIN/far as libplugin_wide.so, and none of its own
// as libplugin_bare.so.
#include "frame/exports.h"

extern "C" IUnknown* PluginWorkstream();

extern "C" QV_DLL_EXPORT IUnknown* PluginMidWorkstream() { return PluginWorkstream(); }
