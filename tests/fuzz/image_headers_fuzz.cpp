// The image-header reader over any bytes, read from a file as the command
// reads a library: where an ELF or PE image's headers say it ends
// (CutShort), and the DLLs a PE image imports.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/loading/image_headers.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// One file in memory, its bytes replaced by each input's.
int File() {
  static const int file = memfd_create("image", MFD_CLOEXEC);
  return file;
}

void CheckCutShort(std::string_view bytes) {
  const std::string cut = host::CutShort(host::Image(File(), bytes.size()));
  if (!cut.empty()) {
    const std::string holds =
        "the file is cut short: it holds " + std::to_string(bytes.size()) + " bytes, its headers declare ";
    FUZZ_CHECK(cut.rfind(holds, 0) == 0);
    const std::string declared = cut.substr(holds.size());
    FUZZ_CHECK(!declared.empty() && declared.find_first_not_of("0123456789") == std::string::npos);
    FUZZ_CHECK(std::strtoull(declared.c_str(), nullptr, 10) > bytes.size());
  }
  // Once 4 bytes tell an ELF image from a PE one, a first part of the file
  // whose headers end within it decides: every field read lay there, so the
  // whole file is whole too. A field read past what was checked breaks it.
  for (const std::size_t part : {std::size_t{4}, bytes.size() / 2, bytes.size() - 1}) {
    if (part < 4 || part >= bytes.size()) continue;
    if (host::CutShort(host::Image(File(), part)).empty()) FUZZ_CHECK(cut.empty());
  }
}

void CheckImports(std::string_view bytes) {
  const std::vector<std::string> dlls = host::ImportedDlls(host::Image(File(), bytes.size()));
  if (bytes.substr(0, 2) != "MZ") FUZZ_CHECK(dlls.empty());
  // kMostImportDescriptors written out, so that a bound raised by mistake
  // fails here as well as one the reader reads past.
  FUZZ_CHECK(dlls.size() <= 1024);
  std::set<std::string> folded;
  for (const std::string& dll : dlls) {
    // Bytes of the file that a NUL ends, shorter than a path.
    FUZZ_CHECK(!dll.empty() && dll.size() < 260 && dll.find('\0') == std::string::npos);
    FUZZ_CHECK(bytes.find(dll + '\0') != std::string_view::npos);
    FUZZ_CHECK(folded.insert(host::FoldedDllName(dll)).second);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FUZZ_CHECK(File() >= 0 && ftruncate(File(), 0) == 0);
  FUZZ_CHECK(size == 0 || pwrite(File(), data, size, 0) == static_cast<ssize_t>(size));
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckCutShort(bytes);
  CheckImports(bytes);
  return 0;
}
