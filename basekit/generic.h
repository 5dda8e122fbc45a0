// The base-model library: the direct bases of the generated containers, the
// arrays with two and three indices and the length parameter.
#pragma once

#include "runtime/component_list.h"
#include "runtime/container.h"
#include "runtime/matrix.h"
#include "runtime/parameter.h"
#include "runtime/zrk_api.h"

#if defined(BASEKIT_BUILDING)
// Defined only while the library itself is built, so its classes are exported there and imported
// by every other user of this header.
#define BASEKIT_API QV_DLL_EXPORT
#else
#define BASEKIT_API QV_DLL_IMPORT
#endif

// A root container: nothing of its own in any pass. Its counting pass starts
// the object's non-zero total afresh. Models, streams, ports and structures
// hold a component list outside their registered members.
#define QV_HOLDS_LIST                                                           \
 public:                                                                        \
  EQ_COMPONENTLISTNAME& ComponentList() { return componentList_; }              \
  EQ_COMPONENTLISTNAME* HeldComponentList() override { return &componentList_; } \
                                                                                \
 private:                                                                       \
  EQ_COMPONENTLISTNAME componentList_{this, "ComponentList"};
// Unlike the definitions' macro, this one takes the full EQ_ name, and the two must name the same
// classes. LIST is pasted last because QV_HOLDS_LIST ends in a private section; anything placed
// after it would turn private. operator* returns the object itself.
#define QV_GENERIC_CONTAINER(NAME, BASE, LIST)                                  \
  class BASEKIT_API NAME : public BASE {                                        \
   public:                                                                      \
    explicit NAME(bool build = true);                                           \
    NAME(const NAME&);                                                          \
    NAME& operator=(const NAME&);                                               \
    ~NAME() override;                                                           \
    NAME& operator*() { return *this; }                                         \
    static const char* EQ_ContainerId();                                        \
    void Construct();                                                           \
    void SetDims() override;                                                    \
    const char* EQ_DefaultDESCRIPTION() const override;                         \
    bool ContainerDerivesFrom(const char* identity) const override;             \
    long ExecuteAssignments(unsigned level, unsigned word) override;            \
    int SetUpEquations() override;                                              \
    int JacPattern(int*& rows, int*& columns, void** types) override;           \
    LIST                                                                        \
  };

// Through the default member initialiser, every constructor, copies included, builds a component
// list bound to its own object; HeldComponentList returns that list's address, so it is never null
// for these four.
QV_GENERIC_CONTAINER(EQ_GENERICMODEL, EQ_ModelTypeEx2, QV_HOLDS_LIST)
QV_GENERIC_CONTAINER(EQ_GENERICSTREAM, EQ_ModelTypeEx2, QV_HOLDS_LIST)
QV_GENERIC_CONTAINER(EQ_GENERICPORT, EQ_PortTypeEx, QV_HOLDS_LIST)
QV_GENERIC_CONTAINER(EQ_GENERICSTRUCTURE, EQ_StructureTypeEx, QV_HOLDS_LIST)
#undef QV_GENERIC_CONTAINER
#undef QV_HOLDS_LIST

// Arrays over two or three sets; the letters name the index kinds in order
// (S: texts, I: integers).
#define QV_ARRAY_BASE(NAME, PARAMS)          \
  class BASEKIT_API NAME : public EQ_Matrix { \
   public:                                   \
    NAME();                                  \
    NAME(const NAME&);                       \
    NAME& operator=(const NAME&);            \
    ~NAME() override;                        \
    EQ_Type* Find PARAMS;                    \
  };

QV_ARRAY_BASE(EQ_BASE_SS, (const char* a, const char* b))
QV_ARRAY_BASE(EQ_BASE_IS, (int a, const char* b))
QV_ARRAY_BASE(EQ_BASE_SI, (const char* a, int b))
QV_ARRAY_BASE(EQ_BASE_II, (int a, int b))
QV_ARRAY_BASE(EQ_BASE_ISS, (int a, const char* b, const char* c))
QV_ARRAY_BASE(EQ_BASE_SIS, (const char* a, int b, const char* c))
#undef QV_ARRAY_BASE

// A length in metres.
class BASEKIT_API EQ_LENGTHPARAMETER : public EQ_REALPARAMETER {
 public:
  // With true the system attributes are set at once; false leaves that to the caller.
  explicit EQ_LENGTHPARAMETER(bool initialise = true);
  EQ_LENGTHPARAMETER(const EQ_LENGTHPARAMETER&);
  EQ_LENGTHPARAMETER& operator=(const EQ_LENGTHPARAMETER&);
  ~EQ_LENGTHPARAMETER() override;
  // Returns the object itself.
  EQ_LENGTHPARAMETER& operator*() { return *this; }
  int EQ_PQCol() const override;
  int EQ_PQRow() const override;
  // These five are defined by QV_DEFAULT_VALUE in the source file, each returning one fixed
  // default.
  EQ_Value* EQ_DefaultVALUE() const override;
  EQ_Value* EQ_DefaultLOWER() const override;
  EQ_Value* EQ_DefaultPHYSICALQUANTITY() const override;
  EQ_Value* EQ_DefaultBASEUOMNAME() const override;
  EQ_Value* EQ_DefaultUPPER() const override;
};
