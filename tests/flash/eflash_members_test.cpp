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

// In registration order: the links, the chemistry and its name, then the
// flash's own; RESID and EQRESID share their description.
const std::vector<Registration> kMembers = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
    {"P_MAX", "global", "Pressure upper limit (bar)"},
    {"P_MIN", "global", "Pressure lower limit (bar)"},
    {"T_MAX", "global", "Temperature upper limit (C)"},
    {"T_MIN", "global", "Temperature lower limit (C)"},
    {"CHEMISTRYNAME", "member", nullptr},
    {"CHEM", "structure", nullptr},
    {"NRXN", "member", "Set of all local reactions"},
    {"NSRXN", "member", "Set of local salt reactions"},
    {"VALIDPHASES", "member", nullptr},
    {"FLASHSMOOTHTOL", "member", "Tolerance for SmoothEquation Flash"},
    {"EFFTYPE", "member", "Efficiency type"},
    {"FLASHBASIS", "member", "Basis for solving flash"},
    {"METHOD", "member", "Log-transformed formulation option"},
    {"T_25", "member", nullptr},
    {"P_1", "member", nullptr},
    {"APPROXSOLIDDEN", "member", "Yes to calculate solid density at std. T & P"},
    {"ENTROPYCALCULATION", "member", "Flag for perform entropy calculation"},
    {"MATERIALBALANCE", "member", "Flag for perform material balance"},
    {"ENERGYBALANCE", "member", "Flag for perform energy balance"},
    {"TCRXNS", "member", "'NO' to disable electrolyte reactions"},
    {"FF", "member", "Feed fraction"},
    {"ZF", "member", "Feed mole fractions"},
    {"HF", "member", "Feed enthalpy"},
    {"LSF", "member", "Liquid+salt fraction"},
    {"XS", "member", "Liquid+salt mole fractions"},
    {"HLS", "member", "Liquid+salt enthalpy"},
    {"SLS", "member", "Liquid+salt entropy"},
    {"RHOLS", "member", "Liquid+salt density"},
    {"RHOMLS", "member", "Liquid+salt mass density"},
    {"MWLS", "member", "Liquid+salt mole weight"},
    {"LF", "member", "Liquid fraction"},
    {"X", "member", "Liquid mole fractions"},
    {"XT", "member", nullptr},
    {"XLOG", "member", "Log of liquid mole fractions"},
    {"HL", "member", "Liquid enthalpy"},
    {"SL", "member", "Liquid entropy"},
    {"RHOL", "member", "Liquid density"},
    {"RHOML", "member", "Liquid mass density"},
    {"MWL", "member", "Liquid mole weight"},
    {"VF", "member", "Vapor fraction"},
    {"VFR", "member", nullptr},
    {"Y", "member", "Vapor mole fractions"},
    {"HV", "member", "Vapor enthalpy"},
    {"SV", "member", "Vapor entropy"},
    {"RHOV", "member", "Vapor density"},
    {"MWV", "member", "Vapor mole weight"},
    {"TF", "member", "True fraction"},
    {"ZT", "member", "True mole fractions"},
    {"HT", "member", "True enthalpy"},
    {"ST", "member", "True entropy"},
    {"W", "member", "Salt phase compositions"},
    {"HS", "member", "Salt phase enthalpies"},
    {"SS", "member", "Salt phase entropies"},
    {"RHOS", "member", "Salt phase densities"},
    {"RHOMS", "member", "Salt phase mass densities"},
    {"MWS", "member", "Salt phase mole weights"},
    {"SF", "member", "Salt phase fractions"},
    {"SFACTOR", "member", "Salt phase slack"},
    {"SFACTORLOG", "member", "Log of salt phase slack"},
    {"VF1", "member", "Vapor fraction (salt free)"},
    {"LF1", "member", "Liquid fraction (salt free)"},
    {"VFACTOR", "member", "Vapor phase slack"},
    {"LFACTOR", "member", "Liquid phase slack"},
    {"ZFACTOR", "member", nullptr},
    {"GEN", "member", "Component generation"},
    {"KVLE", "member", "Phase equilibrium K-values"},
    {"EFF", "member", "Component VLE efficiency"},
    {"YIN", "member", nullptr},
    {"RESID", "member", "Phase equilibrium residuals"},
    {"KTOL", "member", "Minimum value for equilibrium K value"},
    {"EQRESID", "member", "Phase equilibrium residuals"},
    {"EXT", "member", "Extent of reaction"},
    {"T", "member", "Temperature"},
    {"P", "member", "Pressure"},
    {"PT", "member", nullptr},
    {"XSALT", "member", nullptr},
    {"XIONPROD", "member", nullptr},
};

TEST(EflashMembers, RegisteredInTableOrderWithTheirDescriptions) {
  ASSERT_EQ(kMembers.size(), 79u);
  EflashRun run(SaltFixture());
  flashtest::ExpectRegisteredInOrder(run, kMembers);
  flashtest::ExpectNothingRegisteredUntilConstruct<EQ_PROPS_EFLASH>(kMembers);
}

TEST(EflashMembers, EachMemberHasItsClass) {
  EflashRun run(SaltFixture());
  std::vector<std::pair<std::string, std::string>> classes;
  for (const host::Report::Member& m : run.report.members)
    if (m.path == "CHEM" || m.path == "W" || m.path == "XSALT" || m.path == "VFR" || m.path == "GLOBALFLASHBASIS" ||
        m.path == "METHOD" || m.path == "VALIDPHASES")
      classes.emplace_back(m.path, m.cls);
  EXPECT_EQ(classes, (std::vector<std::pair<std::string, std::string>>{
                         {"GLOBALFLASHBASIS", "EQ_Global<EQ_FLASHMODE>"},
                         {"CHEM", "EQ_GLOBALSTRUCTUREREFNAME<EQ_CHEMISTRY>"},
                         {"VALIDPHASES", "EQ_VALIDPHASETYPE"},
                         {"METHOD", "EQ_COMPONENTS"},
                         {"VFR", "EQ_VAPFRACTION_WIDE"},
                         {"W", "EQ_ARRAY_IS<EQ_MOLEFRACTION,EQ_MOLEFRACTION>"},
                         {"XSALT", "EQ_ARRAY_I<EQ_REALPARAMETER,EQ_REALPARAMETER>"},
                     }));
}

// The first sizing of the flash's arrays, in order: over the components,
// the salt phases over the chemistry's salt reactions, over the components
// again, over the chemistry's reactions, the salts' start inputs.
TEST(EflashMembers, DimensionsOverTheChemistrysSets) {
  EflashRun run(SaltFixture());
  Names order;
  for (const zrk::DimRecord& d : run.session.recorder().dims)
    if (d.array->Owner() == run.flash && order.size() < 24) order.push_back(d.array->Name());
  EXPECT_EQ(order, (Names{"ZF", "XS", "X", "XT", "XLOG", "Y", "ZT", "W", "HS", "SS", "RHOS", "RHOMS", "MWS", "SF",
                          "SFACTOR", "SFACTORLOG", "GEN", "KVLE", "EFF", "YIN", "RESID", "EQRESID", "EXT", "XSALT"}));
  EQ_PROPS_EFLASH& f = *run.flash;
  EXPECT_EQ(f.W.ElementCount(), 8);
  for (const EQ_Matrix* salts : std::vector<const EQ_Matrix*>{&f.HS, &f.SS, &f.RHOS, &f.RHOMS, &f.MWS, &f.SF,
                                                              &f.SFACTOR, &f.SFACTORLOG, &f.XSALT, &f.XIONPROD})
    EXPECT_EQ(salts->ElementCount(), 2) << salts->Name();
  EXPECT_EQ(f.EQRESID.ElementCount(), 3);
  EXPECT_EQ(f.EXT.ElementCount(), 3);
  EXPECT_EQ(f.ZF.ElementCount(), 4);
  EXPECT_EQ(f.RESID.ElementCount(), 4);
  EXPECT_EQ(run.session.recorder().warnings, Names{});
}

// The products read the chemistry's P1 and P2; the salt sums walk the
// flash's own salt reactions, not the chemistry's.
TEST(EflashMembers, EvaluationMembers) {
  EflashRun run(SaltFixture());
  EQ_PROPS_EFLASH& f = *run.flash;
  EQ_IntegerSetIter first(f.NSRXN.v());
  EXPECT_EQ(f.Prod81141752(first, -1), 0.0625);
  EXPECT_EQ(f.Prod81141752(first, 0), 0.25);  // P left out
  EXPECT_EQ(f.Prod81142688(first, -1), 1.0);  // P2(1) is empty
  f.SF(1).SetCurrentValue(0.25);
  f.SF(3).SetCurrentValue(0.5);
  f.HS(1).SetCurrentValue(2.0);
  f.SS(1).SetCurrentValue(4.0);
  f.RHOS(1).SetCurrentValue(0.5);
  f.W(1, "S").SetCurrentValue(1.0);
  for (double sum : {f.Sigma89435256(), f.Sigma89441368(), f.Sigma89449304()}) EXPECT_EQ(sum, 0.25);
  for (double sum : {f.Sigma89436472(), f.Sigma89442328(), f.Sigma89450272()}) EXPECT_EQ(sum, 0.5);
  for (double sum : {f.Sigma89438192(), f.Sigma89443792(), f.Sigma89451744()}) EXPECT_EQ(sum, 1.0);
  EXPECT_EQ(f.Sigma89453112(), 0.5);
  EQ_StringSetIter c(f.ComponentList().v());  // A
  EXPECT_EQ(f.Sigma89456048(c), 0.0);
  c.Next();  // S
  EXPECT_EQ(f.Sigma89456048(c), 0.25);
  // Over the components: GEN, Y (zeroed for S, P, M) and X (S zeroed).
  f.GEN("A").SetCurrentValue(0.5);
  f.GEN("M").SetCurrentValue(0.25);
  EXPECT_EQ(f.Sigma89432824(), 0.75);
  f.Y("A").SetCurrentValue(0.125);
  f.Y("S").SetCurrentValue(0.5);
  EXPECT_EQ(f.Sigma89475096(), 0.625);
  EXPECT_EQ(f.Sigma89475408(), 0.75);
  // A takes part in reaction 2 with -1; P in reactions 1 and 2 with 1.
  f.EXT(1).SetCurrentValue(2.0);
  f.EXT(2).SetCurrentValue(8.0);
  EQ_StringSetIter a(f.ComponentList().v());
  EXPECT_EQ(f.Sigma89483280(a), -8.0);
  EQ_StringSetIter p(f.ComponentList().v());
  p.Next();
  p.Next();
  EXPECT_EQ(f.Sigma89483280(p), 10.0);

  EflashRun empty(flashtest::NamingC1(flashtest::SaltChemistry(), {"A", "S", "P", "M", "Q"}, {}));
  EXPECT_EQ(empty.flash->Sigma89432824(), 0.0);
  EXPECT_EQ(empty.flash->Sigma89435256(), 0.0);
  EXPECT_EQ(empty.flash->Sigma89475096(), 0.0);
}

TEST(EflashMembers, IdentityCopyAndFactory) {
  EXPECT_STREQ(EQ_PROPS_EFLASH::EQ_ContainerId(), "Model PROPS_EFLASH\tV7.3");
  EflashRun run;
  EXPECT_STREQ(run.flash->EQ_DefaultDESCRIPTION(), "Model PROPS_EFLASH\tV7.3");
  EXPECT_TRUE(run.flash->ContainerDerivesFrom("model Props_Eflash\tv7.3"));
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_EFLASH_EXT\tV7.3"));
  EXPECT_FALSE(run.flash->ContainerDerivesFrom("Model PROPS_EFLASH"));
  double rows[1] = {7.0};
  EXPECT_EQ(run.flash->Residuals(rows, 1, 1), 0);
  EXPECT_EQ(rows[0], 7.0);

  run.flash->m_groupBase = 3;
  run.flash->m_localEqnCount = 5;
  run.flash->m_patternLength = 7;
  run.flash->T_25.SetCurrentValue(26.0);
  auto* copy = new EQ_PROPS_EFLASH(true);
  copy->AddRef();
  *copy = *run.flash;
  EXPECT_EQ(copy->m_groupBase, 3);
  EXPECT_EQ(copy->m_localEqnCount, 5);
  EXPECT_EQ(copy->m_patternLength, 7);
  EXPECT_EQ(copy->T_25.v(), 26.0);
  copy->Release();

  host::ModelLibrary library;
  ASSERT_TRUE(library.ok()) << library.error();
  host::Session session;
  ASSERT_TRUE(session.Create(library, "PROPS_EFLASH"));
  EXPECT_STREQ(session.root()->EQ_DefaultDESCRIPTION(), "Model PROPS_EFLASH\tV7.3");
  EXPECT_NE(library.Symbol("PROPS_EFLASHPropertyInfo"), nullptr);
  const int* compatibility = static_cast<const int*>(library.Symbol("_CompatibilityPROPS_EFLASH"));
  ASSERT_NE(compatibility, nullptr);
  EXPECT_EQ(*compatibility, 6);
}

bool HasLine(const std::string& text, const std::string& line) { return text.find("\n" + line + "\n") != std::string::npos; }

TEST(EflashCommand, ShowsTheOwnReactionSets) {
  const testsupport::Output plain = testsupport::Quorvel("show PROPS_EFLASH --components A,B,C");
  EXPECT_EQ(plain.status, 0) << plain.text;
  EXPECT_EQ(plain.text.find("warning"), std::string::npos) << plain.text;
  EXPECT_TRUE(HasLine(plain.text, "  XIONPROD  EQ_ARRAY_I<EQ_REALPARAMETER,EQ_REALPARAMETER>")) << plain.text;

  // Reaction 1 a salt reaction of S to A and B; reaction 2 reaches D, which
  // is no component here.
  const testsupport::Output derived = testsupport::Quorvel(
      R"(show PROPS_EFLASH --structure C1=CHEMISTRY --components A,B,S --set CHEM=C1 --set CHEM.NRXN=1,2 )"
      R"(--set "CHEM.RXN_TYPE(1)=Salt" --set "CHEM.REAC(1)=S" --set "CHEM.PROD(1)=A,B" --set "CHEM.PROD(2)=D")");
  EXPECT_EQ(derived.status, 0) << derived.text;
  EXPECT_TRUE(HasLine(derived.text, "  NRXN  EQ_INTEGERSET  \"Set of all local reactions\"  = {1}")) << derived.text;
  EXPECT_TRUE(HasLine(derived.text, "  NSRXN  EQ_INTEGERSET  \"Set of local salt reactions\"  = {1}")) << derived.text;
}

}  // namespace
