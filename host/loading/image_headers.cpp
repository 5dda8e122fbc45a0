#include "host/loading/image_headers.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#if defined(_WIN32)
#include "runtime/windows_lean.h"
#else
#include <unistd.h>
#endif

namespace host {

namespace {

using Size = FileSize;

// a + b, held at the largest size rather than wrapping: an extent past the
// end of any file.
Size Sum(Size a, Size b) { return a > std::numeric_limits<Size>::max() - b ? std::numeric_limits<Size>::max() : a + b; }

constexpr Size kElfMagic = 0x464C457F;  // "\x7F" "ELF"
constexpr Size kPeDosMagic = 0x5A4D;     // "MZ"

bool IsElf(const Image& f) { return f.Holds(0, 4) && f.Number(0, 4) == kElfMagic; }
bool IsPe(const Image& f) { return f.Holds(0, 2) && f.Number(0, 2) == kPeDosMagic; }

// The fields of an ELF image's header that place its program headers, read
// in the image's class and byte order.
struct ElfHeader {
  bool wide;  // a 64-bit image
  int word;   // the width of its addresses and offsets
  Size size;  // the header's own
  Size tableAt, entrySize, entries;
};

// `f`'s ELF header, with `f` set to its byte order; none for a class it does
// not know. Fields past the end of the file read 0.
std::optional<ElfHeader> ReadElfHeader(Image& f) {
  const Size elfClass = f.Number(4, 1);
  if (elfClass != 1 && elfClass != 2) return std::nullopt;
  f.bigEndian = f.Number(5, 1) == 2;
  const bool wide = elfClass == 2;
  const int word = wide ? 8 : 4;
  return ElfHeader{wide, word, Size{wide ? 64u : 52u}, f.Number(wide ? 32 : 28, word), f.Number(wide ? 54 : 42, 2),
                   f.Number(wide ? 56 : 44, 2)};
}

// Program header k: its type, where its bytes lie in the file and how many
// bytes of it the file holds.
struct ElfSegment {
  Size type, offset, bytes;
};

ElfSegment SegmentAt(const Image& f, const ElfHeader& h, Size k) {
  const Size at = h.tableAt + k * h.entrySize;
  return {f.Number(at, 4), f.Number(at + (h.wide ? 8 : 4), h.word), f.Number(at + (h.wide ? 32 : 16), h.word)};
}

constexpr Size kElfLoad = 1;

// Where what an ELF image's headers declare ends, as far as its tables lie
// within the file: the ELF header, the program headers (their number in the
// first section header when it does not fit the ELF header's field) and the
// file bytes of each loaded segment, which the loader maps. 0 for a class it
// does not know, left to the loader.
Size ElfEnd(Image& f) {
  constexpr Size kIdent = 16, kManyHeaders = 0xffff;
  if (!f.Holds(0, kIdent)) return kIdent;
  std::optional<ElfHeader> h = ReadElfHeader(f);
  if (!h) return 0;
  if (!f.Holds(0, h->size)) return h->size;
  if (h->entries == kManyHeaders) {
    const Size sections = f.Number(h->wide ? 40 : 32, h->word), info = h->wide ? 44 : 28;
    if (!f.Holds(sections, info + 4)) return Sum(sections, info + 4);
    h->entries = f.Number(sections + info, 4);
  }
  // Entries too small for their fields are no layout the loader takes.
  if (h->entries == 0 || h->entrySize < (h->wide ? 56u : 32u)) return h->size;
  const Size table = h->entrySize * h->entries;
  if (!f.Holds(h->tableAt, table)) return Sum(h->tableAt, table);
  Size end = std::max(h->size, h->tableAt + table);
  for (Size k = 0; k < h->entries; ++k) {
    const ElfSegment s = SegmentAt(f, *h, k);
    if (s.type == kElfLoad) end = std::max(end, Sum(s.offset, s.bytes));
  }
  return end;
}

constexpr Size kPeSignature = 0x00004550;  // "PE\0\0"
constexpr Size kPeNtHeaders = 24, kPeSectionHeader = 40;

// The same for a PE image: the DOS header, the NT headers it points to, the
// section table and each section's raw data. 0 for a DOS program without
// NT headers, left to the loader.
Size PeEnd(Image& f) {
  constexpr Size kDosHeader = 64;
  if (!f.Holds(0, kDosHeader)) return kDosHeader;
  const Size nt = f.Number(0x3C, 4);
  if (!f.Holds(nt, 4)) return Sum(nt, 4);
  if (f.Number(nt, 4) != kPeSignature) return 0;
  if (!f.Holds(nt, kPeNtHeaders)) return nt + kPeNtHeaders;
  const Size sections = f.Number(nt + 6, 2), optional = f.Number(nt + 20, 2);
  const Size tableAt = nt + kPeNtHeaders + optional, table = sections * kPeSectionHeader;
  if (!f.Holds(tableAt, table)) return tableAt + table;
  Size end = tableAt + table;
  for (Size k = 0; k < sections; ++k) {
    const Size at = tableAt + k * kPeSectionHeader;
    const Size bytes = f.Number(at + 16, 4), offset = f.Number(at + 20, 4);
    if (bytes != 0) end = std::max(end, offset + bytes);
  }
  return end;
}

// A little-endian field of `width` bytes at `at` of a block read before.
Size Field(const std::string& block, std::size_t at, int width) {
  Size n = 0;
  for (int k = 0; k < width; ++k) n |= Size{static_cast<unsigned char>(block[at + k])} << (8 * k);
  return n;
}

// A PE section: the addresses it spans once mapped, and where its bytes
// lie in the file.
struct PeSection {
  Size start, span, rawAt;
};

// The entries of the section table that the file holds, read in one block.
std::vector<PeSection> ReadSections(const Image& f, Size tableAt, Size count) {
  const std::string table = f.Bytes(tableAt, static_cast<std::size_t>(count * kPeSectionHeader));
  std::vector<PeSection> sections;
  for (std::size_t at = 0; at + kPeSectionHeader <= table.size(); at += kPeSectionHeader) {
    const Size virtualSize = Field(table, at + 8, 4), rawSize = Field(table, at + 16, 4);
    sections.push_back({Field(table, at + 12, 4), std::max(virtualSize, rawSize), Field(table, at + 20, 4)});
  }
  return sections;
}

// Where the byte at `address` lies in the file: in the first section that
// spans it.
std::optional<Size> FileOffset(const std::vector<PeSection>& sections, Size address) {
  for (const PeSection& s : sections)
    if (address >= s.start && address - s.start < s.span) return s.rawAt + (address - s.start);
  return std::nullopt;
}

constexpr std::size_t kImportDescriptor = 20;
// A name is read in one block of MAX_PATH bytes: a path's longest and its
// NUL, longer than any file name a DLL is looked for by.
constexpr std::size_t kLongestName = 260;

}  // namespace

std::string FoldedDllName(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

// From the import directory, whose addresses are found in the file through
// the section that holds them. The descriptors are read in one block, as is
// each name.
std::vector<std::string> ImportedDlls(Image f) {
  if (!IsPe(f)) return {};
  const Size nt = f.Number(0x3C, 4);
  if (!f.Holds(nt, kPeNtHeaders) || f.Number(nt, 4) != kPeSignature) return {};
  const Size optionalAt = nt + kPeNtHeaders, optionalSize = f.Number(nt + 20, 2);
  const Size magic = f.Number(optionalAt, 2);  // 0x10B a 32-bit image, 0x20B a 64-bit one
  const Size directories = optionalAt + (magic == 0x20B ? 112 : 96);
  // The second directory, the imports', lies within the optional header.
  if (directories + 16 > optionalAt + optionalSize) return {};
  const Size importsAt = f.Number(directories + 8, 4);
  const std::vector<PeSection> sections = ReadSections(f, optionalAt + optionalSize, f.Number(nt + 6, 2));
  const std::optional<Size> descriptorsAt = importsAt == 0 ? std::nullopt : FileOffset(sections, importsAt);
  if (!descriptorsAt) return {};
  const std::string table = f.Bytes(*descriptorsAt, kMostImportDescriptors * kImportDescriptor);
  std::vector<std::string> dlls;
  std::set<std::string> seen;
  for (std::size_t at = 0; at + kImportDescriptor <= table.size(); at += kImportDescriptor) {
    // An all-zero descriptor ends the table, as the format has it. So does
    // one whose name is 0 with other fields set, which the format does not
    // allow: stopping there names no DLL that the loader may never look
    // for, where going on would take the bytes after a broken table for
    // descriptors.
    const Size nameAt = Field(table, at + 12, 4);
    if (nameAt == 0) break;
    const std::optional<Size> text = FileOffset(sections, nameAt);
    if (!text) continue;
    // A name whose NUL is not in its block, past the file's end or longer
    // than any file name, names no DLL; nor does an empty one.
    std::string name = f.Bytes(*text, kLongestName);
    const std::size_t end = name.find('\0');
    if (end == std::string::npos || end == 0) continue;
    name.resize(end);
    if (seen.insert(FoldedDllName(name)).second) dlls.push_back(std::move(name));
  }
  return dlls;
}

std::size_t Image::ReadAt(FileSize offset, void* into, std::size_t length) const {
#if defined(_WIN32)
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  return ReadFile(static_cast<HANDLE>(file_), into, static_cast<DWORD>(length), &read, &at) ? read : 0;
#else
  const ssize_t read = pread(file_, into, length, static_cast<off_t>(offset));
  return read < 0 ? 0 : static_cast<std::size_t>(read);
#endif
}

FileSize Image::Number(FileSize offset, int width) const {
  if (!Holds(offset, static_cast<FileSize>(width))) return 0;
  unsigned char bytes[8] = {};
  if (ReadAt(offset, bytes, static_cast<std::size_t>(width)) != static_cast<std::size_t>(width)) return 0;
  FileSize n = 0;
  for (int k = 0; k < width; ++k) n |= FileSize{bytes[bigEndian ? width - 1 - k : k]} << (8 * k);
  return n;
}

std::string Image::Bytes(FileSize offset, std::size_t length) const {
  if (offset >= size_) return "";
  std::string bytes(static_cast<std::size_t>(std::min<FileSize>(length, size_ - offset)), '\0');
  bytes.resize(ReadAt(offset, bytes.data(), bytes.size()));
  return bytes;
}

FileSize DeclaredEnd(Image f) {
  if (IsElf(f)) return ElfEnd(f);
  if (IsPe(f)) return PeEnd(f);
  return 0;
}

std::string CutShort(Image f) {
  const Size end = DeclaredEnd(f);
  if (end <= f.size()) return "";
  return "the file is cut short: it holds " + std::to_string(f.size()) + " bytes, its headers declare " +
         std::to_string(end);
}

}  // namespace host
