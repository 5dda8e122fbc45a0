// Lookups by hash without a key object: texts hashed as CompareCI compares
// them (ASCII case folded), integers by value, and a table of positions into
// the caller's own storage that compares a candidate with the caller's key.
// Nothing is allocated per lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zrk {

inline constexpr std::uint64_t kHashStart = 1469598103934665603ull;

inline std::uint64_t HashByte(std::uint64_t h, unsigned char c) { return (h ^ c) * 1099511628211ull; }

// A text with ASCII letters folded to lower case, followed by its end.
inline std::uint64_t HashFolded(std::uint64_t h, const char* text) {
  if (text != nullptr)
    for (; *text != '\0'; ++text) {
      const char c = *text;
      h = HashByte(h, static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
  return HashByte(h, 0xFF);  // no folded text holds it: the end is part of the key
}

inline std::uint64_t HashInteger(std::uint64_t h, int value) {
  h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

// Positions by hash, open addressing; the caller decides what "the same
// key" is and inserts each key once.
class PositionTable {
 public:
  void Clear() {
    slots_.clear();
    used_ = 0;
  }
  bool Empty() const { return used_ == 0; }
  // Room for `count` positions without growing.
  void Reserve(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    if (size > slots_.size()) Rehash(size);
  }
  // The position of the key, or -1. `same(position)` tells whether the entry
  // at that position holds the key.
  template <class Same>
  int Find(std::uint64_t hash, Same same) const {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t k = static_cast<std::size_t>(hash) & mask;; k = (k + 1) & mask) {
      const Slot& s = slots_[k];
      if (s.position < 0) return -1;
      if (s.hash == hash && same(s.position)) return s.position;
    }
  }
  // Adds a position under its hash; its key must not be present yet.
  void Insert(std::uint64_t hash, int position) {
    if (2 * (used_ + 1) > slots_.size()) Rehash(slots_.empty() ? 16 : 2 * slots_.size());
    Place(hash, position);
    ++used_;
  }

 private:
  struct Slot {
    std::uint64_t hash;
    int position;
  };
  void Place(std::uint64_t hash, int position) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t k = static_cast<std::size_t>(hash) & mask;
    while (slots_[k].position >= 0) k = (k + 1) & mask;
    slots_[k] = {hash, position};
  }
  void Rehash(std::size_t size) {
    std::vector<Slot> old(size, Slot{0, -1});
    old.swap(slots_);
    for (const Slot& s : old)
      if (s.position >= 0) Place(s.hash, s.position);
  }
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace zrk
