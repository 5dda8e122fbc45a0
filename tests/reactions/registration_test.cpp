// The member rows of the framework's blocks and of the models that hold
// others, one table per type: name, kind, class and description of each
// member the type registers itself, in the order it registers them (the
// members of the models it holds are theirs).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/reactions/support.h"

namespace {

using Names = std::vector<std::string>;

struct RegistrationCase {
  const char* type;
  size_t base;  // rows of the base's own, tested with the base
  Names rows;
};
void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.type; }

class OwnMembers : public testing::TestWithParam<RegistrationCase> {};

TEST_P(OwnMembers, NameKindClassAndDescriptionInOrder) {
  const RegistrationCase& c = GetParam();
  reactiontests::Driven d(c.type);
  const Names own = d.OwnRegistered();
  ASSERT_GE(own.size(), c.base);
  EXPECT_EQ(Names(own.begin() + static_cast<long>(c.base), own.end()), c.rows);
}

const std::string kHeat = "EQ_ARRAY_S<EQ_ENTH_MOL,EQ_ENTH_MOL>";
const std::string kPoints = "EQ_INTEGERSET -";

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

}  // namespace
