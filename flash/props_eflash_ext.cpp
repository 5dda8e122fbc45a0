/*
 * Defines the electrolyte flash on its holder's state, reusing the electrolyte flash's rows and
 * shared routines. Each row takes its external-state number and call id. The EflashTable
 * specialisation shifts the numbering, adds activity coefficient starts and turns the extents off.
 */
#include "flash/props_eflash_ext.h"

#include "flash/eflash_equations.h"

#define QV_TABLE EQ_PROPS_EFLASH_EXT
#define QV_KEYS qv::EflashKey
#define QV_EFLASH_NUMBER(OWN, EXTERNAL_STATE) EXTERNAL_STATE
#define QV_EFLASH_ID(OWN, EXTERNAL_STATE) EXTERNAL_STATE
// Expands to nothing, so rows wrapped in QV_EFLASH_OWN are left out of this table.
#define QV_EFLASH_OWN(ROW)
#include "frame/statement_rows.h"
#include "flash/props_eflash.def"
#undef QV_TABLE
#undef QV_KEYS
#undef QV_EFLASH_NUMBER
#undef QV_EFLASH_ID
#undef QV_EFLASH_OWN

QV_CONTAINER_DEFINITIONS(EQ_PROPS_EFLASH_EXT, "Model PROPS_EFLASH_EXT", QV_PROPS_EFLASH_EXT_MEMBERS)

// The electrolyte flash's statements 29 to 83 carry numbers two higher here:
// 29 and 30 start the activity coefficients. No extent starts from the
// holder's generation.
template <>
struct qv::EflashTable<EQ_PROPS_EFLASH_EXT> {
  // Example: 28 stays 28, 29 becomes 31 and 83 becomes 85, which leaves 29 and 30 unused by the
  // shared rows.
  static constexpr int Number(int n) { return n < 29 ? n : n + 2; }
  // Uses the raw numbers 29 and 30 rather than Number. Every component's coefficient starts at
  // 1.0, and its upper bound is set to 1e+30.
  static void Activity(EQ_PROPS_EFLASH_EXT& f, const Assignments& set, const SUValue& components) {
    for (EQ_StringSetIter c(components); c.More(); c.Next()) set(29, f.ACTC(*c), 1.0);
    for (EQ_StringSetIter c(components); c.More(); c.Next()) set(30, f.ACTC(*c).UPPER(), 1e+30);
  }
  static constexpr bool kExtents = false;
  static double IonProduct(EQ_PROPS_EFLASH_EXT& f, EQ_IntegerSetIter& i) {
    return f.Prod80848344(i, -1) * f.Prod80847408(i, -1);
  }
};

void EQ_PROPS_EFLASH_EXT::Statements(const qv::Assignments& set) { qv::EflashStatements(*this, set); }

void EQ_PROPS_EFLASH_EXT::Equations(qv::EquationWalk& eq) { qv::EflashEquations(*this, eq); }

QV_EFLASH_EVALUATION_DEFINITIONS(EQ_PROPS_EFLASH_EXT, Prod80847408, Prod80848344, Sigma89290560, Sigma89292992,
                                 Sigma89294208, Sigma89295928, Sigma89299112, Sigma89300072, Sigma89301544,
                                 Sigma89306192, Sigma89307160, Sigma89308632, Sigma89310000, Sigma89312936,
                                 Sigma89331992, Sigma89332304, Sigma89340168)

QV_REFERENCE_INSTANCES(EQ_PROPS_EFLASH_EXT)
