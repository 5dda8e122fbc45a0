// Every control block's members as it registers them (name, kind, class,
// direction, description) and the arrays it sizes, one table per block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/control/support.h"
#include "tests/support/sizing.h"

namespace {

using controltests::Block;
using Names = std::vector<std::string>;

// One expected table per block: the type name to build and two string lists that the test compares
// whole with EXPECT_EQ, so the count and the order of rows must both match exactly.
struct BlockMembers {
  // Passed both to the Block constructor and to SCOPED_TRACE, so a failure names the block it came
  // from.
  const char* type;
  // Rows as Block::MemberRows formats them: name, then "member" or "global", then the type, then
  // the description in quotes when the block gives one; rows such as TIMESET2 and SIG end at their
  // type.
  Names members;
  // An empty list means the block sizes no array, as SENSOR, ONOFFCONTROL and LOGICCOMPARE expect.
  Names sizing;  // each array with the sets it is sized over
};

// An array sized over a set shows up in both lists, its set among the members (EQ_INPUT__SET1
// before INPUT_) and its row in sizing, so adding or renaming an array means editing both;
// TIMEDATA's TIMESET2 is a set that sizes nothing here.
const BlockMembers kBlocks[] = {
    {"TIMEDATA",
     {
         "GLOBALTIMESCALER global EQ_Global<EQ_TIMESCALERPARAMETER> \"Seconds per model time unit\"",
         "SAMPLE_TIME member EQ_INTEGERPARAMETER \"Seconds between data points\"",
         "NPTS member EQ_INTEGERPARAMETER \"Number of data points\"",
         "MODE member EQ_COMPONENTS \"Step or ramp between points\"",
         "TIMESET member EQ_INTEGERSET",
         "TIMESET2 member EQ_INTEGERSET",
         "ACTIVE member EQ_ONOFF \"Output active\"",
         "CYCLE member EQ_YESNO \"Cycle over data\"",
         "TIMESCALER member EQ_TIMESCALERPARAMETER",
         "X member EQ_ARRAY_I<EQ_REALPARAMETER,EQ_REALPARAMETER> \"Data point\"",
         "OUTPUT_ member EQ_REALVARIABLE \"Output signal\"",
         "TIMESEC member EQ_TIMESEC",
         "ENDTIME member EQ_REALPARAMETER",
         "FRACTIME member EQ_FRACTION",
         "TIME1 member EQ_TIMESEC",
         "TIME2 member EQ_TIMESEC",
     },
     {"X(TIMESET)"}},
    {"SIGNALSELECTOR",
     {
         "NSIGNAL member EQ_INTEGERPARAMETER \"Number of input signals\"",
         "SELSIG member EQ_POSITIVE \"Signal selected\"",
         "EQ_INPUT__SET1 member EQ_INTEGERSET",
         "INPUT_ member EQ_ARRAY_I<EQ_CONTROL_SIGNAL,EQ_CONTROL_SIGNAL> \"Input signals\"",
         "OUTPUT_ member EQ_CONTROL_SIGNAL \"Output signal\"",
         "EQ_SIG_SET1 member EQ_INTEGERSET",
         "SIG member EQ_ARRAY_I<EQ_NOTYPE,EQ_NOTYPE>",
     },
     {"INPUT_(EQ_INPUT__SET1)", "SIG(EQ_SIG_SET1)"}},
    {"SENSOR",
     {
         "GLOBALTIMESCALER global EQ_Global<EQ_TIMESCALERPARAMETER> \"Seconds per model time unit\"",
         "TIMESCALER member EQ_TIMESCALERPARAMETER",
         "INPUT_ member EQ_CONTROL_SIGNAL \"Input signal\"",
         "OUTPUT_ member EQ_CONTROL_SIGNAL \"Output signal\"",
         "CLIPPING member EQ_YESNO \"Clip output between Min and Max\"",
         "FAILED member EQ_FRACTION \"0=Operational, 1=Failed\"",
         "NOISESTDDEV member EQ_CONTROL_SIGNAL \"Standard deviation of input noise\"",
         "GAIN member EQ_CONTROL_SIGNAL \"Sensor gain\"",
         "OFFSET member EQ_CONTROL_SIGNAL \"Sensor offset\"",
         "TAU member EQ_TIMEMIN \"Sensor lag time constant\"",
         "INTERVAL member EQ_TIMEMIN \"Sample interval\"",
         "DEADTIME member EQ_TIMEMIN \"Dead time\"",
         "OPMIN member EQ_CONTROL_SIGNAL \"Minimum output\"",
         "OPMAX member EQ_CONTROL_SIGNAL \"Maximum output\"",
         "OPFAILED member EQ_CONTROL_SIGNAL \"Output when sensor fails\"",
         "NOISE member EQ_NOTYPE",
         "INTERVALS member EQ_POS_LARGE",
         "INTERVALSINT member EQ_POS_LARGE",
         "SIG1 member EQ_CONTROL_SIGNAL",
         "SIG2 member EQ_CONTROL_SIGNAL",
         "SIG3 member EQ_CONTROL_SIGNAL",
         "SIG4 member EQ_CONTROL_SIGNAL",
         "SIG5 member EQ_CONTROL_SIGNAL",
     },
     {}},
    {"ONOFFCONTROL",
     {
         "GLOBALTIMESCALER global EQ_Global<EQ_TIMESCALERPARAMETER> \"Seconds per model time unit\"",
         "ACTION member EQ_ACTIONTYPE_ONOFFCONTROL \"Controller action\"",
         "PVCLIPPING member EQ_YESNO \"Clip PV between min and max\"",
         "SPCLIPPING member EQ_YESNO \"Clip SP between min and max\"",
         "OPCLIPPING member EQ_YESNO \"Clip output between min and max\"",
         "PVTRACK member EQ_YESNO \"SP tracks PV when in manual\"",
         "TIMESCALER member EQ_TIMESCALERPARAMETER",
         "PV member EQ_CONTROL_SIGNAL \"Process variable\"",
         "OP member EQ_CONTROL_SIGNAL \"Controller output\"",
         "SP member EQ_CONTROL_SIGNAL \"Set point\"",
         "AUTOMAN member EQ_FRACTION \"0=Auto, 1=Manual\"",
         "SPO member EQ_CONTROL_SIGNAL \"Steady state set point\"",
         "DBLOW member EQ_CONTROL_SIGNAL \"Lower dead band\"",
         "DBHI member EQ_CONTROL_SIGNAL \"Upper dead band\"",
         "OPMAN member EQ_CONTROL_SIGNAL \"Manual/initial output\"",
         "OPSS member EQ_CONTROL_SIGNAL \"Steady state manual output\"",
         "OPMIN member EQ_CONTROL_SIGNAL \"Output range minimum\"",
         "OPMAX member EQ_CONTROL_SIGNAL \"Output range maximum\"",
         "PVMIN member EQ_CONTROL_SIGNAL \"PV range minimum\"",
         "PVMAX member EQ_CONTROL_SIGNAL \"PV range maximum\"",
         "PVFILTER member EQ_TIMEMIN \"PV filter time constant\"",
         "SPFILTER member EQ_REALPARAMETER",
         "OPS member EQ_PERCENTU \"Scaled output signal\"",
         "PVS member EQ_PERCENTU \"Scaled input signal\"",
         "PVSF member EQ_PERCENTU",
         "SPS member EQ_PERCENTU \"Scaled current set point\"",
         "DBHIS member EQ_PERCENTU \"Scaled Upper dead band\"",
         "DBLOWS member EQ_PERCENTU \"Scaled lower dead band\"",
         "TOL member EQ_REALPARAMETER",
         "OPMANS member EQ_PERCENTU",
         "SOLMODE member EQ_NOTYPE",
     },
     {}},
    {"LOGICGATE",
     {
         "GLOBALTIMESCALER global EQ_Global<EQ_TIMESCALERPARAMETER> \"Seconds per model time unit\"",
         "LOGICGA member EQ_LOGICGATYPE_LOGICGATE \"Logic gate type\"",
         "TIMESCALER member EQ_TIMESCALERPARAMETER",
         "NINPUTS member EQ_INTEGERPARAMETER",
         "EQ_INPUT__SET1 member EQ_INTEGERSET",
         "INPUT_ member EQ_ARRAY_I<EQ_CONTROL_SIGNAL,EQ_CONTROL_SIGNAL> \"Binary input\"",
         "OUTPUT_ member EQ_CONTROL_SIGNAL \"Binary output\"",
         "DURATION member EQ_TIMEMIN \"time interval\"",
         "DEFAULT member EQ_CONTROL_SIGNAL \"Input tracking signal\"",
         "INPUTFILTER member EQ_TIMEMIN \"Input filter time constant\"",
     },
     {"INPUT_(EQ_INPUT__SET1)"}},
    {"LOGICCOMPARE",
     {
         "LOGICCOMP member EQ_LOGICCOMPTYPE_LOGICCOMPARE \"Logic comparison type\"",
         "INPUT1 member EQ_CONTROL_SIGNAL \"Input signal 1\"",
         "INPUT2 member EQ_CONTROL_SIGNAL \"Input signal 2\"",
         "OUTPUT_ member EQ_CONTROL_SIGNAL \"Logic output\"",
     },
     {}},
};

// Builds each block from its type alone, with no statements or connections, so the rows checked
// are those of a default block.
TEST(ControlMembers, EachBlockRegistersItsMembersInOrderAndSizesItsArrays) {
  for (const BlockMembers& b : kBlocks) {
    // One test walks all six blocks, so this label is the only way to tell which block a failure
    // below belongs to.
    SCOPED_TRACE(b.type);
    Block block(b.type);
    // ASSERT_TRUE returns from the whole test, so a block that fails to build stops the loop and
    // the blocks after it go unchecked; the printed errors say why it failed.
    ASSERT_TRUE(block.ok) << testing::PrintToString(block.errors());
    // The vector comparison checks registration order too: moving a member within a block fails
    // here even when the set of names is unchanged.
    EXPECT_EQ(block.MemberRows(), b.members);
    // Reads the sizing from the block's recorder, each array written as array(set), in the order
    // the recorder holds them.
    EXPECT_EQ(testsupport::Sizing(block.recorder()), b.sizing);
  }
}

}  // namespace
