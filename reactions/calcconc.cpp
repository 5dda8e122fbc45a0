/*
 * For each type in CONCTYPESET, the phase named by ACTIVECONCTYPE(type, 1) supplies RHO, Z per
 * component and MW to that type's DRVFORCE model.
 */
#include "reactions/calcconc.h"

#include <string>

QV_CONTAINER_DEFINITIONS(EQ_CALCCONC, "Model CALCCONC", QV_CALCCONC_MEMBERS)

void EQ_CALCCONC::Equations(qv::EquationWalk& eq) {
  const SUValue& components = ComponentList().v();
  eq.forEach((*IRXNCFG).CONCTYPESET.v(), [&](EQ_IntegerSetIter& type) {
    // The type's phase, read afresh for each equation.
    const auto phase = [&] { return std::string(eq.read((*IRXNCFG).ACTIVECONCTYPE(*type, 1))); };
    const auto conversion = [&]() -> EQ_MF2CONC& { return (*DRVFORCE)(*type); };
    // The std::string temporary lives to the end of the full expression, so c_str() stays valid
    // while the arrays are indexed.
    eq.equation(1, "EQ_Eqn1", conversion().RHO - (*RHO)(phase().c_str()));
    eq.forEach(components,
               [&](const char* c) { eq.equation(1, "EQ_Eqn2", conversion().Z(c) - (*Z)(phase().c_str(), c)); });
    eq.equation(1, "EQ_Eqn3", conversion().MW - (*MW)(phase().c_str()));
  });
}

QV_REFERENCE_INSTANCES(EQ_CALCCONC)
