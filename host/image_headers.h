// What an ELF or PE image's headers say, read through an opened file a few
// bytes at a time: where what they declare ends, and the DLLs a PE image
// imports. Nothing here maps the file or reads it whole, so a file cut
// short, or one that is no image, costs no more than its headers.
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

// Where what an ELF or PE image's headers declare ends (the ELF header, the
// program headers and each loaded segment; the PE headers, the section
// table and each section's raw data), as far as its tables lie within the
// file; 0 for a file that is neither, or of a class the reader does not
// know. Reads only through the file and takes no memory, so a signal
// handler may call it.
FileSize DeclaredEnd(Image f);

// Why the file's bytes are no image the loader may map, or "": an ELF or PE
// image cut short before DeclaredEnd. A file that is neither is left to the
// loader.
std::string CutShort(Image f);

// The DLLs a PE image imports, in order; none for any other file.
std::vector<std::string> ImportedDlls(Image f);

}  // namespace host
