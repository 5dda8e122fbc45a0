// The LHHW rate model: its members, and what it does alone, with no
// reaction model to reach into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reactions/lhhwrxnrate.h"
#include "tests/reactions/support.h"
#include "tests/support/quorvel.h"

namespace {

using Names = std::vector<std::string>;

// The 43 members in the order they register: the set of EQUILCALC right
// before it, at the end.
TEST(LhhwRate, RegistersItsMembersInOrder) {
  reactiontests::Driven d("LHHWRXNRATE");
  const char* const element = "EQ_REALVARIABLE,EQ_REALVARIABLE";
  EXPECT_EQ(d.Registered(),
            (Names{
                "BAR_TO_N_M2 global EQ_Global<EQ_REALPARAMETER> -",
                "C_TO_K global EQ_Global<EQ_REALPARAMETER> -",
                "HR_TO_S global EQ_Global<EQ_REALPARAMETER> -",
                "R global EQ_Global<EQ_REALPARAMETER> Ideal gas constant (kJ/kmol/k)",
                "CATEFF external EQ_External<EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> > -",
                "CLSDIST external EQ_External<EQ_ARRAY_I<EQ_VEXCLSDISTUNION,EQ_VEXCLSDISTUNION> > -",
                "DRVFORCE external EQ_External<EQ_ARRAY_I<EQ_MF2CONC,EQ_MF2CONC> > -",
                "DRVFORCETERM external EQ_External<EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> > -",
                "DRVFORCETERMREV external EQ_External<EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> > -",
                "HOLDUP external EQ_External<EQ_ARRAY_S<EQ_FRACTION,EQ_FRACTION> > -",
                "ICFG external EQ_External<EQ_INTEGERPARAMETER> -",
                "ICLS external EQ_External<EQ_INTEGERPARAMETER> -",
                "IRXN external EQ_External<EQ_STRINGPARAMETER> -",
                "IRXNCFGMODEL external EQ_External<EQ_ARRAY_I<EQ_VEXRXNCFGMODEL,EQ_VEXRXNCFGMODEL> > -",
                "IRXNCONCTYPE external EQ_External<EQ_INTEGERPARAMETER> -",
                "ISUBCLS external EQ_External<EQ_INTEGERPARAMETER> -",
                "K external EQ_External<EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> > -",
                "KEQ external EQ_External<EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> > -",
                "KREV external EQ_External<EQ_ARRAY_S<EQ_POS_LARGE,EQ_POS_LARGE> > -",
                "LNKEQ external EQ_External<EQ_ARRAY_S<EQ_NOTYPE,EQ_NOTYPE> > -",
                "MW external EQ_External<EQ_ARRAY_S<EQ_MOLWEIGHT,EQ_MOLWEIGHT> > -",
                "P external EQ_External<EQ_PRESSURE> -",
                "RATE external EQ_External<EQ_ARRAY_S<EQ_REACTION,EQ_REACTION> > -",
                "RHO external EQ_External<EQ_ARRAY_S<EQ_DENS_MOL,EQ_DENS_MOL> > -",
                "T external EQ_External<EQ_TEMPERATURE> -",
                "Z external EQ_External<EQ_ARRAY_SS<EQ_MOLEFRACTION,EQ_MOLEFRACTION> > -",
                "IRXNCFG structure EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG> -",
                "DFC member EQ_REALVARIABLE Driving force constant for forward reaction",
                "DFCREV member EQ_REALVARIABLE Driving force constant for reverse reaction",
                "ADSTERMSET member EQ_INTEGERSET Set of LHHW adsorption terms",
                "ACTIVECOMPS member EQ_STRINGSET -",
                "DRVSCALE member EQ_REALVARIABLE Scaling factor for driving force",
                "ADSSCALE member EQ_REALVARIABLE Scaling factor for the adsorption expression",
                std::string("KADTERMSCALE member EQ_ARRAY_I<") + element + "> Scaling factor for kadterm",
                std::string("LNKADS member EQ_ARRAY_I<") + element + "> -",
                std::string("KADS member EQ_ARRAY_I<") + element + "> -",
                "ADSEXPRESS member EQ_REALVARIABLE -",
                std::string("COMPDRVFORCETERM member EQ_ARRAY_S<") + element +
                    "> Driving force contribution of a component",
                std::string("COMPDRVFORCETERMREV member EQ_ARRAY_S<") + element +
                    "> Reverse driving force contribution of a component",
                std::string("CONCUSER member EQ_ARRAY_S<") + element + "> Concentration in user-specified units",
                std::string("ADSCOMPDRVFORCETERM member EQ_ARRAY_IS<") + element + "> -",
                "EQ_EQUILCALC_SET1 member EQ_INTEGERSET -",
                "EQUILCALC member EQ_ARRAY_I<EQ_CALCKEQ,EQ_CALCKEQ> -",
            }));
  EXPECT_STREQ(EQ_LHHWRXNRATE::EQ_ContainerId(), "Model LHHWRXNRATE\tV7.3");
  ASSERT_NE(d.session.root(), nullptr);
  EXPECT_STREQ(d.session.root()->EQ_DefaultDESCRIPTION(), "Model LHHWRXNRATE\tV7.3");
  EXPECT_TRUE(d.session.root()->ContainerDerivesFrom("MODEL lhhwrxnrate\tV7.3"));
  EXPECT_EQ(d.DataBlockLength("LHHWRXNRATE"), 220);
}

// Alone it reaches no reaction model: each of its 22 references is an error
// naming it, the command exits with 1 and nothing crashes.
TEST(LhhwRate, AloneReportsEachOfItsReferences) {
  const testsupport::Output out = testsupport::Quorvel("show LHHWRXNRATE --components A,B");
  EXPECT_EQ(out.status, 1) << out.text;
  const Names references = {"CATEFF", "CLSDIST", "DRVFORCE", "DRVFORCETERM", "DRVFORCETERMREV", "HOLDUP",
                            "ICFG",   "ICLS",    "IRXN",     "IRXNCFGMODEL", "IRXNCONCTYPE",    "ISUBCLS",
                            "K",      "KEQ",     "KREV",     "LNKEQ",        "MW",              "P",
                            "RATE",   "RHO",     "T",        "Z"};
  ASSERT_EQ(references.size(), 22u);
  size_t errors = 0;
  for (size_t at = out.text.find("error: "); at != std::string::npos; at = out.text.find("error: ", at + 1)) ++errors;
  EXPECT_EQ(errors, references.size()) << out.text;
  for (const std::string& reference : references)
    EXPECT_NE(out.text.find("error: reference " + reference + " has no enclosing container"), std::string::npos)
        << reference << "\n"
        << out.text;
  EXPECT_NE(out.text.find("\nCounts: "), std::string::npos) << out.text;
}

}  // namespace
