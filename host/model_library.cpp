// Opening the model library and finding its exports, on Linux and Windows.
#include "host/driver.h"
#include "host/loading/dll_imports.h"
#include "host/loading/guarded_load.h"
#include "host/loading/library_file.h"

#if defined(_WIN32)
#include "runtime/windows_lean.h"
#else
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#ifndef QV_MODEL_LIBRARY
#define QV_MODEL_LIBRARY "libQuorvel250_1.so"
#endif

namespace host {

namespace {

// <TYPE>Factory: a plain C name of a type (letters, digits and underscores,
// not a mangled member of a class) followed by "Factory".
bool NamesAFactory(const char* name) {
  const size_t length = std::strlen(name);
  const size_t suffix = std::strlen("Factory");
  if (length <= suffix || std::strcmp(name + length - suffix, "Factory") != 0) return false;
  if (name[0] == '_' && name[1] == 'Z') return false;
  for (size_t k = 0; k < length - suffix; ++k)
    if (!std::isalnum(static_cast<unsigned char>(name[k])) && name[k] != '_') return false;
  return true;
}

}  // namespace

#if defined(_WIN32)

void* ModelLibrary::AlreadyLoaded() {
  HMODULE module = nullptr;
  return GetModuleHandleExA(0, QV_MODEL_LIBRARY, &module) ? module : nullptr;
}

std::vector<std::string> ModelLibrary::NextToProgram() {
  char self[4096];
  const DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
  if (n == 0 || n >= sizeof self) return {};
  std::string dir(self, n);
  return {dir.substr(0, dir.find_last_of("\\/") + 1) + QV_MODEL_LIBRARY};
}

// By its full path, with its own folder searched for the DLLs it imports.
// The loader's message names no file: what the imports tell is added.
void* ModelLibrary::Open(const LibraryFile& file) {
  HMODULE module = LoadLibraryExA(file.loaderName().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) {
    const DWORD code = GetLastError();
    error_ = "cannot load the model library " + file.name() + ": ";
    if (const std::string beside = ImportBesideProblem(file.loaderName()); !beside.empty()) {
      error_ += beside + " (the loader says: " + SystemMessage(code) + ")";
    } else {
      error_ += SystemMessage(code);
      const std::string missing = code == ERROR_MOD_NOT_FOUND ? MissingImports(file.loaderName()) : "";
      if (!missing.empty()) error_ += " (it imports " + missing + ", which cannot be found)";
    }
  }
  return module;
}

void ModelLibrary::Close() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
  handle_ = nullptr;
  file_ = LibraryFile();
}

std::vector<std::pair<std::string, ModelLibrary::Factory>> ModelLibrary::ExportedFactories() const {
  std::vector<std::pair<std::string, Factory>> factories;
  const auto* base = static_cast<const unsigned char*>(handle_);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (directory.VirtualAddress == 0) return factories;
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
  const auto* offsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  for (DWORD k = 0; k < exports->NumberOfNames; ++k) {
    const auto* name = reinterpret_cast<const char*>(base + offsets[k]);
    if (NamesAFactory(name)) factories.emplace_back(name, reinterpret_cast<Factory>(Symbol(name)));
  }
  return factories;
}

void* ModelLibrary::Symbol(const std::string& name) const {
  if (handle_ == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

#else

void* ModelLibrary::AlreadyLoaded() { return dlopen(QV_MODEL_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD); }

// The program's folder, its parent (the build tree) and, for an installed
// command (bin/quorvel), lib/ beside it.
std::vector<std::string> ModelLibrary::NextToProgram() {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string dir(self, static_cast<size_t>(n));
  dir = dir.substr(0, dir.rfind('/') + 1);
  return {dir + QV_MODEL_LIBRARY, dir + "../" QV_MODEL_LIBRARY, dir + "../lib/" QV_MODEL_LIBRARY};
}

// By the path the user named, as the system's loader loads a library by its
// path: where it finds the libraries this one needs, and what $ORIGIN and
// dladdr() then say, is the loader's own.
void* ModelLibrary::Open(const LibraryFile& file) {
  guard_ = std::make_unique<FaultGuard>(file.loaderName(), "the model library " + file.name());
  std::string why;
  void* handle = guard_->Open(why);
  if (handle == nullptr) error_ = "cannot load the model library " + file.name() + ": " + why;
  return handle;
}

void ModelLibrary::Close() {
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
  file_ = LibraryFile();
  guard_.reset();
}

// The file the process mapped Quorvel250_1 from, as the loader found it.
void ModelLibrary::GuardAlreadyLoaded() {
  link_map* map = nullptr;
  if (dlinfo(handle_, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && map->l_name != nullptr && *map->l_name != '\0')
    guard_ = std::make_unique<FaultGuard>(map->l_name, "the model library " QV_MODEL_LIBRARY);
}

void ModelLibrary::Guarded(const std::function<void()>& read) const {
  if (guard_ != nullptr)
    guard_->Read(read);
  else
    read();
}

// The scan and each factory's look-up are one guarded read: the guard's
// cost is paid once, not once a type.
std::vector<std::pair<std::string, ModelLibrary::Factory>> ModelLibrary::ExportedFactories() const {
  std::vector<std::pair<std::string, Factory>> factories;
  Guarded([&] {
    std::vector<std::string> names;
    ScanDynamicSymbols(names);
    for (std::string& name : names) {
      const auto factory = reinterpret_cast<Factory>(dlsym(handle_, name.c_str()));
      factories.emplace_back(std::move(name), factory);
    }
  });
  return factories;
}

// The defined symbols of the library's dynamic symbol table. Its size is not
// recorded anywhere: the hash table gives it (the number of chains of the
// SysV table; past the last chain's end in the GNU table).

void ModelLibrary::ScanDynamicSymbols(std::vector<std::string>& names) const {
  link_map* map = nullptr;
  if (dlinfo(handle_, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return;
  const ElfW(Sym)* symbols = nullptr;
  const char* strings = nullptr;
  const ElfW(Word)* sysvHash = nullptr;
  const ElfW(Word)* gnuHash = nullptr;
  // The loader has relocated the entries' addresses already on most
  // targets; an entry below the load address is an offset from it.
  const auto address = [&](ElfW(Addr) a) { return a < map->l_addr ? map->l_addr + a : a; };
  for (const ElfW(Dyn)* d = map->l_ld; d->d_tag != DT_NULL; ++d) {
    if (d->d_tag == DT_SYMTAB) symbols = reinterpret_cast<const ElfW(Sym)*>(address(d->d_un.d_ptr));
    if (d->d_tag == DT_STRTAB) strings = reinterpret_cast<const char*>(address(d->d_un.d_ptr));
    if (d->d_tag == DT_HASH) sysvHash = reinterpret_cast<const ElfW(Word)*>(address(d->d_un.d_ptr));
    if (d->d_tag == DT_GNU_HASH) gnuHash = reinterpret_cast<const ElfW(Word)*>(address(d->d_un.d_ptr));
  }
  if (symbols == nullptr || strings == nullptr) return;
  size_t count = 0;
  if (sysvHash != nullptr) {
    count = sysvHash[1];
  } else if (gnuHash != nullptr) {
    const ElfW(Word) buckets = gnuHash[0], offset = gnuHash[1], bloomWords = gnuHash[2];
    const auto* bucket = reinterpret_cast<const ElfW(Word)*>(
        reinterpret_cast<const unsigned char*>(gnuHash + 4) + bloomWords * sizeof(ElfW(Addr)));
    const ElfW(Word)* chains = bucket + buckets;
    ElfW(Word) last = 0;
    for (ElfW(Word) b = 0; b < buckets; ++b) last = std::max(last, bucket[b]);
    if (last >= offset) {
      while ((chains[last - offset] & 1u) == 0) ++last;
      count = last + 1;
    }
  }
  for (size_t k = 1; k < count; ++k)
    if (symbols[k].st_shndx != SHN_UNDEF && symbols[k].st_name != 0 && NamesAFactory(strings + symbols[k].st_name))
      names.emplace_back(strings + symbols[k].st_name);
}

void* ModelLibrary::Symbol(const std::string& name) const {
  if (handle_ == nullptr) return nullptr;
  void* found = nullptr;
  Guarded([&] { found = dlsym(handle_, name.c_str()); });
  return found;
}

#endif

// The loader is only ever handed a file that was opened and checked first
// (LibraryFile): a named library, or Quorvel250_1's file next to the program
// where the process does not hold it already.
ModelLibrary::ModelLibrary(const std::string& path) : path_(path) {
  std::string file;
  if (path.empty()) {
    handle_ = AlreadyLoaded();
    if (handle_ != nullptr) {
#if !defined(_WIN32)
      GuardAlreadyLoaded();
#endif
      KeepFactoryTypesOrRefuse(QV_MODEL_LIBRARY);
      return;
    }
    const std::vector<std::string> places = NextToProgram();
    const auto found = std::find_if(places.begin(), places.end(), [](const std::string& place) {
      std::error_code ignored;
      return std::filesystem::exists(place, ignored);
    });
    if (found == places.end()) {
      error_ = "cannot find the model library " QV_MODEL_LIBRARY " next to the program";
      for (size_t k = 0; k < places.size(); ++k) error_ += (k == 0 ? " (looked for " : ", ") + places[k];
      error_ += places.empty() ? "" : ")";
      return;
    }
    file = *found;
  } else {
    std::string problem;
    file = LibraryFileToOpen(path, problem);
    if (file.empty()) {
      error_ = "cannot load the model library " + path + ": " + problem;
      return;
    }
  }
  Load(LibraryFile(file));
}

ModelLibrary::~ModelLibrary() { Close(); }

// On Windows the opened file is held, unchanged, while the loader holds what
// it loaded from it.
void ModelLibrary::Load(LibraryFile file) {
  file_ = std::move(file);
  if (!file_.problem().empty()) {
    error_ = "cannot load the model library " + file_.name() + ": " + file_.problem();
    file_ = LibraryFile();
    return;
  }
  handle_ = Open(file_);
  if (handle_ == nullptr)
    file_ = LibraryFile();
  else
    KeepFactoryTypesOrRefuse(file_.name());
}

// A library that exports no factory, or two whose types differ only in
// case, is closed and refused.
void ModelLibrary::KeepFactoryTypesOrRefuse(const std::string& file) {
  for (const auto& [name, factory] : ExportedFactories()) {
    const std::string type = name.substr(0, name.size() - 7);
    // A type is named in any case: two whose names differ only in case
    // could not be told apart.
    if (const std::string twin = OwnType(type); !twin.empty()) {
      error_ = "cannot use " + file + " as a model library: its types " + std::min(twin, type) + " and " +
               std::max(twin, type) + " differ only in case, and a type is named in any case";
      factoryTypes_.clear();
      factories_.clear();
      Close();
      return;
    }
    factoryTypes_.push_back(type);
    factories_.push_back(factory);
  }
  if (!factoryTypes_.empty()) return;
  error_ = "cannot use " + file + " as a model library: it exports no model factory (a function named TYPEFactory)";
  Close();
}

std::string ModelLibrary::OwnType(const std::string& type) const {
  const auto named = std::find_if(factoryTypes_.begin(), factoryTypes_.end(), [&](const std::string& t) {
    return SUValue::CompareCI(t.c_str(), type.c_str()) == 0;
  });
  return named != factoryTypes_.end() ? *named : std::string();
}

// The library's own types' factories were found as it was loaded; another
// type's is looked up by its name.
ModelLibrary::Factory ModelLibrary::FindFactory(const std::string& type) const {
  for (size_t k = 0; k < factoryTypes_.size(); ++k)
    if (SUValue::CompareCI(factoryTypes_[k].c_str(), type.c_str()) == 0) return factories_[k];
  return reinterpret_cast<Factory>(Symbol(type + "Factory"));
}

bool ModelLibrary::Exports(const std::string& type) const { return !OwnType(type).empty(); }

const std::vector<ModelLibrary::TypeName>& ModelLibrary::TypeNames() {
  static const std::vector<TypeName> names = {
#define QV_EXPORTED(NAME, KIND, JACBYTES) {#NAME, #KIND, true},
#define QV_PLANNED(NAME, KIND) {#NAME, #KIND, false},
#include "frame/exports.def"
  };
  return names;
}

}  // namespace host
