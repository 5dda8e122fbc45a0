// The electrolyte flashes driven on the chemistry the tests share: the
// flowsheet's chemistry C1 over its own component list, named by the flash.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flash/props_eflash.h"
#include "tests/support/call_arguments.h"
#include "tests/flash/chemistry.h"
#include "tests/support/flash_support.h"

namespace flashtest {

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

// Choices that reach every statement of the electrolyte flash's table.
inline std::vector<Inputs> EflashMatrix() {
  std::vector<Inputs> matrix = {
      SaltFixture(),
      SaltFixtureWith({{"MATERIALBALANCE", "Yes"}, {"ENERGYBALANCE", "Yes"}, {"ENTROPYCALCULATION", "Yes"}}),
      SaltFixtureWith({{"VALIDPHASES", "Vapor-Only"}, {"ENTROPYCALCULATION", "Yes"}}),
      SaltFixtureWith({{"VALIDPHASES", "Liquid-Only"}, {"ENTROPYCALCULATION", "Yes"}}),
      SaltFixtureWith({{"VALIDPHASES", "Solid-Only"}}),
      SaltFixtureWith({{"FLASHBASIS", "SmoothEquation"}, {"EFFTYPE", "Murphree"}, {"APPROXSOLIDDEN", "Yes"}}),
      SaltFixtureWith({{"TCRXNS", "No"}}),
      NamingC1(SaltChemistry().Set("STATUS", "Off"), {"A", "S", "P", "M", "Q"}, {"A", "S", "P", "M"}),
      DissociationFixture(),
  };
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

// Every call of every run of the option matrix has the arguments and
// library of its line of `table`, each met; `path` places the names.
template <class Run>
void ExpectEveryEflashCallAsItsLine(const std::vector<CallRow>& table, const NamePath& path) {
  std::set<int> seen;
  for (const Inputs& in : EflashMatrix()) {
    SCOPED_TRACE(Describe(in));
    Run run(in);
    CallNames names;
    names.components = in.components;
    names.texts = {"VALIDPHASES", "C1.CTYPE"};
    names.path = path;
    ExpectTheArgumentsOfEveryCall(run.report, table, names, seen);
  }
  EXPECT_EQ(NotMet(table, seen), std::vector<int>{});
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
