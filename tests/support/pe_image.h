// PE images built by hand for the import reader: the DOS header, the NT
// headers of a 32- or 64-bit DLL whose import directory points where it is
// told, a section table and the sections' raw data. Nothing else an image
// holds is there; the reader needs no more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// `value`'s low `width` bytes put into `bytes` at `at`, little-endian.
inline void Put(std::string& bytes, std::size_t at, std::uint64_t value, int width) {
  for (int k = 0; k < width; ++k) bytes[at + k] = static_cast<char>(value >> (8 * k));
}

struct PeSection {
  std::uint32_t address;  // where it is mapped
  std::string bytes;      // its raw data, mapped whole
};

// Each section's raw data starts at a multiple of 0x200 after the headers,
// in the order given; the last one's ends the file.
inline std::string PeImage(bool wide, std::uint32_t imports, const std::vector<PeSection>& sections) {
  constexpr std::size_t kNt = 0x40, kOptional = kNt + 24;
  const std::size_t optionalSize = wide ? 240 : 224;  // 16 directories
  const std::size_t table = kOptional + optionalSize;
  const auto aligned = [](std::size_t at) { return (at + 0x1FF) & ~std::size_t{0x1FF}; };
  std::string image(table + 40 * sections.size(), '\0');
  image[0] = 'M', image[1] = 'Z';
  Put(image, 0x3C, kNt, 4);
  image.replace(kNt, 4, std::string("PE\0\0", 4));
  Put(image, kNt + 4, wide ? 0x8664 : 0x14C, 2);  // the machine
  Put(image, kNt + 6, sections.size(), 2);
  Put(image, kNt + 20, optionalSize, 2);
  Put(image, kNt + 22, 0x2102, 2);  // an executable DLL of 32-bit words
  Put(image, kOptional, wide ? 0x20B : 0x10B, 2);
  const std::size_t directories = kOptional + (wide ? 112 : 96);
  Put(image, directories - 4, 16, 4);
  Put(image, directories + 8, imports, 4);
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const std::size_t header = table + 40 * k, rawAt = aligned(image.size());
    const std::string& bytes = sections[k].bytes;
    image.replace(header, 5, ".sec" + std::to_string(k % 10));
    Put(image, header + 8, bytes.size(), 4);
    Put(image, header + 12, sections[k].address, 4);
    Put(image, header + 16, bytes.size(), 4);
    Put(image, header + 20, bytes.empty() ? 0 : rawAt, 4);
    if (!bytes.empty()) {
      image.resize(rawAt);
      image += bytes;
    }
  }
  return image;
}

// An import descriptor that names the DLL whose name is at the address
// `name`, its lookup and address tables at made-up addresses.
inline std::string ImportDescriptor(std::uint32_t name) {
  std::string descriptor(20, '\0');
  Put(descriptor, 0, 0x7000, 4);
  Put(descriptor, 12, name, 4);
  Put(descriptor, 16, 0x7100, 4);
  return descriptor;
}

}  // namespace testsupport
