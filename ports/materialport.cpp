/*
 * Registers the MATERIALPORT, MATERIALPORTR and MATERIALPORTRP containers and writes their
 * numbered start statements: the flowsheet temperature limits with T bounded by them, AV and SLIP
 * set to 1, and each W bounded below by -1.
 */
#include "ports/materialport.h"

QV_CONTAINER_DEFINITIONS(EQ_MATERIALPORT, "Port MATERIALPORT", QV_MATERIALPORT_MEMBERS)
QV_CONTAINER_DEFINITIONS(EQ_MATERIALPORTR, "Port MATERIALPORTR", QV_MATERIALPORTR_MEMBERS)
QV_CONTAINER_DEFINITIONS(EQ_MATERIALPORTRP, "Port MATERIALPORTRP", QV_MATERIALPORTRP_MEMBERS)

void EQ_MATERIALPORT::Statements(const qv::Assignments& set) {
  set(1, T_MAX.LinkedParameter(), 9726.85);
  set(2, T_MIN.LinkedParameter(), -253.15);
  set.run([](int) {},
          [&] {
            set(3, *AV, 1.0);
            // The flowsheet's limits as they stand now, after the defaults.
            set(4, (*T).UPPER(), T_MAX.LinkedParameter().v());
            set(5, (*T).LOWER(), T_MIN.LinkedParameter().v());
          });
}

void EQ_MATERIALPORTR::Statements(const qv::Assignments& set) {
  set.run([](int) {}, [&] { set(1, *SLIP, 1.0); });
}

void EQ_MATERIALPORTRP::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            // Every element of RSET shares statement number 1, and an empty RSET assigns nothing.
            for (EQ_IntegerSetIter i((*RSET).v()); i.More(); i.Next()) set(1, (*W)(*i).LOWER(), -1);
          });
}
