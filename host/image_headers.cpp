#include "host/image_headers.h"

#include <algorithm>
#include <limits>
#include <optional>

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

// The PE image's section table: where it lies and how many entries it has.
struct PeSections {
  Size tableAt, count, optionalAt, optionalSize;
};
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

}  // namespace

// From the import directory, whose addresses are found in the file through
// the section that holds them.
std::vector<std::string> ImportedDlls(Image f) {
  if (!IsPe(f)) return {};
  const Size nt = f.Number(0x3C, 4);
  if (!f.Holds(nt, kPeNtHeaders) || f.Number(nt, 4) != kPeSignature) return {};
  const Size sections = f.Number(nt + 6, 2), optionalAt = nt + kPeNtHeaders;
  const Size magic = f.Number(optionalAt, 2);  // 0x10B a 32-bit image, 0x20B a 64-bit one
  const Size directories = optionalAt + (magic == 0x20B ? 112 : 96);
  const Size importsAt = f.Number(directories + 8, 4);  // the second directory: the imports
  const Size tableAt = optionalAt + f.Number(nt + 20, 2);
  const auto fileOffset = [&](Size address) -> std::optional<Size> {
    for (Size k = 0; k < sections; ++k) {
      const Size at = tableAt + k * kPeSectionHeader;
      const Size virtualSize = f.Number(at + 8, 4), start = f.Number(at + 12, 4);
      const Size rawSize = f.Number(at + 16, 4), rawAt = f.Number(at + 20, 4);
      if (address >= start && address < start + std::max(virtualSize, rawSize)) return address - start + rawAt;
    }
    return std::nullopt;
  };
  std::vector<std::string> dlls;
  const std::optional<Size> descriptors = importsAt == 0 ? std::nullopt : fileOffset(importsAt);
  for (Size at = descriptors.value_or(0); descriptors && f.Holds(at, 20); at += 20) {
    const Size name = f.Number(at + 12, 4);
    if (name == 0) break;
    if (const std::optional<Size> text = fileOffset(name)) dlls.push_back(f.Text(*text));
  }
  return dlls;
}

FileSize Image::Number(FileSize offset, int width) const {
  if (!Holds(offset, static_cast<FileSize>(width))) return 0;
  unsigned char bytes[8] = {};
#if defined(_WIN32)
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD read = 0;
  if (!ReadFile(static_cast<HANDLE>(file_), bytes, static_cast<DWORD>(width), &read, &at) ||
      read != static_cast<DWORD>(width))
    return 0;
#else
  if (pread(file_, bytes, static_cast<size_t>(width), static_cast<off_t>(offset)) != width) return 0;
#endif
  FileSize n = 0;
  for (int k = 0; k < width; ++k) n |= FileSize{bytes[bigEndian ? width - 1 - k : k]} << (8 * k);
  return n;
}

std::string Image::Text(FileSize offset) const {
  std::string text;
  for (FileSize k = offset; Holds(k, 1) && text.size() < 4096; ++k) {
    const char c = static_cast<char>(Number(k, 1));
    if (c == '\0') break;
    text += c;
  }
  return text;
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
