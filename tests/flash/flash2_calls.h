// The two-phase flashes' call sites, each with its arguments as one line
// (tests/support/call_arguments.h), and the runs that check them with the
// residuals written beside them.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/flash/flash2_residuals.h"
#include "tests/flash/flash2_support.h"
#include "tests/support/call_arguments.h"

namespace flashtest {

// Every call site of the two-phase flash, inputs -> outputs.
inline const std::vector<CallRow>& TwoPhaseCallLines() {
  static const std::vector<CallRow> lines = {
      {87867352, "LF, LFACTOR -> ZFACTOR"},
      {87867952, "VF, VFACTOR -> ZFACTOR"},
      {87870872, "T, P, Y[c] -> HV"},
      {87871568, "T, P, Y[c] -> RHOV"},
      {87872560, "X[c] -> MWL"},
      {87873056, "Y[c] -> MWV"},
      {87873896, "T, P, X[c] -> HL"},
      {87874592, "T, P, X[c] -> RHOL"},
      {87875688, "Y[c], X[c], EFF[c], 0.0, T, P, VALIDPHASES -> RESID[c]"},
      {87876824, "Y[c], X[c], EFF[c], 0.0, YIN[c], T, P, VALIDPHASES -> RESID[c]"},
      {87877856, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> HL"},
      {87878792, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL"},
      {87879784, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K[c]"},
      {87881096, "Y[c], X[c], EFF[c], 0.0, T, P, ZMOMC, SFLOWC[s], SMOMC, VALIDPHASES -> RESID[c]"},
      {87883608, "T, P, X[c], Y[c], LF, K[c], HL, HV, RHOML, RHOV, MWL, MWV, 0 -> DSID"},
      {87885160, "T, P, X[c], Y[c], LF, K[c], HL, HV, RHOML, RHOV, MWL, MWV, 1 -> DSID"},
      {87886400, "Y(i), X(i), EFF(i), 0.0, T, P, i, DSID, 1 -> RESID(i)"},
      {87887664, "Y(i), X(i), EFF(i), 0.0, YIN(i), T, P, i, DSID, 1 -> RESID(i)"},
      {87888480, "T, P, Y[c], DSID -> HV"},
      {87889152, "T, P, DSID -> RHOV"},
      {87889824, "T, X[c], DSID, 1 -> HL"},
      {87890432, "T, DSID, 1 -> RHOML"},
      {87891008, "X[c], DSID -> MWL"},
      {87892080, "Y[c], DSID -> MWV"},
      {87892800, "T, P, DSID, 1 -> K[c]"},
      {87893472, "LF, LFACTOR -> ZFACTOR"},
      {87894072, "VF, VFACTOR -> ZFACTOR"},
      {87895664, "P, H, Z[c] -> T, VF, Y[c], X[c], HV, HL"},
      {87897128, "P, H, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, VF, Y[c], X[c], HV, HL"},
      {87899256, "P, VF, Z[c] -> T, Y[c], X[c], HV, HL"},
      {87900632, "P, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> T, Y[c], X[c], HV, HL"},
      {87902736, "T, VF, Z[c] -> P, Y[c], X[c], HV, HL"},
      {87904112, "T, VF, Z[c], ZMOMC, SFLOWC[s], SMOMC -> P, Y[c], X[c], HV, HL"},
      {87906216, "T, P, Z[c] -> Y[c], X[c], VF, HV, HL"},
      {87907584, "T, P, Z[c], ZMOMC, SFLOWC[s], SMOMC -> Y[c], X[c], VF, HV, HL"},
      {87908536, "T, P, X[c] -> RHOL"},
      {87909288, "T, P, X[c], Y[c] -> K[c]"},
      {87910328, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> RHOL"},
      {87911336, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC, Y[c] -> K[c]"},
      {87912040, "T, P, Y[c] -> RHOV"},
      {87913032, "X[c] -> MWL"},
      {87913528, "Y[c] -> MWV"},
  };
  return lines;
}

// The entropy flash's call sites: the two-phase flash's statements under
// ids of their own (new id, two-phase id) and the entropy calls.
inline std::vector<CallRow> TwoPhaseEntropyCallLines() {
  static const std::map<int, int> sisters = {
      {88034344, 87867352}, {88034944, 87867952}, {88037872, 87870872}, {88038568, 87871568}, {88039064, 87872560},
      {88039560, 87873056}, {88041072, 87873896}, {88041768, 87874592}, {88043536, 87875688}, {88044672, 87876824},
      {88045704, 87877856}, {88046640, 87878792}, {88048544, 87879784}, {88049856, 87881096}, {88052384, 87883608},
      {88053936, 87885160}, {88055176, 87886400}, {88056440, 87887664}, {88057256, 87888480}, {88057928, 87889152},
      {88058600, 87889824}, {88059208, 87890432}, {88059784, 87891008}, {88060856, 87892080}, {88061576, 87892800},
      {88065048, 87893472}, {88065648, 87894072}, {88067240, 87895664}, {88068696, 87897128}, {88070824, 87899256},
      {88072200, 87900632}, {88074304, 87902736}, {88075680, 87904112}, {88077784, 87906216}, {88079152, 87907584},
      {88080096, 87908536}, {88080848, 87909288}, {88082560, 87910328}, {88083568, 87911336}, {88085192, 87912040},
      {88086184, 87913032}, {88086680, 87913528},
  };
  std::vector<CallRow> lines = Renumbered(TwoPhaseCallLines(), sisters);
  const std::vector<CallRow> entropy = {
      {88040232, "T, P, Y[c] -> SV"},
      {88042440, "T, P, X[c] -> SL"},
      {88047552, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> SL"},
      {88062280, "T, P, X[c] -> DSID_ENTR_LIQ"},
      {88062960, "T, P, Y[c] -> DSID_ENTR_VAP"},
      {88063736, "T, P, Y[c], DSID_ENTR_VAP -> SV"},
      {88064416, "T, X[c], DSID_ENTR_LIQ -> SL"},
      {88081536, "T, P, X[c] -> SL"},
      {88084504, "T, P, X[c], ZMOMC, SFLOWC[s], SMOMC -> SL"},
      {88087424, "T, P, Y[c] -> SV"},
  };
  lines.insert(lines.end(), entropy.begin(), entropy.end());
  return lines;
}

// Every choice of OptionMatrix, and a basis outside the six texts, over no,
// one and three components: every call has the arguments of its line of
// `table` (tests/support/call_arguments.h), every run's explicit equations
// are the rows of `residuals` its choices write (tests/flash/flash2_residuals.h),
// and every line and every row of the type is met.
template <class Run>
void ExpectEveryTwoPhaseCallAndResidual(const std::vector<CallRow>& table, const ResidualRows& residuals) {
  std::set<size_t> met;
  ExpectEveryCallAsItsLine<Run>(
      [](int n) {
        std::vector<Inputs> matrix = OptionMatrix(n);
        matrix.push_back(OutsideBasis(Components(n)));
        return matrix;
      },
      table,
      [](const Inputs& in) {
        CallNames names;
        names.components = in.components;
        names.segments = in.segments;
        names.texts = {"VALIDPHASES"};
        return names;
      },
      residuals.path,
      [&](const Run& run, const Inputs& in) { ExpectTheWrittenResiduals(run.report, in, residuals, met); });
  EXPECT_EQ(testsupport::RowsNotMet(residuals.rows, met), std::vector<std::string>{});
}

}  // namespace flashtest
