// Export markers of the three libraries.
#pragma once

#if defined(_WIN32)
#define QV_DLL_EXPORT __declspec(dllexport)
#define QV_DLL_IMPORT __declspec(dllimport)
#else
// Outside Windows, export and import both just give symbols default visibility.
#define QV_DLL_EXPORT __attribute__((visibility("default")))
#define QV_DLL_IMPORT __attribute__((visibility("default")))
#endif

#if defined(ZRK_BUILDING)
// Without ZRK_BUILDING, ZRK_API imports instead.
#define ZRK_API QV_DLL_EXPORT
#else
#define ZRK_API QV_DLL_IMPORT
#endif
