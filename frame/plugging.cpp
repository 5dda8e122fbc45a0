// The arrays that replaceable array slots can be plugged with.
#include <map>
#include <typeindex>
#include <utility>

#include "frame/templates.h"

namespace qv {

ArrayMaker PluggableArray(const char* family, const std::type_info& element, ArrayMaker make) {
  // Filled while the library is loaded, read afterwards.
  static std::map<std::pair<std::string, std::type_index>, ArrayMaker> makers;
  const auto key = std::make_pair(std::string(family), std::type_index(element));
  if (make != nullptr) makers[key] = make;
  const auto found = makers.find(key);
  return found != makers.end() ? found->second : nullptr;
}

}  // namespace qv
