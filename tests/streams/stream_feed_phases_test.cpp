// The feed statements both streams share that VALIDPHASES chooses: the
// molar density from the phase densities (one of three statements, or none)
// and the specified mass vapour fraction (while a vapour phase is valid),
// for every text of its valid set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/streams/materialstream_fixture.h"
#include "tests/streams/polymerstream_fixture.h"
#include "tests/streams/stream_equations.h"

namespace {

using streamtest::Names;

// What one text gives.
struct PhasesCase {
  const char* phases;
  int density;  // 1 liquid and free water, 2 vapour and liquid, 3 vapour and two liquids, 0 none
  bool vapourMassFraction;
};

const PhasesCase kCases[] = {
    {"Liquid-FreeWater", 1, false},       {"Liquid-Only", 0, false}, {"Solid-Only", 0, false},
    {"Vapor-Liquid", 2, true},            {"Vapor-Liquid-FreeWater", 3, true},
    {"Vapor-Liquid-Liquid", 3, true},     {"Vapor-Only", 0, false},
};

// "nzK [tokens]" of the density statement `density` gives, and of the mass
// vapour fraction over the components A and B.
const char* const kDensity[] = {
    "",
    "nz5 [op:20 int:1 op:21 var:RHO op:19 op:22 var:LF1 var:RHOL1 op:22 op:20 int:1 var:LF1 var:RHOL2]",
    "nz5 [op:20 int:1 op:21 var:RHO op:19 op:22 var:VF var:RHOV op:22 op:20 int:1 var:VF var:RHOL]",
    "nz8 [op:20 int:1 op:21 var:RHO op:19 op:19 op:22 var:VF var:RHOV op:22 var:LF1 var:RHOL1 op:22 op:20 op:20 "
    "int:1 var:VF var:LF1 var:RHOL2]",
};
const char* const kVapourMassFraction =
    "nz9 [op:20 op:21 var:VFMR op:44 op:21 var:MWC(\"A\") var:IN_F.Z(\"A\") op:21 var:MWC(\"B\") var:IN_F.Z(\"B\") "
    "op:0 op:21 op:21 var:VFR var:MWV op:44 var:IN_F.Z(\"A\") var:IN_F.Z(\"B\") op:0]";

// A free inlet's stream of class S over A and B with each text: the density
// statements are numbered from `firstDensity` (the three in a row), the mass
// vapour fraction is `vapourMassFraction`, all in `group`.
template <class S>
void ExpectEveryText(const std::string& stream, int firstDensity, int vapourMassFraction, int group) {
  const std::string in = " g" + std::to_string(group) + " ";
  for (const PhasesCase& c : kCases) {
    const std::string what = stream + " " + c.phases;
    streamtest::DrivenStream<S> run({streamtest::kAB, {{"VALIDPHASES", c.phases}}});
    streamtest::ExpectSoundPasses(run, what);
    Names expected;
    if (c.density != 0)
      expected.push_back("EQ_Eqn" + std::to_string(firstDensity + c.density - 1) + in + kDensity[c.density]);
    if (c.vapourMassFraction)
      expected.push_back("EQ_Eqn" + std::to_string(vapourMassFraction) + in + kVapourMassFraction);
    Names seen = streamtest::Seen(run.Equations(firstDensity, firstDensity + 2));
    for (const std::string& line : streamtest::Seen(run.Equations(vapourMassFraction, vapourMassFraction)))
      seen.push_back(line);
    EXPECT_EQ(seen, expected) << what;
  }
}

TEST(StreamFeedPhases, MaterialStreamWritesWhatEachValidPhasesTextGives) {
  ExpectEveryText<EQ_MATERIALSTREAM>("MATERIALSTREAM", 237, 304, 144);
}

TEST(StreamFeedPhases, PolymerStreamWritesWhatEachValidPhasesTextGives) {
  ExpectEveryText<EQ_POLYMERSTREAM>("POLYMERSTREAM", 110, 160, 79);
}

}  // namespace
