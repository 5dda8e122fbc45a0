#include "frame/workport.h"

EQ_WORKPORT::EQ_WORKPORT(bool build) : Generated(false) {
  if (build) Construct();
}

EQ_WORKPORT::~EQ_WORKPORT() = default;

EQ_WORKPORT& EQ_WORKPORT::operator=(const EQ_WORKPORT& other) {
  Generated::operator=(other);
  QV_WORKPORT_MEMBERS(QV_COPY)
  return *this;
}

void EQ_WORKPORT::Construct() {
  Generated::Construct();
  QV_WORKPORT_MEMBERS(QV_REGISTER)
}

template class EQ_MULTIPORT<EQ_WORKPORT>;
QV_REFERENCE_INSTANCES(EQ_WORKPORT)
QV_REFERENCE_INSTANCES(EQ_EQ_MIWORKPORT)
QV_REFERENCE_INSTANCES(EQ_EQ_MOWORKPORT)
QV_REFERENCE_INSTANCES(EQ_EQ_MIOWORKPORT)
