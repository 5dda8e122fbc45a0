// Load-time entry point of the Windows library. The library has no work of
// its own at load or unload: it only switches off the thread notifications
// it never uses, and always reports success.
#if defined(_WIN32)

#include "runtime/windows_lean.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(module);
  return TRUE;
}

#endif
