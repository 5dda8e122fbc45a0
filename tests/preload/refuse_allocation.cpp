// Preloaded into a command run by the tests: refuses one allocation of the
// C heap, counted over malloc, calloc and realloc from the start of the
// process, so that every allocation a command makes, the standard library's
// included, can be refused in turn.
//
//   QV_REFUSE_ALLOCATION=N   the N-th allocation returns null (once)
//   QV_REFUSE_FOR_GOOD=1     ... and so does every allocation after it
//   QV_ALLOCATION_COUNT=FILE at exit, the number of allocations is written there
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

long long g_count = 0;
long long g_refuse = -1;  // -1: not read yet
bool g_forGood = false;

bool Refused() {
  if (g_refuse < 0) {
    // getenv allocates nothing.
    const char* text = std::getenv("QV_REFUSE_ALLOCATION");
    g_refuse = text != nullptr ? std::atoll(text) : 0;
    const char* forGood = std::getenv("QV_REFUSE_FOR_GOOD");
    g_forGood = forGood != nullptr && *forGood == '1';
  }
  ++g_count;
  if (g_count != g_refuse && !(g_forGood && g_refuse > 0 && g_count > g_refuse)) return false;
  errno = ENOMEM;  // as the C library's own refusal leaves it
  return true;
}

struct Counter {
  ~Counter() {
    const char* path = std::getenv("QV_ALLOCATION_COUNT");
    if (path == nullptr) return;
    const long long count = g_count;
    if (FILE* out = std::fopen(path, "w")) {
      std::fprintf(out, "%lld\n", count);
      std::fclose(out);
    }
  }
} g_counter;

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return Refused() ? nullptr : __libc_malloc(size); }

void* calloc(std::size_t count, std::size_t size) { return Refused() ? nullptr : __libc_calloc(count, size); }

void* realloc(void* block, std::size_t size) { return Refused() ? nullptr : __libc_realloc(block, size); }

}
