// Member lists of generated containers. A container writes its members once,
// in declaration order, as an X-macro of rows KIND(args):
//
//   #define QV_WORKSTREAM_MEMBERS(M)
//     M(PORT, EQ_WORKPORT, IN_WS, "Input, (Optional)", 4, 2)
//     M(MEMBER, EQ_POWER, W, "Power")
// (each row but the last ending in a backslash)
//
// and expands it with QV_DECLARE (class body), QV_REGISTER (Construct),
// QV_COPY (copy assignment) and QV_DIMS (Dims). Kinds:
//   MEMBER(T, NAME, DESCRIPTION)                    variable, parameter, set, sub-model
//   PORT(T, NAME, DESCRIPTION, DIRECTION, HOSTKIND) a stream's port, host-port kind set
//   GLOBAL(T, NAME, DESCRIPTION)                    link to a global parameter
//   EXTERNAL(T, NAME, DESCRIPTION)                  reference to the holder's property
//   VIRTUAL(T, NAME, DESCRIPTION)                   replaceable member: a T or a derived type
//   VIRTUAL_ARRAY(T, NAME, DESCRIPTION, SETTYPE)    replaceable array T by number,
//                                                   sized over its internal index
//                                                   set EQ_<NAME>_SET1 (as OWN)
//   ARRAY(ARRAY, T, NAME, DESCRIPTION, DIMS...)     ARRAY<T,T> NAME, one DIM per index
//   MAPPED(ARRAY, T, NAME, DESCRIPTION, PAIRS, DIMS...)
//                                                   the same, and right after its
//                                                   registration the array's
//                                                   ExternalsMap(PAIRS)
// Each DIM is one of
//   OVER(SET)        a set the container reaches (a member, a port's set,
//                    a global's linked set)
//   OWN(SETTYPE)     an internal index set of type SETTYPE, the member
//                    EQ_<NAME>_SET<n> for the n-th index (from 1): declared
//                    right after the array (dimension order), registered
//                    right before it, filled by the type's index-set
//                    statements in both passes of the assignment loop.
// PAIRS is one literal of name pairs, each name followed by \0 and the list
// by one more (the literal's own), as "TSTREAM\0T\0Z\0ZN\0": the element
// containers' reference TSTREAM reaches the holder's T, Z reaches ZN.
//
//   M(ARRAY, EQ_ARRAY_II, EQ_MASSFRACTION, PSD, "PSD weight fractions",
//     OVER(NCSOLID), OWN(EQ_INTEGERSET))
//   M(MAPPED, EQ_ARRAY_I, EQ_STRMSENSOR, SSENSOR, nullptr,
//     "TSTREAM\0T\0Z\0ZN\0", OWN(EQ_INTEGERSET))
//
// A null description is written nullptr.
#pragma once

#include <cstddef>

#include "frame/templates.h"

#define QV_DECLARE(KIND, ...) QV_DECLARE_##KIND(__VA_ARGS__)
#define QV_REGISTER(KIND, ...) QV_REGISTER_##KIND(__VA_ARGS__)
#define QV_COPY(KIND, ...) QV_COPY_##KIND(__VA_ARGS__)
#define QV_DIMS(KIND, ...) QV_DIMS_##KIND(__VA_ARGS__)
#define QV_DIMS_MEMBER(...)
#define QV_DIMS_PORT(...)
#define QV_DIMS_GLOBAL(...)
#define QV_DIMS_EXTERNAL(...)
#define QV_DIMS_VIRTUAL(...)
// A container without members of its own.
#define QV_NO_MEMBERS(M)

#define QV_DECLARE_MEMBER(T, NAME, DESCRIPTION) T NAME;
#define QV_REGISTER_MEMBER(T, NAME, DESCRIPTION) NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false);
#define QV_COPY_MEMBER(T, NAME, DESCRIPTION) NAME = other.NAME;

#define QV_DECLARE_PORT(T, NAME, DESCRIPTION, DIRECTION, HOSTKIND) T NAME;
#define QV_REGISTER_PORT(T, NAME, DESCRIPTION, DIRECTION, HOSTKIND) \
  static_cast<EQ_PortType*>(NAME.AddProperty(this, #NAME, DESCRIPTION, DIRECTION, false))->HostPortType(HOSTKIND);
#define QV_COPY_PORT(T, NAME, DESCRIPTION, DIRECTION, HOSTKIND) NAME = other.NAME;

#define QV_DECLARE_GLOBAL(T, NAME, DESCRIPTION) EQ_Global<T> NAME;
#define QV_REGISTER_GLOBAL(T, NAME, DESCRIPTION) NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false);
#define QV_COPY_GLOBAL(T, NAME, DESCRIPTION) NAME = other.NAME;

#define QV_DECLARE_EXTERNAL(T, NAME, DESCRIPTION) EQ_External<T> NAME;
#define QV_REGISTER_EXTERNAL(T, NAME, DESCRIPTION) NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false);
#define QV_COPY_EXTERNAL(T, NAME, DESCRIPTION) NAME = other.NAME;

#define QV_DECLARE_VIRTUAL(T, NAME, DESCRIPTION) EQ_Virtual<T> NAME;
#define QV_REGISTER_VIRTUAL(T, NAME, DESCRIPTION) NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false);
#define QV_COPY_VIRTUAL(T, NAME, DESCRIPTION) NAME = other.NAME;

// Whatever array is plugged in is sized, not the slot's default.
#define QV_DECLARE_VIRTUAL_ARRAY(T, NAME, DESCRIPTION, SETTYPE) \
  EQ_Virtual<T> NAME;                                           \
  SETTYPE EQ_##NAME##_SET1;
#define QV_REGISTER_VIRTUAL_ARRAY(T, NAME, DESCRIPTION, SETTYPE)          \
  EQ_##NAME##_SET1.AddProperty(this, "EQ_" #NAME "_SET1", nullptr, 0, false); \
  NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false);
#define QV_COPY_VIRTUAL_ARRAY(T, NAME, DESCRIPTION, SETTYPE) \
  NAME = other.NAME;                                         \
  EQ_##NAME##_SET1 = other.EQ_##NAME##_SET1;
#define QV_DIMS_VIRTUAL_ARRAY(T, NAME, DESCRIPTION, SETTYPE) (*NAME).SetDim(EQ_##NAME##_SET1);

// ---- arrays -----------------------------------------------------------------

// QV_EACH_DIM(F, SEP, NAME, DIMS...) is F(NAME, 1, DIM1) SEP F(NAME, 2, DIM2) ...
// for one to three dimensions; SEP is a macro giving the separator.
#define QV_DIM_COUNT_(_1, _2, _3, N, ...) N
#define QV_EACH_DIM(F, SEP, NAME, ...) \
  QV_DIM_COUNT_(__VA_ARGS__, QV_EACH_DIM3_, QV_EACH_DIM2_, QV_EACH_DIM1_, )(F, SEP, NAME, __VA_ARGS__)
#define QV_EACH_DIM1_(F, SEP, NAME, A) F(NAME, 1, A)
#define QV_EACH_DIM2_(F, SEP, NAME, A, B) F(NAME, 1, A) SEP() F(NAME, 2, B)
#define QV_EACH_DIM3_(F, SEP, NAME, A, B, C) F(NAME, 1, A) SEP() F(NAME, 2, B) SEP() F(NAME, 3, C)
#define QV_DIM_SPACE_()
#define QV_DIM_COMMA_() ,

// Each per-dimension step pastes its prefix onto the DIM (OVER(...) or
// OWN(...)); the result ends in a macro name that takes (NAME, N) next.
#define QV_DIM_IGNORE_(NAME, N)
#define QV_DIM_SET_(NAME, N) EQ_##NAME##_SET##N

#define QV_DIM_DECLARE_(NAME, N, DIM) QV_DIM_DECLARE_##DIM(NAME, N)
#define QV_DIM_DECLARE_OVER(SET) QV_DIM_IGNORE_
#define QV_DIM_DECLARE_OWN(SETTYPE) SETTYPE QV_DIM_DECLARE_SET_
#define QV_DIM_DECLARE_SET_(NAME, N) EQ_##NAME##_SET##N;

#define QV_DIM_REGISTER_(NAME, N, DIM) QV_DIM_REGISTER_##DIM(NAME, N)
#define QV_DIM_REGISTER_OVER(SET) QV_DIM_IGNORE_
#define QV_DIM_REGISTER_OWN(SETTYPE) QV_DIM_REGISTER_SET_
#define QV_DIM_REGISTER_SET_(NAME, N) EQ_##NAME##_SET##N.AddProperty(this, "EQ_" #NAME "_SET" #N, nullptr, 0, false);

#define QV_DIM_COPY_(NAME, N, DIM) QV_DIM_COPY_##DIM(NAME, N)
#define QV_DIM_COPY_OVER(SET) QV_DIM_IGNORE_
#define QV_DIM_COPY_OWN(SETTYPE) QV_DIM_COPY_SET_
#define QV_DIM_COPY_SET_(NAME, N) EQ_##NAME##_SET##N = other.EQ_##NAME##_SET##N;

#define QV_DIM_ARG_(NAME, N, DIM) QV_DIM_ARG_##DIM(NAME, N)
#define QV_DIM_ARG_OVER(SET) SET QV_DIM_IGNORE_
#define QV_DIM_ARG_OWN(SETTYPE) QV_DIM_SET_

#define QV_DECLARE_ARRAY(ARRAY, T, NAME, DESCRIPTION, ...) \
  ARRAY<T, T> NAME;                                        \
  QV_EACH_DIM(QV_DIM_DECLARE_, QV_DIM_SPACE_, NAME, __VA_ARGS__)
#define QV_REGISTER_ARRAY(ARRAY, T, NAME, DESCRIPTION, ...)           \
  QV_EACH_DIM(QV_DIM_REGISTER_, QV_DIM_SPACE_, NAME, __VA_ARGS__)     \
  NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false);
#define QV_COPY_ARRAY(ARRAY, T, NAME, DESCRIPTION, ...) \
  NAME = other.NAME;                                    \
  QV_EACH_DIM(QV_DIM_COPY_, QV_DIM_SPACE_, NAME, __VA_ARGS__)
#define QV_DIMS_ARRAY(ARRAY, T, NAME, DESCRIPTION, ...) \
  NAME.SetDim(QV_EACH_DIM(QV_DIM_ARG_, QV_DIM_COMMA_, NAME, __VA_ARGS__));

#define QV_DECLARE_MAPPED(ARRAY, T, NAME, DESCRIPTION, PAIRS, ...) \
  QV_DECLARE_ARRAY(ARRAY, T, NAME, DESCRIPTION, __VA_ARGS__)
#define QV_REGISTER_MAPPED(ARRAY, T, NAME, DESCRIPTION, PAIRS, ...)                          \
  static_assert(qv::IsNamePairList(PAIRS), #NAME ": the name map must be pairs of names "   \
                                                 "each ended by \\0, the list by one more"); \
  QV_EACH_DIM(QV_DIM_REGISTER_, QV_DIM_SPACE_, NAME, __VA_ARGS__)                            \
  static_cast<EQ_Matrix*>(NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false))->ExternalsMap(PAIRS);
#define QV_COPY_MAPPED(ARRAY, T, NAME, DESCRIPTION, PAIRS, ...) \
  QV_COPY_ARRAY(ARRAY, T, NAME, DESCRIPTION, __VA_ARGS__)
#define QV_DIMS_MAPPED(ARRAY, T, NAME, DESCRIPTION, PAIRS, ...) \
  QV_DIMS_ARRAY(ARRAY, T, NAME, DESCRIPTION, __VA_ARGS__)

namespace qv {

// True for a literal of one or more pairs of non-empty names, each name
// ended by a NUL and the list by one more.
template <std::size_t N>
constexpr bool IsNamePairList(const char (&list)[N]) {
  std::size_t at = 0;
  int names = 0;
  while (at < N && list[at] != '\0') {
    while (at < N && list[at] != '\0') ++at;
    if (at == N) return false;
    ++at;
    ++names;
  }
  return at == N - 1 && names > 0 && names % 2 == 0;
}

}  // namespace qv
