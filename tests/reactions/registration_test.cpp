// The member rows of the framework's blocks and of the models that hold
// others, one table per type: name, kind, class and description of each
// member the type registers itself, in the order it registers them (the
// members of the models it holds are theirs); and those of the reaction
// types made alone, with their identity.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "reactions/calcconc.h"
#include "reactions/calckeq.h"
#include "reactions/glhhwclsdist.h"
#include "reactions/glhhwrxnrate.h"
#include "reactions/lhhwrxnrate.h"
#include "reactions/mf2conc.h"
#include "reactions/powerlawrxnrate.h"
#include "reactions/vexclsdistunion.h"
#include "reactions/vexrxndistunion.h"
#include "tests/reactions/rate_law_holder.h"
#include "tests/reactions/support.h"

namespace {

using Names = std::vector<std::string>;

// One row of the OwnMembers table. It pairs a type name with the rows that type registers itself
// after its base's rows. The rows are compared as whole strings: "NAME kind class description",
// with "-" where there is no description.
struct RegistrationCase {
  // Passed to reactiontests::Driven to build the model, and returned unchanged as the generated
  // test name. It must therefore be a valid, unique gtest parameter name; every entry here is
  // upper-case letters only.
  const char* type;
  size_t base;  // rows of the base's own, tested with the base
  // Expected rows in registration order, counted after the first `base` rows of OwnRegistered.
  // Both count and order must match exactly, since the test compares whole vectors.
  Names rows;
};
// gtest finds this PrintTo by argument-dependent lookup, because it shares the unnamed namespace
// with RegistrationCase. Failure messages then show the type name instead of a byte dump of the
// struct.
void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.type; }

// Empty fixture: each TEST_P body reads its case through GetParam, and the instantiation below
// supplies the values.
class OwnMembers : public testing::TestWithParam<RegistrationCase> {};

// Checks only the tail of the type's own rows, from index `base` on. The leading rows belong to
// the base, and its own test covers them.
TEST_P(OwnMembers, NameKindClassAndDescriptionInOrder) {
  const RegistrationCase& c = GetParam();
  // Builds and drives the model named by the case. OwnRegistered then lists the rows this model
  // registers itself, leaving out those of any models it holds.
  reactiontests::Driven d(c.type);
  const Names own = d.OwnRegistered();
  // ASSERT rather than EXPECT: if there are fewer rows than `base`, the test stops here. Otherwise
  // `own.begin() + base` below would step past end(), which is undefined. With base 0 this check
  // always passes.
  ASSERT_GE(own.size(), c.base);
  // Copies the rows from index `base` to the end and compares them with the case's list. For
  // VEXRXNCFGMODEL, base is 12 and nine rows are listed. OwnRegistered must therefore give exactly
  // 21 rows, the last nine matching in order. The cast turns size_t into a signed offset for
  // iterator arithmetic.
  EXPECT_EQ(Names(own.begin() + static_cast<long>(c.base), own.end()), c.rows);
}

// Class text shared by several enthalpy rows. For example, "DHPROP member " + kHeat + " -" yields
// "DHPROP member EQ_ARRAY_S<EQ_ENTH_MOL,EQ_ENTH_MOL> -". Wrapped as "EQ_External<" + kHeat + " >
// -", the space before the closing bracket must stay, or the comparison fails.
const std::string kHeat = "EQ_ARRAY_S<EQ_ENTH_MOL,EQ_ENTH_MOL>";
// The whole class-and-description tail of the set rows, with "-" meaning no description. It is
// exactly the same text as the literal "EQ_INTEGERSET -" used elsewhere, so either spelling
// produces an identical row.
const std::string kPoints = "EQ_INTEGERSET -";

// Only VEXRXNCFGMODEL has a nonzero base; every other type here is compared from its first own
// row. The lambda names each generated test after the case's type, so a failure reads as, for
// example, Framework/OwnMembers.NameKindClassAndDescriptionInOrder/CALCDHRXN.
INSTANTIATE_TEST_SUITE_P(
    Framework, OwnMembers,
    testing::Values(
        RegistrationCase{"VEXRXNCFGMODEL",
                         12,
                         {"RXNACT member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> -",
                          "TOTALACT member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> -",
                          "HOMFRACREAC member EQ_FRACTION Fraction varied by Homotopy when initializing reactions",
                          "RXNSTATUS member EQ_ARRAY_S<EQ_VEXRXNSTATUS,EQ_VEXRXNSTATUS> -",
                          "CALCHEATOFREACTION member EQ_YESNO -", "EQ_CALCDHRXN_SET1 member EQ_INTEGERSET -",
                          "CALCDHRXN member EQ_ARRAY_I<EQ_CALCDHRXN,EQ_CALCDHRXN> -",
                          "POWMETHOD member EQ_POWMETHODDEF -", "EPSPOW member EQ_REALPARAMETER -"}},
        RegistrationCase{
            "CALCDHRXN",
            0,
            {"C_TO_K global EQ_Global<EQ_REALPARAMETER> -", "DHRXNCORR external EQ_External<" + kHeat + " > -",
             "DHRXNCORRPHASE external EQ_External<EQ_ARRAY_SS<EQ_ENTH_MOL,EQ_ENTH_MOL> > -",
             "DHRXNREF external EQ_External<" + kHeat + " > -", "HREACTION external EQ_External<" + kHeat + " > -",
             "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -", "IRXN member EQ_STRINGPARAMETER -",
             "DHPROP member " + kHeat + " -",
             "HREAC member " + kHeat + " Enthalpy of mixture containing reactants at stoichiometric composition",
             "HPROD member " + kHeat + " Enthalpy of mixture containing products at stoichiometric composition",
             "ZREAC member EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> Mole fractions in mixture containing "
             "reactants at stoichiometric composition",
             "ZPROD member EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> Mole fractions in mixture containing "
             "products at stoichiometric composition",
             "SUMREAC member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Sum of reactant stoichiometric coefficients",
             "SUMPROD member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Sum of product stoichiometric coefficients",
             "INERTS member EQ_ARRAY_S<EQ_STRINGSET,EQ_STRINGSET> component id of inerts",
             "PROPOPTION member EQ_PROPMODETYPE -",
             "CPMC member EQ_ARRAY_S<EQ_CPMASSPARAM,EQ_CPMASSPARAM> component mass capacity",
             "MWC member EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> Component molar weights", "T member EQ_TEMPERATURE -",
             "COMPPRIMARYPHASE member EQ_ARRAY_S<EQ_PRIMARYPHASETYPE,EQ_PRIMARYPHASETYPE> -"}},
        RegistrationCase{
            "EQUILRXNRATE",
            0,
            {"CLSDIST external EQ_External<EQ_ARRAY_I<EQ_VEXCLSDISTUNION,EQ_VEXCLSDISTUNION> > -",
             "DRVFORCE external EQ_External<EQ_ARRAY_I<EQ_MF2CONC,EQ_MF2CONC> > -",
             "ICFG external EQ_External<EQ_INTEGERPARAMETER> -", "ICLS external EQ_External<EQ_INTEGERPARAMETER> -",
             "IRXN external EQ_External<EQ_STRINGPARAMETER> -",
             "IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
             "IRXNCONCTYPE external EQ_External<EQ_INTEGERPARAMETER> -",
             "ISUBCLS external EQ_External<EQ_INTEGERPARAMETER> -",
             "KEQ external EQ_External<EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> > -",
             "LNKEQ external EQ_External<EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> > -",
             "MW external EQ_External<EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> > -", "P external EQ_External<EQ_PRESSURE> -",
             "RATE external EQ_External<EQ_ARRAY_S<EQ_REACTION,EQ_REACTION> > -",
             "T external EQ_External<EQ_TEMPERATURE> -",
             "Z external EQ_External<EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> > -",
             "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -", "P_REF member EQ_REALPARAMETER -",
             "EPS member EQ_REALPARAMETER -", "ZEQ member EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> -",
             "FUGA_COEFF_VAP member EQ_ARRAY_S<EQ_FUGA_VAP,EQ_FUGA_VAP> -",
             "FUGA_COEFF_LIQ member EQ_ARRAY_S<EQ_FUGA_LIQ,EQ_FUGA_LIQ> -", "A member EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> -",
             "GAMMA member EQ_ARRAY_S<EQ_ACT_COEFF_LIQ,EQ_ACT_COEFF_LIQ> -", "ACTIVECOMPS member EQ_STRINGSET -",
             "COMPDRVFORCETERM member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Driving force contribution of a "
             "component",
             "CONCUSER member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Concentration in user-specified units",
             "EQUILCALC member EQ_CALCKEQ -", "CONCPROD member EQ_REALVARIABLE -", "SOLMODE member EQ_NOTYPE -"}},
        RegistrationCase{
            "VEXRXNRATE",
            0,
            {"IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -",
             "PHASE member EQ_PHASETYPE_VEXRXNRATE Phase in which reaction occurs", "T member EQ_TEMPERATURE Temperature",
             "P member EQ_PRESSURE Pressure",
             "Z member EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> Mole fractions in specified phase",
             "MWS member EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> -", "RHO member EQ_DENS_MOL Molar density in specified phase",
             "SOLIDCATALYSTPRESENT member EQ_YESNO Are solid-catalyzed reactions taking place?",
             "BEDVOIDAGE member EQ_FRACTION Bed voidage", "CATDENSITY member EQ_DENS_MASS Catalyst mass density",
             "RATE member EQ_ARRAY_S<EQ_REACTION,EQ_REACTION> Component generation rates per unit phase volume",
             "DHRXNREF member " + kHeat + " Heat of reaction at reference conditions", "QRXNCORR member EQ_HEAT_REACT -",
             "EQ_IRXNCFGMODEL_SET1 member EQ_INTEGERSET -",
             "IRXNCFGMODEL member EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> -", "IRXNMODEL member EQ_VEXRXNMODEL -"}},
        RegistrationCase{"VEXPLUGRXNRATE",
                         0,
                         {"IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -",
                          "NPOINTS member EQ_INTEGERPARAMETER Number of points at which rates are calculated",
                          "PHASE member EQ_PHASETYPE_VEXPLUGRXNRATE Phase in which reaction occurs",
                          "EQ_T_SET1 member " + kPoints,
                          "T member EQ_ARRAY_I<EQ_TEMPERATURE,EQ_TEMPERATURE> Temperature at each point",
                          "EQ_P_SET1 member " + kPoints,
                          "P member EQ_ARRAY_I<EQ_PRESSURE,EQ_PRESSURE> Pressure at each point",
                          "EQ_Z_SET2 member " + kPoints,
                          "Z member EQ_ARRAY_SI<EQ_MOLEFRACTION,EQ_MOLEFRACTION> Mole fractions in specified phase",
                          "MWS member EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> -", "EQ_RHO_SET1 member " + kPoints,
                          "RHO member EQ_ARRAY_I<EQ_DENS_MOL,EQ_DENS_MOL> Molar density of specified phase at each point",
                          "SOLIDCATALYSTPRESENT member EQ_YESNO Are solid-catalyzed reactions taking place?",
                          "BEDVOIDAGE member EQ_FRACTION Reactor bed voidage",
                          "CATDENSITY member EQ_DENS_MASS Catalyst mass density", "EQ_RATE_SET2 member " + kPoints,
                          "RATE member EQ_ARRAY_SI<EQ_REACTION,EQ_REACTION> Component generation rates per unit phase "
                          "volume at each point",
                          "DHRXNREF member " + kHeat + " -", "EQ_QRXNCORR_SET1 member " + kPoints,
                          "QRXNCORR member EQ_ARRAY_I<EQ_HEAT_REACT,EQ_HEAT_REACT> -",
                          "EQ_IRXNCFGMODEL_SET1 member EQ_INTEGERSET -",
                          "IRXNCFGMODEL member EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> -",
                          "EQ_IRXNMODEL_SET1 member " + kPoints,
                          "IRXNMODEL member EQ_ARRAY_I<EQ_VEXRXNMODEL,EQ_VEXRXNMODEL> -"}},
        RegistrationCase{
            "VEXPLUGRXNRATECUSTOM",
            0,
            {"EQ_IRXNCFGMODEL_SET1 member EQ_INTEGERSET -",
             "IRXNCFGMODEL virtual EQ_Virtual<EQ_ARRAY_I<EQ_VEXRXNBASECFGMODEL,EQ_VEXRXNBASECFGMODEL> > -",
             "EQ_IRXNMODEL_SET1 member " + kPoints,
             "IRXNMODEL virtual EQ_Virtual<EQ_ARRAY_I<EQ_VEXRXNBASEMODEL,EQ_VEXRXNBASEMODEL> > -",
             "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -", "NPOINTS member EQ_INTEGERPARAMETER -",
             "PHASE member EQ_PHASETYPE_VEXPLUGRXNRATECUSTOM -", "EQ_T_SET1 member " + kPoints,
             "T member EQ_ARRAY_I<EQ_TEMPERATURE,EQ_TEMPERATURE> Temperature", "EQ_P_SET1 member " + kPoints,
             "P member EQ_ARRAY_I<EQ_PRESSURE,EQ_PRESSURE> Pressure", "EQ_Z_SET2 member " + kPoints,
             "Z member EQ_ARRAY_SI<EQ_MOLEFRACTION,EQ_MOLEFRACTION> Mole fractions",
             "MWS member EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> -", "EQ_RHO_SET1 member " + kPoints,
             "RHO member EQ_ARRAY_I<EQ_DENS_MOL,EQ_DENS_MOL> Molar density in specified phase",
             "SOLIDCATALYSTPRESENT member EQ_YESNO -", "BEDVOIDAGE member EQ_FRACTION Reactor bed voidage",
             "CATDENSITY member EQ_DENS_MASS Catalyst mass density", "EQ_RATE_SET2 member " + kPoints,
             "RATE member EQ_ARRAY_SI<EQ_REACTION,EQ_REACTION> Component generation rates per unit phase volume at "
             "each point",
             "DHRXNREF member " + kHeat + " Heat of reaction at reference conditions",
             "EQ_QRXNCORR_SET1 member " + kPoints,
             "QRXNCORR member EQ_ARRAY_I<EQ_HEAT_REACT,EQ_HEAT_REACT> Heat of reaction correction to duty"}},
        RegistrationCase{"VEXRXNCONTAINER",
                         0,
                         {"EQ_IRXNCFGMODEL_SET1 member EQ_INTEGERSET -",
                          "IRXNCFGMODEL virtual EQ_Virtual<EQ_ARRAY_I<EQ_VEXRXNBASECFGMODEL,EQ_VEXRXNBASECFGMODEL> > -",
                          "IRXNMODEL virtual EQ_Virtual<EQ_VEXRXNBASEMODEL> -", "IMAXCFGS member EQ_INTEGERPARAMETER -"}}),
    [](const testing::TestParamInfo<RegistrationCase>& info) { return std::string(info.param.type); });

// A type made by the factory and driven alone: the rows it registers, as
// Driven::Registered gives them (its own only, where `own`: the members of
// the models it holds left out); its identity as a caller may spell it, in
// another case; a member its unnamed reaction set brings below it; and
// whether alone it assigns and sizes nothing.
struct AloneCase {
  // Type name given to Driven and to DataBlockLength. It is also spliced into the expected
  // identity "Model " + type + "\tV7.3", and used as the test name.
  const char* type;
  const char* (*id)();  // the class's own identity
  // Exact expected list, in order. It is compared with Registered, or with OwnRegistered when
  // `own` is set, so any extra, missing or reordered row fails.
  Names rows;
  // Passed to ContainerDerivesFrom, which must accept it. Entries vary the letter case of the
  // identity: "model calckeq\tv7.3" and "MODEL lhhwrxnrate\tV7.3" both stand for "Model
  // TYPE\tV7.3".
  const char* spelled;
  // Path of a member that must appear among d.Members(), such as "IRXNCFG.RXNSET" for CALCKEQ.
  // With nullptr, that check is skipped.
  const char* reached = nullptr;
  // When true, the test also requires that Rows() is empty and that the session recorder holds no
  // dims. Only CALCCONC sets it.
  bool idle = false;
  // When true, rows are taken from OwnRegistered instead of Registered. Only VEXRXNDISTUNION sets
  // it, by filling every positional field up to this one.
  bool own = false;
};
// Same role as the RegistrationCase PrintTo: failure output names the case by its type.
void PrintTo(const AloneCase& c, std::ostream* os) { *os << c.type; }

// Takes `a` by value and appends `b` after it, so the shared rows come first. The rate-law cases
// use it to put kRateLawReferenceRows ahead of each type's own rows.
Names Join(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Empty fixture for the AloneCase table; the test body reads the case through GetParam.
class AloneMembers : public testing::TestWithParam<AloneCase> {};

// Its identity is "Model TYPE\tV7.3", whatever the case; without the version
// it is another.
TEST_P(AloneMembers, RegistersItsMembersInOrder) {
  // Reference into the parameter, which stays alive for the whole test.
  const AloneCase& c = GetParam();
  // Each case builds its own Driven from the type name, so no state carries over between cases.
  reactiontests::Driven d(c.type);
  // The conditional picks which list to compare. Both sides are full vectors, so length and order
  // are checked along with content.
  EXPECT_EQ(c.own ? d.OwnRegistered() : d.Registered(), c.rows);
  // For CALCKEQ this gives "Model CALCKEQ\tV7.3", with a tab before the version.
  const std::string id = std::string("Model ") + c.type + "\tV7.3";
  // Calls the class's static identity through the stored function pointer. The returned C string
  // is compared to the built std::string by content.
  EXPECT_EQ(c.id(), id);
  // ASSERT, so a null root stops the test before the dereferences that follow.
  ASSERT_NE(d.session.root(), nullptr);
  // The root model's default description must be exactly the identity string, in its original
  // case.
  EXPECT_EQ(d.session.root()->EQ_DefaultDESCRIPTION(), id);
  // The identity is matched regardless of case. "model glhhwclsdist\tv7.3" must be accepted for
  // GLHHWCLSDIST even though the identity is "Model GLHHWCLSDIST\tV7.3".
  EXPECT_TRUE(d.session.root()->ContainerDerivesFrom(c.spelled));
  // Dropping the "\tV7.3" suffix must make the match fail. The c_str pointer stays valid because
  // the temporary lasts until the end of the full expression.
  EXPECT_FALSE(d.session.root()->ContainerDerivesFrom((std::string("Model ") + c.type).c_str()));
  // Every type in this table is expected to report a data block length of 220.
  EXPECT_EQ(d.DataBlockLength(c.type), 220);
  // Runs only for cases that name a member path; nullptr skips the search.
  if (c.reached != nullptr) {
    // The member list is copied once, so the search below runs over a stable vector.
    const std::vector<host::Report::Member> members = d.Members();
    // Passes if any member's path equals the named path. On failure, the streamed path shows which
    // member was not found.
    EXPECT_TRUE(std::any_of(members.begin(), members.end(),
                            [&](const host::Report::Member& m) { return m.path == c.reached; }))
        << c.reached;
  }
  // For the idle case, driving the model alone must produce no rows and record no dims.
  if (c.idle) {
    EXPECT_TRUE(d.Rows().empty());
    EXPECT_TRUE(d.session.recorder().dims.empty());
  }
}

// Begins with a space so it can be glued straight after the class name. For example,
// "EQ_INTEGERPARAMETER" + kInternal gives "EQ_INTEGERPARAMETER VEX internal parameter; do not
// modify.".
const std::string kInternal = " VEX internal parameter; do not modify.";

// Fields are set by position in declaration order: type, id, rows, spelled, then optionally
// reached, idle and own. Cases that stop after spelled keep reached null and both flags false.
// Tests are named after each type, as in Types/AloneMembers.RegistersItsMembersInOrder/MF2CONC.
INSTANTIATE_TEST_SUITE_P(
    Types, AloneMembers,
    testing::Values(
        AloneCase{"CALCCONC",
                  &EQ_CALCCONC::EQ_ContainerId,
                  {
                      "DRVFORCE external EQ_External<EQ_ARRAY_I<EQ_MF2CONC,EQ_MF2CONC> > -",
                      "ICFG external EQ_External<EQ_INTEGERPARAMETER> -",
                      "IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
                      "MW external EQ_External<EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> > -",
                      "P external EQ_External<EQ_PRESSURE> -",
                      "RHO external EQ_External<EQ_ARRAY_S<EQ_DENS_MOL,EQ_DENS_MOL> > -",
                      "Z external EQ_External<EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> > -",
                      "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -",
                  },
                  "MODEL CALCCONC\tV7.3",
                  nullptr,
                  true},
        AloneCase{"CALCKEQ",
                  &EQ_CALCKEQ::EQ_ContainerId,
                  {
                      "C_TO_K global EQ_Global<EQ_REALPARAMETER> -",
                      "GJ_TO_KJ global EQ_Global<EQ_REALPARAMETER> -",
                      "HR_TO_S global EQ_Global<EQ_REALPARAMETER> -",
                      "R global EQ_Global<EQ_REALPARAMETER> Ideal gas constant (kJ/kmol/k)",
                      "CLSDIST external EQ_External<EQ_ARRAY_I<EQ_VEXCLSDISTUNION,EQ_VEXCLSDISTUNION> > -",
                      "ICFG external EQ_External<EQ_INTEGERPARAMETER> -",
                      "ICLS external EQ_External<EQ_INTEGERPARAMETER> -",
                      "IRXN external EQ_External<EQ_STRINGPARAMETER> -",
                      "IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
                      "IRXNCONCTYPE external EQ_External<EQ_INTEGERPARAMETER> -",
                      "ISUBCLS external EQ_External<EQ_INTEGERPARAMETER> -",
                      "KEQ external EQ_External<EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> > -",
                      "LNKEQ external EQ_External<EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> > -",
                      "T external EQ_External<EQ_TEMPERATURE> -",
                      "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -",
                      "P_REF member EQ_REALPARAMETER -",
                      "EPS member EQ_REALPARAMETER -",
                      "G_0 member EQ_ARRAY_S<EQ_GIBBS_MOL_VAP,EQ_GIBBS_MOL_VAP> -",
                      "DG_0 member EQ_GIBBS_MOL_VAP -",
                      "ZEQ member EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> -",
                      "TEQ member EQ_TEMPERATURE Temperature at which equilibrium constant is computed",
                      "STOIC_COEF member EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> -",
                  },
                  "model calckeq\tv7.3",
                  "IRXNCFG.RXNSET"},
        AloneCase{"GLHHWCLSDIST",
                  &EQ_GLHHWCLSDIST::EQ_ContainerId,
                  {
                      "BAR_TO_N_M2 global EQ_Global<EQ_REALPARAMETER> -",
                      "C_TO_K global EQ_Global<EQ_REALPARAMETER> -",
                      "CATEFF external EQ_External<EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> > -",
                      "DRVFORCE external EQ_External<EQ_ARRAY_I<EQ_MF2CONC,EQ_MF2CONC> > -",
                      "HOLDUP external EQ_External<EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> > -",
                      "ICFG external EQ_External<EQ_INTEGERPARAMETER> -",
                      "ICLS external EQ_External<EQ_INTEGERPARAMETER> -",
                      "IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
                      "MW external EQ_External<EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> > -",
                      "P external EQ_External<EQ_PRESSURE> -",
                      "RHO external EQ_External<EQ_ARRAY_S<EQ_DENS_MOL,EQ_DENS_MOL> > -",
                      "T external EQ_External<EQ_TEMPERATURE> -",
                      "Z external EQ_External<EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> > -",
                      "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -",
                      "ISUBCLS member EQ_INTEGERPARAMETER" + kInternal,
                      "ICLSCONCTYPE member EQ_INTEGERPARAMETER" + kInternal,
                      "ADSTERMSET member EQ_INTEGERSET Set for adsorption terms",
                      "ACTIVECOMPS member EQ_STRINGSET -",
                      "CONCUSER member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Concentration is user-specified units",
                      "LNKADS member EQ_ARRAY_I<EQ_REALVARIABLE,EQ_REALVARIABLE> -",
                      "KADS member EQ_ARRAY_I<EQ_REALVARIABLE,EQ_REALVARIABLE> -",
                      "ADSEXPRESS member EQ_REALVARIABLE -",
                      "ADSSCALE member EQ_REALVARIABLE Scaling factor for the adsorption expression",
                      "KADTERMSCALE member EQ_ARRAY_I<EQ_REALVARIABLE,EQ_REALVARIABLE> Scaling factor for kadterm",
                      "ADSCOMPDRVFORCETERM member EQ_ARRAY_IS<EQ_REALVARIABLE,EQ_REALVARIABLE> -",
                  },
                  "model glhhwclsdist\tv7.3"},
        AloneCase{"VEXCLSDISTUNION",
                  &EQ_VEXCLSDISTUNION::EQ_ContainerId,
                  {
                      "CATEFF external EQ_External<EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> > -",
                      "DRVFORCE external EQ_External<EQ_ARRAY_I<EQ_MF2CONC,EQ_MF2CONC> > -",
                      "HOLDUP external EQ_External<EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> > -",
                      "ICFG external EQ_External<EQ_INTEGERPARAMETER> -",
                      "IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
                      "MW external EQ_External<EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> > -",
                      "P external EQ_External<EQ_PRESSURE> -",
                      "RHO external EQ_External<EQ_ARRAY_S<EQ_DENS_MOL,EQ_DENS_MOL> > -",
                      "T external EQ_External<EQ_TEMPERATURE> -",
                      "Z external EQ_External<EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> > -",
                      "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -",
                      "ICLS member EQ_INTEGERPARAMETER" + kInternal,
                      "ICLSCONCTYPE member EQ_INTEGERPARAMETER" + kInternal,
                      "EQ_GLHHW_SET1 member EQ_INTEGERSET -",
                      "GLHHW member EQ_ARRAY_I<EQ_GLHHWCLSDIST,EQ_GLHHWCLSDIST> -",
                  },
                  "MODEL VEXCLSDISTUNION\tV7.3"},
        AloneCase{"GLHHWRXNRATE",
                  &EQ_GLHHWRXNRATE::EQ_ContainerId,
                  Join(reactiontests::kRateLawReferenceRows,
                       {
                           "DFC member EQ_REALVARIABLE Driving force constant for forward reaction",
                           "DFCREV member EQ_REALVARIABLE Driving force constant for reverse reaction",
                           "COMPDRVFORCETERM member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Driving force "
                           "contribution of a component",
                           "COMPDRVFORCETERMREV member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Reverse driving "
                           "force contribution of a component",
                           "ACTIVECOMPS member EQ_STRINGSET -",
                           "CONCUSER member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Concentration in "
                           "user-specified units",
                           "DRVSCALE member EQ_REALVARIABLE Scaling factor for driving force",
                           "EQ_EQUILCALC_SET1 member EQ_INTEGERSET -",
                           "EQUILCALC member EQ_ARRAY_I<EQ_CALCKEQ,EQ_CALCKEQ> -",
                       }),
                  "MODEL GLHHWRXNRATE\tV7.3"},
        // 43 members: the set of EQUILCALC right before it, at the end.
        AloneCase{"LHHWRXNRATE",
                  &EQ_LHHWRXNRATE::EQ_ContainerId,
                  Join(reactiontests::kRateLawReferenceRows,
                       {
                           "DFC member EQ_REALVARIABLE Driving force constant for forward reaction",
                           "DFCREV member EQ_REALVARIABLE Driving force constant for reverse reaction",
                           "ADSTERMSET member EQ_INTEGERSET Set of LHHW adsorption terms",
                           "ACTIVECOMPS member EQ_STRINGSET -",
                           "DRVSCALE member EQ_REALVARIABLE Scaling factor for driving force",
                           "ADSSCALE member EQ_REALVARIABLE Scaling factor for the adsorption expression",
                           "KADTERMSCALE member EQ_ARRAY_I<EQ_REALVARIABLE,EQ_REALVARIABLE> Scaling factor for "
                           "kadterm",
                           "LNKADS member EQ_ARRAY_I<EQ_REALVARIABLE,EQ_REALVARIABLE> -",
                           "KADS member EQ_ARRAY_I<EQ_REALVARIABLE,EQ_REALVARIABLE> -",
                           "ADSEXPRESS member EQ_REALVARIABLE -",
                           "COMPDRVFORCETERM member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Driving force "
                           "contribution of a component",
                           "COMPDRVFORCETERMREV member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Reverse driving "
                           "force contribution of a component",
                           "CONCUSER member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Concentration in "
                           "user-specified units",
                           "ADSCOMPDRVFORCETERM member EQ_ARRAY_IS<EQ_REALVARIABLE,EQ_REALVARIABLE> -",
                           "EQ_EQUILCALC_SET1 member EQ_INTEGERSET -",
                           "EQUILCALC member EQ_ARRAY_I<EQ_CALCKEQ,EQ_CALCKEQ> -",
                       }),
                  "MODEL lhhwrxnrate\tV7.3"},
        AloneCase{"MF2CONC",
                  &EQ_MF2CONC::EQ_ContainerId,
                  {
                      "BAR_TO_N_M2 global EQ_Global<EQ_REALPARAMETER> -",
                      "KMOLE_TO_MOLE global EQ_Global<EQ_REALPARAMETER> -",
                      "WATERID global EQ_Global<EQ_STRINGPARAMETER> Water component ID",
                      "ICFG external EQ_External<EQ_INTEGERPARAMETER> -",
                      "IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
                      "P external EQ_External<EQ_PRESSURE> -",
                      "T external EQ_External<EQ_TEMPERATURE> -",
                      "P_REF member EQ_REALPARAMETER -",
                      "PHASE member EQ_STRINGPARAMETER Phase of Conc",
                      "CBASIS member EQ_STRINGPARAMETER Concentration basis used in Conc",
                      "Z member EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION> -",
                      "CONC member EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> -",
                      "RHO member EQ_DENS_MOL -",
                      "MW member EQ_MOLWEIGHT -",
                      "FUGA_COEFF_VAP member EQ_ARRAY_S<EQ_FUGA_VAP,EQ_FUGA_VAP> -",
                      "FUGA_COEFF_LIQ member EQ_ARRAY_S<EQ_FUGA_LIQ,EQ_FUGA_LIQ> -",
                      "GAMMA member EQ_ARRAY_S<EQ_ACT_COEFF_LIQ,EQ_ACT_COEFF_LIQ> -",
                  },
                  "model mf2conc\tv7.3"},
        AloneCase{"POWERLAWRXNRATE",
                  &EQ_POWERLAWRXNRATE::EQ_ContainerId,
                  Join(reactiontests::kRateLawReferenceRows,
                       {
                           "DFC member EQ_REALVARIABLE Driving force constant for forward reaction",
                           "DFCREV member EQ_REALVARIABLE Driving force constant for reverse reaction",
                           "EQ_EQUILCALC_SET1 member EQ_INTEGERSET -",
                           "EQUILCALC member EQ_ARRAY_I<EQ_CALCKEQ,EQ_CALCKEQ> -",
                           "COMPDRVFORCETERM member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Driving force "
                           "contribution for a component",
                           "COMPDRVFORCETERMREV member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Reverse driving "
                           "force contribution for a component",
                           "ACTIVECOMPS member EQ_STRINGSET -",
                           "CONCUSER member EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE> Concentration in "
                           "user-specified units",
                           "DRVSCALE member EQ_REALVARIABLE Scaling factor for driving force",
                       }),
                  "MODEL POWERLAWRXNRATE\tV7.3"},
        AloneCase{"VEXRXNDISTUNION",
                  &EQ_VEXRXNDISTUNION::EQ_ContainerId,
                  {
                      "CATEFF external EQ_External<EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> > -",
                      "CLSDIST external EQ_External<EQ_ARRAY_I<EQ_VEXCLSDISTUNION,EQ_VEXCLSDISTUNION> > -",
                      "DRVFORCE external EQ_External<EQ_ARRAY_I<EQ_MF2CONC,EQ_MF2CONC> > -",
                      "DRVFORCETERM external EQ_External<EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> > -",
                      "DRVFORCETERMREV external EQ_External<EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> > -",
                      "HOLDUP external EQ_External<EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> > -",
                      "ICFG external EQ_External<EQ_INTEGERPARAMETER> -",
                      "IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
                      "K external EQ_External<EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> > -",
                      "KEQ external EQ_External<EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> > -",
                      "KREV external EQ_External<EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> > -",
                      "LNKEQ external EQ_External<EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> > -",
                      "MW external EQ_External<EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> > -",
                      "P external EQ_External<EQ_PRESSURE> -",
                      "RATE external EQ_External<EQ_ARRAY_S<EQ_REACTION,EQ_REACTION> > -",
                      "RHO external EQ_External<EQ_ARRAY_S<EQ_DENS_MOL,EQ_DENS_MOL> > -",
                      "RXNSTATUS external EQ_External<EQ_ARRAY_S<EQ_VEXRXNSTATUS,EQ_VEXRXNSTATUS> > -",
                      "T external EQ_External<EQ_TEMPERATURE> -",
                      "Z external EQ_External<EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> > -",
                      "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -",
                      "IRXN member EQ_STRINGPARAMETER" + kInternal,
                      "RXNCLASS member EQ_STRINGPARAMETER -",
                      "ICLS member EQ_INTEGERPARAMETER" + kInternal,
                      "ISUBCLS member EQ_INTEGERPARAMETER" + kInternal,
                      "IRXNCONCTYPE member EQ_INTEGERPARAMETER" + kInternal,
                      "EQ_POWERLAW_SET1 member EQ_INTEGERSET -",
                      "POWERLAW member EQ_ARRAY_I<EQ_POWERLAWRXNRATE,EQ_POWERLAWRXNRATE> -",
                      "EQ_LHHW_SET1 member EQ_INTEGERSET -",
                      "LHHW member EQ_ARRAY_I<EQ_LHHWRXNRATE,EQ_LHHWRXNRATE> -",
                      "EQ_GLHHW_SET1 member EQ_INTEGERSET -",
                      "GLHHW member EQ_ARRAY_I<EQ_GLHHWRXNRATE,EQ_GLHHWRXNRATE> -",
                      "EQ_EQUIL_SET1 member EQ_INTEGERSET -",
                      "EQUIL member EQ_ARRAY_I<EQ_EQUILRXNRATE,EQ_EQUILRXNRATE> -",
                  },
                  "MODEL VEXRXNDISTUNION\tV7.3",
                  nullptr,
                  false,
                  true}),
    [](const testing::TestParamInfo<AloneCase>& info) { return std::string(info.param.type); });

}  // namespace
