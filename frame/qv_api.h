// Export marker of the model library's classes.
#pragma once

#include "runtime/zrk_api.h"

#if defined(QV_BUILDING)
#define QV_API QV_DLL_EXPORT
#else
#define QV_API QV_DLL_IMPORT
#endif

// Export marker of the library's class templates. On Windows a program that
// uses an instance the library does not hold builds that instance itself, so
// the templates are never imported; the library exports its own instances.
#if defined(_WIN32) && !defined(QV_BUILDING)
#define QV_TEMPLATE_API
#else
#define QV_TEMPLATE_API QV_API
#endif

// Not exported: global links, allocation and the shared functions.
#if defined(_WIN32)
#define QV_LOCAL
#else
#define QV_LOCAL __attribute__((visibility("hidden")))
#endif
