// The process's mappings as /proc/self/maps lists them, and the files they
// name, read with system calls into buffers of the caller's: a signal
// handler (faulted_file.h) and the thread that watches a stuck load
// (slow_load.h) use them, neither of which may take memory or a lock, and
// the handler may run on a small alternate stack. No more than one
// descriptor is open at a time, so they work wherever the loader does with
// the fewest descriptors. Linux only.
#pragma once

#if !defined(_WIN32)

#include <sys/stat.h>

#include <cstddef>
#include <string_view>

namespace host {

// A file as the system maps it: the device and inode /proc/self/maps gives
// a mapping of it. stat(2) may say otherwise of the same file (btrfs gives
// another device; overlayfs, on kernels whose maps show the file below, the
// inode of the file above), so identities are only ever taken as mapped.
struct FileIdentity {
  unsigned long long device = 0, inode = 0;
  bool known() const { return inode != 0; }
  bool operator==(const FileIdentity&) const = default;
};

// Room for a line of the maps, and so for the path a mapping names: the
// kernel names a mapped file by its whole path, which may be longer than
// PATH_MAX. A longer line is read as far as this.
constexpr size_t kMapsLine = 8192;

// Where the maps are read, a line at a time, and where the line found stays
// until the buffer is read into again. Kept off the stack: each thread that
// reads the maps holds its own, made before it is needed (the handler's at
// start-up, the watch's before its thread starts), one for each mapping it
// keeps while it looks up another.
struct MapsBuffer {
  char text[kMapsLine];
};

// A line of /proc/self/maps: "START-END PERMS OFFSET DEV INODE   PATH".
struct Mapping {
  unsigned long long start = 0, end = 0, offset = 0;
  FileIdentity file;
  // As the maps show it, in the buffer it was read into: "" for memory that
  // maps no file, "[heap]" and the like for the process's own, and a path
  // (of a file, or the name the system gives memory it holds as a file)
  // with a newline shown as "\012" and " (deleted)" after a removed file's.
  std::string_view path;
  bool pathWhole = true;  // false where the line was longer than kMapsLine
};

enum class Maps { Unreadable, Found, NotFound };

// The first mapping `test` accepts, read into `buffer`. A test that accepts
// none sees every mapping.
Maps FindMapping(bool (*test)(const Mapping&, const void*), const void* context, Mapping& found, MapsBuffer& buffer);
// The mapping that holds `address`.
Maps MappingAt(unsigned long long address, Mapping& found, MapsBuffer& buffer);

// Whether a mapping's path names a file of a file system: "/..." rather
// than "", "[heap]", "[anon:...]".
bool NamesAPath(const Mapping& m);

// Whether `file` is memory the system holds as a file of its own, which no
// path reaches: shared anonymous memory, System V segments, memory files
// (memfd_create) and anonymous huge pages, whose names the maps show as
// paths ("/dev/zero (deleted)", "/SYSV00000000 (deleted)",
// "/memfd:NAME (deleted)", "/anon_hugepage (deleted)"). Told by mapping
// such memory and comparing its device; false where it cannot be told.
bool IsSystemMemory(const FileIdentity& file, MapsBuffer& buffer);

// The mark the maps put after a removed file's path, and after the name of
// memory the system holds as a file of its own.
constexpr std::string_view kRemovedMark = " (deleted)";
bool MarkedRemoved(std::string_view path);
// `path` less that mark, where it ends in it.
std::string_view WithoutRemovedMark(std::string_view path);

// A path of the maps as the kernel wrote it, "\012" read as a newline
// (`decoded`) or as it stands, into `out` with a NUL after it; false where
// it does not fit.
bool PathAsRead(std::string_view shown, bool decoded, char* out, size_t room);
// The name of memory the system holds as a file of its own (IsSystemMemory)
// as the maps give it, decoded and less the mark of a removed file, which
// every such file has; false where the line was cut or it does not fit.
bool MemoryName(const Mapping& m, char* out, size_t room);

// open(2) and stat(2) of a path of any length: a path too long for one call
// is walked a folder at a time.
int OpenAnyLength(const char* path, int flags);
int StatAnyLength(const char* path, struct stat& status);

// The identity, as the system maps it, of the file open as `file`, which is
// closed: a byte of it is mapped, the descriptor closed (the mapping keeps
// the file), and then the maps are read. False where it cannot be told.
bool IdentityClosing(int file, FileIdentity& identity, MapsBuffer& buffer);
// ... of the file at `path`, opened without blocking (it may name a FIFO).
bool IdentityAsMapped(const char* path, FileIdentity& identity, MapsBuffer& buffer);

}  // namespace host

#endif
