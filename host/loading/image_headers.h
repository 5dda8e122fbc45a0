// What an ELF or PE image's headers say, read through an opened file a
// field or a bounded block at a time: where what they declare ends, and the
// DLLs a PE image imports. Nothing here maps the file or reads it whole, so
// a file cut short, or one that is no image, costs no more than its headers.
#pragma once

#include <cstddef>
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
  // The bytes at `offset`, at most `length` of them, in one read: fewer
  // where the file ends first.
  std::string Bytes(FileSize offset, std::size_t length) const;
  FileSize size() const { return size_; }
  bool bigEndian = false;

 private:
  // Reads into `into` in one call; how many bytes it read.
  std::size_t ReadAt(FileSize offset, void* into, std::size_t length) const;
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

// The most import descriptors read. A DLL imports tens of DLLs, the largest
// programs a few hundred (each of the system's API sets counts as one): no
// real table reaches this, and a table that runs on past it (one a file's
// bytes make by chance) costs a bounded read.
constexpr std::size_t kMostImportDescriptors = 1024;

// The DLLs a PE image imports, in order, each once (see FoldedDllName), from
// at most kMostImportDescriptors descriptors; none for any other file.
std::vector<std::string> ImportedDlls(Image f);

// A DLL's name as names are compared: two that differ only in the case of
// ASCII letters name one DLL.
std::string FoldedDllName(std::string name);

}  // namespace host
