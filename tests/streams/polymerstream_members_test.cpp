// The polymer stream as an object: its 313 members registered in order with
// their kinds, classes, descriptions and directions, its 136 arrays sized
// over their sets, all from one table of the members; the ports' host-port
// kind and the sensor's name map at their places, the sizes of its arrays
// over the sets that stand when it is sized, identity and copies.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "runtime/recorder.h"
#include "streams/polymerstream.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/support/export_surface.h"

namespace {

using Names = std::vector<std::string>;
using streamtest::Polymer;

// A stream given components and the user's values, not driven.
streamtest::Given Undriven(streamtest::Values sets = {}) {
  // Checks the polymer stream as an undriven object: each of its 313 registrations against
  // kMembers, the records after its ports and sensor array, which arrays SetDims sizes and their
  // element counts. It also covers container identity, copy assignment and the residual and
  // Jacobian calls. Most tests build a Polymer from Undriven with false as second argument and
  // read the session recorder's ordered registrations, hostPorts, nameMaps and dims lists.
  // kMembers is in declaration order. RegistrationOrder moves each EQ_ index set ahead of its
  // array, while sizing compares declaration order directly.
  streamtest::Given g;
  g.components = streamtest::kABC;
  // Only the components and the given values are set; the sizing cases rely on an unset set such
  // as CATSITEATTS giving its arrays no element.
  g.sets = std::move(sets);
  return g;
}

// The stream's own registrations, in order.
std::vector<const zrk::RegistrationRecord*> Own(const Polymer& s) {
  // Keeps the recorder's order and drops every record whose owner is not the stream. The members
  // the ports register for themselves stay out, and the list lines up with the 313 table rows.
  std::vector<const zrk::RegistrationRecord*> own;
  for (const zrk::RegistrationRecord& r : s.session.recorder().registrations)
    if (r.owner == s.stream) own.push_back(&r);
  return own;
}

// Position of member in the whole registration list, not only the stream's own, so it can be
// compared with the counts that host-port and name-map records hold. On a miss it adds a failure
// and returns the list's size, one past the end, so the caller's comparison fails too.
size_t RegisteredAt(const Polymer& s, const EQ_Type* member) {
  const auto& regs = s.session.recorder().registrations;
  for (size_t k = 0; k < regs.size(); ++k)
    if (regs[k].member == member) return k;
  ADD_FAILURE() << "not registered: " << member->Name();
  return regs.size();
}

// ------------------------------------------------------------- registration

template <class T>
using Global = EQ_Global<T>;
template <class T>
using ArrayS = EQ_ARRAY_S<T, T>;
template <class T>
using ArrayI = EQ_ARRAY_I<T, T>;
template <class T>
using ArraySS = EQ_ARRAY_SS<T, T>;
template <class T>
using ArrayIS = EQ_ARRAY_IS<T, T>;
template <class T>
using ArraySI = EQ_ARRAY_SI<T, T>;
template <class T>
using ArraySIS = EQ_ARRAY_SIS<T, T>;

// One row per member: the name Name() must return, the class it must demangle to, its index sets
// and its description.
struct Member {
  // Also what RegistrationOrder tests for the EQ_ prefix.
  const char* name;
  // Only its name() is used, demangled and compared with the member's.
  const std::type_info* cls;
  const char* sets;         // an array's index sets in index order, else null
  const char* description;  // null: registered without one
};

// The 313 members in declaration order, as the member tables give them.
const Member kMembers[] = {
    // 1 to 47: the global links.
    {"ASEFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"ASSFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"ASSMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"ASTMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"ATTSET", &typeid(Global<EQ_STRINGSET>), nullptr, nullptr},
    {"CATATTSET", &typeid(Global<EQ_STRINGSET>), nullptr, nullptr},
    {"CATSITEATTSET", &typeid(Global<EQ_STRINGSET>), nullptr, nullptr},
    {"CDSFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"CIONFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"CIS_FLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"CISFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"CPSFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"CVSFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"DISTRIBUTION", &typeid(Global<EQ_ONOFF>), nullptr, "Switch for Polymer MWD"},
    {"DISTTYPE", &typeid(Global<EQ_DISTTYPES>), nullptr, "Distribution plot style: MWD or CLD"},
    {"DSEFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"DSSFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"DSSMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"DSTMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"FRAGFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"GLOBALFLASHBASIS", &typeid(Global<EQ_FLASHMODE>), nullptr, "Global flash calculation method"},
    {"GLOBALMAX_SITES", &typeid(Global<EQ_NOTYPE>), nullptr, nullptr},
    {"GLOBALPDRIVEN", &typeid(Global<EQ_LOGICALPARAMETER>), nullptr, "Simulation is pressure driven"},
    {"HTHFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"LCB_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"LEFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"LSFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"LSMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"LSTMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"NPTSMWD", &typeid(Global<EQ_INTEGERPARAMETER>), nullptr, "Number of points sampled in calculation of MWD"},
    {"P0FLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"POLYMERSTREAMATTS", &typeid(Global<EQ_YESNO>), nullptr, nullptr},
    {"PT0FLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"SATFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"SCB_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"SEGATTSET", &typeid(Global<EQ_STRINGSET>), nullptr, nullptr},
    {"SFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"SITEATTSET", &typeid(Global<EQ_STRINGSET>), nullptr, nullptr},
    {"SITESEGATTSET", &typeid(Global<EQ_STRINGSET>), nullptr, nullptr},
    {"SMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"TDBFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"TMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"TRANSFLO_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"UPDATEVERSION", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"UPPER", &typeid(Global<EQ_INTEGERPARAMETER>), nullptr, "Upper limit on distribution"},
    {"XFLOW_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    {"ZMOM_SCALE", &typeid(Global<EQ_REALPARAMETER>), nullptr, nullptr},
    // 48 to 68: the ports, options and component sets.
    {"IN_F", &typeid(EQ_MATERIALPORTRP), nullptr, "Input, (Optional)"},
    {"OUT_P", &typeid(EQ_MATERIALPORTRP), nullptr, "Output, (Optional)"},
    {"VALIDPHASES", &typeid(EQ_VALIDFWPHASETYPE), nullptr, "Valid phases"},
    {"FLOWBASIS", &typeid(EQ_FLOWBASISVAL_POLYMERSTREAM), nullptr, "Flow basis"},
    {"COMPBASIS", &typeid(EQ_COMPBASISVAL_POLYMERSTREAM), nullptr, "Composition basis"},
    {"TOTFLOWSPEC", &typeid(EQ_LOGICALPARAMETER), nullptr, "Normalize component flows"},
    {"PDRIVEN", &typeid(EQ_LOGICALPARAMETER), nullptr, "Model is pressure driven"},
    {"SOLVENT", &typeid(EQ_SOLVENTTYPE_POLYMERSTREAM), nullptr, "Component ID of solvent"},
    {"ASSAYBLEND", &typeid(EQ_LOGICALPARAMETER), nullptr, "Use petroleum assays/blends"},
    {"FEEDCOMPS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"FEEDINDEX", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"FEEDINDEX1", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"VCOMPS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"LCOMPS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"L1COMPS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"L2COMPS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"ASSAYNAMES", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"BLENDNAMES", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"SENSORACTIVE", &typeid(EQ_YESNO), nullptr, "Stream sensor is active"},
    {"PASSTHROUGH", &typeid(EQ_PASSTHROUGHVAL_POLYMERSTREAM), nullptr, "Input to output connection"},
    {"FLASHBASIS", &typeid(EQ_FLASHMODE), nullptr, "Basis for solving flash"},
    // 69 to 135: the stream's state.
    {"F", &typeid(EQ_FLOW_MOL_REV), nullptr, "Total mole flow"},
    {"FM", &typeid(EQ_FLOW_MASS), nullptr, "Total mass flow"},
    {"FV", &typeid(EQ_FLOW_VOL_REV), nullptr, "Total volume flow"},
    {"FVLSTD", &typeid(EQ_FLOW_VOL), nullptr, "Total std. liq. vol. flow"},
    {"FR", &typeid(EQ_FLOW_MOL), nullptr, "Specified total molar flow"},
    {"FMR", &typeid(EQ_FLOW_MASS), nullptr, "Specified total mass flow"},
    {"FVR", &typeid(EQ_FLOW_VOL), nullptr, "Specified total volume flow"},
    {"FVLSTDR", &typeid(EQ_FLOW_VOL), nullptr, "Specified total std. liq. vol. flow"},
    {"ZR", &typeid(ArrayS<EQ_MOLEFRACTION_WIDE>), "FEEDINDEX", "Specified mole fraction"},
    {"ZMR", &typeid(ArrayS<EQ_MASSFRACTION_WIDE>), "FEEDINDEX", "Specified mass fraction"},
    {"ZVLSTDR", &typeid(ArrayS<EQ_POS_LARGE>), "FEEDINDEX", "Specified std. liq. vol. fraction"},
    {"FCR", &typeid(ArrayS<EQ_FLOW_MOL>), "FEEDINDEX", "Specified component mole flow"},
    {"FMCR", &typeid(ArrayS<EQ_FLOW_MASS>), "FEEDINDEX", "Specified component mass flow"},
    {"FVLSTDCR", &typeid(ArrayS<EQ_FLOW_VOL>), "FEEDINDEX", "Specified component std. liq. vol. flow"},
    {"Z", &typeid(ArrayS<EQ_MOLEFRACTION_WIDE>), "ComponentList", nullptr},
    {"ZM", &typeid(ArrayS<EQ_MASSFRACTION_WIDE>), "ComponentList", nullptr},
    {"ZVLSTD", &typeid(ArrayS<EQ_POS_LARGE>), "FEEDINDEX1", nullptr},
    {"FC", &typeid(ArrayS<EQ_FLOW_MOL>), "ComponentList", nullptr},
    {"FMC", &typeid(ArrayS<EQ_FLOW_MASS>), "ComponentList", nullptr},
    {"FVLSTDC", &typeid(ArrayS<EQ_FLOW_VOL>), "FEEDINDEX1", nullptr},
    {"ZN", &typeid(ArrayS<EQ_MOLEFRACTION>), "ComponentList", "Mole fraction"},
    {"ZMN", &typeid(ArrayS<EQ_MASSFRACTION>), "ComponentList", "Mass fraction"},
    {"ZVLSTDN", &typeid(ArrayS<EQ_FRACTION>), "FEEDINDEX1", "std. liq. vol. fraction"},
    {"FCN", &typeid(ArrayS<EQ_FLOW_MOL>), "ComponentList", "Component mole flow"},
    {"FMCN", &typeid(ArrayS<EQ_FLOW_MASS>), "ComponentList", "Component mass flow"},
    {"FVLSTDCN", &typeid(ArrayS<EQ_FLOW_VOL>), "FEEDINDEX1", "Component std. liq. vol. flow"},
    {"C", &typeid(ArrayS<EQ_CONC_MOLE>), "FEEDINDEX1", "Mole concentration"},
    {"CM", &typeid(ArrayS<EQ_CONC_MASS>), "FEEDINDEX1", "Mass concentration"},
    {"T", &typeid(EQ_TEMPERATURE), nullptr, "Temperature"},
    {"P", &typeid(EQ_PRESSURE), nullptr, "Pressure"},
    {"VFR", &typeid(EQ_NOTYPE), nullptr, "Specified molar vapor fraction"},
    {"VFMR", &typeid(EQ_NOTYPE), nullptr, "Specified mass vapor fraction"},
    {"H", &typeid(EQ_ENTH_MOL), nullptr, "Molar enthalpy"},
    {"MW", &typeid(EQ_MOLWEIGHT), nullptr, "Molar weight"},
    {"RHO", &typeid(EQ_DENS_MOL), nullptr, "Molar density"},
    {"RHOM", &typeid(EQ_DENS_MASS), nullptr, "Mass density"},
    {"Y", &typeid(ArrayS<EQ_MOLEFRACTION>), "VCOMPS", "Vapor mole fraction"},
    {"X", &typeid(ArrayS<EQ_MOLEFRACTION>), "LCOMPS", "Liquid mole fraction"},
    {"X1", &typeid(ArrayS<EQ_MOLEFRACTION>), "L1COMPS", "Liquid 1 mole fraction"},
    {"X2", &typeid(ArrayS<EQ_MOLEFRACTION>), "L2COMPS", "Liquid 2 mole fraction"},
    {"VF", &typeid(EQ_FRACTION), nullptr, "Molar vapor fraction"},
    {"LF", &typeid(EQ_FRACTION), nullptr, "Molar liquid fraction"},
    {"LF1", &typeid(EQ_FRACTION), nullptr, "Molar liquid 1 fraction"},
    {"LF2", &typeid(EQ_FRACTION), nullptr, "Molar liquid 2 fraction"},
    {"BETA", &typeid(EQ_FRACTION), nullptr, "Molar ratio of the first liquid phase to the total liquid mixture"},
    {"HV", &typeid(EQ_ENTH_MOL_VAP), nullptr, "Vapor molar enthalpy"},
    {"HL", &typeid(EQ_ENTH_MOL_LIQ), nullptr, "Liquid molar enthalpy"},
    {"HL1", &typeid(EQ_ENTH_MOL_LIQ), nullptr, "Liquid 1 molar enthalpy"},
    {"HL2", &typeid(EQ_ENTH_MOL_LIQ), nullptr, "Liquid 2 molar enthalpy"},
    {"RHOV", &typeid(EQ_DENS_MOL_VAP), nullptr, "Vapor molar density"},
    {"RHOL", &typeid(EQ_DENS_MOL_LIQ), nullptr, "Liquid molar density"},
    {"RHOL1", &typeid(EQ_DENS_MOL_LIQ), nullptr, "Liquid 1 molar density"},
    {"RHOL2", &typeid(EQ_DENS_MOL_LIQ), nullptr, "Liquid 2 molar density"},
    {"MWV", &typeid(EQ_MOLWEIGHT), nullptr, "Vapor molar weight "},
    {"MWL", &typeid(EQ_MOLWEIGHT), nullptr, "Liquid molar weight"},
    {"MWL1", &typeid(EQ_MOLWEIGHT), nullptr, "Liquid 1 molar weight"},
    {"MWL2", &typeid(EQ_MOLWEIGHT), nullptr, "Liquid 2 molar weight"},
    {"MWC", &typeid(ArrayS<EQ_MOLWEIGHT>), "ComponentList", "Component molar weight"},
    {"VLSTDC", &typeid(ArrayS<EQ_VOL_MOL_LIQ>), "ComponentList", "Component std. liq. volume"},
    {"AV_DIFF", &typeid(EQ_NOTYPE), nullptr, "In/Out diff"},
    {"F_DIFF", &typeid(EQ_NOTYPE), nullptr, "In/Out diff"},
    {"T_DIFF", &typeid(EQ_NOTYPE), nullptr, "In/Out diff"},
    {"P_DIFF", &typeid(EQ_NOTYPE), nullptr, "In/Out diff"},
    {"Z_DIFF", &typeid(ArrayS<EQ_NOTYPE>), "ComponentList", "In/Out diff"},
    {"H_DIFF", &typeid(EQ_NOTYPE), nullptr, "In/Out diff"},
    {"V_DIFF", &typeid(EQ_NOTYPE), nullptr, "In/Out diff"},
    {"SLIP_DIFF", &typeid(EQ_NOTYPE), nullptr, "In/Out diff"},
    // 136 to 151: the optional blocks, each before its own index set.
    {"PVAP", &typeid(ArrayI<EQ_PROPS_VAPOR>), "EQ_PVAP_SET1", nullptr},
    {"EQ_PVAP_SET1", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"PLIQ", &typeid(ArrayI<EQ_PROPS_LIQUID>), "EQ_PLIQ_SET1", nullptr},
    {"EQ_PLIQ_SET1", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"PLIQW", &typeid(ArrayI<EQ_PROPS_LWE>), "EQ_PLIQW_SET1", nullptr},
    {"EQ_PLIQW_SET1", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"PFLASH2", &typeid(ArrayI<EQ_PROPS_FLASH2>), "EQ_PFLASH2_SET1", nullptr},
    {"EQ_PFLASH2_SET1", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"PFLASH2W", &typeid(ArrayI<EQ_PROPS_FLASH2W>), "EQ_PFLASH2W_SET1", nullptr},
    {"EQ_PFLASH2W_SET1", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"PFLASH3", &typeid(ArrayI<EQ_PROPS_FLASH3>), "EQ_PFLASH3_SET1", nullptr},
    {"EQ_PFLASH3_SET1", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"ASSAYS", &typeid(ArrayS<EQ_ASSAY>), "ASSAYNAMES", nullptr},
    {"BLENDS", &typeid(ArrayS<EQ_BLEND>), "BLENDNAMES", nullptr},
    {"SSENSOR", &typeid(ArrayI<EQ_STRMSENSOR>), "EQ_SSENSOR_SET1", nullptr},
    {"EQ_SSENSOR_SET1", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    // 152 to 177: the polymer's switches, sets and attribute arrays.
    {"EPS", &typeid(EQ_REALPARAMETER), nullptr, nullptr},
    {"POLYMER_IN_STREAM", &typeid(EQ_YESNO), nullptr, "Yes if stream contains any polymer"},
    {"CATALYST_IN_STREAM", &typeid(EQ_YESNO), nullptr, "Yes if stream contains any ZN catalyst"},
    {"DERIVEDATTRIBUTES", &typeid(EQ_YESNO), nullptr, "Calculate derived polymer attributes?"},
    {"POLYMER", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"CATALYST", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"SEGMENTS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"ASEG", &typeid(EQ_STRINGPARAMETER), nullptr, nullptr},
    {"NSITES", &typeid(EQ_INTEGERPARAMETER), nullptr, nullptr},
    {"SITES", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"POLYATTSEL", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"CATATTSEL", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"ATTS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"SEGATTS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"SITEATTS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"SITESEGATTS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"CATATTS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"CATSITEATTS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"ALLATTS", &typeid(EQ_STRINGSET), nullptr, nullptr},
    {"POLSCALES", &typeid(ArrayS<EQ_REALPARAMETER>), "ALLATTS", nullptr},
    {"POLSCALAR", &typeid(ArrayS<EQ_POLATTRIBUTES>), "ATTS", "Scalar atts feed"},
    {"POLSEG", &typeid(ArraySS<EQ_POLATTRIBUTES>), "SEGMENTS,SEGATTS", "Seg atts feed"},
    {"POLSITE", &typeid(ArrayIS<EQ_POLATTRIBUTES>), "SITES,SITEATTS", "Scalar atts feed"},
    {"POLSITESEG", &typeid(ArraySIS<EQ_POLATTRIBUTES>), "SEGMENTS,SITES,SITESEGATTS", "Seg atts feed"},
    {"CATSCALAR", &typeid(ArrayS<EQ_POLATTRIBUTES>), "CATATTS", "Scalar atts feed"},
    {"CATSITE", &typeid(ArrayIS<EQ_POLATTRIBUTES>), "SITES,CATSITEATTS", "Scalar atts feed"},
    // 178 to 229: the composite polymer.
    {"RATE_POL", &typeid(EQ_FLOW_MASS), nullptr, "Polymer mass flow"},
    {"RATE_CAT", &typeid(EQ_FLOW_MASS), nullptr, "Catalyst mass flow"},
    {"ZMOM", &typeid(EQ_FLOW_MOL), nullptr, "Composite zeroth moment"},
    {"FMOM", &typeid(EQ_FLOW_MOL), nullptr, "Composite first moment"},
    {"SFLOW", &typeid(ArrayS<EQ_FLOW_MOL>), "SEGMENTS", "Composite segment flow"},
    {"SMOM", &typeid(EQ_FLOW_MOL), nullptr, "Composite second moment"},
    {"LSMOM", &typeid(EQ_FLOW_MOL), nullptr, "Composite live second moment"},
    {"TMOM", &typeid(EQ_FLOW_MOL), nullptr, "Composite third moment"},
    {"ZMOMC", &typeid(EQ_ZMOM_MASS), nullptr, nullptr},
    {"SFLOWC", &typeid(ArrayS<EQ_SEG_MASS>), "SEGMENTS", nullptr},
    {"SMOMC", &typeid(EQ_SMOM_MASS), nullptr, nullptr},
    {"TMOMC", &typeid(EQ_TMOM_MASS), nullptr, nullptr},
    {"LCB", &typeid(EQ_FLOW_MOL), nullptr, "Composite long chain branching"},
    {"SCB", &typeid(EQ_FLOW_MOL), nullptr, "Composite short chain branching"},
    {"FRAGFLOW", &typeid(EQ_FLOW_MOL), nullptr, "Undecomposed initiator fragments"},
    {"HTHFLOW", &typeid(EQ_FLOW_MOL), nullptr, "Head-to-head flow"},
    {"HTHFRAC", &typeid(EQ_MOLEFRACTION), nullptr, "Head-to-head fraction"},
    {"LSFLOW", &typeid(ArrayS<EQ_FLOW_MOL>), "SEGMENTS", "Composite live segments"},
    {"LEFLOW", &typeid(ArrayS<EQ_FLOW_MOL>), "SEGMENTS", "Composite live end segments"},
    {"CIS_FLOW", &typeid(ArrayS<EQ_FLOW_MOL>), "SEGMENTS", "Cis isomer flow"},
    {"CIS_FRAC", &typeid(ArrayS<EQ_MOLEFRACTION>), "SEGMENTS", "Cis isomer fraction"},
    {"TRANSFLO", &typeid(ArrayS<EQ_FLOW_MOL>), "SEGMENTS", "Trans isomer"},
    {"TRANSFRA", &typeid(ArrayS<EQ_MOLEFRACTION>), "SEGMENTS", "Trans isomer fraction"},
    {"TDBFLOW", &typeid(ArrayS<EQ_FLOW_MOL>), "SEGMENTS", "Terminal double bonds"},
    {"TDBFRAC", &typeid(ArrayS<EQ_MOLEFRACTION>), "SEGMENTS", "Terminal double bonds fraction"},
    {"VINYLFLO", &typeid(ArrayS<EQ_FLOW_MOL>), "SEGMENTS", "Vinyl isomer"},
    {"VINYLFRA", &typeid(ArrayS<EQ_MOLEFRACTION>), "SEGMENTS", "Vinyl isomer fraction"},
    {"XFLOW", &typeid(ArrayS<EQ_FLOW_MOL>), "SEGMENTS", "Cross link flow"},
    {"XDENSITY", &typeid(ArrayS<EQ_MOLEFRACTION>), "SEGMENTS", "Cross link density"},
    {"MWSEG", &typeid(EQ_MOLWEIGHT), nullptr, "Average segment MW"},
    {"MWSEGS", &typeid(ArrayS<EQ_MOLWEIGHT>), "SEGMENTS", "Segment molweights"},
    {"SFRAC", &typeid(ArrayS<EQ_MOLEFRACTION>), "SEGMENTS", "Segment molefractions"},
    {"MWN", &typeid(EQ_MOLWEIGHT), nullptr, "Average distribution MW"},
    {"MWW", &typeid(EQ_MOLWEIGHT), nullptr, "Average distribution MW"},
    {"MWZ", &typeid(EQ_MOLWEIGHT), nullptr, "Average distribution MW"},
    {"DPN", &typeid(EQ_POSITIVE), nullptr, "Av degree of polymerization"},
    {"DPW", &typeid(EQ_POSITIVE), nullptr, "Av degree of polymerization"},
    {"DPZ", &typeid(EQ_POSITIVE), nullptr, "Av degree of polymerization"},
    {"PDI", &typeid(EQ_POSITIVE), nullptr, "Polydispersity Index"},
    {"LSFRAC", &typeid(ArrayS<EQ_MOLEFRACTION>), "SEGMENTS", "Live Segment molefractions (1st)"},
    {"LEFRAC", &typeid(ArrayS<EQ_MOLEFRACTION>), "SEGMENTS", "Live End Segment molefractions (0th)"},
    {"LMWSEG", &typeid(EQ_MOLWEIGHT), nullptr, "Average live segment MW"},
    {"FLCB", &typeid(EQ_POSITIVE), nullptr, "Long chain branching frequency"},
    {"FSCB", &typeid(EQ_POSITIVE), nullptr, "Short chain branching frequency"},
    {"LMWN", &typeid(EQ_MOLWEIGHT), nullptr, "Live average distribution MW"},
    {"LMWW", &typeid(EQ_MOLWEIGHT), nullptr, "Live average distribution MW"},
    {"LDPN", &typeid(EQ_POSITIVE), nullptr, "Live Av degree of polymerization"},
    {"LDPW", &typeid(EQ_POSITIVE), nullptr, "Live Av degree of polymerization"},
    {"LPDI", &typeid(EQ_POSITIVE), nullptr, "Live Polydispersity Index"},
    {"LZMOM", &typeid(EQ_FLOW_MOL), nullptr, "Live zeroth moment"},
    {"LFMOM", &typeid(EQ_FLOW_MOL), nullptr, "Live first moment"},
    {"LPFRAC", &typeid(EQ_MOLEFRACTION), nullptr, "Fraction of live polymer"},
    // 230 to 294: per site.
    {"SZMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site zeroth moment"},
    {"SFMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site first moment"},
    {"SSFLOW", &typeid(ArraySI<EQ_FLOW_MOL>), "SEGMENTS,SITES", "Site segment flow"},
    {"SSMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site second moment"},
    {"STMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site third moment"},
    {"SLCB", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site long chain branching"},
    {"SSCB", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site short chain branching"},
    {"SATFLOW", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site atactic segment flow"},
    {"SATFRAC", &typeid(ArrayI<EQ_MOLEFRACTION>), "SITES", "Site atactic segment fraction"},
    {"ATFLOW", &typeid(EQ_FLOW_MOL), nullptr, "Composite atactic segment flow"},
    {"ATFRAC", &typeid(EQ_MOLEFRACTION), nullptr, "Composite atactic segment fraction"},
    {"ASEFLOW", &typeid(ArraySI<EQ_FLOW_MOL>), "SEGMENTS,SITES", "Site aggregate end segments"},
    {"ASSFLOW", &typeid(ArraySI<EQ_FLOW_MOL>), "SEGMENTS,SITES", "Site aggregate segments"},
    {"ASSMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site second moment of aggregate polymer"},
    {"ASTMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site third moment of aggregate polymer"},
    {"ASSFRAC", &typeid(ArraySI<EQ_MOLEFRACTION>), "SEGMENTS,SITES", "Site aggregate Segment molefractions (1st)"},
    {"ASEFRAC", &typeid(ArraySI<EQ_MOLEFRACTION>), "SEGMENTS,SITES", "Site aggregate End Segment molefractions (0th)"},
    {"ASMWSEG", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Site aggregate average  segment MW"},
    {"ASMWN", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Site aggregate average distribution MW"},
    {"ASMWW", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Site aggregate average distribution MW"},
    {"ASDPN", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Site aggregate Av degree of polymerization"},
    {"ASDPW", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Site aggregate Av degree of polymerization"},
    {"ASPDI", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Site aggregate Polydispersity Index"},
    {"ASZMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site aggregate zeroth moment"},
    {"ASFMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site aggregate first moment"},
    {"ASPFRAC", &typeid(ArrayI<EQ_MOLEFRACTION>), "SITES", "Site aggregate fraction of polymer"},
    {"DSEFLOW", &typeid(ArraySI<EQ_FLOW_MOL>), "SEGMENTS,SITES", "Site dissociated end segments"},
    {"DSSFLOW", &typeid(ArraySI<EQ_FLOW_MOL>), "SEGMENTS,SITES", "Site dissociated segments"},
    {"DSSMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site second moment of dissociated polymer"},
    {"DSTMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site third moment of dissociated polymer"},
    {"DSSFRAC", &typeid(ArraySI<EQ_MOLEFRACTION>), "SEGMENTS,SITES", "Site dissociated Segment molefractions (1st)"},
    {"DSEFRAC", &typeid(ArraySI<EQ_MOLEFRACTION>), "SEGMENTS,SITES", "Site dissociated end Segment molefractions (0th)"},
    {"DSMWSEG", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Site dissociated average segment MW"},
    {"DSMWN", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Site dissociated average distribution MW"},
    {"DSMWW", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Site dissociated average distribution MW"},
    {"DSDPN", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Site dissociated Av degree of polymerization"},
    {"DSDPW", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Site dissociated Av degree of polymerization"},
    {"DSPDI", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Site dissociated Polydispersity Index"},
    {"DSZMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site dissociated zeroth moment"},
    {"DSFMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site dissociated first moment"},
    {"DSPFRAC", &typeid(ArrayI<EQ_MOLEFRACTION>), "SITES", "Site dissociated fraction of polymer"},
    {"LSEFLOW", &typeid(ArraySI<EQ_FLOW_MOL>), "SEGMENTS,SITES", "Site live end segments"},
    {"LSSFLOW", &typeid(ArraySI<EQ_FLOW_MOL>), "SEGMENTS,SITES", "Site live segments"},
    {"LSSMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site live second moment"},
    {"LSTMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Site live third moment"},
    {"LSSFRAC", &typeid(ArraySI<EQ_MOLEFRACTION>), "SEGMENTS,SITES", "Live Segment molefractions (1st)"},
    {"LSEFRAC", &typeid(ArraySI<EQ_MOLEFRACTION>), "SEGMENTS,SITES", "Live End Segment molefractions (0th)"},
    {"LSMWSEG", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Average live segment MW"},
    {"LSMWN", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Live average distribution MW"},
    {"LSMWW", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Live average distribution MW"},
    {"LSDPN", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Live Av degree of polymerization"},
    {"LSDPW", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Live Av degree of polymerization"},
    {"LSPDI", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Live Polydispersity Index"},
    {"LSZMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Live zeroth moment"},
    {"LSFMOM", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Live first moment"},
    {"LSPFRAC", &typeid(ArrayI<EQ_MOLEFRACTION>), "SITES", "Fraction of live polymer"},
    {"SMWSEG", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Average segment MW"},
    {"SSFRAC", &typeid(ArraySI<EQ_FRACTION>), "SEGMENTS,SITES", "Segment molefractions"},
    {"SMWN", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Average distribution MW"},
    {"SMWW", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Average distribution MW"},
    {"SMWZ", &typeid(ArrayI<EQ_MOLWEIGHT>), "SITES", "Average distribution MW"},
    {"SDPN", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Av degree of polymerization"},
    {"SDPW", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Av degree of polymerization"},
    {"SDPZ", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Av degree of polymerization"},
    {"SPDI", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Polydispersity Index"},
    // 295 to 309: catalyst site states.
    {"CPSFLOW", &typeid(EQ_FLOW_MOL), nullptr, "Catalyst potential sites"},
    {"CPSFRAC", &typeid(EQ_CAT_FRACTION), nullptr, "Catalyst potential site fraction"},
    {"CDSFLOW", &typeid(EQ_FLOW_MOL), nullptr, "Catalyst dead sites"},
    {"CDSFRAC", &typeid(EQ_CAT_FRACTION), nullptr, "Catalyst dead site fraction"},
    {"CVSFLOW", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Catalyst vacant sites"},
    {"CVSFRAC", &typeid(ArrayI<EQ_CAT_FRACTION>), "SITES", "Catalyst vacant site fraction"},
    {"CISFLOW", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Catalyst inhibited sites"},
    {"CISFRAC", &typeid(ArrayI<EQ_CAT_FRACTION>), "SITES", "Catalyst inhibited site fraction"},
    {"P0FLOW", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Initiator P0 flow"},
    {"PT0FLOW", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Initiator PT0 flow"},
    {"CIONFLOW", &typeid(ArrayI<EQ_FLOW_MOL>), "SITES", "Initiator counter-ion flow"},
    {"MAX_SITES", &typeid(EQ_NOTYPE), nullptr, "Moles of catalytic sites per unit mass of catalyst"},
    {"SPFRAC", &typeid(ArrayI<EQ_MOLEFRACTION>), "SITES", "Fraction of polymer at this site"},
    {"SFLCB", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Long chain branching frequency"},
    {"SFSCB", &typeid(ArrayI<EQ_POSITIVE>), "SITES", "Short chain branching frequency"},
    // 310 to 313: the distribution's sample points.
    {"RSET", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"RARRAY", &typeid(ArrayI<EQ_INTEGERPARAMETER>), "EQ_RARRAY_SET1", nullptr},
    {"EQ_RARRAY_SET1", &typeid(EQ_INTEGERSET), nullptr, nullptr},
    {"N", &typeid(ArrayI<EQ_POS_LARGE>), "RSET", "DPN or MWN"},
};

// An internal index set registers right before its array, which it follows
// in declaration order.
std::vector<const Member*> RegistrationOrder() {
  // Builds registration order from declaration order by putting each row whose name starts with
  // EQ_ in front of the row placed just before it. PVAP, EQ_PVAP_SET1, PLIQ becomes EQ_PVAP_SET1,
  // PVAP, PLIQ. RSET, RARRAY, EQ_RARRAY_SET1, N becomes RSET, EQ_RARRAY_SET1, RARRAY, N. The
  // insert needs a row already in the list, so the table must not open with an EQ_ row. Rows only
  // move, so the count stays that of the table.
  std::vector<const Member*> order;
  for (const Member& m : kMembers) {
    // rfind from position 0 can match only at the start, so this is a prefix test; RSET, lacking
    // the prefix, keeps its place before RARRAY.
    if (std::string(m.name).rfind("EQ_", 0) == 0)
      order.insert(order.end() - 1, &m);
    else
      order.push_back(&m);
  }
  return order;
}

// Walks the stream's own registrations and the reordered table side by side, checking name, kind,
// class, description and direction pair by pair.
TEST(PolymerStreamMembers, RegistersEveryMemberOfTheTablesWithKindClassDescriptionAndDirection) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  const auto own = Own(s);
  const std::vector<const Member*> order = RegistrationOrder();
  // Guards the table itself: 313 rows, of which the eight EQ_ rows only change places.
  ASSERT_EQ(order.size(), 313u);
  // The stream must register exactly as many members as the table lists; a surplus or shortfall
  // stops the test before the pairwise loop.
  ASSERT_EQ(own.size(), order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    const Member& row = *order[k];
    // The trace number is the registration position, not the table's: EQ_PVAP_SET1 traces as 136
    // and PVAP as 137, the reverse of the section comment's numbering.
    SCOPED_TRACE(std::to_string(k + 1) + " " + row.name);
    const EQ_Type* m = own[k]->member;
    EXPECT_EQ(m->Name(), std::string(row.name));
    // The global links first, through their own registration.
    EXPECT_EQ(own[k]->kind, k < 47 ? zrk::MemberKind::Global : zrk::MemberKind::Plain);
    // Compares the demangled names of typeid(*m) and the row's class, so a member of a
    // neighbouring class, such as EQ_FLOW_MASS where EQ_FLOW_MOL is listed, fails with both names
    // readable.
    EXPECT_EQ(testsupport::Demangled(typeid(*m).name()), testsupport::Demangled(row.cls->name()));
    // A null row demands a null pointer, so an empty string fails; a non-null row is compared by
    // content with EXPECT_STREQ.
    if (row.description == nullptr)
      EXPECT_EQ(m->Description(), nullptr);
    else
      EXPECT_STREQ(m->Description(), row.description);
    const std::string name = row.name;
    // Only the two ports carry a direction: IN_F 4, OUT_P 8, every other member 0.
    EXPECT_EQ(m->Direction(), name == "IN_F" ? 4 : name == "OUT_P" ? 8 : 0);
  }
}

// Each port's host-port kind 1 right after the port registers; the sensor
// array's name map right after the array, before EPS.
TEST(PolymerStreamMembers, HostPortKindsAndTheSensorsNameMapFollowTheirRegistration) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  // Name of each of the stream's ports with the registration count its host-port record holds.
  std::vector<std::pair<std::string, size_t>> ports;
  // Host-port records of other ports are skipped; each record of the stream's two must have kind
  // 1.
  for (const zrk::HostPortRecord& h : s.session.recorder().hostPorts)
    if (h.port == &s.stream->IN_F || h.port == &s.stream->OUT_P) {
      EXPECT_EQ(h.kind, 1) << h.port->Name();
      ports.emplace_back(h.port->Name(), h.registrations);
    }
  // Each record's count must be its port's position plus one, so the record is made while the
  // registration list still ends with the port. If IN_F were at index 47, its record would have to
  // hold 48. The vector's order also requires IN_F's record before OUT_P's.
  EXPECT_EQ(ports, (std::vector<std::pair<std::string, size_t>>{
                       {"IN_F", RegisteredAt(s, &s.stream->IN_F) + 1},
                       {"OUT_P", RegisteredAt(s, &s.stream->OUT_P) + 1},
                   }));
  // Name maps of arrays owned by anything but the stream are skipped.
  std::vector<const zrk::NameMapRecord*> maps;
  for (const zrk::NameMapRecord& m : s.session.recorder().nameMaps)
    if (m.array->Owner() == s.stream) maps.push_back(&m);
  // The stream maps names for exactly one array, SSENSOR.
  ASSERT_EQ(maps.size(), 1u);
  EXPECT_EQ(maps[0]->array, &s.stream->SSENSOR);
  // The four names in the order the map records them.
  EXPECT_EQ(maps[0]->names, (Names{"TSTREAM", "T", "Z", "ZN"}));
  // The map is made right after SSENSOR registers, before anything else registers.
  EXPECT_EQ(maps[0]->registrations, RegisteredAt(s, &s.stream->SSENSOR) + 1);
  // EPS registers right after SSENSOR, so the map falls between the two. EQ_SSENSOR_SET1 cannot
  // sit there, since the first test places it before SSENSOR.
  EXPECT_EQ(RegisteredAt(s, &s.stream->EPS), RegisteredAt(s, &s.stream->SSENSOR) + 1);
}

// Builds the stream directly with false under a local recorder and checks that no record of its
// own appears.
TEST(PolymerStreamMembers, BuiltWithoutItsFlagItRegistersNothing) {
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  // Built outside a Polymer, with false; its ports' members may appear among the records, the
  // stream's must not.
  auto* stream = new EQ_POLYMERSTREAM(false);
  // The stream is held through AddRef and handed back through Release at the end, not deleted
  // directly.
  stream->AddRef();
  // Its ports, built with their flag set, register their own members.
  for (const zrk::RegistrationRecord& r : recorder.registrations) EXPECT_NE(r.owner, stream) << r.member->Name();
  // Neither a host-port record nor a name map appears, unlike the flagged construction above,
  // where both ports and SSENSOR leave one.
  EXPECT_TRUE(recorder.hostPorts.empty());
  EXPECT_TRUE(recorder.nameMaps.empty());
  stream->Release();
}

// ------------------------------------------------------------------ sizing

// Every array once, in declaration order, over the sets of its row; the
// component list by name.
TEST(PolymerStreamSizing, SizesEveryArrayOnceInDeclarationOrderOverTheSetsOfItsRow) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  // Clears the sizing records so any made before this point stay out of the comparison with this
  // SetDims call.
  s.session.recorder().dims.clear();
  s.stream->SetDims();
  Names expected;
  // Expected calls are the table rows with index sets, in declaration order, each as its name and
  // sets, e.g. "SSFLOW SEGMENTS,SITES". The EQ_ sets have no sets of their own and do not appear,
  // and RegistrationOrder's moves do not apply here.
  for (const Member& m : kMembers)
    if (m.sets != nullptr) expected.push_back(std::string(m.name) + " " + m.sets);
  // Guards the table: 136 of its rows are arrays.
  ASSERT_EQ(expected.size(), 136u);
  // SizingCalls gives the stream's sizing calls in the same name-and-sets form; a second call for
  // one array, a call over another set or another order breaks the equality.
  EXPECT_EQ(streamtest::SizingCalls(s.session.recorder(), s.stream), expected);
}

// Sizes the arrays under chosen sets and checks that each array's element count is the product of
// its sets' sizes.
TEST(PolymerStreamSizing, EachArrayHoldsOneElementPerIndexOfItsSets) {
  struct Case {
    const char* name;
    streamtest::Values sets;
    std::vector<std::pair<const char*, int>> counts;  // array, elements
  };
  // In the first case SSFLOW over SEGMENTS and SITES has 2 × 3 = 6 elements, and POLSITESEG over
  // SEGMENTS, SITES and SITESEGATTS has 2 × 3 × 2 = 12. POLSITE has 3 × 1 = 3, C over FEEDINDEX1
  // holding only B has 1, ZN over the three components 3, N over RSET's three points 3. CATSITE
  // has 0 since CATSITEATTS is unset, and PVAP 0 since only EQ_PFLASH2_SET1 has an index.
  const Case cases[] = {
      {"two segments, three sites",
       {{"SEGMENTS", "S1,S2"},
        {"SITES", "1,2,3"},
        {"SITESEGATTS", "SSFLOW,LSSFLOW"},
        {"SITEATTS", "SZMOM"},
        {"FEEDINDEX1", "B"},
        {"EQ_PFLASH2_SET1", "1"},
        {"RSET", "1,10,100"}},
       {{"SFLOW", 2},
        {"LEFRAC", 2},
        {"SZMOM", 3},
        {"SFSCB", 3},
        {"SSFLOW", 6},
        {"SSFRAC", 6},
        {"POLSITE", 3},
        {"POLSITESEG", 12},
        {"CATSITE", 0},
        {"C", 1},
        {"ZN", 3},
        {"PFLASH2", 1},
        {"PVAP", 0},
        {"N", 3}}},
      {"segments without sites",
       {{"SEGMENTS", "S1,S2"}, {"SITESEGATTS", "SSFLOW"}, {"SITEATTS", "SZMOM"}},
       {{"SFLOW", 2}, {"SZMOM", 0}, {"SSFLOW", 0}, {"POLSITE", 0}, {"POLSITESEG", 0}, {"PFLASH2", 0}, {"N", 0}}},
  };
  // In the second case SITES is empty, so each array with SITES among its sets has no element
  // though SITEATTS and SITESEGATTS are set. SZMOM, SSFLOW, POLSITE and POLSITESEG all give 0,
  // while SFLOW keeps 2 and N has 0 with RSET unset.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own undriven stream from kABC and the case's sets, then sizes it once.
    Polymer s(Undriven(c.sets), false);
    ASSERT_NE(s.stream, nullptr);
    s.stream->SetDims();
    for (const auto& [array, count] : c.counts) {
      // Looks each array up by name in the session; a null result, from no member of that name or
      // one that is no EQ_Matrix, stops the case with the array's name.
      auto* matrix = dynamic_cast<EQ_Matrix*>(s.session.Find(array));
      ASSERT_NE(matrix, nullptr) << array;
      EXPECT_EQ(matrix->ElementCount(), count) << array;
    }
  }
}

// ---------------------------------------------------------- identity, copy

TEST(PolymerStreamMembers, IdentityIsItsOwnInAnyLetterCaseElseTheBasesAnswer) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  // The container identity, which is also the stream's default description.
  const char* identity = "Model POLYMERSTREAM\tV7.3";
  EXPECT_STREQ(EQ_POLYMERSTREAM::EQ_ContainerId(), identity);
  EXPECT_STREQ(s.stream->EQ_DefaultDESCRIPTION(), identity);
  // The identity matches in any letter case.
  EXPECT_TRUE(s.stream->ContainerDerivesFrom("model polymerstream\tv7.3"));
  // Another model's identity is refused.
  EXPECT_FALSE(s.stream->ContainerDerivesFrom("Model MATERIALSTREAM\tV7.3"));
  const EQ_GENERICSTREAM& base = *s.stream;
  // For strings short of the full identity, the stream answers as its EQ_GENERICSTREAM base. The
  // qualified call runs the base's version without virtual dispatch, so the two answers can be
  // compared.
  for (const char* other : {"Model POLYMERSTREAM", "POLYMERSTREAM"})
    EXPECT_EQ(s.stream->ContainerDerivesFrom(other), base.EQ_GENERICSTREAM::ContainerDerivesFrom(other)) << other;
  // Applying * to the stream object returns the stream itself, so its address is the same pointer.
  EXPECT_EQ(&**s.stream, s.stream);
}

TEST(PolymerStreamMembers, ACopyTakesTheSetsTheElementsAndTheThreeCounts) {
  // Two segments and two sites give SSFLOW 2 × 2 = 4 elements once sized.
  Polymer s(Undriven({{"SEGMENTS", "S1,S2"}, {"SITES", "1,2"}}), false);
  ASSERT_NE(s.stream, nullptr);
  s.stream->SetDims();
  // Sets one element through the session by the text of its index; the copy must carry this 0.25.
  ASSERT_TRUE(s.session.Set("SSFLOW(\"S2\", 2)", "0.25"));
  // Three distinct values, so the copy shows which count landed in which slot.
  s.stream->m_groupBase = 7;
  s.stream->m_localEqnCount = 11;
  s.stream->m_patternLength = 13;
  // The target is built with true and held through AddRef, then assigned from the sized stream.
  auto* copy = new EQ_POLYMERSTREAM(true);
  copy->AddRef();
  *copy = *s.stream;
  // The copy takes the set's two members, the array's four elements and the element's value.
  EXPECT_EQ(copy->SEGMENTS.v().SetSize(), 2);
  EXPECT_EQ(copy->SSFLOW.ElementCount(), 4);
  EXPECT_EQ(copy->SSFLOW("S2", 2).v(), 0.25);
  int counts[3] = {0, 0, 0};
  // Bookkeeping must return true and write the counts in the order group base, local equation
  // count, pattern length: here 7, 11, 13.
  ASSERT_TRUE(copy->Bookkeeping(counts));
  EXPECT_EQ(counts[0], 7);
  EXPECT_EQ(counts[1], 11);
  EXPECT_EQ(counts[2], 13);
  // Release balances the AddRef above.
  copy->Release();
}

TEST(PolymerStreamMembers, ResidualsAndJacobianComputeNothing) {
  Polymer s(Undriven(), false);
  ASSERT_NE(s.stream, nullptr);
  // Values the call must leave untouched.
  double values[2] = {1.5, 2.5};
  // Residuals over two values returns 0, and Jacobian, even handed nullptr, returns 0.
  EXPECT_EQ(s.stream->Residuals(values, 0, 2), 0);
  EXPECT_EQ(s.stream->Jacobian(nullptr, 3, 4), 0);
  // Both entries keep 1.5 and 2.5, so Residuals wrote nothing.
  EXPECT_EQ(values[0], 1.5);
  EXPECT_EQ(values[1], 2.5);
}

}  // namespace
