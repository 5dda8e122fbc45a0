// The global-parameter links the library's containers declare: on the
// runtime's plain kinds and on the library's option, scaler and tolerance
// types. They are not exported.
#include "frame/templates.h"
#include "types/global_links.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

#define QV_GLOBAL_LINK_TYPES(X) \
  X(EQ_REALPARAMETER)           \
  X(EQ_INTEGERPARAMETER)        \
  X(EQ_LOGICALPARAMETER)        \
  X(EQ_STRINGPARAMETER)         \
  X(EQ_STRINGSET)               \
  X(EQ_TIMESCALERPARAMETER)     \
  X(EQ_FLASHSMOOTHTOL)          \
  X(EQ_FLASHMODE)               \
  X(EQ_PROPERTYMODE)            \
  X(EQ_ONOFF)                   \
  X(EQ_YESNO)                   \
  X(EQ_DISTTYPES)               \
  X(EQ_COMPONENTS)              \
  X(EQ_NOTYPE)

#define QV_GLOBAL_INSTANCE(T) template class EQ_Global<T>;
QV_GLOBAL_LINK_TYPES(QV_GLOBAL_INSTANCE)

namespace qv {
namespace {
template <class T>
EQ_GlobalBase* MakeGlobalLink() {
  return new EQ_Global<T>();
}
}  // namespace

std::span<const GlobalLinkEntry> GlobalLinkTable() {
#define QV_GLOBAL_ENTRY(T) {#T, &MakeGlobalLink<T>},
  static const GlobalLinkEntry table[] = {QV_GLOBAL_LINK_TYPES(QV_GLOBAL_ENTRY)};
#undef QV_GLOBAL_ENTRY
  return table;
}

}  // namespace qv

#undef QV_GLOBAL_INSTANCE
#undef QV_GLOBAL_LINK_TYPES
