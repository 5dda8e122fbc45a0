// The procedure classes against facts counted by hand: what each class answers
// through its members (entry, library, convention, version, argument tables,
// component list, replaced defaults, mode), counted over all 172 classes, and
// a few classes in full.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "procedures/procedure_classes.h"
#include "procedures/procedure_rows.h"

namespace {

// What a class says of itself through its members.
struct Facts {
  std::string name, entry, library;
  char lang = '?';
  int version = 0, inputs = 0, outputs = 0, dimSizes = 0;
  std::vector<int> types, dimensions, writeBack;
  bool list = false;  // the constructor takes a list and ComponentListName() returns it
  std::vector<std::string> overrides;
  bool derivativeMembersTogether = true;
  bool hasMode = false;
  int mode = 0;
  int recordedMode = -1;
  bool recordedCounting = false;
};

template <class P, int In, int Out, int Dims, class Lang, int Ver>
constexpr std::array<int, 4> TemplateParameters(const EQ_ProcedureTemplate<P, In, Out, Dims, Lang, Ver>*) {
  return {In, Out, Dims, Ver};
}

// Stands for a caller's component list; procedure objects only keep it.
EQ_COMPONENTLISTNAME* List() {
  static int marker;
  return reinterpret_cast<EQ_COMPONENTLISTNAME*>(&marker);
}

// The class's answers on an object, built as a caller with a list would.
template <class P>
void Ask(Facts& f, P& call, bool counting) {
  f.entry = call.ProcedureName();
  f.library = call.DLLName();
  f.recordedCounting = call.Counting() == counting;
  f.recordedMode = call.Mode();
  if constexpr (std::is_same_v<decltype(&P::PresetOutputs), bool (P::*)()>)
    if (call.PresetOutputs()) f.overrides.push_back("PO");
}

template <class P>
Facts Gather(const char* name) {
  Facts f;
  f.name = name;
  constexpr std::array<int, 4> params = TemplateParameters(static_cast<P*>(nullptr));
  f.inputs = params[0];
  f.outputs = params[1];
  f.dimSizes = params[2];
  f.version = params[3];
  EXPECT_EQ(P::InputArgs(), f.inputs) << name;
  EXPECT_EQ(P::OutputArgs(), f.outputs) << name;
  f.lang = std::is_base_of_v<EQ_ProcedureType_C, P> ? 'C' : std::is_base_of_v<EQ_ProcedureType_F, P> ? 'F' : '?';
  for (int i = 0; i < f.inputs + f.outputs; ++i) {
    f.types.push_back(P::Type(i));
    f.dimensions.push_back(P::Dimensions(i));
  }
  for (int i = 0; i < f.inputs; ++i) f.writeBack.push_back(P::IsVariableInput(i));
  // A class without inputs answers false for any index.
  if (f.inputs == 0) {
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(P::IsVariableInput(i)) << name << " " << i;
  }

  // A replaced default is a member of the class itself; it answers true.
  using Base = EQ_ProcedureType;
  constexpr bool rd = std::is_same_v<decltype(&P::CreateDerivatives), void (P::*)()>;
  f.derivativeMembersTogether = rd == std::is_same_v<decltype(&P::NegateDerivatives), void (P::*)()> &&
                                rd == (&P::ReturnsDerivatives != &Base::ReturnsDerivatives);
  if (rd && P::ReturnsDerivatives()) f.overrides.push_back("RD");
  if (&P::AlwaysCall != &Base::AlwaysCall && P::AlwaysCall()) f.overrides.push_back("AC");
  const int mode = 17;
  if constexpr (std::is_constructible_v<P, bool, int, EQ_COMPONENTLISTNAME*>) {
    P call(true, mode, List());
    f.list = call.ComponentListName() == List();
    EXPECT_TRUE(f.list) << name;
    Ask(f, call, true);
  } else {
    P call(false, mode);
    EXPECT_EQ(call.ComponentListName(), nullptr) << name;
    Ask(f, call, false);
  }
  if (&P::PostsetInputs != &Base::PostsetInputs && P::PostsetInputs()) f.overrides.push_back("PI");
  if (std::is_same_v<decltype(&P::Precall), int (P::*)(bool)>) f.overrides.push_back("Pre");
  if (std::is_same_v<decltype(&P::Postcall), int (P::*)(bool)>) f.overrides.push_back("Post");
  if constexpr (requires { P::kMode; }) {
    f.hasMode = true;
    f.mode = P::kMode;
  }
  return f;
}

// A copy would share the runtime's block and tables, and free them twice.
#define QV_PROCEDURE(NAME, ...)                                        \
  static_assert(!std::is_copy_constructible_v<EQProc_##NAME> &&        \
                !std::is_copy_assignable_v<EQProc_##NAME>);
#include "procedures/procedure_classes.def"

const std::vector<Facts>& AllClasses() {
  static const std::vector<Facts> all = {
#define QV_PROCEDURE(NAME, ...) Gather<EQProc_##NAME>(#NAME),
#include "procedures/procedure_classes.def"
  };
  return all;
}

std::string Joined(const std::vector<int>& codes, int from, int to) {
  std::string s;
  for (int i = from; i < to; ++i) s += (i > from ? " " : "") + std::to_string(codes[static_cast<size_t>(i)]);
  return from == to ? "-" : s;
}

// A class in the columns of the family tables, then its mode.
std::string Render(const Facts& f) {
  std::string overrides;
  for (const std::string& o : f.overrides) overrides += (overrides.empty() ? "" : ", ") + o;
  const int total = f.inputs + f.outputs;
  return f.entry + " | " + f.library + " | " + f.lang + " | " + std::to_string(f.version) + " | " +
         std::to_string(f.inputs) + " / " + std::to_string(f.outputs) + " | " + std::to_string(f.dimSizes) + " | " +
         Joined(f.types, 0, f.inputs) + " / " + Joined(f.types, f.inputs, total) + " | " +
         Joined(f.dimensions, 0, f.inputs) + " / " + Joined(f.dimensions, f.inputs, total) + " | " +
         Joined(f.writeBack, 0, f.inputs) + " | " + (f.list ? "yes" : "no") + " | " +
         (overrides.empty() ? "none" : overrides) + " | " + (f.hasMode ? std::to_string(f.mode) : "-");
}

const Facts* Find(const std::string& name) {
  for (const Facts& f : AllClasses())
    if (f.name == name) return &f;
  return nullptr;
}

TEST(ProcedureClasses, EveryClassKeepsItsPromises) {
  ASSERT_EQ(AllClasses().size(), 172u);
  for (const Facts& f : AllClasses()) {
    SCOPED_TRACE(f.name);
    int sum = 0;
    for (int d : f.dimensions) sum += d;
    EXPECT_EQ(sum, f.dimSizes);
    EXPECT_EQ(f.version == 4, f.entry.rfind("ZRK13_", 0) == 0);
    EXPECT_TRUE(f.derivativeMembersTogether);
    EXPECT_TRUE(f.recordedCounting);
    EXPECT_EQ(f.recordedMode, 17);
  }
}

TEST(ProcedureClasses, LibrariesVersionsConventionsAndLists) {
  std::map<std::string, int> perLibrary, perLibraryVersion, listsPerLibrary;
  std::map<int, int> perVersion;
  std::map<char, int> perLang;
  int lists = 0;
  for (const Facts& f : AllClasses()) {
    perLibrary[f.library]++;
    perVersion[f.version]++;
    perLibraryVersion[f.library + " " + std::to_string(f.version)]++;
    perLang[f.lang]++;
    if (f.list) {
      lists++;
      listsPerLibrary[f.library]++;
    }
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

TEST(ProcedureClasses, OverridesAndModes) {
  std::map<std::string, int> overrides, modes;
  for (const Facts& f : AllClasses()) {
    for (const std::string& o : f.overrides) overrides[o]++;
    if (f.overrides.empty()) overrides["none"]++;
    modes[f.hasMode ? std::to_string(f.mode) : "none"]++;
  }
  EXPECT_EQ(overrides, (std::map<std::string, int>{
                           {"RD", 50}, {"AC", 29}, {"PO", 33}, {"PI", 9}, {"Pre", 18}, {"Post", 14}, {"none", 81}}));
  EXPECT_EQ(modes, (std::map<std::string, int>{
                       {"0", 71}, {"5", 5}, {"10", 3}, {"20", 2}, {"25", 1}, {"100", 20}, {"none", 70}}));
}

TEST(ProcedureClasses, EntriesArgumentsAndDimensions) {
  std::set<std::string> entries;
  int outputs = 0, realOutputs = 0, noInputs = 0, noDims = 0, largest = 0;
  for (const Facts& f : AllClasses()) {
    entries.insert(f.library + "/" + f.entry);
    outputs += f.outputs;
    for (int i = f.inputs; i < f.inputs + f.outputs; ++i) realOutputs += f.types[static_cast<size_t>(i)] == 4;
    noInputs += f.inputs == 0;
    noDims += f.dimSizes == 0;
    largest = std::max(largest, f.dimSizes);
  }
  EXPECT_EQ(entries.size(), 169u);
  EXPECT_EQ(outputs, 348);
  EXPECT_EQ(realOutputs, 348);
  EXPECT_EQ(noInputs, 4);
  EXPECT_EQ(noDims, 30);
  EXPECT_EQ(largest, 19);
}

// Rows in full, in the columns of the family tables, then the mode.
TEST(ProcedureClasses, SpotClassesInFull) {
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
    const Facts* f = Find(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(Render(*f), expected) << name;
  }
}

}  // namespace
