// Member lists of generated containers. A container writes its members once,
// in declaration order, as an X-macro of rows KIND(args):
//
//   #define QV_WORKSTREAM_MEMBERS(M)
//     M(PORT, EQ_WORKPORT, IN_WS, "Input, (Optional)", 4, 2)
//     M(MEMBER, EQ_POWER, W, "Power")
// (each row but the last ending in a backslash)
//
// and expands it with QV_DECLARE (class body), QV_REGISTER (Construct) and
// QV_COPY (copy assignment). Kinds:
//   MEMBER(T, NAME, DESCRIPTION)                   variable, parameter, set, sub-model
//   PORT(T, NAME, DESCRIPTION, DIRECTION, HOSTKIND) a stream's port, host-port kind set
//   GLOBAL(T, NAME, DESCRIPTION)                   link to a global parameter
//   EXTERNAL(T, NAME, DESCRIPTION)                 reference to the holder's property
//   ARRAY(ARRAY, T, NAME, DESCRIPTION, SETS...)    ARRAY<T,T> NAME over the given set members
//   INDEXED(ARRAY, T, NAME, DESCRIPTION, SET)      ARRAY<T,T> NAME over an internal index set
//                                                  SET EQ_<NAME>_SET1, built right after the
//                                                  array and registered right before it
// A null description is written nullptr. QV_DIMS (in Dims) dimensions the
// arrays over their internal index sets.
#pragma once

#include "frame/templates.h"

#define QV_DECLARE(KIND, ...) QV_DECLARE_##KIND(__VA_ARGS__)
#define QV_REGISTER(KIND, ...) QV_REGISTER_##KIND(__VA_ARGS__)
#define QV_COPY(KIND, ...) QV_COPY_##KIND(__VA_ARGS__)
#define QV_DIMS(KIND, ...) QV_DIMS_##KIND(__VA_ARGS__)
#define QV_DIMS_MEMBER(...)
#define QV_DIMS_PORT(...)
#define QV_DIMS_GLOBAL(...)
#define QV_DIMS_EXTERNAL(...)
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

#define QV_DECLARE_INDEXED(ARRAY, T, NAME, DESCRIPTION, SET) \
  ARRAY<T, T> NAME;                                         \
  SET EQ_##NAME##_SET1;
#define QV_REGISTER_INDEXED(ARRAY, T, NAME, DESCRIPTION, SET)         \
  EQ_##NAME##_SET1.AddProperty(this, "EQ_" #NAME "_SET1", nullptr, 0, false); \
  NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false);
#define QV_COPY_INDEXED(ARRAY, T, NAME, DESCRIPTION, SET) \
  NAME = other.NAME;                                      \
  EQ_##NAME##_SET1 = other.EQ_##NAME##_SET1;
#define QV_DIMS_INDEXED(ARRAY, T, NAME, DESCRIPTION, SET) NAME.SetDim(EQ_##NAME##_SET1);

#define QV_DECLARE_ARRAY(ARRAY, T, NAME, DESCRIPTION, ...) ARRAY<T, T> NAME;
#define QV_REGISTER_ARRAY(ARRAY, T, NAME, DESCRIPTION, ...) NAME.AddProperty(this, #NAME, DESCRIPTION, 0, false);
#define QV_COPY_ARRAY(ARRAY, T, NAME, DESCRIPTION, ...) NAME = other.NAME;
#define QV_DIMS_ARRAY(ARRAY, T, NAME, DESCRIPTION, ...) NAME.SetDim(__VA_ARGS__);
