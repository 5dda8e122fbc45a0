#include "host/library_needs.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "host/opened_file.h"

#if defined(_WIN32)
#include "runtime/windows_lean.h"
#else
#include <link.h>
#include <sys/auxv.h>
#endif

namespace host {

namespace {

// What the loader meets at a path where it looks for a library.
enum class Met { Nothing, PassedOver, Library, Refused };

struct Look {
  Met met;
  std::string problem;  // of a file refused
  Needs needs;          // of a library
};

Look LookAt(const std::string& path) {
  const OpenedFile file(path);
  if (file.missing()) return {Met::Nothing, "", {}};
  // The loader blocks on or fails with what is no regular file, and passes
  // over a file it cannot open.
  if (file.irregular()) return {Met::Refused, file.problem(), {}};
  if (!file.problem().empty()) return {Met::PassedOver, "", {}};
  if (std::string cut = CutShort(file.image()); !cut.empty()) return {Met::Refused, cut, {}};
#if !defined(_WIN32)
  // The loader refuses what is no library of this system's from its header,
  // and needs nothing it names.
  switch (FitOf(file.image())) {
    case ElfFit::OtherMachine: return {Met::PassedOver, "", {}};
    case ElfFit::None: return {Met::Library, "", {}};
    case ElfFit::Library: break;
  }
#endif
  return {Met::Library, "", NeedsOf(file.image())};
}

// The folder of a library's file, as its path names it: the loader makes it
// absolute from the current folder, which names the same folder, and the
// messages name what the library needs as the user named the library.
std::string OriginOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

#if defined(_WIN32)

// The imports, one after another, looked for beside the library: the loader
// looks in the folder of the library it was handed for every DLL of the load.
class Search {
 public:
  explicit Search(std::string folder) : folder_(std::move(folder)) {}

  // "PATH, and PROBLEM" or "PATH, which needs ..." for the first import of
  // `needs` refused, or "".
  std::string Problem(const Needs& needs) {
    for (const std::string& name : needs.libraries) {
      if (!seen_.insert(name).second || GetModuleHandleA(name.c_str()) != nullptr) continue;
      const std::string path = (std::filesystem::path(folder_) / name).string();
      const Look look = LookAt(path);
      if (look.met == Met::Refused) return path + ", and " + look.problem;
      if (look.met != Met::Library) continue;
      if (std::string deeper = Problem(look.needs); !deeper.empty()) return path + ", which needs " + deeper;
    }
    return "";
  }

 private:
  std::string folder_;
  std::set<std::string> seen_;
};

#else

// The length of the token $NAME or ${NAME} at text[k], or 0.
size_t TokenAt(const std::string& text, size_t k, const std::string& name) {
  if (text[k] != '$') return 0;
  if (text.compare(k + 1, name.size() + 2, "{" + name + "}") == 0) return name.size() + 3;
  const size_t end = k + 1 + name.size();
  if (text.compare(k + 1, name.size(), name) != 0) return 0;
  return end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')
             ? name.size() + 1
             : 0;
}

bool HoldsOrigin(const std::string& text) {
  for (size_t k = 0; k < text.size(); ++k)
    if (TokenAt(text, k, "ORIGIN") != 0) return true;
  return false;
}

// `text` with $ORIGIN made `origin`; none where it holds a token whose value
// only the loader knows ($LIB, $PLATFORM), or $ORIGIN without an origin.
std::optional<std::string> Expanded(const std::string& text, const std::optional<std::string>& origin) {
  std::string out;
  for (size_t k = 0; k < text.size();) {
    if (const size_t n = TokenAt(text, k, "ORIGIN"); n != 0) {
      if (!origin) return std::nullopt;
      out += *origin;
      k += n;
    } else if (TokenAt(text, k, "LIB") != 0 || TokenAt(text, k, "PLATFORM") != 0) {
      return std::nullopt;
    } else {
      out += text[k++];
    }
  }
  return out;
}

// The names the process's libraries go by (their SONAMEs), which the loader
// matches a needed name against before it searches; and whether the program
// has a DT_RPATH of its own, which it searches after the needing library's.
struct Held {
  std::set<std::string> names;
  bool programRpath = false;
  int objects = 0;
};

Held WhatTheProcessHolds() {
  Held held;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& h = *static_cast<Held*>(data);
        const bool program = h.objects++ == 0;
        const ElfW(Dyn)* dynamic = nullptr;
        for (int k = 0; k < info->dlpi_phnum; ++k)
          if (info->dlpi_phdr[k].p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + info->dlpi_phdr[k].p_vaddr);
        if (dynamic == nullptr) return 0;
        // The loader has relocated the entries' addresses on most targets; an
        // entry below the load address is an offset from it.
        const auto address = [&](ElfW(Addr) a) { return a < info->dlpi_addr ? info->dlpi_addr + a : a; };
        const char* strings = nullptr;
        std::optional<ElfW(Xword)> soname;
        for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
          if (d->d_tag == DT_STRTAB) strings = reinterpret_cast<const char*>(address(d->d_un.d_ptr));
          if (d->d_tag == DT_SONAME) soname = d->d_un.d_val;
          if (d->d_tag == DT_RPATH && program) h.programRpath = true;
        }
        if (strings != nullptr && soname) h.names.insert(strings + *soname);
        return 0;
      },
      &held);
  return held;
}

// A library the loader will load, and what it searches for the libraries it
// needs: its own folder for $ORIGIN, its run paths, and the DT_RPATHs of the
// libraries that needed it (with their folders).
struct Needer {
  std::string origin;
  Needs needs;
  std::vector<std::pair<std::string, std::string>> rpaths;
};

class Search {
 public:
  // "PATH, and PROBLEM" or "PATH, which needs ..." for the first library
  // refused that `needer` needs, or "".
  std::string Problem(const Needer& needer) {
    for (const std::string& name : needer.needs.libraries) {
      if (!seen_.insert(name).second || held_.names.count(name) != 0) continue;
      const std::optional<std::pair<std::string, Look>> found = Find(name, needer);
      if (!found) continue;
      const auto& [path, look] = *found;
      if (look.met == Met::Refused) return path + ", and " + look.problem;
      Needer next{OriginOf(path), look.needs, {}};
      if (next.needs.hasRpath) next.rpaths.emplace_back(next.needs.rpath, next.origin);
      next.rpaths.insert(next.rpaths.end(), needer.rpaths.begin(), needer.rpaths.end());
      if (std::string deeper = Problem(next); !deeper.empty()) return path + ", which needs " + deeper;
    }
    return "";
  }

 private:
  // The file the loader opens for `name`, with what it is: the file a name
  // with a slash names, or the first file along the folders searched that
  // is a library the loader does not pass over, or that it refuses; none
  // where there is none, or the search stops first.
  std::optional<std::pair<std::string, Look>> Find(const std::string& name, const Needer& needer) {
    const auto opened = [](const std::string& path) -> std::optional<std::pair<std::string, Look>> {
      Look look = LookAt(path);
      if (look.met != Met::Library && look.met != Met::Refused) return std::nullopt;
      return std::make_pair(path, std::move(look));
    };
    if (name.find('/') != std::string::npos) {
      const std::optional<std::string> path = Expanded(name, needer.origin);
      return path ? opened(*path) : std::nullopt;
    }
    // Each folder list in the loader's order; none for a list the search
    // cannot follow, where it stops.
    std::vector<std::optional<std::vector<std::string>>> lists;
    if (!needer.needs.hasRunpath) {
      for (const auto& [rpath, origin] : needer.rpaths) lists.push_back(Folders(rpath, ":", origin));
      if (held_.programRpath) lists.push_back(std::nullopt);
    }
    if (const char* environment = std::getenv("LD_LIBRARY_PATH"); environment != nullptr)
      lists.push_back(Folders(environment, ":;", std::nullopt));
    if (needer.needs.hasRunpath) lists.push_back(Folders(needer.needs.runpath, ":", needer.origin));
    for (const auto& list : lists) {
      if (!list) return std::nullopt;
      for (const std::string& folder : *list) {
        if (HoldsWhatTheLoaderTriesFirst(folder)) return std::nullopt;
        if (auto found = opened(folder.empty() ? name : folder + "/" + name)) return found;
      }
    }
    return std::nullopt;
  }

  // Whether a folder holds subfolders that the loader tries before it, for
  // the hardware it runs on (glibc-hwcaps/x86-64-v3, tls, the platform's
  // name): which of them it tries, only the loader knows.
  static bool HoldsWhatTheLoaderTriesFirst(const std::string& folder) {
    std::vector<std::string> subfolders = {"glibc-hwcaps", "tls"};
    if (const auto platform = getauxval(AT_PLATFORM); platform != 0)
      subfolders.emplace_back(reinterpret_cast<const char*>(platform));
    std::error_code ignored;
    for (const std::string& sub : subfolders)
      if (std::filesystem::is_directory(std::filesystem::path(folder.empty() ? "." : folder) / sub, ignored))
        return true;
    return false;
  }

  // The folders of a list, up to the first one it cannot follow (then none).
  static std::optional<std::vector<std::string>> Folders(const std::string& list, const char* separators,
                                                         const std::optional<std::string>& origin) {
    std::vector<std::string> folders;
    for (size_t from = 0; from <= list.size();) {
      const size_t to = std::min(list.find_first_of(separators, from), list.size());
      std::optional<std::string> folder = Expanded(list.substr(from, to - from), origin);
      if (!folder) return std::nullopt;
      while (folder->size() > 1 && folder->back() == '/') folder->pop_back();
      folders.push_back(*folder);
      from = to + 1;
    }
    return folders;
  }

  Held held_ = WhatTheProcessHolds();
  std::set<std::string> seen_;
};

#endif

}  // namespace

#if defined(_WIN32)

std::string NeededLibraryProblem(Image image, const std::string& name) {
  const std::string problem = Search(OriginOf(name)).Problem(NeedsOf(image));
  return problem.empty() ? "" : "it needs " + problem;
}

bool FindsLibrariesInItsOwnFolder(Image) { return false; }

#else

std::string NeededLibraryProblem(Image image, const std::string& name) {
  Needer top{OriginOf(name), NeedsOf(image), {}};
  if (top.needs.hasRpath) top.rpaths.emplace_back(top.needs.rpath, top.origin);
  const std::string problem = Search().Problem(top);
  return problem.empty() ? "" : "it needs " + problem;
}

bool FindsLibrariesInItsOwnFolder(Image image) {
  const Needs needs = NeedsOf(image);
  const bool runPathHoldsOrigin = HoldsOrigin(needs.hasRunpath ? needs.runpath : needs.rpath);
  const Held held = WhatTheProcessHolds();
  for (const std::string& name : needs.libraries) {
    if (HoldsOrigin(name)) return true;
    if (runPathHoldsOrigin && name.find('/') == std::string::npos && held.names.count(name) == 0) return true;
  }
  return false;
}

#endif

}  // namespace host
