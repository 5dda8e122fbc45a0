// Finding procedure entries: libraries registered in the process, then shared
// libraries in the known folders, their names matched ignoring case; entry
// names exactly.
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "runtime/procedure.h"
#include "runtime/recorder.h"

#if defined(_WIN32)
#include "runtime/windows_lean.h"
#else
#include <dirent.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// Turns a procedure's library and entry names into an entry address. EnsureCompatibleDLLLoaded
// first asks a library registered in this process for the entry. Otherwise Load opens a shared
// library from the added folders, then from the runtime's own folder, and keeps it open for later
// calls. The address is cached in the procedure's DLLFunction, so a repeat request with the same
// library, entry and version returns at once. The registry, the opened libraries and the folders
// are process-wide statics; a memory shortage while searching or opening reaches the caller as
// std::bad_alloc.
struct Registered {
  std::string name;
  unsigned versions;
  zrk::ProcedureLookup lookup;
};

// `versions` is the mask returned by the library's ProcedureInterfaceVersions, or 0 when it
// exports none, which means the library serves no version.
struct Loaded {
  std::string name;  // as asked for first
  void* handle;
  unsigned versions;
};

// A function-local static is built on first use, so registration works even from another file's
// static initialisers.
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}

std::vector<Loaded>& LoadedLibraries() {
  static std::vector<Loaded> loaded;
  return loaded;
}

std::vector<std::string>& Folders() {
  static std::vector<std::string> folders;
  return folders;
}

bool SameName(const std::string& a, const std::string& b) { return SUValue::CompareCI(a.c_str(), b.c_str()) == 0; }

#if defined(_WIN32)
const char* const kPrefix = "";
const char* const kSuffix = ".dll";
void* OpenLibrary(const std::string& path) { return reinterpret_cast<void*>(LoadLibraryA(path.c_str())); }
// Reads GetLastError, so it must run right after OpenLibrary with no system call in between.
bool OpenFailedForMemory() {
  const DWORD error = GetLastError();
  return error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY;
}
void* FindSymbol(void* handle, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
std::string RuntimeFolder() {
  HMODULE self = nullptr;
  // The module is found from the address of Registry, so the folder is the runtime library's own,
  // not the executable's.
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(&Registry), &self))
    return "";
  char path[4096];
  DWORD n = GetModuleFileNameA(self, path, sizeof path);
  // A result equal to the buffer size means the path was cut short; the empty result then makes
  // FileIn search ".".
  if (n == 0 || n >= sizeof path) return "";
  return std::filesystem::path(std::string(path, n)).parent_path().string();
}
#else
const char* const kPrefix = "lib";
const char* const kSuffix = ".so";
// errno is saved right after dlopen, because later calls such as dlerror may overwrite it.
int g_openError = 0;
void* OpenLibrary(const std::string& path) {
  errno = 0;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  g_openError = errno;
  return handle;
}
// Whether the last OpenLibrary failed for want of memory: the loader leaves
// ENOMEM, or says so in its message.
bool OpenFailedForMemory() {
  const char* why = dlerror();
  return g_openError == ENOMEM ||
         (why != nullptr && (std::strstr(why, std::strerror(ENOMEM)) != nullptr || std::strstr(why, "out of memory")));
}
void* FindSymbol(void* handle, const char* name) { return dlsym(handle, name); }
std::string RuntimeFolder() {
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&Registry), &info) == 0 || info.dli_fname == nullptr) return "";
  // Loaded through a relative search path the name reads "bin/../lib/...":
  // the folder is given plainly, as the messages name it.
  return std::filesystem::path(info.dli_fname).lexically_normal().parent_path().string();
}
#endif

// The file of a library in one folder, its name matched ignoring case; an
// unreadable folder holds none. The folder is read with the system's own
// calls: the standard library's directory iterator ends the process when it
// cannot get memory, these report it, and it reaches the caller as
// std::bad_alloc.
std::string FileIn(const std::string& folder, const std::string& library) {
  // For example, library "props" is looked for as "libprops.so", or as "props.dll" on Windows.
  const std::string wanted = kPrefix + library + kSuffix;
  const std::string where = folder.empty() ? "." : folder;
#if defined(_WIN32)
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((where + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
    return "";
  }
  std::string file;
  // Building names may throw; the search handle is closed before the exception goes on.
  try {
    do {
      if (SameName(found.cFileName, wanted)) file = where + "\\" + found.cFileName;
    } while (file.empty() && FindNextFileA(search, &found));
  } catch (...) {
    FindClose(search);
    throw;
  }
  FindClose(search);
  return file;
#else
  DIR* dir = opendir(where.c_str());
  if (dir == nullptr) {
    // Only a memory failure propagates; a missing or unreadable folder simply holds no library.
    if (errno == ENOMEM) throw std::bad_alloc();
    return "";
  }
  std::string file;
  try {
    while (const dirent* entry = readdir(dir))
      if (SameName(entry->d_name, wanted)) {
        file = where + "/" + entry->d_name;
        // The first entry that matches ignoring case wins; other case variants are ignored.
        break;
      }
  } catch (...) {
    closedir(dir);
    throw;
  }
  closedir(dir);
  return file;
#endif
}

// A shared library of that name, opened once.
const Loaded* Load(const std::string& library, std::string& why) {
  for (const Loaded& l : LoadedLibraries())
    if (SameName(l.name, library)) return &l;
  // This is a copy, so the runtime's folder is searched last without being added to the shared
  // list.
  std::vector<std::string> folders = Folders();
  folders.push_back(RuntimeFolder());
  std::string looked;  // the folders searched, for the message
  for (const std::string& folder : folders) {
    looked += (looked.empty() ? "" : ", ") + (folder.empty() ? std::string(".") : folder);
    const std::string file = FileIn(folder, library);
    // The first folder holding a matching file decides: if that file will not open, later folders
    // are not tried.
    if (file.empty()) continue;
    void* handle = OpenLibrary(file);
    if (handle == nullptr && OpenFailedForMemory()) throw std::bad_alloc();
    if (handle == nullptr) {
      why = "cannot open " + file;
      return nullptr;
    }
    using Versions = unsigned (*)();
    auto versions = reinterpret_cast<Versions>(FindSymbol(handle, "ProcedureInterfaceVersions"));
    // Stored under the name as asked, so later requests in any case find this handle without
    // searching again.
    LoadedLibraries().push_back({library, handle, versions != nullptr ? versions() : 0u});
    return &LoadedLibraries().back();
  }
  why = "no such library: no file " + std::string(kPrefix) + library + kSuffix + " (ignoring case) in " + looked;
  return nullptr;
}

}  // namespace

int EQ_ProcedureType::EnsureCompatibleDLLLoaded(int version) {
  DLLFunction& f = *m_dllFunction;
  const std::string library = DLLName() ? DLLName() : "";
  const std::string entry = ProcedureName() ? ProcedureName() : "";
  // Cache hit: the same library, entry and version were already resolved.
  if (f.address != nullptr && f.version == version && f.library == library && f.entry == entry) return 0;
  // The address is cleared before the search, so any failure leaves it null and the next request
  // searches again.
  f = DLLFunction{library, entry, version, nullptr};
  zrk::Recorder& r = zrk::Recorder::Current();
  auto fail = [&](const std::string& why) {
    ForgetLastCall();
    r.Error("cannot call " + Describe() + ": " + why);
    return -1;
  };
  unsigned versions = 0;
  void* address = nullptr;
  bool found = false;
  // A registered library takes precedence over any shared library of the same name.
  for (const Registered& reg : Registry()) {
    if (!SameName(reg.name, library)) continue;
    found = true;
    versions = reg.versions;
    address = reg.lookup(entry.c_str());
    break;
  }
  if (!found) {
    std::string why;
    const Loaded* loaded = Load(library, why);
    if (loaded == nullptr) return fail("library " + library + ": " + why);
    versions = loaded->versions;
    address = FindSymbol(loaded->handle, entry.c_str());
  }
  // Bit k of the mask serves version k; for example, mask 0b10110 serves versions 1, 2 and 4. The
  // range check keeps the shift within the 32 bits.
  if (version < 0 || version > 31 || (versions & (1u << version)) == 0)
    return fail("the library does not serve interface version " + std::to_string(version));
  if (address == nullptr) return fail("the library has no entry " + entry);
  f.address = address;
  return 0;
}

// The cast only reinterprets the address; the entry must really have the 14-argument signature of
// versions 1 and 2.
EQ_ProcEntry14 EQ_ProcedureType::GetProcedureAddress(DLLFunction* function) const {
  return function != nullptr ? reinterpret_cast<EQ_ProcEntry14>(function->address) : nullptr;
}

EQ_ProcEntry16 EQ_ProcedureType::GetProcedure13Address(DLLFunction* function) const {
  return function != nullptr ? reinterpret_cast<EQ_ProcEntry16>(function->address) : nullptr;
}

namespace zrk {

void RegisterProcedureLibrary(const char* name, unsigned versions, ProcedureLookup lookup) {
  // Removing the name first keeps at most one registration per name, ignoring case, and a null
  // name is stored as the empty name.
  UnregisterProcedureLibrary(name);
  Registry().push_back({name ? name : "", versions, lookup});
}

void UnregisterProcedureLibrary(const char* name) {
  auto& registry = Registry();
  for (auto it = registry.begin(); it != registry.end(); ++it)
    if (SameName(it->name, name ? name : "")) {
      registry.erase(it);
      return;
    }
}

void AddProcedureLibraryFolder(const char* folder) {
  // Folders are searched in the order added; a null folder is ignored and duplicates are kept.
  if (folder != nullptr) Folders().push_back(folder);
}

}  // namespace zrk
