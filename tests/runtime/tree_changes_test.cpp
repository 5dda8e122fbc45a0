// The object tree changing while the driver walks it: sub-models destroyed by
// a statement of their holder, and global structures named on the way.
#include <gtest/gtest.h>

#include <string>

#include "frame/generated.h"
#include "frame/work_types.h"
#include "host/driver.h"

namespace {

// The one member list feeds both QV_CONTAINER and QV_CONTAINER_DEFINITIONS: one EQ_POWER member
// named Q.
#define QV_CELL_MEMBERS(M) M(MEMBER, EQ_POWER, Q, nullptr)

class Cell : public qv::Generated<Cell, EQ_GENERICMODEL> {
  QV_CONTAINER(Cell, QV_CELL_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // The per-pass step does nothing. Statement 1 sets Q to 1.0, which the test later reads to
    // show that a cell was driven.
    set.run([](int) {}, [&] { set(1, Q, 1.0); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Cell, "Model CELL", QV_CELL_MEMBERS)
namespace {

// NCELL sizes CELLS, an array of Cell indexed by an integer set of its own.
#define QV_BANK_MEMBERS(M)                                      \
  M(MEMBER, EQ_INTEGERPARAMETER, NCELL, nullptr)                \
  M(ARRAY, EQ_ARRAY_I, Cell, CELLS, nullptr, OWN(EQ_INTEGERSET))

// Its first statement sizes the cells; sub-models it drops are destroyed
// before the driver reaches them.
class Bank : public qv::Generated<Bank, EQ_GENERICMODEL> {
  QV_CONTAINER(Bank, QV_BANK_MEMBERS)
  void Statements(const qv::Assignments& set) {
    // In each pass, statement 1 sets the CELLS index set to 1..NCELL. Lowering NCELL therefore
    // drops the higher cells.
    set.run([&](int pass) { set.indexSet(1, EQ_CELLS_SET1, EQ_IntSetValue(1, NCELL.v()), pass); }, [] {});
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Bank, "Model BANK", QV_BANK_MEMBERS)
namespace {

// Drives the bank with three cells, then with one. The second drive must succeed even though two
// cells vanish during it.
TEST(TreeChanges, SubModelsDroppedByTheirHolderAreNotDriven) {
  host::Session session;
  auto* bank = new Bank(true);
  ASSERT_TRUE(session.Adopt(bank, "BANK"));
  ASSERT_TRUE(session.Set("NCELL", "3"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  EXPECT_EQ(bank->CELLS.ElementCount(), 3);
  // Shrinking destroys two cells as the bank's statements run, ahead of the
  // cells in the walk.
  ASSERT_TRUE(session.Set("NCELL", "1"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  EXPECT_EQ(bank->CELLS.ElementCount(), 1);
  // Two driven containers: the bank and its one remaining cell.
  EXPECT_EQ(session.containers().size(), 2u);
  // Q is 1.0 only if the surviving cell's statement ran.
  EXPECT_EQ(bank->CELLS(1).Q.v(), 1.0);
}

#define QV_SETTINGS_MEMBERS(M) M(MEMBER, EQ_POWER, LIMIT, nullptr)

class Settings : public qv::Generated<Settings, EQ_GENERICSTRUCTURE> {
  QV_CONTAINER(Settings, QV_SETTINGS_MEMBERS)
  void Statements(const qv::Assignments& set) {
    set.run([](int) {}, [&] { set(1, LIMIT, 7.5); });
  }
};
}  // namespace
QV_CONTAINER_DEFINITIONS(Settings, "Structure SETTINGS", QV_SETTINGS_MEMBERS)
namespace {

#define QV_USER_MEMBERS(M) M(MEMBER, EQ_GLOBALSTRUCTUREREFNAME<Settings>, ISET, nullptr)

class SettingsUser : public qv::Generated<SettingsUser, EQ_GENERICMODEL> {
 public:
  // Written out by hand rather than through QV_CONTAINER. The id text carries a tab and a suffix
  // after the model name.
  static const char* EQ_ContainerId() { return "Model SETTINGSUSER\tV7.3"; }
  QV_USER_MEMBERS(QV_DECLARE)
  explicit SettingsUser(bool build = true) : Generated(false) {
    if (build) Construct();
  }
  void Construct() {
    Generated::Construct();
    // Registers ISET under its own name, so the driver can assign to it.
    ISET.AddProperty(this, "ISET", nullptr, 0, false);
  }
  void Statements(const qv::Assignments& set) {
    // Statement 1 names the global structure "PLANT" through ISET.
    set.run([](int) {}, [&] { set(1, static_cast<EQ_StructureType&>(*ISET), "PLANT"); });
  }
};

// After one drive, the recorder must know a Settings structure named PLANT. Its own statement must
// have run (LIMIT 7.5), and the structure must appear among the driven containers.
TEST(TreeChanges, NamedGlobalStructuresAreDrivenToo) {
  host::Session session;
  ASSERT_TRUE(session.Adopt(new SettingsUser(true), "SETTINGSUSER"));
  ASSERT_TRUE(session.Drive()) << session.recorder().errors.front();
  auto* plant = dynamic_cast<Settings*>(session.recorder().FindStructure("PLANT"));
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->LIMIT.v(), 7.5);
  bool driven = false;
  // Scans every driven container for the PLANT object.
  for (const host::DrivenContainer& c : session.containers()) driven = driven || c.object == plant;
  EXPECT_TRUE(driven);
}

}  // namespace
