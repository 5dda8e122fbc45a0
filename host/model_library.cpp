// Opening the model library and finding its exports, on Linux and Windows.
#include "host/driver.h"

#if defined(_WIN32)
#include "runtime/windows_lean.h"
#else
#include <dlfcn.h>
#endif

#include <string>

#ifndef QV_MODEL_LIBRARY
#define QV_MODEL_LIBRARY "libQuorvel250_1.so"
#endif

namespace host {

#if defined(_WIN32)

namespace {

std::string SystemMessage(DWORD code) {
  char text[512] = "";
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                           sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ')) text[--n] = '\0';
  return n > 0 ? std::string(text, n) : "error " + std::to_string(code);
}

// A library named by a path is loaded with its own folder searched for the
// DLLs it imports; a bare name goes the loader's usual way.
HMODULE Load(std::string file) {
  if (file.find_first_of("\\/") == std::string::npos) return LoadLibraryA(file.c_str());
  for (char& c : file)
    if (c == '/') c = '\\';
  char full[4096];
  DWORD n = GetFullPathNameA(file.c_str(), sizeof full, full, nullptr);
  if (n == 0 || n >= sizeof full) return nullptr;
  return LoadLibraryExA(full, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

ModelLibrary::ModelLibrary(const std::string& path) {
  std::string file = path;
  if (file.empty()) {
    // Next to the program, then wherever the loader looks.
    char self[4096];
    DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
    if (n > 0 && n < sizeof self) {
      std::string dir(self, n);
      dir = dir.substr(0, dir.find_last_of("\\/") + 1);
      handle_ = Load(dir + QV_MODEL_LIBRARY);
    }
    file = QV_MODEL_LIBRARY;
  }
  if (handle_ == nullptr) handle_ = Load(file);
  if (handle_ == nullptr) error_ = "cannot load the model library " + file + ": " + SystemMessage(GetLastError());
}

ModelLibrary::~ModelLibrary() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

void* ModelLibrary::Symbol(const std::string& name) const {
  if (handle_ == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

#else

ModelLibrary::ModelLibrary(const std::string& path) {
  std::string file = path;
  if (file.empty()) {
    // Next to the program, then wherever the loader looks.
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
      std::string dir(self, static_cast<size_t>(n));
      dir = dir.substr(0, dir.rfind('/') + 1);
      handle_ = dlopen((dir + QV_MODEL_LIBRARY).c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle_ == nullptr) handle_ = dlopen((dir + "../" QV_MODEL_LIBRARY).c_str(), RTLD_NOW | RTLD_LOCAL);
      // An installed command: bin/quorvel and lib/libQuorvel250_1.so.
      if (handle_ == nullptr) handle_ = dlopen((dir + "../lib/" QV_MODEL_LIBRARY).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    file = QV_MODEL_LIBRARY;
  }
  if (handle_ == nullptr) handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = "cannot load the model library " + file + ": " + (why ? why : "unknown reason");
  }
}

ModelLibrary::~ModelLibrary() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* ModelLibrary::Symbol(const std::string& name) const {
  return handle_ != nullptr ? dlsym(handle_, name.c_str()) : nullptr;
}

#endif

ModelLibrary::Factory ModelLibrary::FindFactory(const std::string& type) const {
  return reinterpret_cast<Factory>(Symbol(type + "Factory"));
}

const std::vector<ModelLibrary::TypeName>& ModelLibrary::TypeNames() {
  static const std::vector<TypeName> names = {
#define QV_EXPORTED(NAME, KIND, JACBYTES) {#NAME, #KIND, true},
#define QV_PLANNED(NAME, KIND) {#NAME, #KIND, false},
#include "frame/exports.def"
  };
  return names;
}

}  // namespace host
