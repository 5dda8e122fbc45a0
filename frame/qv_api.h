// Export marker of the model library's classes.
#pragma once

#include "runtime/zrk_api.h"

#if defined(QV_BUILDING)
#define QV_API QV_DLL_EXPORT
#else
#define QV_API QV_DLL_IMPORT
#endif

// Not exported: global links, allocation and the shared functions.
#if defined(_WIN32)
#define QV_LOCAL
#else
#define QV_LOCAL __attribute__((visibility("hidden")))
#endif
