// Members that reach objects elsewhere: references to the holder's
// properties (through a name map or by their own name), links to
// flowsheet-wide global parameters, and named references to global
// structures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basekit/generic.h"
#include "frame/generated.h"
#include "frame/templates.h"
#include "host/driver.h"
#include "tests/support/adopt.h"
#include "runtime/variable.h"

namespace {

using testsupport::AdoptNew;

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ------------------------------------------------------------ references

#define QV_SENSOR_MEMBERS(M) \
  M(EXTERNAL, EQ_REALVARIABLE, P, nullptr) \
  M(EXTERNAL, EQ_REALVARIABLE, TSTREAM, nullptr) \
  M(EXTERNAL, EQ_REALVARIABLE, Z, nullptr) \
  M(MEMBER, EQ_REALVARIABLE, READING, nullptr)

// A sensor reaching three properties of whatever holds it; it copies the
// first into its own variable, so every round uses the reference.
class Sensor : public qv::Generated<Sensor, EQ_GENERICMODEL> {
  QV_CONTAINER(Sensor, QV_SENSOR_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, READING, (*TSTREAM).v() + (*Z).v()); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Sensor, "Model SENSOR", QV_SENSOR_MEMBERS)
namespace {

// A stream holding sensors in an array that maps TSTREAM to T and Z to ZN;
// P is not mapped. It also holds one sensor directly, which reaches the
// stream's properties by their own names.
class Stream : public qv::Generated<Stream, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model STREAM\tV7.3"; }
  EQ_REALVARIABLE T;
  EQ_REALVARIABLE ZN;
  EQ_REALVARIABLE TSTREAM;
  EQ_REALVARIABLE Z;
  EQ_REALVARIABLE P;
  EQ_STRINGSET NAMES;
  EQ_ARRAY_S<Sensor, Sensor> SENS;
  Sensor DIRECT;

  explicit Stream(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    T.AddProperty(this, "T", nullptr, 0, false);
    ZN.AddProperty(this, "ZN", nullptr, 0, false);
    TSTREAM.AddProperty(this, "TSTREAM", nullptr, 0, false);
    Z.AddProperty(this, "Z", nullptr, 0, false);
    P.AddProperty(this, "P", nullptr, 0, false);
    NAMES.AddProperty(this, "NAMES", nullptr, 0, false);
    SENS.AddProperty(this, "SENS", nullptr, 0, false);
    SENS.ExternalsMap("TSTREAM\0T\0Z\0ZN\0");
    DIRECT.AddProperty(this, "DIRECT", nullptr, 0, false);
  }
  void Dims() { SENS.SetDim(NAMES); }
  void Statements(const qv::Assignments& set) {
    set.run([](int) {},
            [&] {
              set(1, NAMES, EQ_StrSetValue("S1\""));
              set(2, T, 300.0);
              set(3, ZN, 0.25);
              set(4, TSTREAM, 1000.0);
              set(5, Z, 2000.0);
            });
  }
};

TEST(References, NameMapPairsAndPlainNamesReachTheHoldersProperties) {
  host::Session session;
  Stream* m = AdoptNew<Stream>(session, "STREAM");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

  // Two pairs were read from the map.
  const zrk::Recorder& r = session.recorder();
  ASSERT_EQ(r.nameMaps.size(), 1u);
  EXPECT_EQ(r.nameMaps[0].names, (std::vector<std::string>{"TSTREAM", "T", "Z", "ZN"}));

  Sensor& sensor = m->SENS("S1");
  EXPECT_EQ(&*sensor.TSTREAM, &m->T);
  EXPECT_EQ(&*sensor.Z, &m->ZN);
  EXPECT_EQ(&*sensor.P, &m->P) << "an unmapped name reaches the property of that name";
  EXPECT_EQ(sensor.READING.v(), 300.25);

  // Held directly, nothing maps: every name is its own.
  EXPECT_EQ(&*m->DIRECT.TSTREAM, &m->TSTREAM);
  EXPECT_EQ(&*m->DIRECT.Z, &m->Z);
  EXPECT_EQ(&*m->DIRECT.P, &m->P);
  EXPECT_EQ(m->DIRECT.READING.v(), 3000.0);
}

// No ZN for the mapped Z to reach, and a P of the wrong kind.
class BrokenStream : public qv::Generated<BrokenStream, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model BROKENSTREAM\tV7.3"; }
  EQ_REALVARIABLE T;
  EQ_STRINGPARAMETER P;
  EQ_STRINGSET NAMES;
  EQ_ARRAY_S<Sensor, Sensor> SENS;

  explicit BrokenStream(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    T.AddProperty(this, "T", nullptr, 0, false);
    P.AddProperty(this, "P", nullptr, 0, false);
    NAMES.AddProperty(this, "NAMES", nullptr, 0, false);
    SENS.AddProperty(this, "SENS", nullptr, 0, false);
    SENS.ExternalsMap("TSTREAM\0T\0Z\0ZN\0");
  }
  void Dims() { SENS.SetDim(NAMES); }
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, NAMES, EQ_StrSetValue("S1\"")); });
  }
};

TEST(References, UnresolvedReferencesAreReportedOnceWithBothEnds) {
  host::Session session;
  BrokenStream* m = AdoptNew<BrokenStream>(session, "BROKENSTREAM");
  EXPECT_FALSE(session.Drive());

  const std::vector<std::string>& errors = session.recorder().errors;
  ASSERT_EQ(errors.size(), 2u) << testing::PrintToString(errors);
  std::string missing, wrongKind;
  for (const std::string& e : errors) (Mentions(e, ".Z") ? missing : wrongKind) = e;
  // The reference's own path, and the name it looked for.
  EXPECT_TRUE(Mentions(missing, "SENS(\"S1\").Z")) << missing;
  EXPECT_TRUE(Mentions(missing, "ZN")) << missing;
  EXPECT_TRUE(Mentions(wrongKind, "SENS(\"S1\").P")) << wrongKind;
  EXPECT_TRUE(Mentions(wrongKind, "REALVARIABLE")) << wrongKind;

  Sensor& sensor = m->SENS("S1");
  EXPECT_TRUE(sensor.TSTREAM.Resolved());
  EXPECT_FALSE(sensor.Z.Resolved());
  EXPECT_FALSE(sensor.P.Resolved());
  // Reading through an unresolved reference is harmless.
  EXPECT_NE(&*sensor.Z, nullptr);
  EXPECT_NE(static_cast<EQ_Type*>(&*sensor.P), static_cast<EQ_Type*>(&m->P));
  EXPECT_EQ(errors.size(), 2u) << "a reference is reported once";
}

// ---------------------------------------------------------------- globals

#define QV_GLOBAL_WRITER_MEMBERS(M) \
  M(GLOBAL, EQ_REALPARAMETER, GLOBALSCALE, nullptr)

// Two model types linking the same global under different letter case: the
// first gives it a default, the second copies it.
class GlobalWriter : public qv::Generated<GlobalWriter, EQ_GENERICMODEL> {
  QV_CONTAINER(GlobalWriter, QV_GLOBAL_WRITER_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set(1, GLOBALSCALE.LinkedParameter(), 3600.0);
    set.run([](int) {}, [] {});
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(GlobalWriter, "Model GLOBALWRITER", QV_GLOBAL_WRITER_MEMBERS)
namespace {

class GlobalReader : public qv::Generated<GlobalReader, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model GLOBALREADER\tV7.3"; }
  EQ_Global<EQ_REALPARAMETER> GLOBALSCALE;
  EQ_REALPARAMETER COPY;
  explicit GlobalReader(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    GLOBALSCALE.AddProperty(this, "GlobalScale", nullptr, 0, false);
    COPY.AddProperty(this, "COPY", nullptr, 0, false);
  }
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, COPY, GLOBALSCALE.LinkedParameter().v()); });
  }
};

class GlobalPair : public qv::Generated<GlobalPair, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model GLOBALPAIR\tV7.3"; }
  GlobalWriter WRITER;
  GlobalReader READER;
  explicit GlobalPair(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    WRITER.AddProperty(this, "WRITER", nullptr, 0, false);
    READER.AddProperty(this, "READER", nullptr, 0, false);
  }
};

TEST(Globals, TwoLinksOfOneNameShareOneObject) {
  host::Session session;
  GlobalPair* m = AdoptNew<GlobalPair>(session, "GLOBALPAIR");
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);

  EQ_REALPARAMETER& viaWriter = m->WRITER.GLOBALSCALE.LinkedParameter();
  EQ_REALPARAMETER& viaReader = m->READER.GLOBALSCALE.LinkedParameter();
  EXPECT_EQ(&viaWriter, &viaReader);
  EXPECT_EQ(session.recorder().globals().size(), 1u);
  EXPECT_EQ(m->READER.COPY.v(), 3600.0) << "the reader saw the writer's default";

  viaWriter.SetCurrentValue(SUValue(60.0));
  EXPECT_EQ(viaReader.v(), 60.0);
}

TEST(Globals, UserValueSetThroughOneLinkIsReadThroughTheOther) {
  host::Session session;
  GlobalPair* m = AdoptNew<GlobalPair>(session, "GLOBALPAIR");
  ASSERT_TRUE(session.Set("READER.GLOBALSCALE", "60"));
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(m->WRITER.GLOBALSCALE.LinkedParameter().v(), 60.0) << "the writer's default beat the user";
  EXPECT_EQ(m->READER.COPY.v(), 60.0);
}

// ------------------------------------------------- structure references

class Reactions : public qv::Generated<Reactions, EQ_GENERICSTRUCTURE> {
 public:
  static const char* EQ_ContainerId() { return "Structure REACTIONS\tV7.3"; }
  EQ_REALPARAMETER K;
  explicit Reactions(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    K.AddProperty(this, "K", nullptr, 0, false);
  }
};

class OtherStructure : public qv::Generated<OtherStructure, EQ_GENERICSTRUCTURE> {
 public:
  static const char* EQ_ContainerId() { return "Structure OTHER\tV7.3"; }
  explicit OtherStructure(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() { Generated::Construct(); }
};

// Reaches its reaction set before naming it, names it, then assigns K
// through it.
class ReactionUser : public qv::Generated<ReactionUser, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model REACTIONUSER\tV7.3"; }
  EQ_GLOBALSTRUCTUREREFNAME<Reactions> RXN;
  const char* name = "RS1";
  double k = 0.0;  // 0: K is not assigned
  Reactions* before = nullptr;
  Reactions* after = nullptr;

  explicit ReactionUser(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    RXN.AddProperty(this, "RXN", nullptr, 0, false);
  }
  void Statements(const qv::Assignments& set) {
    set.run([](int) {},
            [&] {
              if (before == nullptr) before = &*RXN;
              set(1, *RXN, name);
              after = &*RXN;
              if (k != 0.0) set(2, (*RXN).K, k);
            });
  }
};

class ReactionPair : public qv::Generated<ReactionPair, EQ_GENERICMODEL> {
 public:
  static const char* EQ_ContainerId() { return "Model REACTIONPAIR\tV7.3"; }
  ReactionUser FIRST;
  ReactionUser SECOND;
  explicit ReactionPair(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    FIRST.AddProperty(this, "FIRST", nullptr, 0, false);
    SECOND.AddProperty(this, "SECOND", nullptr, 0, false);
  }
};

TEST(StructureReferences, PlaceholderFirstThenTheNamedGlobalStructure) {
  host::Session session;
  ReactionPair* m = AdoptNew<ReactionPair>(session, "REACTIONPAIR");
  m->FIRST.k = 0.5;
  m->SECOND.name = "rs1";  // the same structure, in other letters
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  const zrk::Recorder& r = session.recorder();

  // Before naming: a placeholder of the right type, one per reference, not
  // among the flowsheet's structures.
  ASSERT_NE(m->FIRST.before, nullptr);
  ASSERT_NE(m->SECOND.before, nullptr);
  EXPECT_NE(m->FIRST.before, m->SECOND.before);
  EXPECT_NE(m->FIRST.before, m->FIRST.after);
  EXPECT_NE(r.FindStructure("RS1"), m->FIRST.before);

  // Assigning the text named the reference itself.
  EXPECT_STREQ(m->FIRST.RXN.v(), "RS1");
  EXPECT_STREQ(m->SECOND.RXN.v(), "rs1");
  EXPECT_TRUE(m->FIRST.RXN.Named());

  // After naming: the one flowsheet-wide structure of that name.
  ASSERT_EQ(r.structures().size(), 1u);
  EXPECT_EQ(m->FIRST.after, r.FindStructure("RS1"));
  EXPECT_EQ(m->SECOND.after, m->FIRST.after);
  EXPECT_EQ(&*m->SECOND.RXN, m->FIRST.after);
  EXPECT_EQ((*m->SECOND.RXN).K.v(), 0.5) << "K assigned through one reference is read through the other";

  // No flowsheet structure had the name: one warning for it, naming the
  // reference that first reached it; the unnamed references said nothing.
  ASSERT_EQ(r.warnings.size(), 1u) << testing::PrintToString(r.warnings);
  EXPECT_NE(r.warnings[0].find("FIRST.RXN names the global structure RS1"), std::string::npos) << r.warnings[0];
}

TEST(StructureReferences, AStructureTheFlowsheetHoldsIsNoWarning) {
  host::Session session;
  ReactionPair* m = AdoptNew<ReactionPair>(session, "REACTIONPAIR");
  auto* held = new Reactions(true);
  session.recorder().AddStructure("RS1", held);
  ASSERT_TRUE(session.Drive()) << testing::PrintToString(session.recorder().errors);
  EXPECT_EQ(m->FIRST.after, held);
  EXPECT_TRUE(session.recorder().warnings.empty()) << testing::PrintToString(session.recorder().warnings);
}

TEST(StructureReferences, AStructureOfAnotherKindIsRefused) {
  host::Session session;
  ReactionUser* m = AdoptNew<ReactionUser>(session, "REACTIONUSER");
  OtherStructure* other = new OtherStructure(true);
  session.recorder().AddStructure("RS1", other);
  session.Drive();

  // The reference never hands out the foreign structure as a reaction set.
  EXPECT_NE(static_cast<EQ_ModelType*>(m->after), static_cast<EQ_ModelType*>(other));
  ASSERT_FALSE(session.recorder().errors.empty());
  EXPECT_TRUE(Mentions(session.recorder().errors[0], "RXN")) << session.recorder().errors[0];
  EXPECT_TRUE(Mentions(session.recorder().errors[0], "RS1")) << session.recorder().errors[0];
}

}  // namespace
