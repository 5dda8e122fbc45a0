// What SetDims sizes, type by type: each array over its index sets, in the
// order the type sizes them, for the framework's models and the reaction
// set's structures of one rate block on set T (every rate law, a GLHHW
// class, the heat-of-reaction model).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reactions/vexrxnrate.h"
#include "tests/reactions/set_u.h"
#include "tests/reactions/support.h"

namespace {

using Names = std::vector<std::string>;
using reactiontests::SizingRows;

// One expectation: an owner within the session and every row SizingRows reports for it. The rows
// are compared as a whole vector, so their order counts, and an empty list means the owner sizes
// nothing.
struct Sizing {
  // The empty string is the driven model or set itself. Nested owners are written as member paths
  // with their indices, such as "IRXNMODEL.CLSDIST(3)".
  std::string owner;  // path from the model driven
  Names rows;
};

// The set's members by name, as the rows give them.
const std::string kPhases = "RS1.ACTIVEPHASE", kReactions = "RS1.RXNSET";

// Every test in the suite reads one block driven on set T. The block is built once rather than per
// test, and the tests only read from it.
struct OnSetT : testing::Test {
  // Any failure while building is read later through block->ok and block->errors(), so each test
  // reports it instead of the suite stopping here.
  static void SetUpTestSuite() { block = new reactiontests::BlockOnSet<EQ_VEXRXNRATE>(reactiontests::SetT()); }
  static void TearDownTestSuite() {
    // Resetting the pointer after the delete leaves no dangling pointer once the suite is done.
    delete block;
    block = nullptr;
  }
  // The ASSERT returns from this helper only, so a block that failed to drive skips every
  // comparison below rather than reporting a mismatch for each owner.
  static void ExpectSizings(const host::Session& session, const std::vector<Sizing>& sizings) {
    ASSERT_TRUE(block->ok) << testing::PrintToString(block->errors());
    // Each owner is checked with its own EXPECT_EQ, so one wrong owner does not hide the rest, and
    // the owner path names the failing row list.
    for (const Sizing& s : sizings) EXPECT_EQ(SizingRows(session, s.owner), s.rows) << s.owner;
  }
  static reactiontests::BlockOnSet<EQ_VEXRXNRATE>* block;
};
// This is the out-of-class definition that the static member needs. It stays null until
// SetUpTestSuite runs.
reactiontests::BlockOnSet<EQ_VEXRXNRATE>* OnSetT::block = nullptr;

TEST_F(OnSetT, TheFrameworksModels) {
  const std::string law = "IRXNMODEL.RXNDIST(\"R%\").";
  // This builds the path prefix of one reaction's parameters in set RS1. For example, rp("R1") +
  // "ACTIVECOMPS" gives RS1.RXNPARAM("R1").ACTIVECOMPS.
  const auto rp = [](const char* r) { return std::string("RS1.RXNPARAM(\"") + r + "\")."; };
  // Index sets of the model's own arrays are named through RS1. The entries for the GLHHW class,
  // the LHHW law and the GLHHW law size arrays over ADSTERMSET. Only the LHHW law sizes
  // ADSCOMPDRVFORCETERM over the components of RS1. IRXNMODEL.IDRVFORCE is expected to size
  // nothing.
  ExpectSizings(
      *block->session,
      {
          {"",
           {"Z over components", "MWS over components", "RATE over components", "DHRXNREF over " + kReactions,
            "IRXNCFGMODEL over EQ_IRXNCFGMODEL_SET1"}},
          {"IRXNCFGMODEL(1)",
           {"RXNACT over RS1.RXNACTDEF", "TOTALACT over " + kReactions, "RXNSTATUS over " + kReactions,
            "CALCDHRXN over EQ_CALCDHRXN_SET1", "MWS over components", "DHRXNREF over " + kReactions,
            "DHRXNCORR over " + kReactions, "DHRXNCORRPHASE over " + kPhases + " x " + kReactions,
            "CPMC over components", "COMPPRIMARYPHASE over components", "HREACTION over " + kReactions}},
          {"IRXNCFGMODEL(1).CALCDHRXN(1)",
           {"DHPROP over " + kReactions, "HREAC over " + kReactions, "HPROD over " + kReactions,
            "ZREAC over " + kReactions + " x components", "ZPROD over " + kReactions + " x components",
            "SUMREAC over " + kReactions, "SUMPROD over " + kReactions, "INERTS over " + kReactions,
            "CPMC over components", "MWC over components", "COMPPRIMARYPHASE over components"}},
          {"IRXNMODEL",
           {"RXNSTATUS over " + kReactions, "DRVFORCE over RS1.CONCTYPESET", "CLSDIST over RS1.CLSSET",
            "RXNDIST over " + kReactions, "Z over " + kPhases + " x components", "RHO over " + kPhases,
            "MW over " + kPhases, "HOLDUP over " + kPhases, "CATEFF over " + kPhases, "K over " + kReactions,
            "KREV over " + kReactions, "KEQ over " + kReactions, "LNKEQ over " + kReactions,
            "DRVFORCETERM over " + kReactions, "DRVFORCETERMREV over " + kReactions, "RATE over " + kReactions,
            "COMPRATE over " + kPhases + " x components", "QRXNCORRPHASE over " + kPhases}},
          {"IRXNMODEL.IDRVFORCE", {}},
          {"IRXNMODEL.CLSDIST(3)", {"GLHHW over EQ_GLHHW_SET1"}},
          {"IRXNMODEL.CLSDIST(3).GLHHW(1)",
           {"CONCUSER over ACTIVECOMPS", "LNKADS over ADSTERMSET", "KADS over ADSTERMSET",
            "KADTERMSCALE over ADSTERMSET", "ADSCOMPDRVFORCETERM over ADSTERMSET x components"}},
          {"IRXNMODEL.RXNDIST(\"R1\").POWERLAW(1)",
           {"EQUILCALC over EQ_EQUILCALC_SET1", "COMPDRVFORCETERM over " + rp("R1") + "ACTIVECOMPS",
            "COMPDRVFORCETERMREV over " + rp("R1") + "ACTIVECOMPSREV", "CONCUSER over ACTIVECOMPS"}},
          // The adsorption factors over every component of the reaction set.
          {"IRXNMODEL.RXNDIST(\"R2\").LHHW(1)",
           {"KADTERMSCALE over ADSTERMSET", "LNKADS over ADSTERMSET", "KADS over ADSTERMSET",
            "COMPDRVFORCETERM over " + rp("R2") + "ACTIVECOMPS",
            "COMPDRVFORCETERMREV over " + rp("R2") + "ACTIVECOMPSREV", "CONCUSER over ACTIVECOMPS",
            "ADSCOMPDRVFORCETERM over ADSTERMSET x components of RS1", "EQUILCALC over EQ_EQUILCALC_SET1"}},
          {"IRXNMODEL.RXNDIST(\"R3\").GLHHW(1)",
           {"COMPDRVFORCETERM over " + rp("R3") + "ACTIVECOMPS",
            "COMPDRVFORCETERMREV over " + rp("R3") + "ACTIVECOMPSREV", "CONCUSER over ACTIVECOMPS",
            "EQUILCALC over EQ_EQUILCALC_SET1"}},
      });
}

// This test reads setSession, the set's own session, so owners and index sets are written without
// the RS1 prefix. The rate-law blocks of R1, R3 and R4, and the EQUIL block of class 4, are each
// expected to size nothing.
TEST_F(OnSetT, TheReactionSetsStructures) {
  ExpectSizings(block->setSession,
                {
                    {"",
                     {"CLSPARAM over CLSSET", "RXNPARAM over RXNSET", "CSTOICH over ACTIVEPHASE x components",
                      "RXNLIST over EQ_RXNLIST_SET1", "ACTIVECLS over EQ_ACTIVECLS_SET1",
                      "RXNCLS over RXNSET x EQ_RXNCLS_SET2",
                      "ACTIVECONCTYPE over EQ_ACTIVECONCTYPE_SET1 x EQ_ACTIVECONCTYPE_SET2", "CLSCONCTYPE over CLSSET",
                      "RXNCONCTYPE over RXNSET", "RXNACT over RXNACTDEF", "ACTIVEACT over RXNSET"}},
                    {"RXNPARAM(\"R2\")",
                     {"EXPONENT over ACTIVECOMPS", "EXPONENTREV over ACTIVECOMPSREV",
                      "KEQCOEF over EQ_KEQCOEF_SET1 x EQ_KEQCOEF_SET2", "DTEQ over EQ_DTEQ_SET1",
                      "ZREAC over components", "ZPROD over components", "POWERLAW over EQ_POWERLAW_SET1",
                      "LHHW over EQ_LHHW_SET1", "GLHHW over EQ_GLHHW_SET1", "EQUIL over EQ_EQUIL_SET1"}},
                    {"RXNPARAM(\"R2\").LHHW(1)",
                     {"KADSCOEF over ADSTERMSET x EQ_KADSCOEF_SET2", "ADSPARAM over ADSTERMSET"}},
                    {"RXNPARAM(\"R2\").LHHW(1).ADSPARAM(1)", {"EXPONENT over ACTIVECOMPS"}},
                    {"RXNPARAM(\"R1\").POWERLAW(1)", {}},
                    {"RXNPARAM(\"R3\").GLHHW(1)", {}},
                    {"RXNPARAM(\"R4\").EQUIL(1)", {}},
                    {"CLSPARAM(3)", {"GLHHW over EQ_GLHHW_SET1", "EQUIL over EQ_EQUIL_SET1"}},
                    {"CLSPARAM(3).GLHHW(1)",
                     {"KADSCOEF over ADSTERMSET x EQ_KADSCOEF_SET2", "ADSPARAM over ADSTERMSET"}},
                    {"CLSPARAM(4).EQUIL(1)", {}},
                    {"CSTOICH(\"Vapor\", \"A\")", {"COEF over ACTIVERXN"}},
                });
}

}  // namespace
