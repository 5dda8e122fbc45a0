#include "host/loading/dll_imports.h"

#if defined(_WIN32)

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "host/loading/image_headers.h"
#include "host/loading/opened_file.h"
#include "runtime/windows_lean.h"

namespace host {

namespace {

// The imports, one after another, looked for beside the library; each DLL
// once however many libraries of the load import it.
class Beside {
 public:
  explicit Beside(std::string folder) : folder_(std::move(folder)) {}

  // "PATH, and PROBLEM" or "PATH, which needs ..." for the first import of
  // `dlls` that is no image the loader may map, or "".
  std::string Problem(const std::vector<std::string>& dlls) {
    for (const std::string& name : dlls) {
      if (!seen_.insert(FoldedDllName(name)).second || GetModuleHandleA(name.c_str()) != nullptr) continue;
      const std::string path = (std::filesystem::path(folder_) / name).string();
      const OpenedFile file(path);
      if (file.missing()) continue;
      if (file.irregular()) return path + ", and " + file.problem();
      if (!file.problem().empty()) continue;
      if (std::string cut = CutShort(file.image()); !cut.empty()) return path + ", and " + cut;
      if (std::string deeper = Problem(ImportedDlls(file.image())); !deeper.empty())
        return path + ", which needs " + deeper;
    }
    return "";
  }

 private:
  std::string folder_;
  std::set<std::string> seen_;
};

// The DLLs `file` imports, as its headers list them; none where it cannot be
// read.
std::vector<std::string> ImportsOf(const std::string& file) {
  const OpenedFile library(file);
  return library.problem().empty() ? ImportedDlls(library.image()) : std::vector<std::string>{};
}

}  // namespace

std::string ImportBesideProblem(const std::string& file) {
  const std::string folder = std::filesystem::path(file).parent_path().string();
  const std::string problem = Beside(folder).Problem(ImportsOf(file));
  return problem.empty() ? "" : "it needs " + problem;
}

// Each is looked for once, as the loader would look for it when loading
// `file`, without running or resolving it.
std::string MissingImports(const std::string& file) {
  std::string missing;
  const std::string folder = file.substr(0, file.find_last_of("\\/") + 1);
  for (const std::string& name : ImportsOf(file)) {
    HMODULE found = GetModuleHandleA(name.c_str());
    if (found == nullptr) found = LoadLibraryExA((folder + name).c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (found == nullptr) found = LoadLibraryExA(name.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (found == nullptr) missing += (missing.empty() ? "" : ", ") + name;
  }
  return missing;
}

}  // namespace host

#endif
