// The polymer stream's statements: the defaults of the flowsheet's globals it
// declares, then the loop of the two passes over the index sets around the
// options, component sets, specifications, polymer sets and start values and
// the settings it passes into its chosen block and sensor.
#include "streams/polymerstream.h"

void EQ_POLYMERSTREAM::Statements(const qv::Assignments& set) {
  GlobalDefaults(set);
  set.run([&](int) {}, [&] {});
}

// Statements 1 to 48, in the globals' order. The attribute catalogues list
// what a stream can carry of each index shape; the component list's
// selection is intersected with them.
void EQ_POLYMERSTREAM::GlobalDefaults(const qv::Assignments& set) {
  set(1, ASEFLOW_SCALE.LinkedParameter(), 1e-09);
  set(2, ASSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(3, ASSMOM_SCALE.LinkedParameter(), 0.001);
  set(4, ASTMOM_SCALE.LinkedParameter(), 1000.0);
  set(5, ATTSET.LinkedParameter(), EQ_StrSetValue("FRAGFLOW\"HTHFLOW\"LCB\"LSMOM\"SCB\"SMOM\"TMOM\"ZMOM\""));
  set(6, CATATTSET.LinkedParameter(), EQ_StrSetValue("CDSFLOW\"CPSFLOW\""));
  set(7, CATSITEATTSET.LinkedParameter(), EQ_StrSetValue("CIONFLOW\"CISFLOW\"CVSFLOW\"P0FLOW\"PT0FLOW\""));
  set(8, CDSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(9, CIONFLOW_SCALE.LinkedParameter(), 1e-09);
  set(10, CIS_FLOW_SCALE.LinkedParameter(), 0.001);
  set(11, CISFLOW_SCALE.LinkedParameter(), 1e-06);
  set(12, CPSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(13, CVSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(14, DISTRIBUTION.LinkedParameter(), "Off");
  set(15, DISTTYPE.LinkedParameter(), "MWD");
  set(16, DSEFLOW_SCALE.LinkedParameter(), 1e-09);
  set(17, DSSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(18, DSSMOM_SCALE.LinkedParameter(), 0.001);
  set(19, DSTMOM_SCALE.LinkedParameter(), 1000.0);
  set(20, FRAGFLOW_SCALE.LinkedParameter(), 1e-06);
  set(21, GLOBALFLASHBASIS.LinkedParameter(), "Equation");
  // The stream's one global variable: its value, then its code.
  set(22, GLOBALMAX_SITES.LinkedParameter(), 1.0);
  set(23, GLOBALMAX_SITES.LinkedParameter().SPEC(), EQ_SpecType::Calculated);
  set(24, GLOBALPDRIVEN.LinkedParameter(), false);
  set(25, HTHFLOW_SCALE.LinkedParameter(), 0.001);
  set(26, LCB_SCALE.LinkedParameter(), 0.001);
  set(27, LEFLOW_SCALE.LinkedParameter(), 1e-06);
  set(28, LSFLOW_SCALE.LinkedParameter(), 1e-06);
  set(29, LSMOM_SCALE.LinkedParameter(), 0.001);
  set(30, LSTMOM_SCALE.LinkedParameter(), 1000.0);
  set(31, NPTSMWD.LinkedParameter(), 100);
  set(32, P0FLOW_SCALE.LinkedParameter(), 1e-09);
  set(33, POLYMERSTREAMATTS.LinkedParameter(), "No");
  set(34, PT0FLOW_SCALE.LinkedParameter(), 1e-09);
  set(35, SATFLOW_SCALE.LinkedParameter(), 0.001);
  set(36, SCB_SCALE.LinkedParameter(), 0.001);
  set(37, SEGATTSET.LinkedParameter(), EQ_StrSetValue("CIS-FLOW\"LEFLOW\"LSFLOW\"SFLOW\"TDBFLOW\"TRANSFLO\"XFLOW\""));
  set(38, SFLOW_SCALE.LinkedParameter(), 0.001);
  set(39, SITEATTSET.LinkedParameter(),
      EQ_StrSetValue("ASSMOM\"ASTMOM\"DSSMOM\"DSTMOM\"LSSMOM\"LSTMOM\"SATFLOW\"SLCB\"SSCB\"SSMOM\"STMOM\"SZMOM\""));
  set(40, SITESEGATTSET.LinkedParameter(),
      EQ_StrSetValue("ASEFLOW\"ASSFLOW\"DSEFLOW\"DSSFLOW\"LSEFLOW\"LSSFLOW\"SSFLOW\""));
  set(41, SMOM_SCALE.LinkedParameter(), 1.0);
  set(42, TDBFLOW_SCALE.LinkedParameter(), 0.001);
  set(43, TMOM_SCALE.LinkedParameter(), 1000.0);
  set(44, TRANSFLO_SCALE.LinkedParameter(), 0.001);
  set(45, UPDATEVERSION.LinkedParameter(), 13.2);
  set(46, UPPER.LinkedParameter(), 100000);
  set(47, XFLOW_SCALE.LinkedParameter(), 0.001);
  set(48, ZMOM_SCALE.LinkedParameter(), 0.001);
}

