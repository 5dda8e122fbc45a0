// The leaf structures of a reaction set: what each registers, its identity
// and derivation, that none adds an equation, and what a copy carries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/report.h"
#include "reactions/lhhwrxnparam.h"
#include "tests/reactions/support.h"

namespace {

using reactiontests::Driven;

// ------------------------------------------------------------ registration

struct Registered {
  // This is compared with the member's Name(), position by position.
  const char* name;
  // This is the class name as host::ClassName reports it, template arguments included and written
  // without spaces.
  const char* cls;
  // A null entry is checked as a null pointer. A non-null entry is compared by its text.
  const char* description;  // null: registered without one
};

// One case holds a type name, which is passed to Session::Create, and the full list of members
// that type registers, in registration order. An empty list means the type registers no members.
struct RegistrationCase {
  const char* type;
  std::vector<Registered> members;
};

// Google Test finds this overload by argument-dependent lookup, so a failing case is printed as
// its type name rather than as raw bytes.
void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.type; }

// These are the eight driving-force coefficients. POWERLAWRXNPARAM and GLHHWRXNPARAM register
// exactly these, and LHHWRXNPARAM registers them after its own six members.
const std::vector<Registered> kDrivingForce = {
    {"AF", "EQ_REALVARIABLE", "First coef for calculation of forward driving force constant"},
    {"BF", "EQ_REALVARIABLE", "Second coef for calculation of forward driving force constant"},
    {"CF", "EQ_REALVARIABLE", "Third coef for calculation of forward driving force constant"},
    {"DF", "EQ_REALVARIABLE", "Fourth coef for calculation of forward driving force constant"},
    {"AR", "EQ_REALVARIABLE", "First coef for calculation of reverse driving force constant"},
    {"BR", "EQ_REALVARIABLE", "Second coef for calculation of reverse driving force constant"},
    {"CR", "EQ_REALVARIABLE", "Third coef for calculation of reverse driving force constant"},
    {"DR", "EQ_REALVARIABLE", "Fourth coef for calculation of reverse driving force constant"},
};

// b is appended after a, and a is taken by value, so the caller's list is left unchanged. For
// example, the 29 base members followed by ID, CLSPARAM and RXNPARAM give the 32 expected of
// VEXRXNCFG.
std::vector<Registered> Concat(std::vector<Registered> a, const std::vector<Registered>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The base configuration's members, registered before the configuration's.
const std::vector<Registered> kBaseConfiguration = {
    {"ACTIVEPHASE", "EQ_STRINGSET", "list of active phases"},
    {"RXNSET", "EQ_STRINGSET", "set for reaction names"},
    {"CLSSET", "EQ_INTEGERSET", "set for active classes "},
    {"RXNLISTSET", "EQ_INTEGERSET", "set for reaction list"},
    {"CONCTYPESET", "EQ_INTEGERSET", "set for conctype"},
    {"NRXN", "EQ_INTEGERPARAMETER0_VEXRXNBASECFG", "Total number of reaction"},
    {"NCLS", "EQ_INTEGERPARAMETER0_VEXRXNBASECFG", "Total number of active kinetic classes"},
    {"NCONCTYPE", "EQ_INTEGERPARAMETER0_VEXRXNBASECFG", "Total number of Conc"},
    {"VEXVERSION", "EQ_STRINGPARAMETER", nullptr},
    {"CSTOICH", "EQ_ARRAY_SS<EQ_CSTOICHPARAM,EQ_CSTOICHPARAM>", nullptr},
    {"EQ_RXNLIST_SET1", "EQ_INTEGERSET", nullptr},
    {"RXNLIST", "EQ_ARRAY_I<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER>", nullptr},
    {"EQ_ACTIVECLS_SET1", "EQ_INTEGERSET", nullptr},
    {"ACTIVECLS", "EQ_ARRAY_I<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER>", nullptr},
    {"EQ_RXNCLS_SET2", "EQ_INTEGERSET", nullptr},
    {"RXNCLS", "EQ_ARRAY_SI<EQ_INTEGERPARAMETER,EQ_INTEGERPARAMETER>", nullptr},
    {"EQ_ACTIVECONCTYPE_SET1", "EQ_INTEGERSET", nullptr},
    {"EQ_ACTIVECONCTYPE_SET2", "EQ_INTEGERSET", nullptr},
    {"ACTIVECONCTYPE", "EQ_ARRAY_II<EQ_STRINGPARAMETER,EQ_STRINGPARAMETER>", nullptr},
    {"CLSCONCTYPE", "EQ_ARRAY_I<EQ_INTEGERPARAMETER,EQ_INTEGERPARAMETER>", nullptr},
    {"RXNCONCTYPE", "EQ_ARRAY_S<EQ_INTEGERPARAMETER,EQ_INTEGERPARAMETER>", nullptr},
    {"RXNACTDEF", "EQ_STRINGSET", "Reaction activity classes"},
    {"RXNACT", "EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE>", "default Reaction activity value"},
    {"ACTIVEACT", "EQ_ARRAY_S<EQ_STRINGSET,EQ_STRINGSET>", "Active Activity classes for each reaction"},
    {"PROPOPTION", "EQ_PROPMODETYPE", "Property calculation option(Simple or Rigorous)"},
    {"CALCHEATOFREACTION", "EQ_YESNO", nullptr},
    {"POWMETHOD", "EQ_POWMETHODDEF", nullptr},
    {"EPSPOW", "EQ_REALPARAMETER", nullptr},
    {"REACTIONSVALID", "EQ_LOGICALPARAMETER", "Parameter used by ORB GUI to validity"},
};

// This is parameterised over RegistrationCase and instantiated once per listed type.
class Registration : public testing::TestWithParam<RegistrationCase> {};

// Each case builds its own library and session, so no registration state is carried from one type
// to the next.
TEST_P(Registration, NamesClassesAndDescriptionsInOrder) {
  const RegistrationCase& c = GetParam();
  host::ModelLibrary library;
  host::Session session;
  // If the type cannot be created, the recorded errors are printed and the case stops.
  ASSERT_TRUE(session.Create(library, c.type)) << testing::PrintToString(session.recorder().errors);
  // Members() keeps registration order, and the expectations are indexed by that order.
  const std::vector<EQ_Type*>& members = session.root()->Members();
  // The sizes are asserted first, so the loop below never indexes past either vector. A missing or
  // extra member fails here instead.
  ASSERT_EQ(members.size(), c.members.size());
  for (size_t k = 0; k < members.size(); ++k) {
    // The trace tags every failure in this iteration with the expected member name.
    SCOPED_TRACE(c.members[k].name);
    EXPECT_EQ(members[k]->Name(), c.members[k].name);
    EXPECT_EQ(host::ClassName(*members[k]), c.members[k].cls);
    // EXPECT_STREQ compares text, not pointers. A registered description that is a different
    // pointer with the same text still passes.
    if (c.members[k].description == nullptr)
      EXPECT_EQ(members[k]->Description(), nullptr);
    else
      EXPECT_STREQ(members[k]->Description(), c.members[k].description);
    // No registered member of any listed type has a direction other than 0.
    EXPECT_EQ(members[k]->Direction(), 0);
  }
}

// The test names come from the type, for example .../LHHWRXNPARAM. Each type appears once, and the
// names are plain identifiers, so they stay unique and valid for Google Test.
INSTANTIATE_TEST_SUITE_P(
    Reactions, Registration,
    testing::Values(
        RegistrationCase{"VEXRXNATTRDEF", {}},
        RegistrationCase{"RXNCLSDEFSTRUCT", {{"RXNCLASS", "EQ_RXNCLASSDEF_RXNCLSDEFSTRUCT", nullptr}}},
        RegistrationCase{"POWERLAWRXNPARAM", kDrivingForce},
        RegistrationCase{"GLHHWRXNPARAM", kDrivingForce},
        RegistrationCase{"EQUILRXNPARAM", {}},
        RegistrationCase{"EQUILCLSPARAM",
                         {{"USEDISTINCTSSRATEEQN", "EQ_YESNO", nullptr},
                          {"USECONCPRODUCT", "EQ_LOGICALPARAMETER", nullptr},
                          {"K", "EQ_REALVARIABLE", nullptr}}},
        RegistrationCase{"ADSPARAM",
                         {{"ACTIVECOMPS", "EQ_STRINGSET", "Active adsorption component"},
                          {"EXPONENT", "EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE>",
                           "Exponent for active adsorption components"}}},
        RegistrationCase{
            "LHHWRXNPARAM",
            Concat({{"NADSTERM", "EQ_INTEGERPARAMETER", "Number of term in the Adsoprtion expression"},
                    {"ADSTERMSET", "EQ_INTEGERSET", "Set of adsorption terms"},
                    {"EQ_KADSCOEF_SET2", "EQ_INTEGERSET", nullptr},
                    {"KADSCOEF", "EQ_ARRAY_II<EQ_REALVARIABLE,EQ_REALVARIABLE>",
                     "Coef for calculating adsorption constants for each adsorption term"},
                    {"ADS_POWER", "EQ_REALVARIABLE", "Adsorption power"},
                    {"ADSPARAM", "EQ_ARRAY_I<EQ_ADSPARAM,EQ_ADSPARAM>",
                     "Active adsorption component in each adsorption term"}},
                   kDrivingForce)},
        RegistrationCase{"GLHHWCLSPARAM",
                         {{"PHASE", "EQ_RXNPHASEDEF", nullptr},
                          {"CBASIS", "EQ_CBASISDEF", nullptr},
                          {"NADSTERM", "EQ_INTEGERPARAMETER", "Number of terms in the Adsorption expression"},
                          {"ADSTERMSET", "EQ_INTEGERSET", "Set for adsorption terms"},
                          {"EQ_KADSCOEF_SET2", "EQ_INTEGERSET", nullptr},
                          {"KADSCOEF", "EQ_ARRAY_II<EQ_REALVARIABLE,EQ_REALVARIABLE>",
                           "Coef for calculating adsorption constants for each adsorption term"},
                          {"ADS_POWER", "EQ_REALVARIABLE", "Adsorption power"},
                          {"ADSPARAM", "EQ_ARRAY_I<EQ_ADSPARAM,EQ_ADSPARAM>",
                           "Active adsorption component in each adsorption term"},
                          {"PRESUNIT", "EQ_PRESUNITDEF", nullptr},
                          {"CONCUNITCONV1", "EQ_REALVARIABLE", nullptr},
                          {"CONCUNITCONV2", "EQ_REALVARIABLE", nullptr}}},
        RegistrationCase{"VEXCLSPARAMUNION",
                         {{"RXNCLASS", "EQ_RXNCLASSDEF_RXNCLSDEFSTRUCT", nullptr},
                          {"NSUBCLS", "EQ_INTEGERPARAMETER", "Number of subclasses"},
                          {"EQ_GLHHW_SET1", "EQ_INTEGERSET", nullptr},
                          {"GLHHW", "EQ_ARRAY_I<EQ_GLHHWCLSPARAM,EQ_GLHHWCLSPARAM>", nullptr},
                          {"EQ_EQUIL_SET1", "EQ_INTEGERSET", nullptr},
                          {"EQUIL", "EQ_ARRAY_I<EQ_EQUILCLSPARAM,EQ_EQUILCLSPARAM>", nullptr}}},
        RegistrationCase{"VEXRXNPARAMUNION",
                         {{"RXNCLASS", "EQ_RXNCLASSDEF_RXNCLSDEFSTRUCT", nullptr},
                          {"ACTIVEPHASE", "EQ_External<EQ_STRINGSET>", nullptr},
                          {"PROPOPTION", "EQ_External<EQ_STRINGPARAMETER>", nullptr},
                          {"STATUS", "EQ_RXNSTATUSDEF", nullptr},
                          {"PHASE", "EQ_RXNPHASEDEF", nullptr},
                          {"CBASIS", "EQ_CBASISDEF", nullptr},
                          {"RBASIS", "EQ_RBASISDEF", nullptr},
                          {"KMETHOD", "EQ_KMETHODDEF", nullptr},
                          {"REVERSIBLE", "EQ_YESNO", nullptr},
                          {"ISUBCLS", "EQ_INTEGERPARAMETER", nullptr},
                          {"PRE_EXP", "EQ_NOTYPE", "Pre-exponential constant or rate constant at reference temperature"},
                          {"ACT_ENERGY", "EQ_ENERGY_ACT", "Activation energy"},
                          {"TEMP_EXP", "EQ_REALVARIABLE", "Temperature exponent for rate constant"},
                          {"TREF", "EQ_TEMPERATURE", "Reference temperature for kinetic factor"},
                          {"ACTIVECOMPS", "EQ_STRINGSET", "Components that contribute to the driving force"},
                          {"EXPONENT", "EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE>", "component exponents"},
                          {"RATEUNITVOL", "EQ_RATEUNITVOLDEF", nullptr},
                          {"RATEUNITCATWT", "EQ_RATEUNITCATWTDEF", nullptr},
                          {"PRESUNIT", "EQ_PRESUNITDEF", nullptr},
                          {"REACTANTS", "EQ_STRINGSET", "component id of reactants"},
                          {"PRODUCTS", "EQ_STRINGSET", "component id of products"},
                          {"RXNCOMPS", "EQ_STRINGSET", "component id of all species relevant to the reaction"},
                          {"REVPARAMCALC", "EQ_REVPARAMCALCTYPE_VEXRXNPARAMUNION", nullptr},
                          {"ACTIVECOMPSREV", "EQ_STRINGSET", "Components that contribute to the reverse driving force"},
                          {"EXPONENTREV", "EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE>",
                           "component exponents for reverse reaction"},
                          {"KEQMETHOD", "EQ_KEQMETHODDEF_VEXRXNPARAMUNION", nullptr},
                          {"EQ_KEQCOEF_SET1", "EQ_INTEGERSET", nullptr},
                          {"EQ_KEQCOEF_SET2", "EQ_INTEGERSET", nullptr},
                          {"KEQCOEF", "EQ_ARRAY_II<EQ_REALVARIABLE,EQ_REALVARIABLE>",
                           "Coef for calculating equilibrium constant"},
                          {"EQ_DTEQ_SET1", "EQ_INTEGERSET", nullptr},
                          {"DTEQ", "EQ_ARRAY_I<EQ_TEMP_DIFF,EQ_TEMP_DIFF>", "Temperature approach to equilibrium"},
                          {"TREF_DH", "EQ_TEMPERATURE", "Reference temperature for heat of reaction"},
                          {"PREF_DH", "EQ_PRESSURE", "Reference pressure for heat of reaction"},
                          {"PHASE_DH", "EQ_VEXRXNPHASE", "Reference phase for heat of reaction"},
                          {"DHOPT", "EQ_DHOPTTYPE_VEXRXNPARAMUNION", "Option for calculation of heat of reaction"},
                          {"DHRXNREF", "EQ_ENTH_MOL", "Specified heat of reaction at reference conditions"},
                          {"ZREAC", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>",
                           "Mole fractions in mixture containing reactants at stoichiometric composition"},
                          {"ZPROD", "EQ_ARRAY_S<EQ_MOLEFRACTION,EQ_MOLEFRACTION>",
                           "Mole fractions in mixture containing products at stoichiometric composition"},
                          {"SUMREAC", "EQ_REALVARIABLE", "Sum of reactant stoichiometric coefficients"},
                          {"SUMPROD", "EQ_REALVARIABLE", "Sum of product stoichiometric coefficients"},
                          {"HASIONS", "EQ_YESNO", nullptr},
                          {"EQ_POWERLAW_SET1", "EQ_INTEGERSET", nullptr},
                          {"POWERLAW", "EQ_ARRAY_I<EQ_POWERLAWRXNPARAM,EQ_POWERLAWRXNPARAM>", nullptr},
                          {"EQ_LHHW_SET1", "EQ_INTEGERSET", nullptr},
                          {"LHHW", "EQ_ARRAY_I<EQ_LHHWRXNPARAM,EQ_LHHWRXNPARAM>", nullptr},
                          {"EQ_GLHHW_SET1", "EQ_INTEGERSET", nullptr},
                          {"GLHHW", "EQ_ARRAY_I<EQ_GLHHWRXNPARAM,EQ_GLHHWRXNPARAM>", nullptr},
                          {"EQ_EQUIL_SET1", "EQ_INTEGERSET", nullptr},
                          {"EQUIL", "EQ_ARRAY_I<EQ_EQUILRXNPARAM,EQ_EQUILRXNPARAM>", nullptr},
                          {"RATEUNITCONV", "EQ_REALVARIABLE", nullptr},
                          {"CONCUNITCONV1", "EQ_REALVARIABLE", nullptr},
                          {"CONCUNITCONV2", "EQ_REALVARIABLE", nullptr}}},
        RegistrationCase{"VEXRXNBASECFG", kBaseConfiguration},
        RegistrationCase{"VEXRXNCFG", Concat(kBaseConfiguration,
                                             {{"ID", "EQ_STRINGPARAMETER", nullptr},
                                              {"CLSPARAM", "EQ_ARRAY_I<EQ_VEXCLSPARAMUNION,EQ_VEXCLSPARAMUNION>", nullptr},
                                              {"RXNPARAM", "EQ_ARRAY_S<EQ_VEXRXNPARAMUNION,EQ_VEXRXNPARAMUNION>",
                                               nullptr}})},
        RegistrationCase{"CSTOICHPARAM",
                         {{"ACTIVERXN", "EQ_STRINGSET", "Reactions in which component participates"},
                          {"COEF", "EQ_ARRAY_S<EQ_REALVARIABLE,EQ_REALVARIABLE>",
                           "Stoichiometric coeff of component in reaction"}}}),
    [](const testing::TestParamInfo<RegistrationCase>& info) { return std::string(info.param.type); });

// -------------------------------------------------- identity and derivation

const char* const kAttributeBase = "Structure VEXRXNATTRDEF\tV7.3";
// Every type in the identity table must derive from this identity.
const char* const kGenericStructure = "Structure GENERICSTRUCTURE\tV7.3";

// One case holds a type, its identity in other letter case, whether it derives from the attribute
// base, and identities it must not answer for.
struct IdentityCase {
  const char* type;
  // This must match EQ_DefaultDESCRIPTION() ignoring case but differ from it exactly. The test
  // checks both.
  const char* identityInMixedCase;  // the identity text in other letter case
  bool onAttributeBase;
  // These are identities of other types, each written in the stored case, that the type must not
  // derive from.
  std::vector<const char*> notDerivedFrom;
};

void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.type; }

class Identity : public testing::TestWithParam<IdentityCase> {};

// Each case creates a fresh session and checks its root container against the case.
TEST_P(Identity, OwnIdentityAndBases) {
  const IdentityCase& c = GetParam();
  host::ModelLibrary library;
  host::Session session;
  ASSERT_TRUE(session.Create(library, c.type));
  const EQ_Container& s = *session.root();
  // CompareCI returns 0 when the two texts are equal ignoring letter case.
  EXPECT_EQ(SUValue::CompareCI(s.EQ_DefaultDESCRIPTION(), c.identityInMixedCase), 0);
  // If the table's string matched exactly, the case-insensitive checks below would prove nothing,
  // so the table entry itself is checked here.
  EXPECT_STRNE(s.EQ_DefaultDESCRIPTION(), c.identityInMixedCase) << "the case should differ";
  // Derivation is looked up with the mixed-case text, so a type answers for its own identity in
  // any letter case.
  EXPECT_TRUE(s.ContainerDerivesFrom(c.identityInMixedCase));
  EXPECT_EQ(s.ContainerDerivesFrom(kAttributeBase), c.onAttributeBase);
  // The attribute base is tried again in lower case, and it must give the same answer as in its
  // stored case.
  EXPECT_EQ(s.ContainerDerivesFrom("structure vexrxnattrdef\tv7.3"), c.onAttributeBase);
  EXPECT_TRUE(s.ContainerDerivesFrom(kGenericStructure));
  // The streamed identity names the base that was wrongly accepted.
  for (const char* other : c.notDerivedFrom) EXPECT_FALSE(s.ContainerDerivesFrom(other)) << other;
  // The identity is matched with its tab and version. For LHHWRXNPARAM this is its own name, and
  // without the version it is still not accepted.
  EXPECT_FALSE(s.ContainerDerivesFrom("Structure LHHWRXNPARAM"));  // without the version
}

// VEXRXNATTRDEF is not listed here, so its identity and bases are not checked by this suite.
INSTANTIATE_TEST_SUITE_P(
    Reactions, Identity,
    testing::Values(
        IdentityCase{"RXNCLSDEFSTRUCT", "structure RxnClsDefStruct\tv7.3", true, {"Structure VEXRXNPARAMUNION\tV7.3"}},
        IdentityCase{"POWERLAWRXNPARAM", "STRUCTURE powerlawrxnparam\tV7.3", false,
                     {"Structure GLHHWRXNPARAM\tV7.3"}},
        IdentityCase{"GLHHWRXNPARAM", "Structure glhhwrxnparam\tV7.3", false, {"Structure POWERLAWRXNPARAM\tV7.3"}},
        IdentityCase{"LHHWRXNPARAM", "Structure LhhwRxnParam\tV7.3", false, {"Structure GLHHWCLSPARAM\tV7.3"}},
        IdentityCase{"GLHHWCLSPARAM", "structure glhhwclsparam\tv7.3", true,
                     {"Structure GLHHWRXNPARAM\tV7.3", "Structure RXNCLSDEFSTRUCT\tV7.3"}},
        IdentityCase{"VEXCLSPARAMUNION", "structure VexClsParamUnion\tV7.3", true, {"Structure VEXRXNPARAMUNION\tV7.3"}},
        IdentityCase{"VEXRXNPARAMUNION", "STRUCTURE VexRxnParamUnion\tv7.3", true,
                     {"Structure VEXCLSPARAMUNION\tV7.3"}},
        IdentityCase{"EQUILRXNPARAM", "structure equilrxnparam\tv7.3", false, {"Structure EQUILCLSPARAM\tV7.3"}},
        IdentityCase{"EQUILCLSPARAM", "Structure EquilClsParam\tV7.3", false, {"Structure EQUILRXNPARAM\tV7.3"}},
        IdentityCase{"ADSPARAM", "structure adsparam\tV7.3", false, {"Structure LHHWRXNPARAM\tV7.3"}},
        IdentityCase{"CSTOICHPARAM", "STRUCTURE CSTOICHPARAM\tv7.3", false, {"Structure VEXRXNBASECFG\tV7.3"}},
        IdentityCase{"VEXRXNBASECFG", "structure VexRxnBaseCfg\tV7.3", true, {"Structure VEXRXNCFG\tV7.3"}},
        // The whole set answers for its base too, so a reference typed for the
        // base accepts it.
        IdentityCase{"VEXRXNCFG", "Structure vexrxncfg\tv7.3", true, {"Structure RXNCLSDEFSTRUCT\tV7.3"}}),
    [](const testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.type); });

// ------------------------------------------------------------ no equations

struct FilledCase {
  // This type is driven through reactiontests::Driven with the sets below.
  const char* type;
  // The keys are member paths, written with quoted string indices and integer indices. An empty
  // list drives the type with its defaults.
  reactiontests::Sets sets;  // enough that every array has elements
};

void PrintTo(const FilledCase& c, std::ostream* os) { *os << c.type; }

// This is parameterised over FilledCase, one case per structure type.
class NoEquations : public testing::TestWithParam<FilledCase> {};

// Each case drives its type filled with elements, then checks that neither the session nor any
// container produces equation output.
TEST_P(NoEquations, EveryContainerCountsNothingAndEmitsNothing) {
  // GetParam() is read for both arguments, so the type and its sets always come from the same
  // case.
  Driven d(GetParam().type, GetParam().sets);
  // If the drive fails, the errors are printed and the case stops before any counts are read.
  ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
  // These checks cover equations, nonzeros, incidence entries, and the equations and tokens the
  // recorder collected. Each must be zero or empty.
  EXPECT_EQ(d.session.equationCount(), 0);
  EXPECT_EQ(d.session.nonZeros(), 0);
  EXPECT_EQ(d.session.incidenceEntries(), 0);
  EXPECT_TRUE(d.session.recorder().equations.empty());
  EXPECT_TRUE(d.session.recorder().tokens.empty());
  // The last group number is 0: nothing before them emits.
  for (const host::DrivenContainer& c : d.session.containers())
    EXPECT_EQ(reactiontests::BookkeepingOf(*c.object), (std::vector<int>{0, 0, 0})) << zrk::PathOf(c.object, nullptr);
}

// Counts such as NADSTERM 2 or NCLS 2 give the arrays elements. Without them, an empty array would
// pass trivially.
INSTANTIATE_TEST_SUITE_P(
    Reactions, NoEquations,
    testing::Values(FilledCase{"RXNCLSDEFSTRUCT", {}}, FilledCase{"POWERLAWRXNPARAM", {}},
                    FilledCase{"GLHHWRXNPARAM", {}}, FilledCase{"EQUILRXNPARAM", {}},
                    FilledCase{"EQUILCLSPARAM", {}}, FilledCase{"ADSPARAM", {{"ACTIVECOMPS", "A,B"}}},
                    FilledCase{"CSTOICHPARAM", {{"ACTIVERXN", "R1"}}},
                    FilledCase{"LHHWRXNPARAM", {{"NADSTERM", "2"}, {"ADSPARAM(2).ACTIVECOMPS", "A"}}},
                    FilledCase{"VEXCLSPARAMUNION", {{"RXNCLASS", "GLHHW"}}},
                    FilledCase{"GLHHWCLSPARAM", {{"NADSTERM", "2"}, {"ADSPARAM(1).ACTIVECOMPS", "A"}}},
                    FilledCase{"VEXRXNBASECFG",
                               {{"RXNSET", "R1"}, {"NCLS", "1"}, {"NCONCTYPE", "1"}, {"RXNACTDEF", "CAT"}}},
                    // Its unions and their blocks count nothing either.
                    FilledCase{"VEXRXNCFG",
                               {{"RXNSET", "R1,R2"},
                                {"NCLS", "2"},
                                {"ACTIVECLS(1)", "LHHW"},
                                {"ACTIVECLS(2)", "GLHHW"},
                                {"RXNLIST(1)", "R1"},
                                {"RXNLIST(2)", "R2"},
                                {"RXNCLS(\"R1\", 1)", "1"},
                                {"RXNCLS(\"R1\", 2)", "1"},
                                {"RXNCLS(\"R2\", 1)", "2"},
                                {"RXNCLS(\"R2\", 2)", "1"},
                                {"RXNPARAM(\"R1\").ACTIVECOMPS", "A"}}}),
    [](const testing::TestParamInfo<FilledCase>& info) { return std::string(info.param.type); });

// A bare class definition is driven on its own, with no holder to assign RXNCLASS.
TEST(ClassDefinition, HoldsItsTypeDefaultUntilAHolderAssignsIt) {
  Driven d("RXNCLSDEFSTRUCT");
  ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
  // No array is sized, since the type registers only the one member.
  EXPECT_TRUE(d.Rows().empty());
  const std::vector<host::Report::Member> members = d.Members();
  ASSERT_EQ(members.size(), 1u);
  // The reported value is the quoted string text, quotes included, as the report writes it.
  EXPECT_EQ(members[0].value, std::optional<std::string>("\"PowerLaw\""));
}

// ------------------------------------------------------------------ copies

TEST(Copies, ACopyOfADrivenLhhwBlockCarriesItsSetsElementsAndBookkeeping) {
  // NADSTERM 2 sizes ADSTERMSET to two terms. KADSCOEF(2, 3) and term 2's exponent for B are
  // assigned, so the copy can be checked for both fixed values and defaults.
  Driven d("LHHWRXNPARAM", {{"NADSTERM", "2"},
                            {"ADSPARAM(2).ACTIVECOMPS", "A,B"},
                            {"KADSCOEF(2, 3)", "1.5"},
                            {"ADSPARAM(2).EXPONENT(\"B\")", "2"},
                            {"AR", "-3"}});
  // Nothing below means anything if the original failed to drive.
  ASSERT_TRUE(d.ok) << testing::PrintToString(d.errors());
  // The root is cast to the concrete block type to reach its members and bookkeeping fields
  // directly.
  auto& original = dynamic_cast<EQ_LHHWRXNPARAM&>(*d.session.root());
  // The three bookkeeping fields are given distinct values 7, 8 and 9. The copy must then show
  // each one carried into its own place, not just a nonzero value.
  original.m_groupBase = 7;
  original.m_localEqnCount = 8;
  original.m_patternLength = 9;

  // A new block, never dimensioned by a drive.
  EQ_LHHWRXNPARAM copy(true);
  // This copy assignment is the only way the new block gets its sets, elements and values.
  copy = original;

  // NADSTERM carries its assigned value, 2.
  EXPECT_EQ(copy.NADSTERM.v(), 2);
  // The copied ADSTERMSET has the original's two terms.
  ASSERT_EQ(copy.ADSTERMSET.v().SetSize(), 2);
  EXPECT_EQ(copy.ADSTERMSET.v().Integer(1), 2);
  // EQ_KADSCOEF_SET2 has four members, independent of NADSTERM.
  EXPECT_EQ(copy.EQ_KADSCOEF_SET2.v().SetSize(), 4);
  // KADSCOEF spans ADSTERMSET x EQ_KADSCOEF_SET2, so 2 x 4 = 8 elements.
  ASSERT_EQ(copy.KADSCOEF.ElementCount(), 8);
  EXPECT_EQ(copy.KADSCOEF(2, 3).v(), 1.5);
  // The assigned element keeps both its value and its Fixed spec.
  EXPECT_EQ(copy.KADSCOEF(2, 3).CurrentSpec(), EQ_SpecType::Fixed);
  // An element never assigned still carries its default lower bound of -1e15, so bounds travel
  // with the elements.
  EXPECT_EQ(copy.KADSCOEF(1, 4).CurrentLower().AsReal(), -1e15);
  ASSERT_EQ(copy.ADSPARAM.ElementCount(), 2);
  EQ_ADSPARAM& term = copy.ADSPARAM(2);
  // The copied term is a separate object at a different address, not a reference to the original's
  // term.
  EXPECT_NE(&term, &original.ADSPARAM(2));
  // The term's ACTIVECOMPS must hold the same set as the original's.
  EXPECT_TRUE(term.ACTIVECOMPS.v().SameSet(original.ADSPARAM(2).ACTIVECOMPS.v()));
  // Term 2's exponent is sized over its two active components, A and B.
  ASSERT_EQ(term.EXPONENT.ElementCount(), 2);
  EXPECT_EQ(term.EXPONENT("B").v(), 2.0);
  // The upper bound of 5.0 is carried along with the exponent's value.
  EXPECT_EQ(term.EXPONENT("B").CurrentUpper().AsReal(), 5.0);
  EXPECT_EQ(copy.AR.v(), -3.0);
  // Every index from 0 to ElementCount() - 1 is checked, so no copied element is flagged as
  // outside its sets.
  for (int k = 0; k < copy.KADSCOEF.ElementCount(); ++k) EXPECT_FALSE(copy.KADSCOEF.ElementOutside(k));
  // BookkeepingOf must return 7, 8 and 9 in the order they were set on the original.
  EXPECT_EQ(reactiontests::BookkeepingOf(copy), (std::vector<int>{7, 8, 9}));
  // Nothing was reached outside the sets on the way, and nothing went wrong.
  EXPECT_TRUE(d.session.recorder().errors.empty()) << testing::PrintToString(d.errors());
}

// A block with three adsorption terms is overwritten by one with a single term. The copy must
// shrink to match the source, not keep the extra terms.
TEST(Copies, ACopyDropsTheElementsTheOtherBlockLacks) {
  // big is driven with three terms. small has one term, with KADSCOEF(1, 1) assigned 4, so the
  // copy can be checked for a value.
  Driven big("LHHWRXNPARAM", {{"NADSTERM", "3"}});
  Driven small("LHHWRXNPARAM", {{"NADSTERM", "1"}, {"KADSCOEF(1, 1)", "4"}});
  ASSERT_TRUE(big.ok && small.ok);
  // The target is the three-term block, and it is overwritten in place.
  auto& target = dynamic_cast<EQ_LHHWRXNPARAM&>(*big.session.root());
  target = dynamic_cast<EQ_LHHWRXNPARAM&>(*small.session.root());
  // After the copy, ADSTERMSET holds only the source's single term.
  EXPECT_EQ(target.ADSTERMSET.v().SetSize(), 1);
  // 1 term x 4 members of EQ_KADSCOEF_SET2 gives 4 elements, down from 12.
  EXPECT_EQ(target.KADSCOEF.ElementCount(), 4);
  // The second and third adsorption terms are gone from ADSPARAM.
  EXPECT_EQ(target.ADSPARAM.ElementCount(), 1);
  // The value assigned in the source is read back from the target.
  EXPECT_EQ(target.KADSCOEF(1, 1).v(), 4.0);
}

}  // namespace
