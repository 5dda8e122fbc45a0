// A gearbox: shaft work from its input port to its output port, less the
// losses of its stages; and a drive train that holds one, with the rated power
// the gearbox refers to.
#pragma once

#include "frame/generated.h"
#include "frame/workport.h"

#define GEARBOX_MEMBERS(M)                                                   \
  M(EXTERNAL, EQ_POWER, RATING, "Rated power of the holder")                 \
  M(PORT, EQ_WORKPORT, DRIVE, "Driving shaft", 4, 2)                         \
  M(PORT, EQ_WORKPORT, LOAD, "Driven shaft", 8, 2)                           \
  M(MEMBER, EQ_POWER, LOSS, "Power lost")                                    \
  M(MEMBER, EQ_STRINGSET, STAGES, "Gear stages")                             \
  M(ARRAY, EQ_ARRAY_S, EQ_POWER, STAGE_LOSS, "Power lost per stage", OVER(STAGES))

class EQ_GEARBOX : public qv::Generated<EQ_GEARBOX, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_GEARBOX, GEARBOX_MEMBERS)
  void Statements(const qv::Assignments& set);
  void Equations(qv::EquationWalk& eq);
};

#define GEARTRAIN_MEMBERS(M)                        \
  M(MEMBER, EQ_POWER, RATING, "Rated power")        \
  M(MEMBER, EQ_GEARBOX, BOX, "Gearbox")

class EQ_GEARTRAIN : public qv::Generated<EQ_GEARTRAIN, EQ_GENERICMODEL> {
  QV_CONTAINER(EQ_GEARTRAIN, GEARTRAIN_MEMBERS)
};
