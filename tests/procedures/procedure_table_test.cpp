// The procedure table against facts counted by hand: which classes exist in
// which family, how they spread over libraries, versions, conventions,
// overrides and modes, and a few rows in full.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "procedures/procedure_rows.h"

namespace {

using qv::kProcedureRows;
using qv::ProcedureRow;

// "A{x,y,}B C" expands as the shell does: AxB AyB AB C.
std::vector<std::string> Expand(const std::string& words) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < words.size()) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    const std::string word = words.substr(start, end - start);
    start = end + 1;
    const size_t open = word.find('{'), close = word.find('}');
    if (open == std::string::npos) {
      out.push_back(word);
      continue;
    }
    const std::string head = word.substr(0, open), tail = word.substr(close + 1);
    const std::string items = word.substr(open + 1, close - open - 1) + ",";
    for (size_t at = 0, comma; (comma = items.find(',', at)) != std::string::npos; at = comma + 1)
      out.push_back(head + items.substr(at, comma - at) + tail);
  }
  return out;
}

std::string List(const qv::ProcedureCodes& codes) {
  std::string s;
  for (int i = 0; i < codes.count; ++i) s += (i ? " " : "") + std::to_string(codes.at[i]);
  return codes.count == 0 ? "-" : s;
}

std::string Overrides(unsigned bits) {
  static const std::pair<unsigned, const char*> names[] = {
      {qv::kReturnsDerivatives, "RD"}, {qv::kAlwaysCall, "AC"}, {qv::kPresetOutputs, "PO"},
      {qv::kPostsetInputs, "PI"},      {qv::kPrecall, "Pre"},   {qv::kPostcall, "Post"}};
  std::string s;
  for (const auto& [bit, name] : names)
    if (bits & bit) s += (s.empty() ? "" : ", ") + std::string(name);
  return s.empty() ? "none" : s;
}

// A row in the columns of the family tables.
std::string Render(const ProcedureRow& r) {
  return std::string(r.entry) + " | " + r.library + " | " + r.lang + " | " + std::to_string(r.version) + " | " +
         std::to_string(r.inputs) + " / " + std::to_string(r.outputs) + " | " + std::to_string(r.dimSizes) +
         " | " + List(r.typesIn) + " / " + List(r.typesOut) + " | " + List(r.dimsIn) + " / " + List(r.dimsOut) +
         " | " + List(r.writeBack) + " | " + (r.list ? "yes" : "no") + " | " + Overrides(r.overrides) + " | " +
         (r.hasMode ? std::to_string(r.mode) : "-");
}

const ProcedureRow* Find(const std::string& name) {
  for (const ProcedureRow& r : kProcedureRows)
    if (name == r.name) return &r;
  return nullptr;
}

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
    std::multiset<std::string> expected(names.begin(), names.end()), found;
    for (int i = 0; i < family.count && row < qv::kProcedureRowCount; ++i) found.insert(kProcedureRows[row++].name);
    EXPECT_EQ(found, expected) << family.names;
  }
  EXPECT_EQ(row, 172);
  EXPECT_EQ(qv::kProcedureRowCount, 172);
}

TEST(ProcedureTable, LibrariesVersionsConventionsAndLists) {
  std::map<std::string, int> perLibrary, perLibraryVersion, listsPerLibrary;
  std::map<int, int> perVersion;
  std::map<char, int> perLang;
  int lists = 0;
  for (const ProcedureRow& r : kProcedureRows) {
    perLibrary[r.library]++;
    perVersion[r.version]++;
    perLibraryVersion[std::string(r.library) + " " + std::to_string(r.version)]++;
    perLang[r.lang]++;
    if (r.list) {
      lists++;
      listsPerLibrary[r.library]++;
    }
    EXPECT_EQ(r.version == 4, std::string(r.entry).rfind("ZRK13_", 0) == 0) << r.name;
  }
  EXPECT_EQ(perLibrary, (std::map<std::string, int>{
                            {"gpp", 121}, {"EQPropMod", 33}, {"quorvel", 15}, {"Quorvel", 2}, {"Ravlinif", 1}}));
  EXPECT_EQ(perVersion, (std::map<int, int>{{1, 39}, {2, 126}, {4, 7}}));
  EXPECT_EQ(perLibraryVersion, (std::map<std::string, int>{{"gpp 1", 1},
                                                           {"gpp 2", 118},
                                                           {"gpp 4", 2},
                                                           {"EQPropMod 1", 33},
                                                           {"quorvel 1", 4},
                                                           {"quorvel 2", 7},
                                                           {"quorvel 4", 4},
                                                           {"Quorvel 1", 1},
                                                           {"Quorvel 4", 1},
                                                           {"Ravlinif 2", 1}}));
  EXPECT_EQ(perLang, (std::map<char, int>{{'F', 171}, {'C', 1}}));
  EXPECT_EQ(lists, 140);
  EXPECT_EQ(listsPerLibrary, (std::map<std::string, int>{{"gpp", 121}, {"EQPropMod", 19}}));
}

TEST(ProcedureTable, OverridesAndModes) {
  std::map<std::string, int> overrides;
  std::map<std::string, int> modes;
  for (const ProcedureRow& r : kProcedureRows) {
    for (const auto& [bit, name] : {std::pair{qv::kReturnsDerivatives, "RD"}, {qv::kAlwaysCall, "AC"},
                                    {qv::kPresetOutputs, "PO"}, {qv::kPostsetInputs, "PI"},
                                    {qv::kPrecall, "Pre"}, {qv::kPostcall, "Post"}})
      if (r.overrides & bit) overrides[name]++;
    if (r.overrides == 0) overrides["none"]++;
    modes[r.hasMode ? std::to_string(r.mode) : "none"]++;
  }
  EXPECT_EQ(overrides, (std::map<std::string, int>{
                           {"RD", 50}, {"AC", 29}, {"PO", 33}, {"PI", 9}, {"Pre", 18}, {"Post", 14}, {"none", 81}}));
  EXPECT_EQ(modes, (std::map<std::string, int>{
                       {"0", 71}, {"5", 5}, {"10", 3}, {"20", 2}, {"25", 1}, {"100", 20}, {"none", 70}}));
}

TEST(ProcedureTable, EntriesArgumentsAndDimensions) {
  std::set<std::string> entries;
  int outputs = 0, noInputs = 0, noDims = 0, largest = 0;
  for (const ProcedureRow& r : kProcedureRows) {
    entries.insert(std::string(r.library) + "/" + r.entry);
    outputs += r.outputs;
    for (int i = 0; i < r.typesOut.count; ++i) EXPECT_EQ(r.typesOut.at[i], 4) << r.name << " output " << i;
    noInputs += r.inputs == 0;
    noDims += r.dimSizes == 0;
    largest = std::max(largest, r.dimSizes);
    int sum = 0;
    for (int i = 0; i < r.dimsIn.count; ++i) sum += r.dimsIn.at[i];
    for (int i = 0; i < r.dimsOut.count; ++i) sum += r.dimsOut.at[i];
    EXPECT_EQ(sum, r.dimSizes) << r.name;
  }
  EXPECT_EQ(entries.size(), 169u);
  EXPECT_EQ(outputs, 348);
  EXPECT_EQ(noInputs, 4);
  EXPECT_EQ(noDims, 30);
  EXPECT_EQ(largest, 19);
}

// Rows in full, in the columns of the family tables, then the mode.
TEST(ProcedureTable, SpotRows) {
  const std::pair<const char*, const char*> rows[] = {
      {"PPH", "SU55IF_gpiph | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PRAVLIN",
       "sprvln | Ravlinif | C | 2 | 12 / 1 | 10 | 5 5 5 5 5 5 5 4 4 4 2 4 / 4 | 0 1 1 1 1 1 1 1 1 1 0 0 / 1 | "
       "1 1 1 1 1 1 1 1 1 1 1 0 | no | PO, Pre, Post | -"},
      {"PMOLWEIGHTS", "SU55IF_gpizw0 | gpp | F | 2 | 0 / 1 | 1 | - / 4 | - / 1 | - | yes | none | 0"},
      {"PENTH_MASS_NCSOLID",
       "ZRK13_gpenth_mass_ncsolid | gpp | F | 4 | 7 / 1 | 9 | 4 4 4 4 4 4 4 / 4 | 0 0 1 2 2 2 2 / 0 | "
       "1 1 1 1 1 1 1 | yes | none | 0"},
      {"PREACTIONPZN_MOL",
       "SU55IF_gpiprzn | gpp | F | 2 | 8 / 5 | 19 | 4 4 4 4 4 4 4 5 / 4 4 4 4 4 | 0 0 1 2 3 1 2 1 / 1 2 3 1 2 | "
       "1 1 1 1 1 1 1 1 | yes | none | -"},
      {"PFLASH3KC_PAR",
       "SU55IF_gpl3pfkc | EQPropMod | F | 1 | 23 / 3 | 6 | 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 2 5 5 / 4 4 4 | "
       "0 0 1 1 1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 / 0 0 0 | 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 0 1 | "
       "yes | AC, PO, PI, Pre, Post | 25"},
      {"PYKXL",
       "SU55IF_spykxl | EQPropMod | F | 1 | 9 / 1 | 0 | 4 4 4 4 4 4 5 4 2 / 4 | 0 0 0 0 0 0 0 0 0 / 0 | "
       "1 1 1 0 1 1 0 0 0 | yes | RD, AC | 0"},
      {"PDENS_MOL_SOL_PK", "SU55IF_gpismx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 0 0 1 | yes | none | 0"},
      {"PCOND_LIQP",
       "SU55IF_GPIPLKX | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | none | -"},
      {"PPOW", "ZRK13_spPow | Quorvel | F | 4 | 3 / 1 | 0 | 4 4 4 / 4 | 0 0 0 / 0 | 0 0 0 | no | RD | 0"},
      {"PPHASEFAC", "SU55IF_spphasef | Quorvel | F | 1 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | no | RD | 20"},
      {"PENTH_MOL_SOL", "SU55IF_gpisexci | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PENTH_MOL_CISOL", "SU55IF_gpisexci | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PDENS_MOL_SOL", "SU55IF_gpismxci | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PDENS_MOL_CISOL", "SU55IF_gpismxci | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PGIBBS_MOL_SOL", "SU55IF_gpisgx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PGIBB_MOL_SOL", "SU55IF_gpisgx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
  };
  for (const auto& [name, expected] : rows) {
    const ProcedureRow* r = Find(name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_EQ(Render(*r), expected) << name;
  }
}

}  // namespace
