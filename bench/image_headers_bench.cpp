// What reading a refused DLL's imports costs at worst: the DLLs a 20 MiB
// image of 96 sections imports, its import table running on to the file's
// end, read through the opened file as the Windows command reads them after
// the loader refuses a library.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/counters.h"
#include "host/loading/image_headers.h"
#include "host/loading/opened_file.h"
#include "tests/support/pe_image.h"

namespace {

namespace fs = std::filesystem;

// 95 small sections and a last one, the table's, that maps the rest of the
// file: 4096 DLL names, then descriptors naming them in turn up to the end.
// The last section is the one a look-up through the table finds last.
std::string LargeImage(std::size_t bytes) {
  constexpr std::uint32_t kLast = 0x1000000;  // its address
  std::vector<testsupport::PeSection> sections;
  for (std::uint32_t k = 1; k <= 95; ++k) sections.push_back({0x1000 * k, std::string(16, 's')});
  sections.push_back({kLast, ""});
  const std::size_t rawAt = (testsupport::PeImage(false, 0, sections).size() + 0x1FF) & ~std::size_t{0x1FF};
  std::string& table = sections.back().bytes;
  std::vector<std::uint32_t> names;
  for (int k = 0; k < 4096; ++k) {
    names.push_back(static_cast<std::uint32_t>(kLast + table.size()));
    table += "import" + std::to_string(k) + ".dll" + '\0';
  }
  const auto imports = static_cast<std::uint32_t>(kLast + table.size());
  for (std::size_t k = 0; rawAt + table.size() + 20 <= bytes; ++k)
    table += testsupport::ImportDescriptor(names[k % names.size()]);
  table.resize(bytes - rawAt, 'd');  // part of one more
  return testsupport::PeImage(false, imports, sections);
}

void Imports(benchmark::State& state) {
  const fs::path file = fs::temp_directory_path() / ("quorvel_imports_" + std::to_string(getpid()) + ".dll");
  std::ofstream(file, std::ios::binary) << LargeImage(static_cast<std::size_t>(state.range(0)) << 20);
  const host::OpenedFile opened(file.string());
  fs::remove(file);  // gone once it is closed
  if (!opened.problem().empty()) {
    state.SkipWithError(opened.problem().c_str());
    return;
  }
  std::size_t dlls = 0;
  for (auto _ : state) {
    const std::vector<std::string> imported = host::ImportedDlls(opened.image());
    dlls = imported.size();
    benchmark::DoNotOptimize(imported.data());
  }
  bench::Counters(state, static_cast<double>(dlls));
}

}  // namespace

// The size in MiB.
BENCHMARK(Imports)->Arg(20)->Unit(benchmark::kMillisecond);
