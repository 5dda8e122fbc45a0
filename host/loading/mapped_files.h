// The process's mappings as /proc/self/maps lists them, and the files they
// name, read with system calls on buffers of the caller's: a signal handler
// (faulted_file.h) and the thread that watches a stuck load (slow_load.h)
// use them, neither of which may take memory or a lock. Linux only.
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

// A line of /proc/self/maps: "START-END PERMS OFFSET DEV INODE   PATH".
struct Mapping {
  unsigned long long start = 0, end = 0, offset = 0;
  FileIdentity file;
  // As the maps show it, in the caller's buffer: "" for memory that maps no
  // file, "[heap]" and the like for the process's own, and a file's path
  // with a newline shown as "\012" and " (deleted)" after a removed file's.
  std::string_view path;
  bool pathWhole = true;  // false where the line was longer than kMapsLine
};

enum class Maps { Unreadable, Found, NotFound };

// The first mapping `test` accepts, its path copied into `buffer`.
Maps FindMapping(bool (*test)(const Mapping&, const void*), const void* context, Mapping& found,
                 char (&buffer)[kMapsLine]);
// The mapping that holds `address`.
Maps MappingAt(unsigned long long address, Mapping& found, char (&buffer)[kMapsLine]);

// A path of the maps as the kernel wrote it, "\012" read as a newline, into
// `out` with a NUL after it; false where it does not fit.
bool DecodedPath(std::string_view shown, char* out, size_t room);

// open(2) and stat(2) of a path of any length: a path too long for one call
// is walked a folder at a time.
int OpenAnyLength(const char* path, int flags);
int StatAnyLength(const char* path, struct stat& status);

// The identity of the file open as `file`, or at `path`, as the system maps
// it (it maps a byte and looks); false where it cannot be told.
bool MappedIdentity(int file, FileIdentity& identity);
bool IdentityAsMapped(const char* path, FileIdentity& identity);

}  // namespace host

#endif
