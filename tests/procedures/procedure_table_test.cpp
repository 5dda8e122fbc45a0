// The procedure table holds each family's classes, as listed by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "procedures/procedure_rows.h"

namespace {

using qv::kProcedureRows;

// "A{x,y,}B C" expands as the shell does: AxB AyB AB C.
std::vector<std::string> Expand(const std::string& words) {
  // Splits on single spaces and expands the first brace pair of each word; a word with '{' must
  // also hold a later '}'.
  std::vector<std::string> out;
  size_t start = 0;
  while (start < words.size()) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    const std::string word = words.substr(start, end - start);
    start = end + 1;
    // Only the first '{' and first '}' are looked up, so a word holds at most one brace group.
    const size_t open = word.find('{'), close = word.find('}');
    if (open == std::string::npos) {
      out.push_back(word);
      continue;
    }
    const std::string head = word.substr(0, open), tail = word.substr(close + 1);
    // The appended comma lets the loop find the last item like the others; an empty item gives
    // head plus tail, so "PMOLWEIGHT{,S,S_SEG}" scans ",S,S_SEG," and yields PMOLWEIGHT,
    // PMOLWEIGHTS, PMOLWEIGHTS_SEG.
    const std::string items = word.substr(open + 1, close - open - 1) + ",";
    for (size_t at = 0, comma; (comma = items.find(',', at)) != std::string::npos; at = comma + 1)
      out.push_back(head + items.substr(at, comma - at) + tail);
  }
  return out;
}

// Checks each hand-written count against its expansion, and then against the matching run of rows
// in the table.
TEST(ProcedureTable, FamiliesHoldTheirClasses) {
  const struct {
    int count;
    const char* names;
  } families[] = {
      {36,
       "PENTH_MOL{_LIQ,_VAP,_WAT,,_LIQP,_VAPP,_SOL,_SOL_PK,_CISOL} PENTH_MASS_NCSOLID "
       "PDENS_MOL_{LIQ,VAP,WAT,LIQP,VAPP,SOL,SOL_PK,CISOL} PDENS_MASS_{LIQ,VAP,SOL,NCSOLID} "
       "PENTR_MOL{_LIQ,_VAP,_WAT,,_LIQP,_SOL} PGIBBS_MOL_{LIQ,VAP,SOL,IDLGAS} PGIBB_MOL_SOL PMOLWEIGHT{,S,S_SEG}"},
      {13, "P{LIQUID,VAPOR,WAT,LIQ_ENTR,VAP_ENTR,WAT_ENTR,FLASH2,FLASH2W,FLASH3,FLASH3KC,LLE,LLEKC,LWE}_PAR"},
      {20,
       "PENTH_MOL_{LIQ,VAP,WAT}L PDENS_MASS_{LIQ,WAT}L PDENS_MOL_VAPL PENTR_MOL_{LIQ,VAP,WAT}L PMOLWEIGHTL "
       "PKVALUESL PKVALUES_WATL PKLLVALUESL PKLWVALUEL PYKX{,_MURPHREE,_WAT,_MURPHREE_WAT,L,_MURPHREEL}"},
      {25,
       "PKVALUES{,_WAT} PKVALUESP_{MOL,WAT} PKLLVALUES{,P_MOL} PKLWVALUES{,P} PYKXP PFUGA_{LIQ,VAP,SOL} "
       "PFUGA_MOL_{LIQP,VAPP} PACT_COEFF_LIQ{,_INIT,_UNSYMMETRIC} PVAP_PRESSURE{,3,S,W} PBUBT PDEWT "
       "PLOG_RATIO_{LIQ,VAP}"},
      {23,
       "PFLASH{,PH,PV,TV,TH} PFLASH{P_MOL,PHP,PVP,TVP} PFLASH3{,PH,PV,TV,TH} PFLASH3{P_MOL,PHP,PVP,TVP} "
       "PFLASH3{,PH,PV,TV,TH}KC"},
      {17,
       "PCP_MOL_{LIQ,VAP,LIQP} PCV_MOL_{LIQ,VAP} PCOND_{LIQ,VAP,LIQP} PVISC_{LIQ,VAP,MOL_LIQP} "
       "PDIFFUS_{LIQ,VAP,BIN_LIQ,BIN_VAP} PSURF_TENS{,Y}"},
      {20,
       "PEQRESID PSALTRESID PKEQ_ELEC PKRXN_ELEC{,_INIT} PTRUECOMP PTRUECMP2 PTRUECMPVLS PPH "
       "PPROPZ{,PCT,PPCT,TP} PPARAM{,T,BIN,BINT} PREACTION{P,PIO,PZN}_MOL"},
      {18,
       "PCOPY1 PCOPYZ PGAUSS PINT PSOLMODE PSPRMOD PDBAND PMANW PPRBS PLIMIT PLMTD PAWCONESIMPSON "
       "PAWTORUSSIMPSON PVHORIZCONE PVOLHORIZTORVL PPHASEFAC PPOW PRAVLIN"},
  };
  // Each family is one run of rows; the table keeps the families' own order
  // within a run, which need not be the order written here.
  int row = 0;
  for (const auto& family : families) {
    const std::vector<std::string> names = Expand(family.names);
    EXPECT_EQ(static_cast<int>(names.size()), family.count) << family.names;
    // A multiset ignores order within the run but still counts duplicates, so a name listed twice
    // must also appear twice in the table.
    std::multiset<std::string> expected(names.begin(), names.end()), found;
    // The row bound stops reading past a short table; the run then comes up small and the
    // comparison fails.
    for (int i = 0; i < family.count && row < qv::kProcedureRowCount; ++i) found.insert(kProcedureRows[row++].name);
    EXPECT_EQ(found, expected) << family.names;
  }
  // The family counts sum to 172 (36+13+20+25+23+17+20+18), so every listed name was matched to a
  // row.
  EXPECT_EQ(row, 172);
  // With the check above, this proves the table holds no rows after the last family.
  EXPECT_EQ(qv::kProcedureRowCount, 172);
}

}  // namespace
