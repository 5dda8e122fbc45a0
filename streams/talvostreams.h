// The boundary to a host exchanging streams in SI units: the feed takes an SI
// stream into a mole-fraction port, the product gives one back.
#pragma once

#include "frame/generated.h"
#include "ports/mainport.h"
#include "ports/molefractionport_si.h"

#define QV_TALVOFEED_MEMBERS(M)                          \
  M(PORT, EQ_MOLEFRACTIONPORT_SI, EXPORT, nullptr, 4, 0) \
  M(PORT, EQ_MOLEFRACTIONPORT, FEED, nullptr, 8, 0)

class QV_API EQ_TALVOFEED : public qv::Generated<EQ_TALVOFEED, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_TALVOFEED, QV_TALVOFEED_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_TALVOFEED)

// FLASHTYPE and VALIDPHASES are settings the host reads for the stream it
// attaches; the model itself never reads them.
#define QV_TALVOPRODUCT_MEMBERS(M)                                                                        \
  M(MEMBER, EQ_EXPORTFLASHTYPE, FLASHTYPE, "Flash type for the Talvo stream to be attached to this port") \
  M(MEMBER, EQ_VALIDPHASETYPE, VALIDPHASES, "Valid phases")                                               \
  M(PORT, EQ_MOLEFRACTIONPORT, PROD, nullptr, 4, 0)                                                       \
  M(PORT, EQ_MOLEFRACTIONPORT_SI, EXPORT, nullptr, 8, 0)

class QV_API EQ_TALVOPRODUCT : public qv::Generated<EQ_TALVOPRODUCT, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_TALVOPRODUCT, QV_TALVOPRODUCT_MEMBERS)
  void Equations(qv::EquationWalk& eq);
};
QV_REFERENCE_DECLARATIONS(EQ_TALVOPRODUCT)
