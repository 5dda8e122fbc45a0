// The polymer stream's polymer statements: what its component list says of
// the polymer, the catalyst, the segments, the sites and the attributes, the
// scale of each attribute.
#include <iterator>

#include "frame/shared_functions.h"
#include "streams/polymerstream.h"

namespace {

using S = EQ_POLYMERSTREAM;
using Scale = EQ_Global<EQ_REALPARAMETER> S::*;

// Statements 149 to 189 in order: each attribute's scale. A per-site
// attribute takes the scale of the composite attribute of its quantity.
struct AttributeScale {
  const char* key;
  Scale scale;
};
const AttributeScale kScales[] = {
    {"ZMOM", &S::ZMOM_SCALE},         {"SFLOW", &S::SFLOW_SCALE},       {"SMOM", &S::SMOM_SCALE},
    {"TMOM", &S::TMOM_SCALE},         {"LCB", &S::LCB_SCALE},           {"SCB", &S::SCB_SCALE},
    {"FRAGFLOW", &S::FRAGFLOW_SCALE}, {"HTHFLOW", &S::HTHFLOW_SCALE},   {"LSFLOW", &S::LSFLOW_SCALE},
    {"LEFLOW", &S::LEFLOW_SCALE},     {"CIS-FLOW", &S::CIS_FLOW_SCALE}, {"TRANSFLO", &S::TRANSFLO_SCALE},
    {"TDBFLOW", &S::TDBFLOW_SCALE},   {"XFLOW", &S::XFLOW_SCALE},       {"LSMOM", &S::LSMOM_SCALE},
    {"SZMOM", &S::ZMOM_SCALE},        {"SSFLOW", &S::SFLOW_SCALE},      {"SSMOM", &S::SMOM_SCALE},
    {"STMOM", &S::TMOM_SCALE},        {"SLCB", &S::LCB_SCALE},          {"SSCB", &S::SCB_SCALE},
    {"LSSFLOW", &S::LSFLOW_SCALE},    {"LSEFLOW", &S::LEFLOW_SCALE},    {"LSSMOM", &S::LSMOM_SCALE},
    {"SATFLOW", &S::SATFLOW_SCALE},   {"CPSFLOW", &S::CPSFLOW_SCALE},   {"CDSFLOW", &S::CDSFLOW_SCALE},
    {"CVSFLOW", &S::CVSFLOW_SCALE},   {"CISFLOW", &S::CISFLOW_SCALE},   {"LSTMOM", &S::LSTMOM_SCALE},
    {"ASSFLOW", &S::ASSFLOW_SCALE},   {"ASEFLOW", &S::ASEFLOW_SCALE},   {"ASSMOM", &S::ASSMOM_SCALE},
    {"ASTMOM", &S::ASTMOM_SCALE},     {"DSSFLOW", &S::DSSFLOW_SCALE},   {"DSEFLOW", &S::DSEFLOW_SCALE},
    {"DSSMOM", &S::DSSMOM_SCALE},     {"DSTMOM", &S::DSTMOM_SCALE},     {"P0FLOW", &S::P0FLOW_SCALE},
    {"PT0FLOW", &S::PT0FLOW_SCALE},   {"CIONFLOW", &S::CIONFLOW_SCALE},
};
static_assert(std::size(kScales) == 41, "one scale statement per catalogued attribute");

}  // namespace

// Statements 131 to 189. The attribute sets are the component list's
// selection that each catalogue admits; ALLATTS is the whole selection and
// indexes the scales.
void EQ_POLYMERSTREAM::PolymerSets(const qv::Assignments& set) {
  auto option = [&](const char* name) { return EQ_SetValue(ComponentList().Options()(name).v()); };
  set(131, POLYMER_IN_STREAM, "No");
  set(132, CATALYST_IN_STREAM, "No");
  set(133, DERIVEDATTRIBUTES, POLYMERSTREAMATTS.LinkedParameter().v());
  set(134, POLYMER, option("Polymer"));
  set(135, CATALYST, option("Catalyst"));
  set(136, SEGMENTS, option("Segments"));
  for (EQ_StringSetIter s(SEGMENTS.v()); s.More(); s.Next()) set(137, ASEG, *s);
  set(138, NSITES, qv::ValueAsInteger(ComponentList().Options()("SITES").v()));
  set(139, SITES, qv::IntRange(1, NSITES.v()));
  set(140, POLYATTSEL, option("POLY-ATT"));
  set(141, CATATTSEL, option("CATA-ATT"));
  auto both = [&](int n, EQ_STRINGSET& target, EQ_STRINGSET& selection, EQ_Global<EQ_STRINGSET>& catalogue) {
    SUValue admitted = EQ_SetValue(selection.v()).Set();
    admitted *= catalogue.LinkedParameter().v();
    set(n, target, admitted);
  };
  both(142, ATTS, POLYATTSEL, ATTSET);
  both(143, SEGATTS, POLYATTSEL, SEGATTSET);
  both(144, SITEATTS, POLYATTSEL, SITEATTSET);
  both(145, SITESEGATTS, POLYATTSEL, SITESEGATTSET);
  both(146, CATATTS, CATATTSEL, CATATTSET);
  both(147, CATSITEATTS, CATATTSEL, CATSITEATTSET);
  SUValue all = EQ_SetValue(POLYATTSEL.v()).Set();
  all += CATATTSEL.v();
  set(148, ALLATTS, all);
  int number = 149;
  for (const AttributeScale& row : kScales) set(number++, POLSCALES(row.key), (this->*row.scale).LinkedParameter().v());
}
