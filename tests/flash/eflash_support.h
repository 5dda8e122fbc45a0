// The electrolyte flashes driven on the chemistry the tests share: the
// flowsheet's chemistry C1 over its own component list, named by the flash.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flash/props_eflash.h"
#include "tests/flash/chemistry.h"
#include "tests/support/call_arguments.h"
#include "tests/support/equation_rows.h"
#include "tests/support/flash_support.h"

namespace flashtest {

using testsupport::ComponentLoops;
using testsupport::EquationRow;
using testsupport::Loops;
using EflashRun = FlashRun<EQ_PROPS_EFLASH>;

// Over {A, S, P, M, Q}: the salt reactions 1 (S to P and M) and 3 (S to Q)
// and the equilibrium 2 (A to P and M), every coefficient 1 in magnitude; S
// a salt of reaction 1, P and M ions.
inline flashtests::Chemistry SaltChemistry() {
  return flashtests::Chemistry()
      .Reaction(1, "Salt")
      .Reactant(1, "S", "-1")
      .Product(1, "P", "1")
      .Product(1, "M", "1")
      .Reaction(2, "Equil")
      .Reactant(2, "A", "-1")
      .Product(2, "P", "1")
      .Product(2, "M", "1")
      .Reaction(3, "Salt")
      .Reactant(3, "S", "-1")
      .Product(3, "Q", "1")
      .Set("NSRXN", "1,3")
      .Type("S", "Salt")
      .Set("CSALT(\"S\")", "1")
      .Type("P", "Ion")
      .Type("M", "Ion");
}

// Inputs of a flash over `components` that names the flowsheet's chemistry
// C1, registered over `listed` with the chemistry's values.
inline Inputs NamingC1(const flashtests::Chemistry& chemistry, std::vector<std::string> listed,
                       std::vector<std::string> components) {
  Inputs in;
  in.components = std::move(components);
  in.sets = {{"CHEMISTRYNAME", "C1"}};
  in.prepare = [chemistry, listed](host::Session& session) {
    static const host::ModelLibrary library;
    ASSERT_NE(flashtests::Chemistry::Register(library, session, "C1"), nullptr);
    EXPECT_TRUE(session.SetComponents("C1", listed));
    for (const auto& [path, value] : chemistry.Values()) EXPECT_TRUE(session.Set("C1." + path, value)) << path;
  };
  return in;
}

// The flowsheet's chemistry C1 of a session, or null.
inline EQ_CHEMISTRY* C1Of(const host::Session& session) {
  for (const auto& [name, structure] : session.recorder().structures())
    if (name == "C1") return dynamic_cast<EQ_CHEMISTRY*>(structure);
  return nullptr;
}

// The fixture: the salt chemistry over {A, S, P, M, Q}, the flash over
// {A, S, P, M}; Q's reaction 3 is no reaction of the flash.
inline Inputs SaltFixture() {
  return NamingC1(SaltChemistry(), {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M"});
}

// The salt chemistry with reaction 4, the dissociation of D (type "Dis")
// into P, over {A, S, P, M, Q, D}; the flash holds all but Q.
inline Inputs DissociationFixture() {
  flashtests::Chemistry chemistry = SaltChemistry();
  chemistry.Reaction(4, "Dis").Reactant(4, "D", "-1").Product(4, "P", "1").Type("D", "Dis");
  return NamingC1(chemistry, {"A", "S", "P", "M", "Q", "D"}, {"A", "S", "P", "M", "D"});
}

// The fixture with the user's values `sets` added.
inline Inputs SaltFixtureWith(std::vector<std::pair<std::string, std::string>> sets) {
  Inputs in = SaltFixture();
  in.sets.insert(in.sets.end(), sets.begin(), sets.end());
  return in;
}

// One round of the salt fixture's statements: the links' defaults, then the
// one pass; each loop one number for all its elements; the own sets rebuilt
// reaction by reaction; the salts component by component.
inline std::vector<Assignment> SaltFixtureStatements() {
  const auto element = [](const std::string& array, const std::string& c) { return array + "(\"" + c + "\")"; };
  const std::vector<std::string> c = {"A", "S", "P", "M"};
  std::vector<Assignment> expected = {
      {1, "GLOBALFLASHBASIS", "", "text", "\"Equation\""},
      {2, "GLOBALFLASHSMOOTHTOL", "", "double", "1e-06"},
      {3, "P_MAX", "", "double", "500.0"},
      {4, "P_MIN", "", "double", "1e-05"},
      {5, "T_MAX", "", "double", "9726.85"},
      {6, "T_MIN", "", "double", "-253.15"},
      {7, "CHEMISTRYNAME", "", "text", "\"\""},
      {8, "CHEM", "", "text", "\"C1\""},
      {9, "NRXN", "", "set", "{}"},
      {10, "NSRXN", "", "set", "{}"},
      {11, "FLASHSMOOTHTOL", "", "double", "1e-06"},
      {12, "EFFTYPE", "", "text", "\"Vaporization\""},
      {13, "FLASHBASIS", "", "text", "\"Equation\""},
      {14, "METHOD", "VALID", "set", "{\"Log\", \"NoLog\"}"},
      {15, "METHOD", "", "text", "\"NoLog\""},
      {16, "T_25", "", "int", "25"},
      {17, "P_1", "", "double", "1.01325"},
      {18, "APPROXSOLIDDEN", "", "text", "\"No\""},
      {19, "ENTROPYCALCULATION", "", "text", "\"No\""},
      {20, "MATERIALBALANCE", "", "text", "\"No\""},
      {21, "ENERGYBALANCE", "", "text", "\"No\""},
      {22, "FF", "", "double", "1.0"},
      {23, "LSF", "", "double", "1.0"},
  };
  const auto each = [&](int number, const std::string& array, const std::string& attribute, const std::string& kind,
                        const std::string& value) {
    for (const std::string& name : c) expected.push_back({number, element(array, name), attribute, kind, value});
  };
  each(24, "XS", "", "double", "0.25");
  expected.push_back({25, "LF", "", "double", "1.0"});
  each(26, "X", "", "double", "0.25");
  each(27, "XT", "", "double", "0.25");
  each(28, "XLOG", "", "double", "-1.3862943611198906");
  expected.push_back({29, "VF", "", "double", "1.0"});
  expected.push_back({30, "VFR", "LOWER", "int", "-1"});
  expected.push_back({31, "VFR", "UPPER", "int", "2"});
  expected.push_back({32, "TF", "", "double", "1.0"});
  // The salt arrays over the chemistry's salt reactions {1, 3}.
  int number = 33;
  for (const char* array : {"SF", "SFACTOR"})
    for (const auto& [attribute, value] : std::vector<std::pair<std::string, std::string>>{
             {"LOWER", "0.0"}, {"UPPER", "1.0"}, {"", "0.0"}}) {
      for (const char* i : {"1", "3"})
        expected.push_back({number, std::string(array) + "(" + i + ")", attribute, "double", value});
      ++number;
    }
  for (const auto& [variable, start] : std::vector<std::pair<std::string, std::string>>{
           {"VF1", "0.5"}, {"LF1", "0.5"}, {"VFACTOR", "0.0"}, {"LFACTOR", "0.0"}}) {
    expected.push_back({number++, variable, "LOWER", "double", "0.0"});
    expected.push_back({number++, variable, "UPPER", "double", "1.0"});
    expected.push_back({number++, variable, "", "double", start});
  }
  expected.push_back({51, "ZFACTOR", "", "double", "1.0"});
  each(52, "GEN", "", "double", "0.0");
  each(53, "KVLE", "SPEC", "spec", "4");
  each(54, "KVLE", "", "double", "1.0");
  each(55, "EFF", "SPEC", "spec", "4");
  each(56, "EFF", "", "double", "1.0");
  each(57, "YIN", "", "double", "0.25");
  each(58, "RESID", "SPEC", "spec", "4");
  each(59, "RESID", "", "double", "0.0");
  expected.push_back({60, "KTOL", "", "double", "1e-30"});
  // Over the chemistry's reactions {1, 2, 3}.
  for (const char* i : {"1", "2", "3"})
    expected.push_back({61, std::string("EQRESID(") + i + ")", "SPEC", "spec", "4"});
  for (const char* i : {"1", "2", "3"})
    expected.push_back({62, std::string("EQRESID(") + i + ")", "", "double", "0.0"});
  for (const char* i : {"1", "2", "3"}) expected.push_back({63, std::string("EXT(") + i + ")", "", "double", "0.0"});
  expected.insert(expected.end(), {
                                      {64, "T", "LOWER", "double", "-253.15"},
                                      {65, "T", "UPPER", "double", "9726.85"},
                                      {66, "P", "LOWER", "double", "1e-05"},
                                      {67, "P", "UPPER", "double", "500.0"},
                                      {68, "PT", "", "double", "1.0"},
                                      {69, "PT", "LOWER", "double", "1e-05"},
                                      {70, "PT", "UPPER", "double", "500.0"},
                                      // 1 and 2 have their species here, 3 lacks Q.
                                      {71, "NRXN", "", "set", "{1}"},
                                      {73, "NSRXN", "", "set", "{1}"},
                                      {71, "NRXN", "", "set", "{1, 2}"},
                                      {72, "NRXN", "", "set", "{1, 2}"},
                                      {74, "NSRXN", "", "set", "{1}"},
                                      // X(P) X(M) over P1(1); P2(1) is empty.
                                      {75, "XIONPROD(1)", "", "double", "0.0625"},
                                      {83, "W(1, \"A\")", "", "double", "0.0"},
                                      {76, "X(\"S\")", "", "double", "0.0"},
                                      {77, "Y(\"S\")", "", "double", "0.0"},
                                      {78, "W(1, \"S\")", "", "double", "1.0"},
                                      {79, "XSALT(1)", "", "double", "0.25"},
                                      {80, "SFACTOR(1)", "", "int", "0"},
                                      {77, "Y(\"P\")", "", "double", "0.0"},
                                      {83, "W(1, \"P\")", "", "double", "0.0"},
                                      {77, "Y(\"M\")", "", "double", "0.0"},
                                      {83, "W(1, \"M\")", "", "double", "0.0"},
                                      // A takes part in reaction 2 alone: GEN(A) / -1.
                                      {84, "EXT(2)", "", "double", "-0.0"},
                                  });
  return expected;
}

// A choice of the electrolyte flash's inputs with the loops its equations
// run over, written by hand from its chemistry: the flowsheet chemistry it
// names (empty: the one its reference makes for it, CHEM).
struct EflashChoice {
  Inputs in;
  std::string chemistry;
  Loops loops;
};

// The loops of the salt fixture (with D, the dissociation fixture's): its
// components; S, of type "Salt", with its salt reaction 1, and the others;
// the salt reactions {1}; the salt phase's composition, S in it and the
// others out; S kept from the liquid by reaction 1; the reactions that
// are switched off (none); D dissociating in reaction 4; the chemistry's
// reactions of each component.
inline Loops SaltLoops(bool dissociation) {
  std::vector<std::string> components = {"A", "S", "P", "M"};
  std::vector<std::string> others = {"A", "P", "M"};
  if (dissociation) {
    components.push_back("D");
    others.push_back("D");
  }
  Loops loops = ComponentLoops(components);
  loops["salts"] = {{{"i", "\"S\""}, {"s", "1"}}};
  loops["others"] = Each(others);
  loops["s"] = Each({"1"}, false, "s");
  loops["salt one"] = {{{"s", "1"}, {"i", "\"S\""}}};
  for (const std::string& c : others) loops["salt zero"].push_back({{"s", "1"}, {"i", "\"" + c + "\""}});
  loops["salt reactants"] = Each({"S"});
  loops["dissociating"] = dissociation ? Each({"D"}) : std::vector<Binding>{};
  loops["off"] = {};
  loops["RXNSET(\"A\")"] = Each({"2"}, false, "k");
  loops["RXNSET(\"S\")"] = Each({"1", "3"}, false, "k");
  loops["RXNSET(\"P\")"] =
      Each(dissociation ? std::vector<std::string>{"1", "2", "4"} : std::vector<std::string>{"1", "2"}, false, "k");
  loops["RXNSET(\"M\")"] = Each({"1", "2"}, false, "k");
  if (dissociation) loops["RXNSET(\"D\")"] = Each({"4"}, false, "k");
  return loops;
}

// The loops of a flash over `components` that names no chemistry: no salt,
// no reaction.
inline Loops NoChemistryLoops(const std::vector<std::string>& components) {
  Loops loops = ComponentLoops(components);
  loops["others"] = Each(components);
  for (const char* none : {"salts", "s", "salt one", "salt zero", "salt reactants", "dissociating", "off"})
    loops[none] = {};
  for (const std::string& c : components) loops["RXNSET(\"" + c + "\")"] = {};
  return loops;
}

// Choices that reach every statement of the electrolyte flash's table, the
// salt fixture's and a flash's without a chemistry.
inline std::vector<EflashChoice> EflashChoices() {
  Loops off = SaltLoops(false);
  // Reaction 1 (salt) and 2 (equilibrium), in the order of NRXN.
  off["off"] = Each({"1", "2"}, false, "r");
  Inputs none;
  none.components = {};
  Inputs three;
  three.components = {"A", "B", "C"};
  three.sets = {{"MATERIALBALANCE", "Yes"}, {"ENTROPYCALCULATION", "Yes"}};
  return {
      {SaltFixture(), "C1", SaltLoops(false)},
      {SaltFixtureWith({{"MATERIALBALANCE", "Yes"}, {"ENERGYBALANCE", "Yes"}, {"ENTROPYCALCULATION", "Yes"}}), "C1",
       SaltLoops(false)},
      {SaltFixtureWith({{"VALIDPHASES", "Vapor-Only"}, {"ENTROPYCALCULATION", "Yes"}}), "C1", SaltLoops(false)},
      {SaltFixtureWith({{"VALIDPHASES", "Liquid-Only"}, {"ENTROPYCALCULATION", "Yes"}}), "C1", SaltLoops(false)},
      {SaltFixtureWith({{"VALIDPHASES", "Solid-Only"}}), "C1", SaltLoops(false)},
      {SaltFixtureWith({{"FLASHBASIS", "SmoothEquation"}, {"EFFTYPE", "Murphree"}, {"APPROXSOLIDDEN", "Yes"}}), "C1",
       SaltLoops(false)},
      {SaltFixtureWith({{"TCRXNS", "No"}}), "C1", SaltLoops(false)},
      {NamingC1(SaltChemistry().Set("STATUS", "Off"), {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M"}), "C1", off},
      {DissociationFixture(), "C1", SaltLoops(true)},
      {none, "", NoChemistryLoops({})},
      {three, "", NoChemistryLoops(three.components)},
  };
}

// The choices that name the flowsheet's chemistry.
inline std::vector<Inputs> EflashMatrix() {
  std::vector<Inputs> matrix;
  for (const EflashChoice& c : EflashChoices())
    if (!c.chemistry.empty()) matrix.push_back(c.in);
  return matrix;
}

// Every call site of the electrolyte flash over the salt fixture and its
// variants, inputs -> outputs (tests/support/call_arguments.h): the salt
// reaction 1 and the equilibrium 2.
inline const std::vector<CallRow>& EflashCallLines() {
  static const std::vector<CallRow> lines = {
      {89446704, "T, P, Y[c] -> HV"},
      {89447552, "T, P, Y[c] -> SV"},
      {89448272, "T, P, Y[c] -> RHOV"},
      {89448768, "Y[c] -> MWV"},
      {89454584, "XS[c] -> MWLS"},
      {89457336, "T, P, X[c] -> HL"},
      {89458160, "T, P, X[c] -> SL"},
      {89458952, "T, P, X[c] -> RHOL"},
      {89459904, "X[c] -> MWL"},
      {89460728, "T, P, Y[c] -> HV"},
      {89461576, "T, P, Y[c] -> SV"},
      {89462296, "T, P, Y[c] -> RHOV"},
      {89462792, "Y[c] -> MWV"},
      {89463848, "SF(1), SFACTOR(1) -> ZFACTOR"},
      {89466632, "T, P, W(1)[c] -> HS(1)"},
      {89467472, "T, P, W(1)[c] -> SS(1)"},
      {89468328, "T, P, W(1)[c] -> RHOS(1)"},
      {89469120, "T_25, P_1, W(1)[c] -> RHOS(1)"},
      {89470000, "W(1)[c] -> MWS(1)"},
      {89472320, "LF1, LFACTOR -> ZFACTOR"},
      {89472920, "VF1, VFACTOR -> ZFACTOR"},
      {89476648, "Y[c], X[c], EFF[c], 0.0, T, P, VALIDPHASES -> RESID[c]"},
      {89477776, "Y[c], X[c], EFF[c], 0.0, YIN[c], T, P, VALIDPHASES -> RESID[c]"},
      {89479736, "T, P, X[c], C1.CTYPE[c], C1.STOIC(2)[c] -> EQRESID(2)"},
      {89482120, "T, P, X[c], C1.CTYPE[c], C1.STOIC(1)[c], SFACTOR(1) -> EQRESID(1)"},
  };
  return lines;
}

// The option tests of the electrolyte flashes on a choice: the option's
// text as given, else the one the assignments or the type give it.
using EflashWhen = std::function<bool(const EflashChoice&)>;
inline EflashWhen EflashOption(const std::string& member, const std::string& text) {
  static const std::map<std::string, std::string> assigned = {
      {"MATERIALBALANCE", "No"},       {"ENERGYBALANCE", "No"},    {"ENTROPYCALCULATION", "No"},
      {"VALIDPHASES", "Vapor-Liquid"}, {"FLASHBASIS", "Equation"}, {"TCRXNS", "Yes"}};
  return [member, text](const EflashChoice& c) { return SameText(GivenText(c.in, member, assigned.at(member)), text); };
}

// The explicit equations of the electrolyte flashes, one row per residual
// form, with the choices that emit it; CHEM is the chemistry the flash
// reaches. The external-state flash emits them all, its unnamed ones under
// its own numbers, on its holder's state where they name its references.
inline std::vector<EquationRow<EflashChoice>> EflashEquationRows() {
  const EflashWhen always = [](const EflashChoice&) { return true; };
  const EflashWhen vapourLiquid = EflashOption("VALIDPHASES", "Vapor-Liquid");
  const EflashWhen liquidOnly = EflashOption("VALIDPHASES", "Liquid-Only");
  const EflashWhen entropy = EflashOption("ENTROPYCALCULATION", "Yes");
  const EflashWhen notVapourOnly = [](const EflashChoice& c) { return !EflashOption("VALIDPHASES", "Vapor-Only")(c); };
  const EflashWhen equation = EflashOption("FLASHBASIS", "Equation");
  const EflashWhen reactions = EflashOption("TCRXNS", "YES");
  const auto both = [](EflashWhen a, EflashWhen b) { return [a, b](const EflashChoice& c) { return a(c) && b(c); }; };
  const auto isNot = [](EflashWhen a) { return [a](const EflashChoice& c) { return !a(c); }; };
  return {
      {"Material_Bal", EflashOption("MATERIALBALANCE", "Yes"), "",
       "op:19 var:FF op:20 op:44 each:c var:GEN(c) end op:0 var:TF"},
      {"Component_Bal", EflashOption("MATERIALBALANCE", "Yes"), "components",
       "op:19 op:21 var:FF var:ZF(i) op:20 var:GEN(i) op:21 var:TF var:ZT(i)"},
      {"Energy_Bal", EflashOption("ENERGYBALANCE", "Yes"), "", "op:20 op:21 var:FF var:HF op:21 var:TF var:HT"},
      {"True_Fix", always, "", "op:19 real:-1.0 var:TF"},
      // The true split with a vapour, and with the liquid alone.
      {"True_mole", vapourLiquid, "", "op:20 var:TF op:19 op:19 var:VF var:LF op:44 each:s var:SF(s) end op:0"},
      {"True_enth", vapourLiquid, "",
       "op:20 op:21 var:TF var:HT op:19 op:19 op:21 var:VF var:HV op:21 var:LF var:HL op:44 each:s op:21 var:SF(s) "
        "var:HS(s) end op:0"},
      {"True_entr", both(vapourLiquid, entropy), "",
       "op:20 op:21 var:TF var:ST op:19 op:19 op:21 var:VF var:SV op:21 var:LF var:SL op:44 each:s op:21 var:SF(s) "
        "var:SS(s) end op:0"},
      {"True_comp_salt", vapourLiquid, "salts",
       "op:20 op:21 var:TF var:ZT(i) op:19 op:19 op:21 var:VF var:Y(i) op:21 var:LF var:X(i) var:SF(s)"},
      {"True_comp", vapourLiquid, "others",
       "op:20 op:21 var:TF var:ZT(i) op:19 op:21 var:VF var:Y(i) op:21 var:LF var:X(i)"},
      {"True_mole", liquidOnly, "", "op:20 var:TF op:19 var:LF op:44 each:s var:SF(s) end op:0"},
      {"True_enth", liquidOnly, "",
       "op:20 op:21 var:TF var:HT op:19 op:21 var:LF var:HL op:44 each:s op:21 var:SF(s) var:HS(s) end op:0"},
      {"True_entr", both(liquidOnly, entropy), "",
       "op:20 op:21 var:TF var:ST op:19 op:21 var:LF var:SL op:44 each:s op:21 var:SF(s) var:SS(s) end op:0"},
      {"True_comp_salt", liquidOnly, "salts", "op:20 op:21 var:TF var:ZT(i) op:19 op:21 var:LF var:X(i) var:SF(s)"},
      {"True_comp", liquidOnly, "others", "op:20 op:21 var:TF var:ZT(i) op:21 var:LF var:X(i)"},
      // The liquid and salt phase.
      {"Mole_liq_salt", notVapourOnly, "", "op:20 var:LSF op:19 var:LF op:44 each:s var:SF(s) end op:0"},
      {"Rig_enth_mol_liq_salt", notVapourOnly, "",
       "op:20 op:21 var:LSF var:HLS op:19 op:21 var:LF var:HL op:44 each:s op:21 var:SF(s) var:HS(s) end op:0"},
      {"Rig_entr_mol_liq_salt", both(notVapourOnly, entropy), "",
       "op:20 op:21 var:LSF var:SLS op:19 op:21 var:LF var:SL op:44 each:s op:21 var:SF(s) var:SS(s) end op:0"},
      {"Rig_dens_mol_liq_salt", notVapourOnly, "",
       "op:20 op:22 var:LSF var:RHOLS op:19 op:22 var:LF var:RHOL op:44 each:s op:22 var:SF(s) var:RHOS(s) end op:0"},
      {"Rig_dens_mas_liq_salt", notVapourOnly, "",
       "op:20 op:22 op:21 real:0.05 var:RHOMLS var:MWLS op:21 real:0.05 var:RHOLS"},
      {"Liq_salt_comp", notVapourOnly, "components",
       "op:15 op:21 var:CHEM.ESCALE op:20 op:20 op:21 var:LSF var:XS(i) op:21 var:LF var:X(i) op:44 each:s op:21 "
        "var:SF(s) var:W(s, i) end op:0"},
      {"Rig_dens_mas_liq", notVapourOnly, "",
       "op:20 op:22 op:21 real:0.05 var:RHOML var:MWL op:21 real:0.05 var:RHOL"},
      // The salt phases: the salt's tolerance enters squared.
      {"EQ_Eqn35", both(notVapourOnly, equation), "", "op:19 real:-1.0 var:ZFACTOR"},
      {"Salt_Factor", both(notVapourOnly, isNot(equation)), "s",
       "op:20 var:SFACTOR(s) op:21 real:0.5 op:19 op:20 var:SFACTOR(s) var:SF(s) op:35 op:19 op:40 op:20 "
        "var:SFACTOR(s) var:SF(s) op:40 var:CHEM.STOL"},
      {"Salt_comp_one", notVapourOnly, "salt one", "op:19 real:-1.0 var:W(s, i)"},
      {"Salt_comp_zero", notVapourOnly, "salt zero", "op:1 var:W(s, i)"},
      {"Rig_dens_mas_salt", notVapourOnly, "s", "op:20 var:RHOMS(s) op:21 var:RHOS(s) var:MWS(s)"},
      // The split into vapour and liquid: the flash's tolerance enters as
      // it is.
      {"Required_VF", vapourLiquid, "", "op:20 var:VFR op:19 op:20 var:VF var:VFACTOR var:LFACTOR"},
      {"Vapor_Fraction", vapourLiquid, "", "op:20 var:VF1 op:22 var:VF op:19 var:VF var:LF"},
      {"Liquid_Fraction", vapourLiquid, "", "op:19 var:LF1 op:19 real:-1.0 var:VF1"},
      {"Vapor_Factor", both(vapourLiquid, isNot(equation)), "",
       "op:20 var:VFACTOR op:21 real:0.5 op:19 op:20 var:VFACTOR var:VF1 op:35 op:19 op:40 op:20 var:VFACTOR "
        "var:VF1 var:FLASHSMOOTHTOL"},
      {"Liquid_Factor", both(vapourLiquid, isNot(equation)), "",
       "op:20 var:LFACTOR op:21 real:0.5 op:19 op:20 var:LFACTOR var:LF1 op:35 op:19 op:40 op:20 var:LFACTOR "
        "var:LF1 var:FLASHSMOOTHTOL"},
      {"Flash", vapourLiquid, "",
       "op:20 op:19 op:44 each:c var:Y(c) end op:0 var:VFACTOR op:19 op:44 each:c var:X(c) end op:0 var:LFACTOR"},
      {"Salt_comp", notVapourOnly, "salt reactants", "op:1 var:X(i)"},
      // The chemistry's reactions, or none.
      {"Equilibrium_off", both(notVapourOnly, reactions), "off", "op:1 var:EXT(r)"},
      {"Dis_Rxn", both(notVapourOnly, reactions), "dissociating", "op:1 var:X(i)"},
      {"Extent", both(notVapourOnly, reactions), "components",
       "op:20 var:GEN(i) op:44 each:RXNSET(i) op:21 var:CHEM.STOIC(k, i) var:EXT(k) end op:0"},
      {"EQ_Eqn63", both(notVapourOnly, isNot(reactions)), "components", "op:1 var:GEN(i)"},
  };
}

// Every call of every choice of EflashChoices has the arguments and
// library of its line of `table`, each met, and every explicit equation the
// tokens of its row, each met: `path` places the names, and a held flash
// lies below its holder as FLASH, its unnamed statements as `renamed` names
// them.
template <class Run>
void ExpectEveryEflashCallAndEquationAsItsRow(const std::vector<CallRow>& table, const NamePath& path, bool held,
                                              const std::map<std::string, std::string>& renamed = {}) {
  const std::vector<EquationRow<EflashChoice>> rows = EflashEquationRows();
  std::set<int> seen;
  std::set<size_t> met;
  for (const EflashChoice& choice : EflashChoices()) {
    const Inputs& in = choice.in;
    SCOPED_TRACE(Describe(in));
    Run run(in);
    CallNames names;
    names.components = in.components;
    names.texts = {"VALIDPHASES", "C1.CTYPE"};
    names.path = path;
    ExpectTheArgumentsOfEveryCall(run.report, table, names, seen);
    // The chemistry's members by the name the flowsheet gives it.
    const testsupport::TokenName tokens = [&](const std::string& token) {
      if (!choice.chemistry.empty() && token.rfind("var:CHEM.", 0) == 0)
        return "var:" + choice.chemistry + token.substr(8);
      return testsupport::PlacedBy(path)(token);
    };
    // The true compositions and the salt phases' take a form per kind of
    // component, element by element.
    const testsupport::RowNames rowNames = {choice.loops, {}, tokens, renamed, true};
    testsupport::ExpectEquationRows(run.report, held ? "FLASH" : "", choice, rows, rowNames, met);
  }
  EXPECT_EQ(NotMet(table, seen), std::vector<int>{});
  EXPECT_EQ(testsupport::RowsNotMet(rows, met), std::vector<std::string>{});
}

}  // namespace flashtest

#include "basekit/generic.h"
#include "flash/props_eflash_ext.h"

// The holder's properties, each of the kind the flash's reference expects
// (LSF, where LSFTYPE says, the plain real variable the electrolyte flash
// has itself).
#define QV_EFLASH_HOLDER_MEMBERS(M, LSFTYPE)                                       \
  M(MEMBER, EQ_EFFICTYPE, EFFTYPE, nullptr)                                        \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, GEN, nullptr, OVER(ComponentList()))             \
  M(MEMBER, EQ_ENTH_MOL, HLS, nullptr)                                             \
  M(MEMBER, EQ_ENTH_MOL_VAP, HV, nullptr)                                          \
  M(MEMBER, LSFTYPE, LSF, nullptr)                                                 \
  M(MEMBER, EQ_MOLWEIGHT, MWV, nullptr)                                            \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                               \
  M(MEMBER, EQ_DENS_MOL_VAP, RHOV, nullptr)                                        \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                            \
  M(MEMBER, EQ_VAPFRACTION, VF, nullptr)                                           \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, XS, nullptr, OVER(ComponentList()))        \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLEFRACTION, Y, nullptr, OVER(ComponentList()))         \
  M(MEMBER, EQ_PROPS_EFLASH_EXT, FLASH, nullptr)
#define QV_EFLASH_HOLDER_TYPED(M) QV_EFLASH_HOLDER_MEMBERS(M, EQ_LIQFRACTION)
#define QV_EFLASH_HOLDER_PLAIN(M) QV_EFLASH_HOLDER_MEMBERS(M, EQ_NOTYPE)

// A user's model that holds the external-state electrolyte flash and the
// state it reaches.
class ElectrolyteHolder : public qv::Generated<ElectrolyteHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(ElectrolyteHolder, QV_EFLASH_HOLDER_TYPED)
};
// The same with the liquid+salt fraction an EQ_NOTYPE.
class PlainFractionHolder : public qv::Generated<PlainFractionHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(PlainFractionHolder, QV_EFLASH_HOLDER_PLAIN)
};
// A real parameter where the flash expects the temperature, a text where
// it expects the generation.
#define QV_EFLASH_WRONG_HOLDER_MEMBERS(M)            \
  M(MEMBER, EQ_REALPARAMETER, T, nullptr)            \
  M(MEMBER, EQ_STRINGPARAMETER, GEN, nullptr)        \
  M(MEMBER, EQ_PROPS_EFLASH_EXT, FLASH, nullptr)
class ElectrolyteWrongHolder : public qv::Generated<ElectrolyteWrongHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(ElectrolyteWrongHolder, QV_EFLASH_WRONG_HOLDER_MEMBERS)
};

namespace flashtest {
using EflashHolderRun = HolderRun<ElectrolyteHolder>;
}  // namespace flashtest
