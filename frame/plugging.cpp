// The arrays that replaceable array slots can be plugged with.
#include <cstring>
#include <typeindex>

#include "frame/templates.h"

namespace qv {

namespace {

// Filled while the library is loaded, read afterwards. A fixed table: the
// library allocates nothing before a host can handle a refusal.
struct PluggableEntry {
  const char* family;  // a string literal, the array template's name
  const std::type_info* element;
  ArrayMaker make;
};
constexpr int kMaxPluggable = 1024;
PluggableEntry entries[kMaxPluggable];
int used = 0;

PluggableEntry* Find(const char* family, const std::type_info& element) {
  for (int k = 0; k < used; ++k)
    if (std::strcmp(entries[k].family, family) == 0 && *entries[k].element == element) return &entries[k];
  return nullptr;
}

}  // namespace

ArrayMaker PluggableArray(const char* family, const std::type_info& element, ArrayMaker make) {
  PluggableEntry* entry = Find(family, element);
  if (make != nullptr) {
    if (entry == nullptr && used < kMaxPluggable) entry = &(entries[used++] = {family, &element, nullptr});
    if (entry != nullptr) entry->make = make;
  }
  return entry != nullptr ? entry->make : nullptr;
}

}  // namespace qv
