#include "host/library_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

namespace host {

namespace {

using Size = std::uint64_t;

// a + b, held at the largest size rather than wrapping: an extent past the
// end of any file.
Size Sum(Size a, Size b) { return a > std::numeric_limits<Size>::max() - b ? std::numeric_limits<Size>::max() : a + b; }

// A file's bytes, read with ordinary reads as the headers' fields: unsigned
// numbers in the image's byte order.
class Image {
 public:
  Image(const std::string& path, Size size) : in_(path, std::ios::binary), size_(size) {}
  // Whether `length` bytes at `offset` lie within the file.
  bool Holds(Size offset, Size length) const { return offset <= size_ && length <= size_ - offset; }
  // The number of `width` bytes (at most 8) at `offset`, which Holds.
  Size Number(Size offset, int width) {
    unsigned char bytes[8] = {};
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(bytes), width);
    Size n = 0;
    for (int k = 0; k < width; ++k) n |= Size{bytes[bigEndian ? width - 1 - k : k]} << (8 * k);
    return n;
  }
  bool bigEndian = false;

 private:
  std::ifstream in_;
  Size size_;
};

// Where what an ELF image's headers declare ends, as far as its tables lie
// within the file: the ELF header, the program headers (their number in the
// first section header when it does not fit the ELF header's field) and the
// file bytes of each loaded segment, which the loader maps. 0 for a class it
// does not know, left to the loader.
Size ElfEnd(Image& f) {
  constexpr Size kIdent = 16, kLoad = 1, kManyHeaders = 0xffff;
  if (!f.Holds(0, kIdent)) return kIdent;
  const Size elfClass = f.Number(4, 1);
  if (elfClass != 1 && elfClass != 2) return 0;
  const bool wide = elfClass == 2;
  f.bigEndian = f.Number(5, 1) == 2;
  const int word = wide ? 8 : 4;
  const Size header = wide ? 64 : 52;
  if (!f.Holds(0, header)) return header;
  const Size tableAt = f.Number(wide ? 32 : 28, word);
  const Size entrySize = f.Number(wide ? 54 : 42, 2);
  Size entries = f.Number(wide ? 56 : 44, 2);
  if (entries == kManyHeaders) {
    const Size sections = f.Number(wide ? 40 : 32, word), info = wide ? 44 : 28;
    if (!f.Holds(sections, info + 4)) return Sum(sections, info + 4);
    entries = f.Number(sections + info, 4);
  }
  // Entries too small for their fields are no layout the loader takes.
  if (entries == 0 || entrySize < (wide ? 56u : 32u)) return header;
  const Size table = entrySize * entries;
  if (!f.Holds(tableAt, table)) return Sum(tableAt, table);
  Size end = std::max(header, tableAt + table);
  for (Size k = 0; k < entries; ++k) {
    const Size at = tableAt + k * entrySize;
    if (f.Number(at, 4) != kLoad) continue;
    const Size offset = f.Number(at + (wide ? 8 : 4), word), bytes = f.Number(at + (wide ? 32 : 16), word);
    end = std::max(end, Sum(offset, bytes));
  }
  return end;
}

// The same for a PE image: the DOS header, the NT headers it points to, the
// section table and each section's raw data. 0 for a DOS program without
// NT headers, left to the loader.
Size PeEnd(Image& f) {
  constexpr Size kDosHeader = 64, kSignature = 0x00004550;  // "PE\0\0"
  constexpr Size kNtHeaders = 24, kSectionHeader = 40;
  if (!f.Holds(0, kDosHeader)) return kDosHeader;
  const Size nt = f.Number(0x3C, 4);
  if (!f.Holds(nt, 4)) return Sum(nt, 4);
  if (f.Number(nt, 4) != kSignature) return 0;
  if (!f.Holds(nt, kNtHeaders)) return nt + kNtHeaders;
  const Size sections = f.Number(nt + 6, 2), optional = f.Number(nt + 20, 2);
  const Size tableAt = nt + kNtHeaders + optional, table = sections * kSectionHeader;
  if (!f.Holds(tableAt, table)) return tableAt + table;
  Size end = tableAt + table;
  for (Size k = 0; k < sections; ++k) {
    const Size at = tableAt + k * kSectionHeader;
    const Size bytes = f.Number(at + 16, 4), offset = f.Number(at + 20, 4);
    if (bytes != 0) end = std::max(end, offset + bytes);
  }
  return end;
}

std::string KindOf(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory: return "a directory";
    case std::filesystem::file_type::fifo: return "a FIFO";
    case std::filesystem::file_type::character: return "a character device";
    case std::filesystem::file_type::block: return "a block device";
    case std::filesystem::file_type::socket: return "a socket";
    default: return "something other than a file";
  }
}

}  // namespace

std::string LibraryFileProblem(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return "";
  if (!std::filesystem::is_regular_file(status)) return "it is " + KindOf(status.type()) + ", not a regular file";
  const Size size = std::filesystem::file_size(path, error);
  if (error) return "";
  Image f(path, size);
  Size end = 0;
  if (f.Holds(0, 4) && f.Number(0, 4) == 0x464C457F)  // "\x7F" "ELF"
    end = ElfEnd(f);
  else if (f.Holds(0, 2) && f.Number(0, 2) == 0x5A4D)  // "MZ"
    end = PeEnd(f);
  if (end <= size) return "";
  return "the file is cut short: it holds " + std::to_string(size) + " bytes, its headers declare " +
         std::to_string(end);
}

std::string LibraryFileToOpen(const std::string& path, std::string& problem) {
#if defined(_WIN32)
  const bool bare = path.find_first_of("/\\:") == std::string::npos;
#else
  const bool bare = path.find('/') == std::string::npos;
#endif
  // A path the system cannot look through (a folder it may not read) is the
  // loading's to refuse, with the system's reason.
  std::error_code ignored;
  if (std::filesystem::status(path, ignored).type() != std::filesystem::file_type::not_found)
    return bare ? "./" + path : path;
  problem = bare ? "the current folder holds no file " + path +
                       ", and a name without a folder is not looked for elsewhere; give the library's path (./" +
                       path + ", or its folder and name)"
                 : std::string("no such file");
  return "";
}

}  // namespace host
