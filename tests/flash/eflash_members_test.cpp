// The electrolyte flash as an object: its members and their registration,
// its dimensions over the chemistry's sets, its evaluation members, identity,
// copies and factory, and what the command shows of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flash/eflash_support.h"
#include "tests/support/quorvel.h"

namespace {

using flashtest::EflashRun;
using flashtest::Registration;
using flashtest::SaltFixture;
using Names = std::vector<std::string>;
using flashtest::ArrayI;
using flashtest::ArrayIS;
using flashtest::ArrayS;
using flashtest::Global;
// Shared type name for the scalar real members and the inner type of the XSALT and XIONPROD
// arrays, so a change to it updates every row at once.
const std::string kReal = "EQ_REALPARAMETER";
// Element type of every mole-fraction array in the table (ZF, XS, X, XT, Y, ZT, YIN and W), kept
// in one place so those rows cannot drift apart.
const std::string kFraction = "EQ_MOLEFRACTION";

// In registration order: the links, the chemistry and its name, then the
// flash's own; RESID and EQRESID share their description.
const std::vector<Registration> kMembers = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method", Global("EQ_FLASHMODE")},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash", Global("EQ_FLASHSMOOTHTOL")},
    {"P_MAX", "global", "Pressure upper limit (bar)", Global(kReal)},
    {"P_MIN", "global", "Pressure lower limit (bar)", Global(kReal)},
    {"T_MAX", "global", "Temperature upper limit (C)", Global(kReal)},
    {"T_MIN", "global", "Temperature lower limit (C)", Global(kReal)},
    {"CHEMISTRYNAME", "member", nullptr, "EQ_STRINGPARAMETER"},
    {"CHEM", "structure", nullptr, "EQ_GLOBALSTRUCTUREREFNAME<EQ_CHEMISTRY>"},
    {"NRXN", "member", "Set of all local reactions", "EQ_INTEGERSET"},
    {"NSRXN", "member", "Set of local salt reactions", "EQ_INTEGERSET"},
    {"VALIDPHASES", "member", nullptr, "EQ_VALIDPHASETYPE"},
    {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash", "EQ_FLASHSMOOTHTOL"},
    {"EFFTYPE", "member", "Efficiency type", "EQ_EFFICTYPE"},
    {"FLASHBASIS", "member", "Basis for solving flash", "EQ_FLASHMODE"},
    {"METHOD", "member", "Log-transformed formulation option", "EQ_COMPONENTS"},
    {"T_25", "member", nullptr, kReal},
    {"P_1", "member", nullptr, kReal},
    {"APPROXSOLIDDEN", "member", "Yes to calculate solid density at std. T & P", "EQ_YESNO"},
    {"ENTROPYCALCULATION", "member", "Flag for perform entropy calculation", "EQ_YESNO"},
    {"MATERIALBALANCE", "member", "Flag for perform material balance", "EQ_YESNO"},
    {"ENERGYBALANCE", "member", "Flag for perform energy balance", "EQ_YESNO"},
    {"TCRXNS", "member", "'NO' to disable electrolyte reactions", "EQ_YESNO"},
    {"FF", "member", "Feed fraction", "EQ_NOTYPE"},
    {"ZF", "member", "Feed mole fractions", ArrayS(kFraction)},
    {"HF", "member", "Feed enthalpy", "EQ_ENTH_MOL"},
    {"LSF", "member", "Liquid+salt fraction", "EQ_NOTYPE"},
    {"XS", "member", "Liquid+salt mole fractions", ArrayS(kFraction)},
    {"HLS", "member", "Liquid+salt enthalpy", "EQ_ENTH_MOL"},
    {"SLS", "member", "Liquid+salt entropy", "EQ_ENTR_MOL"},
    {"RHOLS", "member", "Liquid+salt density", "EQ_DENS_MOL"},
    {"RHOMLS", "member", "Liquid+salt mass density", "EQ_DENS_MASS_LIQ"},
    {"MWLS", "member", "Liquid+salt mole weight", "EQ_MOLWEIGHT"},
    {"LF", "member", "Liquid fraction", "EQ_NOTYPE"},
    {"X", "member", "Liquid mole fractions", ArrayS(kFraction)},
    {"XT", "member", nullptr, ArrayS(kFraction)},
    {"XLOG", "member", "Log of liquid mole fractions", ArrayS("EQ_NOTYPE")},
    {"HL", "member", "Liquid enthalpy", "EQ_ENTH_MOL_LIQ"},
    {"SL", "member", "Liquid entropy", "EQ_ENTR_MOL_LIQ"},
    {"RHOL", "member", "Liquid density", "EQ_DENS_MOL_LIQ"},
    {"RHOML", "member", "Liquid mass density", "EQ_DENS_MASS_LIQ"},
    {"MWL", "member", "Liquid mole weight", "EQ_MOLWEIGHT"},
    {"VF", "member", "Vapor fraction", "EQ_NOTYPE"},
    {"VFR", "member", nullptr, "EQ_VAPFRACTION_WIDE"},
    {"Y", "member", "Vapor mole fractions", ArrayS(kFraction)},
    {"HV", "member", "Vapor enthalpy", "EQ_ENTH_MOL_VAP"},
    {"SV", "member", "Vapor entropy", "EQ_ENTR_MOL_VAP"},
    {"RHOV", "member", "Vapor density", "EQ_DENS_MOL_VAP"},
    {"MWV", "member", "Vapor mole weight", "EQ_MOLWEIGHT"},
    {"TF", "member", "True fraction", "EQ_NOTYPE"},
    {"ZT", "member", "True mole fractions", ArrayS(kFraction)},
    {"HT", "member", "True enthalpy", "EQ_ENTH_MOL"},
    {"ST", "member", "True entropy", "EQ_ENTR_MOL"},
    {"W", "member", "Salt phase compositions", ArrayIS(kFraction)},
    {"HS", "member", "Salt phase enthalpies", ArrayI("EQ_ENTH_MOL_SOL")},
    {"SS", "member", "Salt phase entropies", ArrayI("EQ_ENTR_MOL_SOL")},
    {"RHOS", "member", "Salt phase densities", ArrayI("EQ_DENS_MOL_SOL")},
    {"RHOMS", "member", "Salt phase mass densities", ArrayI("EQ_DENS_MASS_SOL")},
    {"MWS", "member", "Salt phase mole weights", ArrayI("EQ_MOLWEIGHT")},
    {"SF", "member", "Salt phase fractions", ArrayI("EQ_NOTYPE")},
    {"SFACTOR", "member", "Salt phase slack", ArrayI("EQ_NOTYPE")},
    {"SFACTORLOG", "member", "Log of salt phase slack", ArrayI("EQ_NOTYPE")},
    {"VF1", "member", "Vapor fraction (salt free)", "EQ_NOTYPE"},
    {"LF1", "member", "Liquid fraction (salt free)", "EQ_NOTYPE"},
    {"VFACTOR", "member", "Vapor phase slack", "EQ_NOTYPE"},
    {"LFACTOR", "member", "Liquid phase slack", "EQ_NOTYPE"},
    {"ZFACTOR", "member", nullptr, "EQ_NOTYPE"},
    {"GEN", "member", "Component generation", ArrayS("EQ_NOTYPE")},
    {"KVLE", "member", "Phase equilibrium K-values", ArrayS("EQ_NOTYPE")},
    {"EFF", "member", "Component VLE efficiency", ArrayS("EQ_POS_SMALL")},
    {"YIN", "member", nullptr, ArrayS(kFraction)},
    {"RESID", "member", "Phase equilibrium residuals", ArrayS("EQ_NOTYPE")},
    {"KTOL", "member", "Minimum value for equilibrium K value", kReal},
    {"EQRESID", "member", "Phase equilibrium residuals", ArrayI("EQ_NOTYPE")},
    {"EXT", "member", "Extent of reaction", ArrayI("EQ_NOTYPE")},
    {"T", "member", "Temperature", "EQ_TEMPERATURE"},
    {"P", "member", "Pressure", "EQ_PRESSURE"},
    {"PT", "member", nullptr, "EQ_PRESSURE"},
    {"XSALT", "member", nullptr, ArrayI(kReal)},
    {"XIONPROD", "member", nullptr, ArrayI(kReal)},
};

// The registration check covers both the order and the descriptions, so swapping two rows or
// editing a description string fails here.
TEST(EflashMembers, RegisteredInTableOrderWithTheirDescriptions) {
  // Pins the table at 79 rows so that a row added or dropped by accident fails before the order
  // comparison, which would otherwise report a confusing first mismatch.
  ASSERT_EQ(kMembers.size(), 79u);
  EflashRun run(SaltFixture());
  // Compares the run's registration report against kMembers entry by entry, in the order given.
  flashtest::ExpectRegisteredInOrder(run.report, kMembers);
  // Checks that none of the members in kMembers is registered before the flash is constructed.
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_PROPS_EFLASH>(kMembers);
}

// The first sizing of the flash's arrays, in order: over the components,
// the salt phases over the chemistry's salt reactions, over the components
// again, over the chemistry's reactions, the salts' start inputs.
TEST(EflashMembers, DimensionsOverTheChemistrysSets) {
  // SaltFixture gives a chemistry with salt reactions, so the salt-phase arrays get a nonzero size
  // instead of an empty one.
  EflashRun run(SaltFixture());
  // Each expected entry is a member name followed by the sets it is sized over, with a leading
  // space before each set, for example "W C1.NSRXN ComponentList" for the two-set array.
  const std::string c = " ComponentList", salts = " C1.NSRXN", reactions = " C1.NRXN";
  // Only the first sizing is compared, so later resizes of the same arrays do not affect this
  // check.
  EXPECT_EQ(flashtest::FirstSizing(run.session, run.flash),
            (Names{"ZF" + c,         "XS" + c,        "X" + c,          "XT" + c,           "XLOG" + c,
                   "Y" + c,          "ZT" + c,        "W" + salts + c,  "HS" + salts,       "SS" + salts,
                   "RHOS" + salts,   "RHOMS" + salts, "MWS" + salts,    "SF" + salts,       "SFACTOR" + salts,
                   "SFACTORLOG" + salts, "GEN" + c,   "KVLE" + c,       "EFF" + c,          "YIN" + c,
                   "RESID" + c,      "EQRESID" + reactions, "EXT" + reactions, "XSALT" + salts,
                   "XIONPROD" + salts}));
  // Two salt reactions by four components.
  EXPECT_EQ(run.flash->W.ElementCount(), 8);
  // Sizing against this fixture must finish without any warnings; any recorded warning fails the
  // test.
  EXPECT_EQ(run.session.recorder().warnings, Names{});
}

// The products read the chemistry's P1 and P2; the salt sums walk the
// flash's own salt reactions, not the chemistry's.
TEST(EflashMembers, EvaluationMembers) {
  // Each evaluation member below is checked against values set by hand, so every expected number
  // can be traced from the assignments in this test.
  EflashRun run(SaltFixture());
  EQ_PROPS_EFLASH& f = *run.flash;
  // Starts at the first of the flash's own salt reactions; the Prod calls are evaluated at that
  // reaction.
  EQ_IntegerSetIter first(f.NSRXN.v());
  // With -1 the product comes to 0.0625; passing 0 instead gives 0.25.
  EXPECT_EQ(f.Prod81141752(first, -1), 0.0625);
  EXPECT_EQ(f.Prod81141752(first, 0), 0.25);  // P left out
  EXPECT_EQ(f.Prod81142688(first, -1), 1.0);  // P2(1) is empty
  f.SF(1).SetCurrentValue(0.25);
  // SF(3) is set to 0.5, yet the first group of sums below stays at 0.25, the value of SF(1).
  f.SF(3).SetCurrentValue(0.5);
  f.HS(1).SetCurrentValue(2.0);
  f.SS(1).SetCurrentValue(4.0);
  f.RHOS(1).SetCurrentValue(0.125);
  f.W(1, "S").SetCurrentValue(1.0);
  // Each member in a group must agree, so a change to one of them alone shows up as a mismatch in
  // its group.
  for (double sum : {f.Sigma89435256(), f.Sigma89441368(), f.Sigma89449304()}) EXPECT_EQ(sum, 0.25);
  for (double sum : {f.Sigma89436472(), f.Sigma89442328(), f.Sigma89450272()}) EXPECT_EQ(sum, 0.5);
  for (double sum : {f.Sigma89438192(), f.Sigma89443792(), f.Sigma89451744()}) EXPECT_EQ(sum, 1.0);
  EXPECT_EQ(f.Sigma89453112(), 2.0);
  // The component order here is A, S, P, M; the Next calls below depend on that order.
  EQ_StringSetIter c(f.ComponentList().v());  // A
  EXPECT_EQ(f.Sigma89456048(c), 0.0);
  c.Next();  // S
  // Only S gives a nonzero result (0.25) because W was set only for S; A gives 0.0.
  EXPECT_EQ(f.Sigma89456048(c), 0.25);
  // Over the components: GEN, Y (zeroed for S, P, M) and X (S zeroed).
  f.GEN("A").SetCurrentValue(2.0);
  f.GEN("M").SetCurrentValue(0.25);
  // 2.0 for A plus 0.25 for M gives 2.25; GEN is left unset for the other components.
  EXPECT_EQ(f.Sigma89432824(), 2.25);
  f.Y("A").SetCurrentValue(0.125);
  f.Y("S").SetCurrentValue(0.5);
  // 0.625 is 0.125 + 0.5, the two Y values set just above.
  EXPECT_EQ(f.Sigma89475096(), 0.625);
  EXPECT_EQ(f.Sigma89475408(), 0.75);
  // A takes part in reaction 2 with -1; P in reactions 1 and 2 with 1.
  f.EXT(1).SetCurrentValue(2.0);
  f.EXT(2).SetCurrentValue(8.0);
  EQ_StringSetIter a(f.ComponentList().v());
  // A has coefficient -1 in reaction 2 only, so the result is -1 × EXT(2) = -1 × 8 = -8.
  EXPECT_EQ(f.Sigma89483280(a), -8.0);
  EQ_StringSetIter p(f.ComponentList().v());
  p.Next();
  // Two steps move the iterator from A past S to P.
  p.Next();
  // P has coefficient 1 in both reactions: 1 × 2 + 1 × 8 = 10.
  EXPECT_EQ(f.Sigma89483280(p), 10.0);

  // Same chemistry with components A, S, P, M, Q but an empty final list; the sums checked below
  // all read 0.0.
  EflashRun empty(flashtest::NamingC1(flashtest::SaltChemistry(), {"A", "S", "P", "M", "Q"}, {}));
  EXPECT_EQ(empty.flash->Sigma89432824(), 0.0);
  EXPECT_EQ(empty.flash->Sigma89435256(), 0.0);
  EXPECT_EQ(empty.flash->Sigma89475096(), 0.0);
}

TEST(EflashMembers, IdentityCopyAndFactory) {
  // The id carries the model name and a version, separated by a tab.
  EXPECT_STREQ(EQ_PROPS_EFLASH::EQ_ContainerId(), "Model PROPS_EFLASH\tV7.3");
  EflashRun run;
  EXPECT_STREQ(run.flash->EQ_DefaultDESCRIPTION(), "Model PROPS_EFLASH\tV7.3");
  // A lowercase spelling still matches, so the comparison ignores case.
  EXPECT_TRUE(run.flash->ContainerDerivesFrom("model Props_Eflash\tv7.3"));
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_EFLASH_EXT\tV7.3"));
  // The name without its tab and version does not match, so the version is part of what is
  // compared.
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_EFLASH"));
  double rows[1] = {7.0};
  // Residuals returns 0 and leaves the caller's row at its earlier value of 7.0.
  EXPECT_EQ(run.flash->Residuals(rows, 1, 1), 0);
  EXPECT_EQ(rows[0], 7.0);

  // Distinct values 3, 5 and 7 make it clear which field was copied, so a swapped or skipped field
  // shows up.
  run.flash->m_groupBase = 3;
  run.flash->m_localEqnCount = 5;
  run.flash->m_patternLength = 7;
  run.flash->T_25.SetCurrentValue(26.0);
  // The copy is reference counted: AddRef comes before the assignment and Release after the
  // checks, balancing the count.
  auto* copy = new EQ_PROPS_EFLASH(true);
  copy->AddRef();
  *copy = *run.flash;
  EXPECT_EQ(copy->m_groupBase, 3);
  EXPECT_EQ(copy->m_localEqnCount, 5);
  EXPECT_EQ(copy->m_patternLength, 7);
  EXPECT_EQ(copy->T_25.v(), 26.0);
  copy->Release();

  // Loads the model library; on failure, the library's error text is printed with the assertion.
  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  // Creates the flash by name through a session, separately from the EflashRun used above.
  ASSERT_TRUE(session.Create(library, "PROPS_EFLASH"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model PROPS_EFLASH\tV7.3");
  // The library must export the property info symbol under the model's name.
  EXPECT_NE(library.Symbol("PROPS_EFLASHPropertyInfo"), nullptr);
  const int* compatibility = static_cast<const int*>(library.Symbol("_CompatibilityPROPS_EFLASH"));
  ASSERT_NE(compatibility, nullptr);
  // The exported compatibility value must read 6.
  EXPECT_EQ(*compatibility, 6);
}

// The searched text is wrapped in newlines on both sides, so only a whole line counts as a match;
// a line at the very start or end of the text without a newline next to it does not match.
bool HasLine(const std::string& text, const std::string& line) { return text.find("\n" + line + "\n") != std::string::npos; }

TEST(EflashCommand, ShowsTheOwnReactionSets) {
  // Shows the model with components A, B, C and no chemistry structure.
  const testsupport::Output plain = testsupport::Quorvel("show PROPS_EFLASH --components A,B,C");
  EXPECT_EQ(plain.status, 0) << plain.text;
  // The output must not contain the word "warning" anywhere.
  EXPECT_EQ(plain.text.find("warning"), std::string::npos) << plain.text;
  // Checks the type that the show command prints for XIONPROD.
  EXPECT_TRUE(HasLine(plain.text, "  XIONPROD  EQ_ARRAY_I<EQ_REALPARAMETER,EQ_REALPARAMETER>")) << plain.text;

  // Reaction 1 a salt reaction of S to A and B; reaction 2 reaches D, which
  // is no component here.
  const testsupport::Output derived = testsupport::Quorvel(
      R"(show PROPS_EFLASH --structure C1=CHEMISTRY --components A,B,S --set CHEM=C1 --set CHEM.NRXN=1,2 )"
      R"(--set "CHEM.RXN_TYPE(1)=Salt" --set "CHEM.REAC(1)=S" --set "CHEM.PROD(1)=A,B" --set "CHEM.PROD(2)=D")");
  // The command must still succeed even though reaction 2 names a product that is not a component.
  EXPECT_EQ(derived.status, 0) << derived.text;
  // CHEM.NRXN was set to 1,2, but the flash's NRXN shows only {1}, because reaction 2 reaches D,
  // which is not among the components.
  EXPECT_TRUE(HasLine(derived.text, "  NRXN  EQ_INTEGERSET  \"Set of all local reactions\"  = {1}")) << derived.text;
  // Reaction 1 is the salt reaction, so NSRXN is {1} as well.
  EXPECT_TRUE(HasLine(derived.text, "  NSRXN  EQ_INTEGERSET  \"Set of local salt reactions\"  = {1}")) << derived.text;
}

}  // namespace
