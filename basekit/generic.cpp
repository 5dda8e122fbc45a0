/*
 * Defines the members that the header only declares: four near-empty generic containers, six two-
 * and three-index array bases, and a length parameter with fixed defaults. Each container's id
 * doubles as its description and as the only identity it answers to as a derived container. Each
 * array base's constructor passes index kinds that must line up, position by position, with its
 * Find parameters, which become an index view per position for FirstIndex-style lookup through
 * FindIndex. The length parameter defers its attribute setup from the base to its own constructor.
 */
#include "basekit/generic.h"

#include "runtime/default_value.h"
#include "runtime/recorder.h"

// Takes the name without its EQ_ prefix, pastes the prefix on for the class and stringizes the
// bare name for the id, so GENERICMODEL gives EQ_GENERICMODEL with id "Model GENERICMODEL"
// followed by a tab and the version text.
#define QV_GENERIC_CONTAINER(TYPE, BASE, KIND) QV_GENERIC_CONTAINER_I(EQ_##TYPE, TYPE, BASE, KIND)
// Construct and SetDims do nothing, so no pass of these containers adds anything of its own. The
// counting pass only zeroes m_nonZeroCount, and both passes report the recorder's current
// baseStatus. ContainerDerivesFrom is a case-insensitive match against the class's own id only, so
// no other identity is claimed. JacPattern returns 0 and leaves rows, columns and types untouched.
#define QV_GENERIC_CONTAINER_I(NAME, TYPE, BASE, KIND)                                                 \
  NAME::NAME(bool build) {                                                                     \
    if (build) Construct();                                                                    \
  }                                                                                            \
  /* A copy holds a component list of its own; assignment takes the other's. */                \
  NAME::NAME(const NAME& other) : BASE(other) {}                                               \
  NAME& NAME::operator=(const NAME&) = default;                                                \
  NAME::~NAME() = default;                                                                     \
  const char* NAME::EQ_ContainerId() { return KIND " " #TYPE "\tV7.3"; }                      \
  void NAME::Construct() {}                                                                    \
  void NAME::SetDims() {}                                                                      \
  const char* NAME::EQ_DefaultDESCRIPTION() const { return EQ_ContainerId(); }                \
  bool NAME::ContainerDerivesFrom(const char* identity) const {                                \
    return SUValue::CompareCI(identity, EQ_ContainerId()) == 0;                               \
  }                                                                                            \
  long NAME::ExecuteAssignments(unsigned, unsigned) { return zrk::Recorder::Current().baseStatus; } \
  int NAME::SetUpEquations() {                                                                 \
    m_nonZeroCount = 0;                                                                        \
    return zrk::Recorder::Current().baseStatus;                                                \
  }                                                                                            \
  int NAME::JacPattern(int*&, int*&, void**) { return 0; }

// Streams share the "Model" kind with models, so their ids differ only in the type name.
QV_GENERIC_CONTAINER(GENERICMODEL, EQ_ModelTypeEx2, "Model")
QV_GENERIC_CONTAINER(GENERICSTREAM, EQ_ModelTypeEx2, "Model")
QV_GENERIC_CONTAINER(GENERICPORT, EQ_PortTypeEx, "Port")
QV_GENERIC_CONTAINER(GENERICSTRUCTURE, EQ_StructureTypeEx, "Structure")
#undef QV_GENERIC_CONTAINER
#undef QV_GENERIC_CONTAINER_I

namespace {
// A null name is looked up as an empty text, never dereferenced; the integer slot is 0 for texts.
zrk::IndexView Text(const char* t) { return {true, 0, t ? t : ""}; }
zrk::IndexView Integer(int i) { return {false, i, ""}; }
// Short aliases for the index kinds, used in the constructor lists below.
constexpr auto S = EQ_Matrix::IndexKind::Text;
constexpr auto I = EQ_Matrix::IndexKind::Integer;
}  // namespace

// KINDS arrives as a parenthesised brace list, so the constructor calls EQ_Matrix({...}). Find
// packs its arguments into index views in parameter order and passes their count, 2 or 3, to
// FindIndex.
#define QV_ARRAY_BASE(NAME, KINDS, PARAMS, PARTS)        \
  NAME::NAME() : EQ_Matrix KINDS {}                      \
  NAME::NAME(const NAME&) = default;                     \
  NAME& NAME::operator=(const NAME& other) {             \
    EQ_Matrix::operator=(other);                         \
    return *this;                                        \
  }                                                      \
  NAME::~NAME() = default;                               \
  EQ_Type* NAME::Find PARAMS {                           \
    const zrk::IndexView parts[] = {PARTS};              \
    return FindIndex(parts, static_cast<int>(std::size(parts))); \
  }

// A bare comma would split PARTS into extra macro arguments; QV_COMMA becomes a comma only when
// the expansion is rescanned, inside the braces.
#define QV_COMMA ,
// For example EQ_BASE_SI("x", 3) builds {Text("x"), Integer(3)}, matching its kinds {S, I}; the
// kinds and the part builders must stay in the same order.
QV_ARRAY_BASE(EQ_BASE_SS, ({S, S}), (const char* a, const char* b), Text(a) QV_COMMA Text(b))
QV_ARRAY_BASE(EQ_BASE_IS, ({I, S}), (int a, const char* b), Integer(a) QV_COMMA Text(b))
QV_ARRAY_BASE(EQ_BASE_SI, ({S, I}), (const char* a, int b), Text(a) QV_COMMA Integer(b))
QV_ARRAY_BASE(EQ_BASE_II, ({I, I}), (int a, int b), Integer(a) QV_COMMA Integer(b))
QV_ARRAY_BASE(EQ_BASE_ISS, ({I, S, S}), (int a, const char* b, const char* c),
              Integer(a) QV_COMMA Text(b) QV_COMMA Text(c))
QV_ARRAY_BASE(EQ_BASE_SIS, ({S, I, S}), (const char* a, int b, const char* c),
              Text(a) QV_COMMA Integer(b) QV_COMMA Text(c))
#undef QV_ARRAY_BASE
#undef QV_COMMA

EQ_LENGTHPARAMETER::EQ_LENGTHPARAMETER(bool initialise) : EQ_REALPARAMETER(false) {
  // The base is built with false; InitializeSystemAttributes runs here, only when initialise is
  // true, and while this constructor runs any virtual call inside it reaches this class's
  // overrides rather than those of a further-derived class.
  if (initialise) InitializeSystemAttributes();
}
// Copying and assignment carry only what the base holds; this class adds no data.
EQ_LENGTHPARAMETER::EQ_LENGTHPARAMETER(const EQ_LENGTHPARAMETER&) = default;
EQ_LENGTHPARAMETER& EQ_LENGTHPARAMETER::operator=(const EQ_LENGTHPARAMETER& other) {
  EQ_REALPARAMETER::operator=(other);
  return *this;
}
EQ_LENGTHPARAMETER::~EQ_LENGTHPARAMETER() = default;
// Constant for every instance, independent of the attribute values.
int EQ_LENGTHPARAMETER::EQ_PQCol() const { return 1; }
int EQ_LENGTHPARAMETER::EQ_PQRow() const { return 17; }

// A length defaults to 1 m within the bounds 0 and 1e10, in the physical quantity "Length" with
// base unit "m".
QV_DEFAULT_VALUE(EQ_LENGTHPARAMETER, EQ_DefaultVALUE, 1.0, 0)
QV_DEFAULT_VALUE(EQ_LENGTHPARAMETER, EQ_DefaultLOWER, 0.0, 0)
QV_DEFAULT_VALUE(EQ_LENGTHPARAMETER, EQ_DefaultPHYSICALQUANTITY, "Length", 0)
QV_DEFAULT_VALUE(EQ_LENGTHPARAMETER, EQ_DefaultBASEUOMNAME, "m", 0)
QV_DEFAULT_VALUE(EQ_LENGTHPARAMETER, EQ_DefaultUPPER, 1e10, 0)
