// A plain driver for the fuzz targets where libFuzzer is not at hand: it runs
// every input of the corpus directories and files given, then inputs made by
// mutating them at random, until the time or the run count is used up.
//
//   fuzz_X [-max_total_time=SECONDS] [-runs=N] [-seed=N] [-max_len=BYTES] CORPUS...
//
// As with libFuzzer, no input run is longer than -max_len, a longer corpus
// file cut to it; without it, the longest corpus input or 4096 bytes,
// whichever is more. Runs are reproducible: the same seed and corpus give
// the same inputs. An input that stops the run is written to the artifact
// prefix's "crash-random".
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_check.h"

namespace {

using Input = std::vector<uint8_t>;

// The input being run, written out when the run dies on it.
const Input* g_current = nullptr;
std::string g_artifact = "crash-random";

extern "C" void SaveCurrentInput(int signal) {
  if (g_current != nullptr) {
    if (FILE* out = std::fopen(g_artifact.c_str(), "wb")) {
      std::fwrite(g_current->data(), 1, g_current->size(), out);
      std::fclose(out);
      std::fprintf(stderr, "random driver: the input is in %s\n", g_artifact.c_str());
    }
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

Input ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Input(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Run(const Input& input) {
  // A copy of exactly the input's size, so that a read past it is seen by
  // the sanitizers.
  std::vector<uint8_t> copy(input);
  g_current = &input;
  LLVMFuzzerTestOneInput(copy.empty() ? nullptr : copy.data(), copy.size());
}

Input Mutate(const std::vector<Input>& corpus, std::size_t maxLen, std::mt19937& random) {
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % (n == 0 ? 1 : n)); };
  Input out = corpus.empty() ? Input{} : corpus[pick(corpus.size())];
  const int steps = 1 + static_cast<int>(pick(8));
  for (int s = 0; s < steps; ++s) {
    switch (pick(6)) {
      case 0:  // a random byte in
        out.insert(out.begin() + static_cast<long>(pick(out.size() + 1)), static_cast<uint8_t>(random()));
        break;
      case 1:  // a byte out
        if (!out.empty()) out.erase(out.begin() + static_cast<long>(pick(out.size())));
        break;
      case 2:  // a byte changed
        if (!out.empty()) out[pick(out.size())] = static_cast<uint8_t>(random());
        break;
      case 3:  // a bit flipped
        if (!out.empty()) out[pick(out.size())] ^= static_cast<uint8_t>(1u << pick(8));
        break;
      case 4: {  // a piece of another input spliced in
        if (corpus.empty()) break;
        const Input& other = corpus[pick(corpus.size())];
        if (other.empty()) break;
        const size_t from = pick(other.size()), length = 1 + pick(other.size() - from);
        out.insert(out.begin() + static_cast<long>(pick(out.size() + 1)), other.begin() + static_cast<long>(from),
                   other.begin() + static_cast<long>(from + length));
        break;
      }
      default:  // a piece repeated
        if (out.empty() || out.size() >= maxLen) break;
        const size_t from = pick(out.size()), length = 1 + pick(out.size() - from);
        const Input piece(out.begin() + static_cast<long>(from), out.begin() + static_cast<long>(from + length));
        out.insert(out.begin() + static_cast<long>(from), piece.begin(), piece.end());
        break;
    }
  }
  if (out.size() > maxLen) out.resize(maxLen);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  long long runs = -1;
  unsigned seed = 1;
  std::size_t maxLen = 0;  // 0: from the corpus
  std::vector<Input> corpus;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a.rfind("-max_total_time=", 0) == 0) {
      seconds = std::atof(a.c_str() + 16);
    } else if (a.rfind("-runs=", 0) == 0) {
      runs = std::atoll(a.c_str() + 6);
    } else if (a.rfind("-seed=", 0) == 0) {
      seed = static_cast<unsigned>(std::strtoul(a.c_str() + 6, nullptr, 10));
    } else if (a.rfind("-max_len=", 0) == 0) {
      const char* digits = a.c_str() + 9;
      char* end = nullptr;
      maxLen = static_cast<std::size_t>(std::strtoull(digits, &end, 10));
      if (maxLen == 0 || *end != '\0' || *digits < '0' || *digits > '9') {
        std::fprintf(stderr, "-max_len takes a number of bytes above 0, not %s\n", a.c_str() + 9);
        return 2;
      }
    } else if (a.rfind("-artifact_prefix=", 0) == 0) {
      g_artifact = a.substr(17) + "crash-random";
    } else if (a.rfind("-", 0) == 0) {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    } else if (std::filesystem::is_directory(a)) {
      for (const auto& entry : std::filesystem::directory_iterator(a))
        if (entry.is_regular_file()) corpus.push_back(ReadFile(entry.path()));
    } else {
      corpus.push_back(ReadFile(a));
    }
  }
  if (maxLen == 0) {
    maxLen = 4096;
    for (const Input& input : corpus) maxLen = std::max(maxLen, input.size());
  }
  for (Input& input : corpus)
    if (input.size() > maxLen) input.resize(maxLen);
  std::signal(SIGABRT, SaveCurrentInput);
  std::signal(SIGSEGV, SaveCurrentInput);
  for (const Input& input : corpus) Run(input);
  std::printf("random driver: %zu corpus inputs run, seed %u, inputs of at most %zu bytes\n", corpus.size(), seed,
              maxLen);
  std::mt19937 random(seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long long done = 0;
  while ((runs < 0 || done < runs) && std::chrono::steady_clock::now() < end) {
    Run(Mutate(corpus, maxLen, random));
    ++done;
  }
  std::printf("random driver: %lld mutated inputs run\n", done);
  return 0;
}
