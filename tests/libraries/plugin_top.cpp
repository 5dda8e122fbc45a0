// A user's plugin whose one type, TOP, is made by a library it needs: the
// dependency itself, or with QV_PLUGIN_CHAIN the middle of a chain.
#include "frame/exports.h"

#if defined(QV_PLUGIN_CHAIN)
extern "C" IUnknown* PluginMidWorkstream();
extern "C" QV_DLL_EXPORT IUnknown* TOPFactory() { return PluginMidWorkstream(); }
#else
extern "C" IUnknown* PluginWorkstream();
extern "C" QV_DLL_EXPORT IUnknown* TOPFactory() { return PluginWorkstream(); }
#endif
