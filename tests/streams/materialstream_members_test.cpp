// The material stream as an object: its 186 members registered in order
// with their kinds, descriptions and directions, the ports' host-port kind
// and the sensor's name map at their places, the sizes of its arrays over
// the sets that stand when it is sized, identity, copies, and its script
// "Reconcile".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "runtime/recorder.h"
#include "runtime/script.h"
#include "streams/materialstream.h"
#include "tests/streams/materialstream_fixture.h"
#include "tests/support/adopt.h"
#include "tests/support/json.h"
#include "tests/support/quorvel.h"

namespace {

using Names = std::vector<std::string>;

// One expected registration of the stream. `number` must equal the row's 1-based place in
// `kMembers`, which catches a dropped or doubled row. `kind` is compared as text with what
// `KindName` gives. A null `description` means the member must report a null description, not an
// empty string.
struct Row {
  int number;
  const char* name;
  const char* kind;  // as the report names how it registered
  // Compared with `typeid(*m)`, so the member's exact dynamic class must match; a class derived
  // from the tabled one fails the row.
  const std::type_info* cls;
  const char* description;
  // Zero for every row except the two ports: `IN_F` carries 4 and `OUT_P` carries 8.
  int direction;
};

// The classes as the table writes them: an array by a string or an integer
// set, a global link.
template <class T>
using S = EQ_ARRAY_S<T, T>;
// Same shape as `S`, but the array is indexed by an integer set; the block arrays `PSOL` to
// `PFLASH3_REV` and `SSENSOR` use it.
template <class T>
using I = EQ_ARRAY_I<T, T>;
template <class T>
using G = EQ_Global<T>;
// `typeid` yields an object of static storage duration, so the pointer kept in the static table
// stays valid for the whole run.
template <class T>
const std::type_info* Of() {
  return &typeid(T);
}

// In registration order: each block array's index set right before it.
const std::vector<Row> kMembers = {
    {1, "CAUSR1COMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSR1 attribute", 0},
    {2, "CAUSR2COMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSR2 attribute", 0},
    {3, "CAUSR3COMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSR3 attribute", 0},
    {4, "CAUSR4COMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSR4 attribute", 0},
    {5, "CAUSR5COMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSR5 attribute", 0},
    {6, "CAUSRACOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSRA attribute", 0},
    {7, "CAUSRATTS", "global", Of<G<EQ_STRINGSET>>(), nullptr, 0},
    {8, "CAUSRBCOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSRB attribute", 0},
    {9, "CAUSRCCOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSRC attribute", 0},
    {10, "CAUSRDCOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSRD attribute", 0},
    {11, "CAUSRECOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with CAUSRE attribute", 0},
    {12, "GENANALATTS", "global", Of<G<EQ_STRINGSET>>(), nullptr, 0},
    {13, "GENANALCOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with GENANAL attribute", 0},
    {14, "GLOBALFLASHBASIS", "global", Of<G<EQ_FLASHMODE>>(), "Global flash calculation method", 0},
    {15, "GLOBALPDRIVEN", "global", Of<G<EQ_LOGICALPARAMETER>>(), "Simulation is pressure driven", 0},
    {16, "GLOBALRFLOW", "global", Of<G<EQ_LOGICALPARAMETER>>(), "Simulation supports reverse flow", 0},
    {17, "GLOBALSTREAMCLASS", "global", Of<G<EQ_COMPONENTS>>(), "Global Stream Class", 0},
    {18, "NINTERVALSCI", "global", Of<G<EQ_INTEGERPARAMETER>>(), "Number of intervals for CI substreams", 0},
    {19, "NINTERVALSNC", "global", Of<G<EQ_INTEGERPARAMETER>>(), "Number of intervals for NC substreams", 0},
    {20, "PROXANALATTS", "global", Of<G<EQ_STRINGSET>>(), nullptr, 0},
    {21, "PROXANALCOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with PROXANAL attribute", 0},
    {22, "STREAMCLASSSET", "global", Of<G<EQ_STRINGSET>>(), nullptr, 0},
    {23, "SULFANALATTS", "global", Of<G<EQ_STRINGSET>>(), nullptr, 0},
    {24, "SULFANALCOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with SULFANAL attribute", 0},
    {25, "T_MAX", "global", Of<G<EQ_REALPARAMETER>>(), "Temperature upper limit (C)", 0},
    {26, "T_MIN", "global", Of<G<EQ_REALPARAMETER>>(), "Temperature lower limit (C)", 0},
    {27, "ULTANALATTS", "global", Of<G<EQ_STRINGSET>>(), nullptr, 0},
    {28, "ULTANALCOMPS", "global", Of<G<EQ_STRINGSET>>(), "Components with ULTANAL attribute", 0},
    {29, "UPDATEVERSION", "global", Of<G<EQ_REALPARAMETER>>(), nullptr, 0},
    {30, "IN_F", "member", Of<EQ_TVPORT>(), "Input, (Optional)", 4},
    {31, "OUT_P", "member", Of<EQ_TVPORT>(), "Output, (Optional)", 8},
    {32, "VALIDPHASES", "member", Of<EQ_VALIDFWPHASETYPE>(), "Valid phases", 0},
    {33, "FLOWBASIS", "member", Of<EQ_FLOWBASISVAL_MATERIALSTREAM>(), "Flow basis", 0},
    {34, "COMPBASIS", "member", Of<EQ_COMPBASISVAL_MATERIALSTREAM>(), "Composition basis", 0},
    {35, "TOTFLOWSPEC", "member", Of<EQ_LOGICALPARAMETER>(), "Normalize component flows", 0},
    {36, "PDRIVEN", "member", Of<EQ_LOGICALPARAMETER>(), "Model is pressure driven", 0},
    {37, "SOLVENT", "member", Of<EQ_SOLVENTTYPE_MATERIALSTREAM>(), "Component ID of solvent", 0},
    {38, "ASSAYBLEND", "member", Of<EQ_LOGICALPARAMETER>(), "Use petroleum assays/blends", 0},
    {39, "FEEDCOMPS", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {40, "FEEDINDEX", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {41, "FEEDINDEX1", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {42, "VCOMPS", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {43, "LCOMPS", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {44, "SCOMPS", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {45, "L1COMPS", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {46, "L2COMPS", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {47, "ASSAYNAMES", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {48, "BLENDNAMES", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {49, "SENSORACTIVE", "member", Of<EQ_YESNO>(), "Stream sensor is active", 0},
    {50, "PASSTHROUGH", "member", Of<EQ_PASSTHROUGHVAL_MATERIALSTREAM>(), "Input to output connection", 0},
    {51, "TEARSTREAM", "member", Of<EQ_LOGICALPARAMETER>(), "Tear the stream", 0},
    {52, "FLASHBASIS", "member", Of<EQ_FLASHMODE>(), "Basis for solving flash", 0},
    {53, "F", "member", Of<EQ_FLOW_MOL_REV>(), "Total mole flow", 0},
    {54, "FM", "member", Of<EQ_FLOW_MASS_REV>(), "Total mass flow", 0},
    {55, "FV", "member", Of<EQ_FLOW_VOL_REV>(), "Total volume flow", 0},
    {56, "FVLSTD", "member", Of<EQ_FLOW_VOL_REV>(), "Total std. liq. vol. flow", 0},
    {57, "FR", "member", Of<EQ_FLOW_MOL_REV>(), "Specified total molar flow", 0},
    {58, "FMR", "member", Of<EQ_FLOW_MASS_REV>(), "Specified total mass flow", 0},
    {59, "FVR", "member", Of<EQ_FLOW_VOL_REV>(), "Specified total volume flow", 0},
    {60, "FVLSTDR", "member", Of<EQ_FLOW_VOL_REV>(), "Specified total std. liq. vol. flow", 0},
    {61, "ZR", "member", Of<S<EQ_MOLEFRACTION_WIDE>>(), "Specified mole fraction", 0},
    {62, "ZMR", "member", Of<S<EQ_MASSFRACTION_WIDE>>(), "Specified mass fraction", 0},
    {63, "ZVLSTDR", "member", Of<S<EQ_POS_LARGE>>(), "Specified std. liq. vol. fraction", 0},
    {64, "FCR", "member", Of<S<EQ_FLOW_MOL_REV>>(), "Specified component mole flow", 0},
    {65, "FMCR", "member", Of<S<EQ_FLOW_MASS_REV>>(), "Specified component mass flow", 0},
    {66, "FVLSTDCR", "member", Of<S<EQ_FLOW_VOL_REV>>(), "Specified component std. liq. vol. flow", 0},
    {67, "Z", "member", Of<S<EQ_MOLEFRACTION_WIDE>>(), nullptr, 0},
    {68, "ZM", "member", Of<S<EQ_MASSFRACTION_WIDE>>(), nullptr, 0},
    {69, "ZVLSTD", "member", Of<S<EQ_POS_LARGE>>(), nullptr, 0},
    {70, "FC", "member", Of<S<EQ_FLOW_MOL_REV>>(), nullptr, 0},
    {71, "FMC", "member", Of<S<EQ_FLOW_MASS_REV>>(), nullptr, 0},
    {72, "FVLSTDC", "member", Of<S<EQ_FLOW_VOL_REV>>(), nullptr, 0},
    {73, "ZN", "member", Of<S<EQ_MOLEFRACTION>>(), "Mole fraction", 0},
    {74, "ZMN", "member", Of<S<EQ_MASSFRACTION>>(), "Mass fraction", 0},
    {75, "ZVLSTDN", "member", Of<S<EQ_FRACTION>>(), "std. liq. vol. fraction", 0},
    {76, "FCN", "member", Of<S<EQ_FLOW_MOL_REV>>(), "Component mole flow", 0},
    {77, "FMCN", "member", Of<S<EQ_FLOW_MASS_REV>>(), "Component mass flow", 0},
    {78, "FVLSTDCN", "member", Of<S<EQ_FLOW_VOL_REV>>(), "Component std. liq. vol. flow", 0},
    {79, "C", "member", Of<S<EQ_CONC_MOLE>>(), "Mole concentration", 0},
    {80, "CM", "member", Of<S<EQ_CONC_MASS>>(), "Mass concentration", 0},
    {81, "T", "member", Of<EQ_TEMPERATURE>(), "Temperature", 0},
    {82, "P", "member", Of<EQ_PRESSURE>(), "Pressure", 0},
    {83, "VFR", "member", Of<EQ_NOTYPE>(), "Specified molar vapor fraction", 0},
    {84, "VFMR", "member", Of<EQ_NOTYPE>(), "Specified mass vapor fraction", 0},
    {85, "H", "member", Of<EQ_ENTH_MOL>(), "Molar enthalpy", 0},
    {86, "MW", "member", Of<EQ_MOLWEIGHT>(), "Molar weight", 0},
    {87, "RHO", "member", Of<EQ_DENS_MOL>(), "Molar density", 0},
    {88, "RHOM", "member", Of<EQ_DENS_MASS>(), "Mass density", 0},
    {89, "Y", "member", Of<S<EQ_MOLEFRACTION>>(), "Vapor mole fraction", 0},
    {90, "X", "member", Of<S<EQ_MOLEFRACTION>>(), "Liquid mole fraction", 0},
    {91, "X1", "member", Of<S<EQ_MOLEFRACTION>>(), "Liquid 1 mole fraction", 0},
    {92, "X2", "member", Of<S<EQ_MOLEFRACTION>>(), "Liquid 2 mole fraction", 0},
    {93, "VF", "member", Of<EQ_FRACTION>(), "Molar vapor fraction", 0},
    {94, "LF", "member", Of<EQ_FRACTION>(), "Molar liquid fraction", 0},
    {95, "LF1", "member", Of<EQ_FRACTION>(), "Molar liquid 1 fraction", 0},
    {96, "LF2", "member", Of<EQ_FRACTION>(), "Molar liquid 2 fraction", 0},
    {97, "BETA", "member", Of<EQ_FRACTION>(), "Molar ratio of the first liquid phase to the total liquid mixture",
     0},
    {98, "HV", "member", Of<EQ_ENTH_MOL_VAP>(), "Vapor molar enthalpy", 0},
    {99, "HL", "member", Of<EQ_ENTH_MOL_LIQ>(), "Liquid molar enthalpy", 0},
    {100, "HL1", "member", Of<EQ_ENTH_MOL_LIQ>(), "Liquid 1 molar enthalpy", 0},
    {101, "HL2", "member", Of<EQ_ENTH_MOL_LIQ>(), "Liquid 2 molar enthalpy", 0},
    {102, "RHOV", "member", Of<EQ_DENS_MOL_VAP>(), "Vapor molar density", 0},
    {103, "RHOL", "member", Of<EQ_DENS_MOL_LIQ>(), "Liquid molar density", 0},
    {104, "RHOL1", "member", Of<EQ_DENS_MOL_LIQ>(), "Liquid 1 molar density", 0},
    {105, "RHOL2", "member", Of<EQ_DENS_MOL_LIQ>(), "Liquid 2 molar density", 0},
    {106, "MWV", "member", Of<EQ_MOLWEIGHT>(), "Vapor molar weight ", 0},
    {107, "MWL", "member", Of<EQ_MOLWEIGHT>(), "Liquid molar weight", 0},
    {108, "MWL1", "member", Of<EQ_MOLWEIGHT>(), "Liquid 1 molar weight", 0},
    {109, "MWL2", "member", Of<EQ_MOLWEIGHT>(), "Liquid 2 molar weight", 0},
    {110, "MWC", "member", Of<S<EQ_MOLWEIGHT>>(), "Component molar weight", 0},
    {111, "VLSTDC", "member", Of<S<EQ_VOL_MOL_LIQ>>(), "Component std. liq. volume", 0},
    {112, "AV_DIFF", "member", Of<EQ_NOTYPE>(), "In/Out diff", 0},
    {113, "F_DIFF", "member", Of<EQ_NOTYPE>(), "In/Out diff", 0},
    {114, "T_DIFF", "member", Of<EQ_NOTYPE>(), "In/Out diff", 0},
    {115, "P_DIFF", "member", Of<EQ_NOTYPE>(), "In/Out diff", 0},
    {116, "Z_DIFF", "member", Of<S<EQ_NOTYPE>>(), "In/Out diff", 0},
    {117, "H_DIFF", "member", Of<EQ_NOTYPE>(), "In/Out diff", 0},
    {118, "V_DIFF", "member", Of<EQ_NOTYPE>(), "In/Out diff", 0},
    {119, "SLIP_DIFF", "member", Of<EQ_NOTYPE>(), "In/Out diff", 0},
    {120, "CHEMID", "member", Of<EQ_STRINGPARAMETER>(), nullptr, 0},
    {121, "F_T", "member", Of<EQ_FLOW_MOL_REV>(), "True total mole flow", 0},
    {122, "GEN", "member", Of<S<EQ_NOTYPE>>(), "Electrolyte Chemistry Component Generation", 0},
    {123, "GLOBALCHEM", "member", Of<EQ_STRINGSET>(), nullptr, 0},
    {124, "MW_A", "member", Of<EQ_MOLWEIGHT>(), "Molar weight of specified feed", 0},
    {125, "RHO_A", "member", Of<EQ_DENS_MOL_LIQ>(), "Liquid molar density", 0},
    {126, "SIMAPP", "member", Of<EQ_STRINGSET>(), "Simulation approach", 0},
    {127, "SSIMAPP", "member", Of<EQ_STRINGPARAMETER>(), nullptr, 0},
    {128, "TRUECOMPS", "member", Of<EQ_YESNO>(), "Flash uses True Components", 0},
    {129, "EFLASH", "member", Of<EQ_YESNO>(), "Flash uses True Components", 0},
    {130, "ZR_N", "member", Of<S<EQ_MOLEFRACTION_WIDE>>(), nullptr, 0},
    {131, "CHEMISTRYNAME", "structure", Of<EQ_GLOBALSTRUCTUREREFNAME<EQ_CHEMISTRY>>(),
     "Name of the Global Structure of Electrolyte Chemistry Information", 0},
    {132, "MIXEDSUBSTREAM", "member", Of<EQ_YESNO>(), "Mixed substream is present", 0},
    {133, "EQ_PSOL_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {134, "PSOL", "member", Of<I<EQ_PROPS_SOLID>>(), nullptr, 0},
    {135, "EQ_PVAP_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {136, "PVAP", "member", Of<I<EQ_PROPS_VAPOR>>(), nullptr, 0},
    {137, "EQ_PEVAP_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {138, "PEVAP", "member", Of<I<EQ_PROPS_EFLASH>>(), nullptr, 0},
    {139, "EQ_PLIQ_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {140, "PLIQ", "member", Of<I<EQ_PROPS_LIQUID>>(), nullptr, 0},
    {141, "EQ_PELIQ_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {142, "PELIQ", "member", Of<I<EQ_PROPS_EFLASH>>(), nullptr, 0},
    {143, "EQ_PLIQW_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {144, "PLIQW", "member", Of<I<EQ_PROPS_LWE>>(), nullptr, 0},
    {145, "EQ_PFLASH2_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {146, "PFLASH2", "member", Of<I<EQ_PROPS_FLASH2>>(), nullptr, 0},
    {147, "EQ_PEFLASH2_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {148, "PEFLASH2", "member", Of<I<EQ_PROPS_EFLASH>>(), nullptr, 0},
    {149, "EQ_PFLASH2W_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {150, "PFLASH2W", "member", Of<I<EQ_PROPS_FLASH2W>>(), nullptr, 0},
    {151, "EQ_PFLASH3_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {152, "PFLASH3", "member", Of<I<EQ_PROPS_FLASH3>>(), nullptr, 0},
    {153, "EQ_PSOL_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {154, "PSOL_REV", "member", Of<I<EQ_PROPS_SOLID>>(), nullptr, 0},
    {155, "EQ_PVAP_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {156, "PVAP_REV", "member", Of<I<EQ_PROPS_VAPOR>>(), nullptr, 0},
    {157, "EQ_PEVAP_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {158, "PEVAP_REV", "member", Of<I<EQ_PROPS_EFLASH>>(), nullptr, 0},
    {159, "EQ_PLIQ_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {160, "PLIQ_REV", "member", Of<I<EQ_PROPS_LIQUID>>(), nullptr, 0},
    {161, "EQ_PELIQ_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {162, "PELIQ_REV", "member", Of<I<EQ_PROPS_EFLASH>>(), nullptr, 0},
    {163, "EQ_PLIQW_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {164, "PLIQW_REV", "member", Of<I<EQ_PROPS_LWE>>(), nullptr, 0},
    {165, "EQ_PFLASH2_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {166, "PFLASH2_REV", "member", Of<I<EQ_PROPS_FLASH2>>(), nullptr, 0},
    {167, "EQ_PEFLASH2_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {168, "PEFLASH2_REV", "member", Of<I<EQ_PROPS_EFLASH>>(), nullptr, 0},
    {169, "EQ_PFLASH2W_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {170, "PFLASH2W_REV", "member", Of<I<EQ_PROPS_FLASH2W>>(), nullptr, 0},
    {171, "EQ_PFLASH3_REV_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {172, "PFLASH3_REV", "member", Of<I<EQ_PROPS_FLASH3>>(), nullptr, 0},
    {173, "ASSAYS", "member", Of<S<EQ_ASSAY>>(), nullptr, 0},
    {174, "BLENDS", "member", Of<S<EQ_BLEND>>(), nullptr, 0},
    {175, "EQ_SSENSOR_SET1", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {176, "SSENSOR", "member", Of<I<EQ_STRMSENSOR>>(), nullptr, 0},
    {177, "STREAMCLASS", "member", Of<EQ_COMPONENTS>(), "Local stream class", 0},
    {178, "SOLIDSPRESENT", "member", Of<EQ_YESNO>(), "NC or CI solids present?", 0},
    {179, "NCSOLID", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {180, "CISOLID", "member", Of<EQ_INTEGERSET>(), nullptr, 0},
    {181, "PSDCI", "member", Of<EQ_INTEGERPARAMETER>(), nullptr, 0},
    {182, "PSDNC", "member", Of<EQ_INTEGERPARAMETER>(), nullptr, 0},
    {183, "NCSOLIDS", "member", Of<EQ_COMPONENTLISTNAME>(), "Componentlist name of NC substream", 0},
    {184, "CISOLIDS", "member", Of<EQ_COMPONENTLISTNAME>(), "Componentlist name of CI substream", 0},
    {185, "RHOM_NC", "member", Of<EQ_POS_SMALL>(), nullptr, 0},
    {186, "RHO_CI", "member", Of<EQ_DENS_MOL>(), nullptr, 0},
};

// A stream made by the factory, with the user's values set and driven; or,
// with `sizeOnly`, only sized once over the sets as the user gave them, its
// statements not run.
struct Stream {
  // Kept alive for as long as the session that was created from it.
  host::ModelLibrary library;
  // Owns the created model; `stream` below points into it and is not released separately.
  host::Session session;
  // Stays null when the session cannot create the model or its root is not a material stream.
  // Every test asserts it is non-null before going on.
  EQ_MATERIALSTREAM* stream = nullptr;

  // `values` are (path, text) pairs applied in order after the components, so a set can be given
  // before an element indexed by it. An example is `FEEDINDEX` before `ZR("X1")`.
  explicit Stream(const Names& components, const std::vector<std::pair<std::string, std::string>>& values = {},
                  bool sizeOnly = false) {
    // On failure it returns before any expectation, leaving `stream` null for the caller's
    // assertion to catch.
    if (!session.Create(library, "MATERIALSTREAM")) return;
    stream = dynamic_cast<EQ_MATERIALSTREAM*>(session.root());
    // The empty path addresses the root model itself.
    bool ok = session.SetComponents("", components);
    // `session.Set` is evaluated before `&& ok`, so every assignment still runs after an earlier
    // one fails. One failure makes `ok` false for good.
    for (const auto& [path, value] : values) ok = session.Set(path, value) && ok;
    EXPECT_TRUE(ok);
    // With `sizeOnly` it calls `SetDims` once instead of driving. The arrays are therefore sized
    // over the sets exactly as the user gave them, before any statement could change those sets.
    if (sizeOnly)
      stream->SetDims();
    else
      EXPECT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  }
  // The recorder holds registrations, host-port kinds, name maps, sizing calls and errors for this
  // session.
  const zrk::Recorder& recorder() const { return session.recorder(); }
  // The place of a member's registration among all the drive recorded.
  size_t RegisteredAt(const EQ_Type* member) const {
    // Linear search over every registration of the session, not only the stream's, so the returned
    // index counts the other owners' registrations too.
    const auto& regs = recorder().registrations;
    for (size_t k = 0; k < regs.size(); ++k)
      if (regs[k].member == member) return k;
    // On a miss it records a failure and returns `regs.size()`, one past the end. A caller's `+ 1`
    // comparison then fails instead of reading out of range.
    ADD_FAILURE() << "not registered: " << member->Name();
    return regs.size();
  }
};

// Maps a recorded kind to the table's words. Any other kind becomes "other", which no row holds,
// so the comparison fails for it.
const char* KindName(zrk::MemberKind kind) {
  switch (kind) {
    case zrk::MemberKind::Global: return "global";
    case zrk::MemberKind::StructureRef: return "structure";
    case zrk::MemberKind::Plain: return "member";
    default: return "other";
  }
}

// ------------------------------------------------------------- registration

TEST(MaterialStreamMembers, RegisteredInTableOrderWithKindClassDescriptionAndDirection) {
  // Keeps the table's length pinned, so an added or removed row shows here before the row-by-row
  // comparison.
  ASSERT_EQ(kMembers.size(), 186u);
  // Three components are enough for every array over the component list to register.
  Stream s({"A", "B", "C"});
  ASSERT_NE(s.stream, nullptr);
  // The recorder also sees registrations made by other owners, such as the ports' own members.
  // Only those owned by the stream itself are kept, still in registration order.
  std::vector<const zrk::RegistrationRecord*> own;
  for (const zrk::RegistrationRecord& r : s.recorder().registrations)
    if (r.owner == s.stream) own.push_back(&r);
  // The counts must agree before indexing, or `own[k]` could run past the end.
  ASSERT_EQ(own.size(), kMembers.size());
  for (size_t k = 0; k < kMembers.size(); ++k) {
    const Row& row = kMembers[k];
    SCOPED_TRACE(std::to_string(row.number) + " " + row.name);
    // Checks the table's own numbering, so a row moved without renumbering shows here.
    ASSERT_EQ(row.number, static_cast<int>(k + 1));
    const EQ_Type* m = own[k]->member;
    EXPECT_EQ(m->Name(), row.name);
    EXPECT_STREQ(KindName(own[k]->kind), row.kind);
    // On failure the host's class name for the member is printed, since the `type_info` name alone
    // may be mangled.
    EXPECT_TRUE(typeid(*m) == *row.cls) << host::ClassName(*m);
    // A null tabled description demands a null pointer; `EXPECT_STREQ` cannot make that
    // distinction.
    if (row.description == nullptr)
      EXPECT_EQ(m->Description(), nullptr);
    else
      EXPECT_STREQ(m->Description(), row.description);
    // A port's direction is 4 for the input and 8 for the output; all other members give 0.
    EXPECT_EQ(m->Direction(), row.direction);
  }
}

// Each port's host-port kind is set right after the port registers, the
// sensor array's name map right after the array.
TEST(MaterialStreamMembers, HostPortKindsAndTheSensorsNameMapFollowTheirRegistration) {
  // Same three-component drive as the registration test, so registration places are comparable.
  Stream s({"A", "B", "C"});
  ASSERT_NE(s.stream, nullptr);
  std::vector<std::pair<std::string, size_t>> ports;
  // Only the records for the stream's two ports are kept; both must carry host-port kind 1.
  for (const zrk::HostPortRecord& h : s.recorder().hostPorts)
    if (h.port == &s.stream->IN_F || h.port == &s.stream->OUT_P) {
      EXPECT_EQ(h.kind, 1) << h.port->Name();
      // `h.registrations` is the count of registrations at the moment the kind was set. It must be
      // one past the port's own index, so nothing registers between the port and its kind.
      // Example: `IN_F` registered at index 40 must show 41.
      ports.emplace_back(h.port->Name(), h.registrations);
    }
  // The vector comparison also fixes the order: `IN_F` gets its kind before `OUT_P`.
  EXPECT_EQ(ports, (std::vector<std::pair<std::string, size_t>>{
                       {"IN_F", s.RegisteredAt(&s.stream->IN_F) + 1},
                       {"OUT_P", s.RegisteredAt(&s.stream->OUT_P) + 1},
                   }));
  // Only the name map for `SSENSOR` is collected; more than one would mean it was set twice.
  std::vector<const zrk::NameMapRecord*> maps;
  for (const zrk::NameMapRecord& m : s.recorder().nameMaps)
    if (m.array == &s.stream->SSENSOR) maps.push_back(&m);
  ASSERT_EQ(maps.size(), 1u);
  // The names in this exact order; a reordering fails.
  EXPECT_EQ(maps[0]->names, (Names{"TSTREAM", "T", "Z", "ZN"}));
  // One past `SSENSOR`'s index, so the map is recorded straight after the array registers and
  // before `EQ_SSENSOR_SET1`'s successor.
  EXPECT_EQ(maps[0]->registrations, s.RegisteredAt(&s.stream->SSENSOR) + 1);
}

// Each block array is built before its index set, which registers first.
TEST(MaterialStreamMembers, EachBlockArrayIsBuiltBeforeItsSet) {
  // Built directly rather than through a session, so only the object's layout is examined.
  // `AddRef` here is paired with `Release` at the end.
  auto* stream = new EQ_MATERIALSTREAM(false);
  stream->AddRef();
  // Member addresses in declaration order rise through the object. Comparing them as `char`
  // pointers therefore tells which member is constructed first.
  auto at = [](const void* member) { return reinterpret_cast<const char*>(member); };
  // A sample of the block pairs: the first, a middle one, the last reversed block and the sensor.
  const std::vector<std::pair<const void*, const void*>> pairs = {
      {&stream->PSOL, &stream->EQ_PSOL_SET1},
      {&stream->PEVAP, &stream->EQ_PEVAP_SET1},
      {&stream->PFLASH2, &stream->EQ_PFLASH2_SET1},
      {&stream->PFLASH3_REV, &stream->EQ_PFLASH3_REV_SET1},
      {&stream->SSENSOR, &stream->EQ_SSENSOR_SET1},
  };
  // The array is declared, and so constructed, before its set, although the registration table
  // lists the set first.
  for (const auto& [array, set] : pairs) EXPECT_LT(at(array), at(set));
  // The block region starts after `MIXEDSUBSTREAM`, each set sits before the next block's array,
  // and the region ends before `STREAMCLASS`.
  EXPECT_LT(at(&stream->MIXEDSUBSTREAM), at(&stream->PSOL));
  EXPECT_LT(at(&stream->EQ_PSOL_SET1), at(&stream->PVAP));
  EXPECT_LT(at(&stream->EQ_SSENSOR_SET1), at(&stream->STREAMCLASS));
  // Drops the reference taken above.
  stream->Release();
}

// ------------------------------------------------------------------ sizing

const std::vector<std::pair<std::string, std::string>> kSizingSets = {
    {"FEEDINDEX", "A,X1"}, {"FEEDINDEX1", "B"},       {"VCOMPS", "B"},
    {"EQ_PFLASH2_SET1", "1"}, {"EQ_SSENSOR_SET1", "1"}, {"ASSAYNAMES", "X1"},
};

// Each entry is "ARRAY SET": the array sized and the set it was sized over, in call order, for
// this stream only.
Names SizingCalls(const Stream& s) { return streamtest::SizingCalls(s.recorder(), s.stream); }

// Sizing alone, over `kSizingSets`, so the sets named are the ones the user gave and not values a
// drive could set.
TEST(MaterialStreamMembers, SizesItsArraysInTableOrderOverTheSetsAsTheyStand) {
  Stream s({"A", "B", "C"}, kSizingSets, true);
  ASSERT_NE(s.stream, nullptr);
  // The composition and flow arrays do not all share one set. Each "R" array uses `FEEDINDEX`.
  // `ZVLSTD`, `FVLSTDC`, `ZVLSTDN` and `FVLSTDCN` use `FEEDINDEX1`. The rest of those groups use
  // the component list.
  Names expected = {
      "ZR FEEDINDEX",        "ZMR FEEDINDEX",        "ZVLSTDR FEEDINDEX",   "FCR FEEDINDEX",
      "FMCR FEEDINDEX",      "FVLSTDCR FEEDINDEX",   "Z ComponentList",     "ZM ComponentList",
      "ZVLSTD FEEDINDEX1",   "FC ComponentList",     "FMC ComponentList",   "FVLSTDC FEEDINDEX1",
      "ZN ComponentList",    "ZMN ComponentList",    "ZVLSTDN FEEDINDEX1",  "FCN ComponentList",
      "FMCN ComponentList",  "FVLSTDCN FEEDINDEX1",  "C FEEDINDEX",         "CM FEEDINDEX",
      "Y VCOMPS",            "X LCOMPS",             "X1 L1COMPS",          "X2 L2COMPS",
      "MWC ComponentList",   "VLSTDC ComponentList", "Z_DIFF ComponentList", "GEN ComponentList",
      "ZR_N ComponentList",
  };
  // Each block array is sized over its own set, named "EQ_" + block + "_SET1", for example "PSOL
  // EQ_PSOL_SET1".
  for (const char* block : {"PSOL", "PVAP", "PEVAP", "PLIQ", "PELIQ", "PLIQW", "PFLASH2", "PEFLASH2", "PFLASH2W",
                            "PFLASH3", "PSOL_REV", "PVAP_REV", "PEVAP_REV", "PLIQ_REV", "PELIQ_REV", "PLIQW_REV",
                            "PFLASH2_REV", "PEFLASH2_REV", "PFLASH2W_REV", "PFLASH3_REV"})
    expected.push_back(std::string(block) + " EQ_" + block + "_SET1");
  expected.insert(expected.end(), {"ASSAYS ASSAYNAMES", "BLENDS BLENDNAMES", "SSENSOR EQ_SSENSOR_SET1"});
  // 29 ordinary arrays, 20 blocks and 3 more (assays, blends, sensor) make 52.
  ASSERT_EQ(expected.size(), 52u);
  EXPECT_EQ(SizingCalls(s), expected);
}

// The number of elements of each of the stream's arrays once sized, by the
// set it is sized over.
TEST(MaterialStreamMembers, EachArrayHoldsOneElementPerElementOfItsSet) {
  // `counts` gives the expected element count per set name. A set not listed expects 0.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::pair<std::string, int>> counts;  // by set, as SizingCalls names it
  };
  // With "A,X1", `FEEDINDEX` holds 2 and the three components give the component list 3. With no
  // sets given, only arrays over the component list have elements.
  const Case cases[] = {
      {"sets given",
       kSizingSets,
       {{"FEEDINDEX", 2}, {"FEEDINDEX1", 1}, {"VCOMPS", 1}, {"LCOMPS", 0}, {"L1COMPS", 0}, {"L2COMPS", 0},
        {"ComponentList", 3}, {"EQ_PFLASH2_SET1", 1}, {"EQ_SSENSOR_SET1", 1}, {"ASSAYNAMES", 1},
        {"BLENDNAMES", 0}}},
      {"sets empty", {}, {{"ComponentList", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stream s({"A", "B", "C"}, c.sets, true);
    ASSERT_NE(s.stream, nullptr);
    const Names calls = SizingCalls(s);
    // Both cases make the same 52 sizing calls; only the sizes differ.
    ASSERT_EQ(calls.size(), 52u);
    for (const std::string& call : calls) {
      // Splits at the first space. Array and set names contain none, so the array is the part
      // before it and the set the part after.
      const std::string array = call.substr(0, call.find(' ')), set = call.substr(call.find(' ') + 1);
      // Falls back to 0 for sets absent from `counts`, for example `LCOMPS` never given.
      int expected = 0;
      for (const auto& [name, count] : c.counts)
        if (name == set) expected = count;
      // Each sized array must be findable by its name and must be a matrix; a null result fails on
      // the next line. Example: `ZR` over `FEEDINDEX` "A,X1" must hold 2 elements, and `ZN` over
      // A, B, C must hold 3.
      auto* matrix = dynamic_cast<EQ_Matrix*>(s.session.Find(array));
      ASSERT_NE(matrix, nullptr) << array;
      EXPECT_EQ(matrix->ElementCount(), expected) << array;
    }
  }
}

// ---------------------------------------------------------- identity, copy

TEST(MaterialStreamMembers, IdentityIsItsOwnInAnyLetterCaseElseTheBasesAnswer) {
  // One component is enough; only identity queries follow.
  Stream s({"A"});
  ASSERT_NE(s.stream, nullptr);
  // The identity text, with a tab between the model name and the rest.
  const char* identity = "Model MATERIALSTREAM\tV7.3";
  // The class-level identity and an instance's default description must be the same text.
  EXPECT_STREQ(EQ_MATERIALSTREAM::EQ_ContainerId(), identity);
  EXPECT_STREQ(s.stream->EQ_DefaultDESCRIPTION(), identity);
  EXPECT_TRUE(s.stream->ContainerDerivesFrom("Model MATERIALSTREAM\tV7.3"));
  // The match ignores letter case, so the all-lowercase form is accepted too.
  EXPECT_TRUE(s.stream->ContainerDerivesFrom("model materialstream\tv7.3"));
  // Calls through the base with a qualified name, so the base's own answer is compared, not the
  // stream's override.
  const EQ_GENERICSTREAM& base = *s.stream;
  // A name without its prefix and another model's identity are not the stream's own. For these the
  // stream must answer exactly as the base does.
  for (const char* other : {"MATERIALSTREAM", "Model ASSAY\tV7.3"})
    EXPECT_EQ(s.stream->ContainerDerivesFrom(other), base.EQ_GENERICSTREAM::ContainerDerivesFrom(other)) << other;
}

TEST(MaterialStreamMembers, ACopyTakesTheSetsAndTheArrayElements) {
  // `FEEDINDEX` is set before the element it indexes, so `ZR("X1")` exists when 0.75 is assigned.
  Stream s({"A", "B", "C"}, {{"FEEDINDEX", "A,X1"}, {"ZR(\"X1\")", "0.75"}});
  ASSERT_NE(s.stream, nullptr);
  // A fresh stream, constructed with `true`, that receives the driven stream by assignment.
  auto* copy = new EQ_MATERIALSTREAM(true);
  copy->AddRef();
  *copy = *s.stream;
  // The set's elements must arrive in the given order.
  const SUValue& feed = copy->FEEDINDEX.v();
  ASSERT_EQ(feed.SetSize(), 2);
  EXPECT_STREQ(feed.Element(0), "A");
  EXPECT_STREQ(feed.Element(1), "X1");
  // The array is resized to the copied set's two elements, and the value at "X1" is carried
  // across.
  EXPECT_EQ(copy->ZR.ElementCount(), 2);
  EXPECT_EQ(copy->ZR("X1").v(), 0.75);
  // Drops the reference taken for the copy.
  copy->Release();
}

// ------------------------------------------------------------------ script

// The 20 lines of "Reconcile" as written, each with its line feed.
const Names kReconcile = {
    "RECONCILE\n",
    "\n",
    "Function RECONCILE\n",
    " SET RTCOMPS = ComponentList.components\n",
    "  FOR each comp in rtcomps\n",
    "   IF (CompBasis.value = \"Mole-Frac\") THEN\n",
    "    ZR(comp).value = Zn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"Mass-Frac\") THEN\n",
    "    ZmR(comp).value = Zmn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"StdVol-Frac\") THEN\n",
    "    ZvlstdR(comp).value = Zvlstdn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"Mole-Flow\") THEN\n",
    "    FcR(comp).value = Fcn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"Mass-Flow\") THEN\n",
    "    FmcR(comp).value = Fmcn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"StdVol-Flow\") THEN\n",
    "    FvlstdcR(comp).value = Fvlstdcn(comp).value\n",
    "   END IF\n",
    "  Next\n",
    "End Function \n",
};
// Each line's length as tabled, its line feed counted.
const std::vector<int> kReconcileLengths = {10, 1, 19, 40, 27, 43, 36, 47, 38, 49,
                                            46, 47, 38, 47, 40, 49, 48, 10, 7, 14};

TEST(MaterialStreamScript, ReconcileIsTheTwentyLinesAsWrittenAndIsBuiltOnce) {
  // The lines as written against the tabled lengths.
  std::u16string joined;
  // The length check guards the table against a line edited without its tabled length. Sum: the
  // first ten lengths give 310 and the last ten 346, making 656.
  int total = 0;
  // The two tables must pair one to one before they are indexed together.
  ASSERT_EQ(kReconcile.size(), kReconcileLengths.size());
  for (size_t k = 0; k < kReconcile.size(); ++k) {
    // On failure the 1-based line number is printed.
    EXPECT_EQ(static_cast<int>(kReconcile[k].size()), kReconcileLengths[k]) << k + 1;
    total += kReconcileLengths[k];
    // Widens each byte to one UTF-16 unit, which matches for this all-ASCII text.
    joined += std::u16string(kReconcile[k].begin(), kReconcile[k].end());
  }
  EXPECT_EQ(total, 656);

  // The scope routes script records made in this test into this recorder.
  zrk::Recorder recorder;
  zrk::Recorder::Scope scope(recorder);
  // A zero-terminated one-unit marker, passed with count 2; the record must keep that exact
  // pointer and count.
  const unsigned short marker[] = {'R', 0};
  // The first call builds the script text and returns it.
  const unsigned short* first = EQ_MATERIALSTREAM::StaticScript(marker, 2);
  ASSERT_NE(first, nullptr);
  // The counter is read after the first build, so the later call must leave it unchanged.
  const long long built = zrk::CurrentScriptCounters().built;
  auto* stream = new EQ_MATERIALSTREAM(false);
  stream->AddRef();
  // An instance's `Script` must hand back the very pointer the static call returned, so the text
  // is shared, not rebuilt.
  EXPECT_EQ(stream->Script(nullptr, 0), first);
  stream->Release();
  EXPECT_EQ(zrk::CurrentScriptCounters().built, built) << "a second call builds nothing";
  // One record per call: the static call and the instance call.
  ASSERT_EQ(recorder.scripts.size(), 2u);
  const zrk::ScriptRecord& r = recorder.scripts[0];
  EXPECT_EQ(r.name, "Reconcile");
  EXPECT_EQ(r.lines, 20);
  // The declared length counts every line feed, matching the 656 above.
  EXPECT_EQ(r.declaredLength, 656);
  EXPECT_EQ(r.text, joined);
  // Read up to its terminating zero unit, so the returned text must end in one.
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(first)), joined);
  // Compared by address: the record keeps the pointer it was passed.
  EXPECT_EQ(r.textArgument, marker);
  EXPECT_EQ(r.n, 2);
}

// ----------------------------------------------------------------- command

TEST(MaterialStreamCommand, ShowListsTheMembersInOrderEachWithWhatItHolds) {
  // Runs the command-line helper with the JSON form; a nonzero status prints its text.
  const testsupport::Output out = testsupport::Quorvel("show MATERIALSTREAM --components A,B,C --json");
  ASSERT_EQ(out.status, 0) << out.text;
  const testjson::Value report = testjson::Parse(out.out);
  // Entries come in report order, each with a "path".
  const testjson::Value& members = report["members"];
  Names top;
  int below = 0;
  // A path without "." or "(" is a top-level member. Anything else must come right after its
  // holder.
  for (size_t k = 0; k < members.size(); ++k) {
    const std::string path = members[k]["path"].text;
    if (path.find_first_of(".(") == std::string::npos) {
      top.push_back(path);
      continue;
    }
    // An element or a port's member follows what holds it.
    ASSERT_FALSE(top.empty()) << path;
    // `rfind(prefix, 0) == 0` is a starts-with test. An element must start with the last top
    // member plus "(", and a port's member with the last top member plus ".".
    EXPECT_TRUE(path.rfind(top.back() + "(", 0) == 0 || path.rfind(top.back() + ".", 0) == 0) << path;
    ++below;
  }
  // The top-level members must be exactly the table's names, in table order.
  Names expected;
  for (const Row& row : kMembers) expected.push_back(row.name);
  EXPECT_EQ(top, expected);
  // At least one element or port member must appear below a top-level member.
  EXPECT_GT(below, 0);
  // Checks an element of a component-list array, one of a normalized array, one of the generation
  // array, and a port's own element.
  for (const char* element : {"Z(\"A\")", "ZN(\"C\")", "GEN(\"B\")", "IN_F.Z(\"A\")"})
    EXPECT_TRUE(std::any_of(members.items.begin(), members.items.end(),
                            [&](const testjson::Value& m) { return m["path"].text == element; }))
        << element;
  EXPECT_EQ(report["script"]["name"].text, "Reconcile");
  // The length equals the tabled 656, and the listed lines equal the 20 of `kReconcile`.
  EXPECT_EQ(report["script"]["length"].number, 656);
  EXPECT_EQ(report["script"]["lines"].size(), 20u);
  EXPECT_EQ(report["errors"].size(), 0u);

  // The plain-text form summarises the script on a single line, with its line and character
  // counts.
  const testsupport::Output text = testsupport::Quorvel("show MATERIALSTREAM --components A,B,C");
  ASSERT_EQ(text.status, 0) << text.text;
  EXPECT_NE(text.text.find("Script \"Reconcile\" (20 lines, 656 characters)"), std::string::npos);
}

}  // namespace
