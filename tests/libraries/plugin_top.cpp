// A user's plugin whose one type, TOP, is made by a library it needs. Each
// build of it tries one thing the loader does in the plugin's place:
//   (none)                 TOP made by the dependency, libplugin_dep.so
//   QV_PLUGIN_CHAIN        made by the middle of a chain, PluginMidWorkstream
//   QV_PLUGIN_AT_RUN_TIME  made by the dependency, opened at run time by its
//                          bare name, which the plugin's run path finds
//                          beside it
//   QV_PLUGIN_OWN_HANDLER  a constructor installs a SIGBUS handler, which the
//                          factory relies on
//   QV_PLUGIN_RAISES       a constructor raises SIGBUS
// The factory writes where the plugin lies, as dladdr() names it, into the
// file QV_PLUGIN_WHERE names.
#include <dlfcn.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include "frame/exports.h"

extern "C" QV_DLL_EXPORT IUnknown* TOPFactory();
extern "C" IUnknown* PluginWorkstream();
extern "C" IUnknown* PluginMidWorkstream();

namespace {

void SayWhereItLies() {
  const char* file = std::getenv("QV_PLUGIN_WHERE");
  Dl_info info;
  if (file == nullptr || dladdr(reinterpret_cast<void*>(&TOPFactory), &info) == 0 || info.dli_fname == nullptr) return;
  if (FILE* out = std::fopen(file, "w")) {
    std::fputs(info.dli_fname, out);
    std::fclose(out);
  }
}

#if defined(QV_PLUGIN_OWN_HANDLER)
volatile sig_atomic_t g_handled = 0;
void OnBusError(int) { g_handled = 1; }
__attribute__((constructor)) void InstallHandler() {
  struct sigaction action = {};
  action.sa_handler = OnBusError;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
}
#endif

#if defined(QV_PLUGIN_RAISES)
__attribute__((constructor)) void Raise() { raise(SIGBUS); }
#endif

#if defined(QV_PLUGIN_CHAIN)
IUnknown* Make() { return PluginMidWorkstream(); }
#elif defined(QV_PLUGIN_AT_RUN_TIME)
IUnknown* Make() {
  void* dependency = dlopen("libplugin_dep.so", RTLD_NOW | RTLD_LOCAL);
  auto* make = dependency != nullptr ? reinterpret_cast<IUnknown* (*)()>(dlsym(dependency, "PluginWorkstream")) : nullptr;
  return make != nullptr ? make() : nullptr;
}
#else
IUnknown* Make() { return PluginWorkstream(); }
#endif

}  // namespace

extern "C" QV_DLL_EXPORT IUnknown* TOPFactory() {
  SayWhereItLies();
#if defined(QV_PLUGIN_OWN_HANDLER)
  raise(SIGBUS);
  if (g_handled == 0) return nullptr;
#endif
  return Make();
}
