// The holder the rate-law models are driven in: a model of the tests' own
// that stands for the per-reaction dispatcher and the reaction model around
// it. It has what a rate law reaches by name: the reaction set (IRXNCFG),
// the reaction's name, class, subclass and concentration type, the
// configuration's index ICFG (always 1), the reaction state (T, P, and the
// arrays over the set's phases and reactions, each of the element type the
// rate laws' references name), the configuration models over {1}, one
// concentration model per concentration type of the set (DRVFORCE) and the
// class dispatchers over the set's classes, each told its class and the
// class's concentration type as the reaction model tells them. Like the
// dispatcher it holds one array per rate law, which holds its model when
// the reaction's class is that law's and the reaction is on, and it names
// its reaction set to every model it holds.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "reactions/equilrxnrate.h"
#include "reactions/glhhwrxnrate.h"
#include "reactions/lhhwrxnrate.h"
#include "reactions/powerlawrxnrate.h"
#include "host/checks.h"
#include "tests/reactions/held_in_set.h"
#include "tests/reactions/in_configuration.h"
#include "tests/reactions/support.h"
#include "tests/support/quorvel.h"

// The rate laws the holder switches: array, model type, the class text that
// switches it in.
#define QV_RATE_LAW_HOLDER_LAWS(LAW, M)              \
  LAW(M, POWERLAW, EQ_POWERLAWRXNRATE, "PowerLaw") \
  LAW(M, LHHW, EQ_LHHWRXNRATE, "LHHW")             \
  LAW(M, GLHHW, EQ_GLHHWRXNRATE, "GLHHW")           \
  LAW(M, EQUIL, EQ_EQUILRXNRATE, "Equil")

#define QV_RATE_LAW_HOLDER_ARRAY(M, NAME, TYPE, CLASS) M(ARRAY, EQ_ARRAY_I, TYPE, NAME, nullptr, OWN(EQ_INTEGERSET))
#define QV_RATE_LAW_HOLDER_PHASES OVER((*IRXNCFG).ACTIVEPHASE)
#define QV_RATE_LAW_HOLDER_REACTIONS OVER((*IRXNCFG).RXNSET)

#define QV_RATE_LAW_HOLDER_MEMBERS(M)                                                                     \
  M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNCFG>, IRXNCFG, nullptr)                                    \
  M(MEMBER, EQ_STRINGPARAMETER, IRXN, nullptr)                                                            \
  M(MEMBER, EQ_INTEGERPARAMETER, ICLS, nullptr)                                                           \
  M(MEMBER, EQ_INTEGERPARAMETER, ISUBCLS, nullptr)                                                        \
  M(MEMBER, EQ_INTEGERPARAMETER, IRXNCONCTYPE, nullptr)                                                   \
  M(MEMBER, EQ_INTEGERPARAMETER, ICFG, nullptr)                                                           \
  M(MEMBER, EQ_TEMPERATURE, T, nullptr)                                                                   \
  M(MEMBER, EQ_PRESSURE, P, nullptr)                                                                      \
  M(ARRAY, EQ_ARRAY_SS, EQ_MOLEFRACTION, Z, nullptr, QV_RATE_LAW_HOLDER_PHASES, OVER(ComponentList()))     \
  M(ARRAY, EQ_ARRAY_S, EQ_DENS_MOL, RHO, nullptr, QV_RATE_LAW_HOLDER_PHASES)                               \
  M(ARRAY, EQ_ARRAY_S, EQ_MOLWEIGHT, MW, nullptr, QV_RATE_LAW_HOLDER_PHASES)                               \
  M(ARRAY, EQ_ARRAY_S, EQ_FRACTION, HOLDUP, nullptr, QV_RATE_LAW_HOLDER_PHASES)                            \
  M(ARRAY, EQ_ARRAY_S, EQ_FRACTION, CATEFF, nullptr, QV_RATE_LAW_HOLDER_PHASES)                            \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, K, nullptr, QV_RATE_LAW_HOLDER_REACTIONS)                             \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, KREV, nullptr, QV_RATE_LAW_HOLDER_REACTIONS)                          \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, KEQ, nullptr, QV_RATE_LAW_HOLDER_REACTIONS)                              \
  M(ARRAY, EQ_ARRAY_S, EQ_NOTYPE, LNKEQ, nullptr, QV_RATE_LAW_HOLDER_REACTIONS)                            \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, DRVFORCETERM, nullptr, QV_RATE_LAW_HOLDER_REACTIONS)                  \
  M(ARRAY, EQ_ARRAY_S, EQ_POS_LARGE, DRVFORCETERMREV, nullptr, QV_RATE_LAW_HOLDER_REACTIONS)               \
  M(ARRAY, EQ_ARRAY_S, EQ_REACTION, RATE, nullptr, QV_RATE_LAW_HOLDER_REACTIONS)                           \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXRXNCFGMODEL, IRXNCFGMODEL, nullptr, OWN(EQ_INTEGERSET))                       \
  M(ARRAY, EQ_ARRAY_I, EQ_MF2CONC, DRVFORCE, nullptr, OVER((*IRXNCFG).CONCTYPESET))                        \
  M(ARRAY, EQ_ARRAY_I, EQ_VEXCLSDISTUNION, CLSDIST, nullptr, OVER((*IRXNCFG).CLSSET))                      \
  QV_RATE_LAW_HOLDER_LAWS(QV_RATE_LAW_HOLDER_ARRAY, M)

class RateLawHolder : public qv::Generated<RateLawHolder, EQ_GENERICMODEL> {
  QV_CONTAINER(RateLawHolder, QV_RATE_LAW_HOLDER_MEMBERS)
  void Statements(const qv::Assignments& set);
};

namespace reactiontests {

// The 22 references every rate law reaches its holder by.
inline const std::vector<std::string> kRateLawReferences = {
    "CATEFF", "CLSDIST", "DRVFORCE", "DRVFORCETERM", "DRVFORCETERMREV", "HOLDUP", "ICFG", "ICLS", "IRXN", "IRXNCFGMODEL",
    "IRXNCONCTYPE", "ISUBCLS", "K", "KEQ", "KREV", "LNKEQ", "MW", "P", "RATE", "RHO", "T", "Z"};

// The first 27 members every rate law registers, as Driven::Registered
// gives them: the global links, the references and the reaction set.
inline const std::vector<std::string> kRateLawReferenceRows = {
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
};

// Shows TYPE alone, holding nothing: each of its references is one error
// naming it, the exit status is 1, nothing crashes, and the report holds
// `lines`.
inline void ExpectAloneReportsReferences(const std::string& type, const std::vector<std::string>& references,
                                         const std::vector<std::string>& lines = {}) {
  const testsupport::Output out = testsupport::Quorvel("show " + type + " --components A,B");
  EXPECT_EQ(out.status, 1) << out.text;
  size_t errors = 0;
  for (size_t at = out.out.find("\nerror: "); at != std::string::npos; at = out.out.find("\nerror: ", at + 1))
    ++errors;
  EXPECT_EQ(errors, references.size()) << type << "\n" << out.out;
  for (const std::string& reference : references)
    EXPECT_NE(out.out.find("error: reference " + reference + " has no enclosing container"), std::string::npos)
        << type << " " << reference;
  // The report is whole, down to its counts.
  EXPECT_NE(out.out.find("\nCounts: "), std::string::npos) << out.out;
  for (const std::string& line : lines) EXPECT_NE(out.out.find(line), std::string::npos) << line << "\n" << out.out;
}

// The reaction set of the rate-law tests: components A, B and C, and the
// reactions given, each of class `kind` in the vapour with concentration
// type 1 (the vapour's molarities, or the basis given) and no heat of
// reaction.
inline ReactionSet RateLawSet(const std::string& kind, const std::vector<std::string>& reactions = {"R1"},
                              const std::string& basis = "Molarity") {
  ReactionSet r = ReactionSet().Class(kind);
  for (const std::string& name : reactions)
    r.Reaction(name, 1).Of(name, "PHASE", "Vapor").Set("RXNCONCTYPE(\"" + name + "\")", "1");
  return r.Set("NCONCTYPE", "1")
      .Set("ACTIVECONCTYPE(1, 1)", "Vapor")
      .Set("ACTIVECONCTYPE(1, 2)", basis)
      .Set("CALCHEATOFREACTION", "No");
}

// The holder as "HOLDER" on the set RS1, for reaction R1; `held` is the
// path of the model whose rows are read ("POWERLAW(1)").
struct InRateLawHolder : HeldInSet<RateLawHolder> {
  InRateLawHolder(std::string heldPath, const ReactionSet& input, const Sets& holderValues = {},
                  const Names& components = {"A", "B", "C"})
      : HeldInSet(std::move(heldPath), input, WithReaction(holderValues), components) {}
  static Sets WithReaction(Sets values) {
    values.insert(values.begin(), {{"IRXNCFG", "RS1"}, {"IRXN", "R1"}});
    return values;
  }
  using HeldInSet::OwnEquations;
  // The held model's own equations.
  Names OwnEquations() const { return OwnEquations(held); }
  // The value and derivatives of the nth equation named so.
  zrk::Evaluation Evaluate(const std::string& name, int nth = 0) const {
    const auto& equations = session->recorder().equations;
    for (size_t k = 0; k < equations.size(); ++k)
      if (name == equations[k].name && nth-- == 0)
        return zrk::Evaluator(session->recorder(), session->root(), "HOLDER").Equation(k, true);
    ADD_FAILURE() << "no equation " << name;
    return {};
  }
};

// One option case of a rate law's start values: the reaction set, the
// holder's values, the rows of the statements its branch runs, in full and
// every row of each such statement in the order run ("15 K(\"R1\") := 2.0
// (double)"), and the rows ("n TARGET") of the statements that must not
// run. An absent row names the statement's number and its target; a target
// written without its element or attribute ("15 K") stands for every element
// and attribute of it.
struct StartCase {
  const char* label;
  ReactionSet input;
  Sets values;
  Names present;
  Names absent;
};
inline void PrintTo(const StartCase& c, std::ostream* os) { *os << c.label; }

// Whether a record of the last round ("15 K(\"R1\") := 2.0 (double)") is
// of the row written in a case: the same number and target, the element
// and attribute left out or written as recorded.
inline bool RecordOf(const std::string& record, const std::string& row) {
  if (record.compare(0, row.size(), row) != 0 || record.size() <= row.size()) return false;
  const char next = record[row.size()];
  return next == ' ' || next == '(' || next == '.';
}
inline bool HasRecord(const Names& records, const std::string& row) {
  return std::any_of(records.begin(), records.end(), [&](const std::string& r) { return RecordOf(r, row); });
}

// The rows of statement n, in their order.
inline Names RowsOfStatement(const Names& rows, int n) {
  Names of;
  const std::string number = std::to_string(n) + " ";
  for (const std::string& row : rows)
    if (row.rfind(number, 0) == 0) of.push_back(row);
  return of;
}

// Whether the rows of the last round run the case's branch: each statement
// the case writes rows of ran exactly those rows, and none of the absent
// ones ran.
inline void ExpectBranch(const Names& rows, const StartCase& c) {
  std::vector<int> numbers;
  for (const std::string& row : c.present) {
    const int n = std::stoi(row);
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  }
  for (int n : numbers)
    EXPECT_EQ(RowsOfStatement(rows, n), RowsOfStatement(c.present, n))
        << "statement " << n << " in " << testing::PrintToString(rows);
  for (const std::string& row : c.absent) EXPECT_FALSE(HasRecord(rows, row)) << row << testing::PrintToString(rows);
}

// One residual of a rate law by its tokens: the reaction set of its case,
// the equation's name and which of its instances, and the tokens as one
// line (LawLine).
struct TokenCase {
  const char* label;
  ReactionSet input;
  const char* equation;
  int nth;
  std::string tokens;
};
inline void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.label; }

// Lines (LawLine) of residuals the kinetic laws' tables write alike, for
// reaction R1 driven forward by A and B and back by A, B and C.
namespace lawlines {
// K(IRXN) = PRE_EXP TK^TEMP_EXP exp(-1e6 ACT_ENERGY / (R TK)), and the
// same referred to TREF.
inline const std::string kArrhenius =
    "op:20 var:K(\"R1\") op:21 op:21 rp:PRE_EXP op:24 op:19 var:T var:C_TO_K rp:TEMP_EXP op:36 op:22 op:21 "
    "real:-1000000.0 rp:ACT_ENERGY op:21 var:R op:19 var:T var:C_TO_K";
inline const std::string kReferredToTref =
    "op:20 var:K(\"R1\") op:21 op:21 rp:PRE_EXP op:24 op:22 op:19 var:T var:C_TO_K op:19 rp:TREF var:C_TO_K "
    "rp:TEMP_EXP op:36 op:15 op:21 op:22 op:21 real:1000000.0 rp:ACT_ENERGY var:R op:20 op:22 int:1 op:19 var:T "
    "var:C_TO_K op:22 int:1 op:19 rp:TREF var:C_TO_K";
// CONCUSER(A) from concentration type 1 in the reaction's unit.
inline const std::string kConcentrationOfA =
    "op:20 own:CONCUSER(\"A\") op:22 op:20 var:DRVFORCE(1).CONC(\"A\") rp:CONCUNITCONV2 rp:CONCUNITCONV1";
// A driving-force constant from the four coefficients ("F" or "R") of the
// reaction's block of the law.
inline std::string DrivingForceConstant(const std::string& constant, const std::string& direction) {
  const auto c = [&](const char* letter) { return " lp:" + std::string(letter) + direction; };
  return "op:20 own:" + constant + " op:36 op:19 op:19" + c("A") + " op:22" + c("B") +
         " op:19 var:T var:C_TO_K op:19 op:21" + c("C") + " op:37 op:19 var:T var:C_TO_K op:21" + c("D") +
         " op:19 var:T var:C_TO_K";
}
inline const std::string kForwardTerm =
    "op:20 var:DRVFORCETERM(\"R1\") op:21 op:21 op:22 real:1.0 own:DRVSCALE own:DFC op:45 own:COMPDRVFORCETERM(\"A\") "
    "own:COMPDRVFORCETERM(\"B\") op:0";
inline const std::string kReverseTerm =
    "op:20 var:DRVFORCETERMREV(\"R1\") op:21 op:21 op:22 real:1.0 own:DRVSCALE own:DFCREV op:45 "
    "own:COMPDRVFORCETERMREV(\"A\") own:COMPDRVFORCETERMREV(\"B\") own:COMPDRVFORCETERMREV(\"C\") op:0";
// The reverse power of C written as a quotient equal to 1.
inline const std::string kReversePowerOfC =
    "op:20 int:1 op:22 own:COMPDRVFORCETERMREV(\"C\") op:24 op:98 own:CONCUSER(\"C\") real:1e-35 "
    "rp:EXPONENTREV(\"C\")";
}  // namespace lawlines

// The tokens of the nth equation named so of the law held at `path`
// ("POWERLAW(1)"), as one line: "own:" for the law's own members, "lp:" for
// those of the reaction's block of the law's class (its union's array of
// the same name), "rp:" for the reaction's parameters.
inline std::string LawLine(const InRateLawHolder& h, const std::string& path, const std::string& name, int nth) {
  const std::string rp = "var:RS1.RXNPARAM(\"R1\").";
  return Line(h.OwnTokens(path, name, nth), {{"var:" + path + ".", "own:"}, {rp + path + ".", "lp:"}, {rp, "rp:"}});
}

// A law's token row, in the holder driven on the row's case.
inline void ExpectTokenRow(const InRateLawHolder& h, const std::string& path, const TokenCase& row) {
  ASSERT_TRUE(h.ok) << testing::PrintToString(h.errors());
  EXPECT_EQ(LawLine(h, path, row.equation, row.nth), row.tokens);
}

// The procedure calls of the law held at `path`, as CallLines gives them,
// "own:" and "rp:" as in LawLine.
inline Names LawCalls(const InRateLawHolder& h, const std::string& path) {
  return CallLines(h.report(), path, {{path + ".", "own:"}, {"RS1.RXNPARAM(\"R1\").", "rp:"}});
}
// A law's call of the power procedure for one component: the concentration,
// the exponent and the configuration's tolerance in, the factor out.
inline std::string PowerCallLine(const std::string& label, int id, int group, const std::string& component,
                                 const std::string& exponent, const std::string& factor) {
  return label + " EQProc_PPOW Quorvel ZRK13_spPow " + std::to_string(id) + " g" + std::to_string(group) +
         " mode 0 flag 0; in real own:CONCUSER(\"" + component + "\"); in real " + exponent +
         "; in real IRXNCFGMODEL(1).EPSPOW; out real own:" + factor;
}

// One option case of a rate law's equations: its own equations as "name
// group", their number and their non-zeros.
struct EquationCase {
  const char* label;
  ReactionSet input;
  Names equations;
  int count;
  int nonZeros;
};
inline void PrintTo(const EquationCase& c, std::ostream* os) { *os << c.label; }

// The held model's equations, counts and incidence are the case's, and in
// the whole holder both passes agree and every residual evaluates.
template <class Model>
void ExpectEquations(InRateLawHolder& h, Model& model, const EquationCase& c) {
  EXPECT_EQ(h.OwnEquations(), c.equations);
  EXPECT_EQ(BookkeepingOf(model)[1], c.count);
  EXPECT_EQ(model.m_nonZeroCount, c.nonZeros);
  EXPECT_EQ(BookkeepingOf(model)[2], c.nonZeros) << "the expression pass's incidence";
  for (const std::string& problem : host::PassProblems(*h.session)) ADD_FAILURE() << problem;
  for (const std::string& problem : host::NumericProblems(*h.session)) ADD_FAILURE() << problem;
}

}  // namespace reactiontests
