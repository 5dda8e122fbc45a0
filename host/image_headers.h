// What an ELF or PE image's headers say, read through an opened file a few
// bytes at a time: where what they declare ends, whether this system's
// loader takes the image, and what it needs of other libraries. Nothing here
// maps the file or reads it whole, so a file cut short, or one that is no
// image, costs no more than its headers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

using FileSize = std::uint64_t;

#if defined(_WIN32)
using Descriptor = void*;  // a HANDLE
#else
using Descriptor = int;
#endif

// An opened file's bytes, read as the headers' fields: unsigned numbers in
// the image's byte order.
class Image {
 public:
  Image(Descriptor file, FileSize size) : file_(file), size_(size) {}
  // Whether `length` bytes at `offset` lie within the file.
  bool Holds(FileSize offset, FileSize length) const { return offset <= size_ && length <= size_ - offset; }
  // The number of `width` bytes (at most 8) at `offset`; 0 where the file
  // does not hold them.
  FileSize Number(FileSize offset, int width) const;
  // The text at `offset` up to its NUL, within the file.
  std::string Text(FileSize offset) const;
  FileSize size() const { return size_; }
  bool bigEndian = false;

 private:
  Descriptor file_;
  FileSize size_;
};

// Why the file's bytes are no image the loader may map, or "": an ELF or PE
// image cut short before the end of what its headers declare (the ELF
// header, the program headers and each loaded segment; the PE headers, the
// section table and each section's raw data). A file that is neither is left
// to the loader.
std::string CutShort(Image f);

// How this process's loader sees an image: a library it maps (an ELF
// shared object of this process's class, byte order and machine), one of
// another class or machine (passed over where the loader searches for a
// library, refused where it is named), or no library it takes (refused from
// its header: not ELF, another byte order, not a shared object).
enum class ElfFit { Library, OtherMachine, None };
ElfFit FitOf(Image f);

// What an image tells the loader to look for: the libraries it needs, in
// order (ELF: DT_NEEDED; PE: the DLLs it imports), and, for ELF, the folders
// of its run paths as written, tokens and all.
struct Needs {
  std::vector<std::string> libraries;
  bool hasRpath = false, hasRunpath = false;
  std::string rpath, runpath;  // DT_RPATH, DT_RUNPATH
};
Needs NeedsOf(Image f);

}  // namespace host
