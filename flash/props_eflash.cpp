/*
 * Defines the electrolyte flash on its own members. The statement rows from props_eflash.def are
 * built into the EQ_PROPS_EFLASH table using each row's own number and call id, and the members
 * are registered under the model name. Statements and equations go through the shared electrolyte
 * flash routines, which read the EflashTable specialisation below.
 */
#include "flash/props_eflash.h"

#include "flash/eflash_equations.h"

#define QV_TABLE EQ_PROPS_EFLASH
#define QV_KEYS qv::EflashKey
#define QV_EFLASH_NUMBER(OWN, EXTERNAL_STATE) OWN
#define QV_EFLASH_ID(OWN, EXTERNAL_STATE) OWN
// Passes rows wrapped in QV_EFLASH_OWN through, so this table keeps them.
#define QV_EFLASH_OWN(ROW) ROW
#include "frame/statement_rows.h"
#include "flash/props_eflash.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_EFLASH_NUMBER
#undef QV_EFLASH_ID
#undef QV_EFLASH_OWN

QV_CONTAINER_DEFINITIONS(EQ_PROPS_EFLASH, "Model PROPS_EFLASH", QV_PROPS_EFLASH_MEMBERS)

// The electrolyte flash numbers its statements 1 to 84 and starts the
// extents from the generation.
template <>
struct qv::EflashTable<EQ_PROPS_EFLASH> {
  static constexpr int Number(int n) { return n; }
  // Empty, so this flash sets no activity coefficient starts.
  static void Activity(EQ_PROPS_EFLASH&, const Assignments&, const SUValue&) {}
  static constexpr bool kExtents = true;
  // Multiplies the two product evaluations taken at the same index iterator, each called with -1.
  static double IonProduct(EQ_PROPS_EFLASH& f, EQ_IntegerSetIter& i) {
    return f.Prod81142688(i, -1) * f.Prod81141752(i, -1);
  }
};

void EQ_PROPS_EFLASH::Statements(const qv::Assignments& set) { qv::EflashStatements(*this, set); }

void EQ_PROPS_EFLASH::Equations(qv::EquationWalk& eq) { qv::EflashEquations(*this, eq); }

QV_EFLASH_EVALUATION_DEFINITIONS(EQ_PROPS_EFLASH, Prod81141752, Prod81142688, Sigma89432824, Sigma89435256,
                                 Sigma89436472, Sigma89438192, Sigma89441368, Sigma89442328, Sigma89443792,
                                 Sigma89449304, Sigma89450272, Sigma89451744, Sigma89453112, Sigma89456048,
                                 Sigma89475096, Sigma89475408, Sigma89483280)

QV_REFERENCE_INSTANCES(EQ_PROPS_EFLASH)
template class EQ_ARRAY_I<EQ_PROPS_EFLASH, EQ_PROPS_EFLASH>;
