// The two blocks through the command, as users show them: members,
// statements, equations with their residuals, calls and counts.
#include <gtest/gtest.h>

#include <string>

#include "tests/properties/show_text.h"

namespace {

using showtext::ExpectInOrder;

// Shows PROPS_LWE with three components. The text must contain no "error" or "warning", and each
// fragment must appear in the listed order: members, numbered statements, equations with their
// groups, calls with their inputs and outputs, then the totals of 21 equations and 79 non-zeros.
TEST(EquilibriumShow, TheLiquidFreeWaterBlockWithAWaterAndTwoOtherComponents) {
  const std::string text = showtext::Show("PROPS_LWE", "--components A,Water,B");
  EXPECT_EQ(text.find("error"), std::string::npos) << text;
  EXPECT_EQ(text.find("warning"), std::string::npos) << text;
  // The "\\t" in the expected header is a backslash and a t, so the show prints the tab in the
  // container id escaped.
  ExpectInOrder(
      text, {
                "PROPS_LWE  (Model PROPS_LWE\\tV7.3)",
                "WATERID  EQ_Global<EQ_STRINGPARAMETER>  [global]  \"Water component ID\"",
                "\n  EFF  EQ_POS_SMALL  \"Water equilibrium efficiency\"  = 1.0  spec 4",
                "9  WATERID := \"Water\"  (text, level 16777216)",
                "20  MWL2 := 18.01528  (double",
                "EQ_Eqn1  group 1\n      MWW - MWL2",
                "Equilibrium1  group 5\n      X2(\"Water\") - KLW * EFF * X1(\"Water\")",
                "FW_constraint  group 8\n      X2(\"A\")\n      [op:1 var:X2(\"A\")]",
                "FW_constraint  group 8\n      X2(\"B\")",
                "Rig_klwvalues[1]  group 9",
                "Equilibrium3  group 7  EQProc_PPHASEFAC\n      Quorvel SU55IF_spphasef  call 88820232  mode 20",
                "Rig_klwvalues  group 9  EQProc_PKLWVALUES\n      gpp SU55IF_gpiklw  call 88826232  mode 0  flag 0\n"
                "      in 1  real  T\n      in 2  real  P\n      in 3  real[3]  X1(\"A\") X1(\"Water\") X1(\"B\")\n"
                "      out 1  real  KLW",
                "PROPS_LWE  group base 0, equations 21, pattern 79",
                "Counts: 21 equations, 79 non-zeros",
            });
}

// Shows PROPS_LLE with three components. Only "error" is checked here, not "warning". Element
// members such as KEYCOMPSA("0") and VLSTDC("C") appear one line per element, and the totals are
// 26 equations and 186 non-zeros.
TEST(EquilibriumShow, TheLiquidLiquidBlockWithThreeComponents) {
  const std::string text = showtext::Show("PROPS_LLE", "--components A,B,C");
  EXPECT_EQ(text.find("error"), std::string::npos) << text;
  ExpectInOrder(
      text,
      {
          "PROPS_LLE  (Model PROPS_LLE\\tV7.3)",
          "EQ_KEYCOMPSA_SET1  EQ_STRINGSET  = {\"0\"}",
          "KEYCOMPSA(\"0\")  EQ_STRINGPARAMETER  [element]",
          "\n  VLSTDC(\"C\")  EQ_VOL_MOL_LIQ  [element]  = 0.05 m3/kmol  spec 4",
          "4  GLOBALLLSTABILITYCHECK := \"On\"",
          "31  VLSTDC(\"C\").SPEC := 4",
          "10  EQ_KEYCOMPSA_SET1.INDEXSET1 := {\"0\"}",
          "Equilibrium1  group 4\n      X2(\"A\") * (1 + LOCK2) - (1 + LOCK1) * EFF(\"A\") * (K(\"A\") * X1(\"A\"))",
          "Loc_lle_par[3]  group 7\n      LOCK2 - SU55IF_gplllekc[3]",
          "Rig_kllvalues[1_3]  group 7",
          "Loc_lle_par  group 7  EQProc_PLLEKC_PAR\n      EQPropMod SU55IF_gplllekc  call 88937336  mode 20  flag 1",
          "in 16  text  LIQIDMETHOD\n      in 17  text[1]  KEYCOMPSA(\"0\")\n      out 1  real  DSID\n"
          "      out 2  real  LOCK1\n      out 3  real  LOCK2\n      equations 12 13 14",
          "PROPS_LLE  group base 0, equations 26, pattern 186",
          "Counts: 26 equations, 186 non-zeros",
      });
}

}  // namespace
