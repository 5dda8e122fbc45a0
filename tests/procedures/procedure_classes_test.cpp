// The procedure classes against facts counted by hand: what each class answers
// through its members (entry, library, convention, version, argument tables,
// component list, replaced defaults, mode), counted over all 172 classes, and
// each class in full.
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
  // `name` is the QV_PROCEDURE spelling without the EQProc_ prefix, the key for Find and the rows
  // table; entry and library are what ProcedureName() and DLLName() return.
  std::string name, entry, library;
  // Stays '?' when the class derives from neither convention base, which no row accepts.
  char lang = '?';
  // inputs, outputs, dimSizes and version come from the EQ_ProcedureTemplate arguments In, Out,
  // Dims and Ver.
  int version = 0, inputs = 0, outputs = 0, dimSizes = 0;
  // types and dimensions hold one entry per argument, inputs first; writeBack holds
  // IsVariableInput for inputs only, so it has `inputs` entries.
  std::vector<int> types, dimensions, writeBack;
  bool list = false;  // the constructor takes a list and ComponentListName() returns it
  // Tags are pushed in the order RD, AC, PO, PI, Pre, Post, and Render keeps that order, so a row
  // must list them the same way.
  std::vector<std::string> overrides;
  // Becomes false when CreateDerivatives, NegateDerivatives and ReturnsDerivatives are not all
  // replaced together or all inherited.
  bool derivativeMembersTogether = true;
  // Set from a static kMode member; without one the mode column renders "-".
  bool hasMode = false;
  int mode = 0;
  // -1 until Ask reads Mode() from an object built with mode 17.
  int recordedMode = -1;
  // True when Counting() returns the first constructor argument Gather passed.
  bool recordedCounting = false;
};

// Deduction converts P* to a pointer to its EQ_ProcedureTemplate base, so this compiles only for
// classes with one such base; Lang is deduced but not returned, since Gather reads the convention
// through is_base_of.
template <class P, int In, int Out, int Dims, class Lang, int Ver>
constexpr std::array<int, 4> TemplateParameters(const EQ_ProcedureTemplate<P, In, Out, Dims, Lang, Ver>*) {
  return {In, Out, Dims, Ver};
}

// Stands for a caller's component list; procedure objects only keep it.
EQ_COMPONENTLISTNAME* List() {
  // The address of a function-local static is non-null and identical on every call; it is only
  // stored and compared, never dereferenced.
  static int marker;
  return reinterpret_cast<EQ_COMPONENTLISTNAME*>(&marker);
}

// The class's answers on an object, built as a caller with a list would.
template <class P>
void Ask(Facts& f, P& call, bool counting) {
  f.entry = call.ProcedureName();
  f.library = call.DLLName();
  // Gather builds list-taking classes with counting true and the others with false, so this holds
  // only if the flag is kept as given.
  f.recordedCounting = call.Counting() == counting;
  f.recordedMode = call.Mode();
  // The member-pointer type is bool (P::*)() only when PresetOutputs is declared in P itself; an
  // inherited one has the base's class in its type and is skipped, and even a replaced one counts
  // only if it answers true on the object.
  if constexpr (std::is_same_v<decltype(&P::PresetOutputs), bool (P::*)()>)
    if (call.PresetOutputs()) f.overrides.push_back("PO");
}

template <class P>
Facts Gather(const char* name) {
  Facts f;
  f.name = name;
  // The null pointer only carries P's type; the call is evaluated at compile time.
  constexpr std::array<int, 4> params = TemplateParameters(static_cast<P*>(nullptr));
  f.inputs = params[0];
  f.outputs = params[1];
  f.dimSizes = params[2];
  f.version = params[3];
  // The static counts must agree with the template arguments the class was built from.
  EXPECT_EQ(P::InputArgs(), f.inputs) << name;
  EXPECT_EQ(P::OutputArgs(), f.outputs) << name;
  // C is tested first, so a class deriving from both bases would count as C.
  f.lang = std::is_base_of_v<EQ_ProcedureType_C, P> ? 'C' : std::is_base_of_v<EQ_ProcedureType_F, P> ? 'F' : '?';
  for (int i = 0; i < f.inputs + f.outputs; ++i) {
    f.types.push_back(P::Type(i));
    f.dimensions.push_back(P::Dimensions(i));
  }
  for (int i = 0; i < f.inputs; ++i) f.writeBack.push_back(P::IsVariableInput(i));
  // A class without inputs answers false for any index.
  if (f.inputs == 0) {
    // Indices 0 to 3 all lie beyond a class with no inputs and must each answer false.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(P::IsVariableInput(i)) << name << " " << i;
  }

  // A replaced default is a member of the class itself; it answers true.
  using Base = EQ_ProcedureType;
  // True only when CreateDerivatives is declared in P; an inherited one has type void
  // (EQ_ProcedureType::*)().
  constexpr bool rd = std::is_same_v<decltype(&P::CreateDerivatives), void (P::*)()>;
  // Both comparisons must match rd: NegateDerivatives declared in P, and ReturnsDerivatives at a
  // different address from the base's static. A class declaring the first two but not
  // ReturnsDerivatives gives true, true, false and fails here.
  f.derivativeMembersTogether = rd == std::is_same_v<decltype(&P::NegateDerivatives), void (P::*)()> &&
                                rd == (&P::ReturnsDerivatives != &Base::ReturnsDerivatives);
  // RD is recorded only when the replaced ReturnsDerivatives also answers true.
  if (rd && P::ReturnsDerivatives()) f.overrides.push_back("RD");
  // AC needs both a static AlwaysCall of the class's own and a true answer from it.
  if (&P::AlwaysCall != &Base::AlwaysCall && P::AlwaysCall()) f.overrides.push_back("AC");
  // 17 appears among no kMode values in the table (0, 5, 10, 20, 25, 100), so Mode() returning it
  // shows the constructor argument was kept.
  const int mode = 17;
  if constexpr (std::is_constructible_v<P, bool, int, EQ_COMPONENTLISTNAME*>) {
    // Built as a caller with a list would build it, with counting true; the list must come back
    // unchanged from ComponentListName().
    P call(true, mode, List());
    f.list = call.ComponentListName() == List();
    EXPECT_TRUE(f.list) << name;
    Ask(f, call, true);
  } else {
    // Classes without a list constructor must report no list, which the table shows as "no".
    P call(false, mode);
    EXPECT_EQ(call.ComponentListName(), nullptr) << name;
    Ask(f, call, false);
  }
  if (&P::PostsetInputs != &Base::PostsetInputs && P::PostsetInputs()) f.overrides.push_back("PI");
  // Plain if suffices because decltype is unevaluated; the test is true only when Precall with
  // signature int(bool) is declared in P itself.
  if (std::is_same_v<decltype(&P::Precall), int (P::*)(bool)>) f.overrides.push_back("Pre");
  if (std::is_same_v<decltype(&P::Postcall), int (P::*)(bool)>) f.overrides.push_back("Post");
  // A C++20 requires-expression: true when P has an accessible static kMode.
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

// Gathered once, on the first call, in procedure_classes.def order; Gather's EXPECTs therefore
// report in whichever test first calls this.
const std::vector<Facts>& AllClasses() {
  static const std::vector<Facts> all = {
#define QV_PROCEDURE(NAME, ...) Gather<EQProc_##NAME>(#NAME),
#include "procedures/procedure_classes.def"
  };
  return all;
}

// Space-joins codes[from, to); for types 4 4 4 / 4 with three inputs, (0, 3) gives "4 4 4" and (3,
// 4) gives "4".
std::string Joined(const std::vector<int>& codes, int from, int to) {
  std::string s;
  for (int i = from; i < to; ++i) s += (i > from ? " " : "") + std::to_string(codes[static_cast<size_t>(i)]);
  // An empty range renders "-", as in PMOLWEIGHTS's "- / 4" for its missing inputs.
  return from == to ? "-" : s;
}

// A class in the columns of the family tables, then its mode.
std::string Render(const Facts& f) {
  std::string overrides;
  // Tags are joined with ", " in push order; no tags render "none".
  for (const std::string& o : f.overrides) overrides += (overrides.empty() ? "" : ", ") + o;
  const int total = f.inputs + f.outputs;
  return f.entry + " | " + f.library + " | " + f.lang + " | " + std::to_string(f.version) + " | " +
         std::to_string(f.inputs) + " / " + std::to_string(f.outputs) + " | " + std::to_string(f.dimSizes) + " | " +
         Joined(f.types, 0, f.inputs) + " / " + Joined(f.types, f.inputs, total) + " | " +
         Joined(f.dimensions, 0, f.inputs) + " / " + Joined(f.dimensions, f.inputs, total) + " | " +
         Joined(f.writeBack, 0, f.inputs) + " | " + (f.list ? "yes" : "no") + " | " +
         (overrides.empty() ? "none" : overrides) + " | " + (f.hasMode ? std::to_string(f.mode) : "-");
}

// Linear search by name; nullptr when no class has it, which EveryClassInFull turns into a
// failure.
const Facts* Find(const std::string& name) {
  for (const Facts& f : AllClasses())
    if (f.name == name) return &f;
  return nullptr;
}

TEST(ProcedureClasses, EveryClassKeepsItsPromises) {
  // One Facts per QV_PROCEDURE entry in procedure_classes.def.
  ASSERT_EQ(AllClasses().size(), 172u);
  for (const Facts& f : AllClasses()) {
    SCOPED_TRACE(f.name);
    int sum = 0;
    // PENTH_MASS_NCSOLID has dimensions 0 0 1 2 2 2 2 / 0, summing to 9, its Dims template
    // argument.
    for (int d : f.dimensions) sum += d;
    EXPECT_EQ(sum, f.dimSizes);
    // rfind with position 0 tests for a prefix: version 4 exactly when the entry begins with
    // "ZRK13_", as PAWCONESIMPSON does.
    EXPECT_EQ(f.version == 4, f.entry.rfind("ZRK13_", 0) == 0);
    EXPECT_TRUE(f.derivativeMembersTogether);
    EXPECT_TRUE(f.recordedCounting);
    EXPECT_EQ(f.recordedMode, 17);
  }
}

TEST(ProcedureClasses, LibrariesVersionsConventionsAndLists) {
  // Keys are case-sensitive, so "quorvel" and "Quorvel" are counted apart although calls match
  // library names ignoring case.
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
  // 121 + 33 + 15 + 2 + 1 = 172, every class.
  EXPECT_EQ(perLibrary, (std::map<std::string, int>{
                            {"gpp", 121}, {"EQPropMod", 33}, {"quorvel", 15}, {"Quorvel", 2}, {"Ravlinif", 1}}));
  // 39 + 126 + 7 = 172.
  EXPECT_EQ(perVersion, (std::map<int, int>{{1, 39}, {2, 126}, {4, 7}}));
  // gpp splits 1 + 118 + 2 = 121 and quorvel 4 + 7 + 4 = 15; EQPropMod is version 1 throughout.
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
  // PRAVLIN is the one C class.
  EXPECT_EQ(perLang, (std::map<char, int>{{'F', 171}, {'C', 1}}));
  // 140 = 121 + 19: every gpp class keeps a list, and none in quorvel, Quorvel or Ravlinif.
  EXPECT_EQ(lists, 140);
  EXPECT_EQ(listsPerLibrary, (std::map<std::string, int>{{"gpp", 121}, {"EQPropMod", 19}}));
}

TEST(ProcedureClasses, OverridesAndModes) {
  std::map<std::string, int> overrides, modes;
  for (const Facts& f : AllClasses()) {
    // A class counts once under each of its tags, so the tag totals exceed 172; "none" counts
    // classes without any.
    for (const std::string& o : f.overrides) overrides[o]++;
    if (f.overrides.empty()) overrides["none"]++;
    modes[f.hasMode ? std::to_string(f.mode) : "none"]++;
  }
  // With 81 classes untagged, 91 carry at least one tag.
  EXPECT_EQ(overrides, (std::map<std::string, int>{
                           {"RD", 50}, {"AC", 29}, {"PO", 33}, {"PI", 9}, {"Pre", 18}, {"Post", 14}, {"none", 81}}));
  // 71 + 5 + 3 + 2 + 1 + 20 + 70 = 172; "none" is a class without kMode, rendered "-" in the rows.
  EXPECT_EQ(modes, (std::map<std::string, int>{
                       {"0", 71}, {"5", 5}, {"10", 3}, {"20", 2}, {"25", 1}, {"100", 20}, {"none", 70}}));
}

TEST(ProcedureClasses, EntriesArgumentsAndDimensions) {
  std::set<std::string> entries;
  int outputs = 0, realOutputs = 0, noInputs = 0, noDims = 0, largest = 0;
  for (const Facts& f : AllClasses()) {
    // Keyed by library and entry together, so one entry name under two libraries would count
    // twice.
    entries.insert(f.library + "/" + f.entry);
    outputs += f.outputs;
    for (int i = f.inputs; i < f.inputs + f.outputs; ++i) realOutputs += f.types[static_cast<size_t>(i)] == 4;
    noInputs += f.inputs == 0;
    noDims += f.dimSizes == 0;
    largest = std::max(largest, f.dimSizes);
  }
  // Three entries are shared: SU55IF_gpisexci by PENTH_MOL_SOL and PENTH_MOL_CISOL,
  // SU55IF_gpismxci by PDENS_MOL_SOL and PDENS_MOL_CISOL, SU55IF_gpisgx by PGIBBS_MOL_SOL and
  // PGIBB_MOL_SOL, so 172 - 3 = 169.
  EXPECT_EQ(entries.size(), 169u);
  EXPECT_EQ(outputs, 348);
  // Equal totals mean every output argument of every class has type 4.
  EXPECT_EQ(realOutputs, 348);
  // PMOLWEIGHTS, PMOLWEIGHTS_SEG, PSOLMODE and PSPRMOD take no inputs.
  EXPECT_EQ(noInputs, 4);
  EXPECT_EQ(noDims, 30);
  // PREACTIONPZN_MOL, with 19, has the largest dimension total.
  EXPECT_EQ(largest, 19);
}

// Every class in full, in the columns of the family tables, then the mode
// at its call sites ("-" for a class no model calls).
TEST(ProcedureClasses, EveryClassInFull) {
  // Each pair is a class name and its expected Render string; adjacent literals join into one
  // string, so a split must keep the spaces around each "|".
  const std::pair<const char*, const char*> rows[] = {
      // Rigorous phase properties.
      {"PENTH_MOL_LIQ", "SU55IF_gpidlhx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | 0"},
      {"PENTH_MOL_VAP", "SU55IF_gpidvhx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | 0"},
      {"PENTH_MOL_WAT", "SU55IF_gpidlhw | gpp | F | 2 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | yes | RD | 0"},
      {"PENTH_MOL", "SU55IF_gpi2ex | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PENTH_MOL_LIQP",
       "SU55IF_gpipenth | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PENTH_MOL_VAPP",
       "SU55IF_gpipenthv | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PENTH_MOL_SOL", "SU55IF_gpisexci | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PENTH_MOL_SOL_PK", "SU55IF_gpisex | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PENTH_MOL_CISOL", "SU55IF_gpisexci | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PENTH_MASS_NCSOLID",
       "ZRK13_gpenth_mass_ncsolid | gpp | F | 4 | 7 / 1 | 9 | 4 4 4 4 4 4 4 / 4 | 0 0 1 2 2 2 2 / 0 | "
       "1 1 1 1 1 1 1 | yes | none | 0"},
      {"PDENS_MOL_LIQ", "SU55IF_gpidlmx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | 0"},
      {"PDENS_MOL_VAP", "SU55IF_gpidvmx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | 0"},
      {"PDENS_MOL_WAT", "SU55IF_gpidlmw | gpp | F | 2 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | yes | RD | 0"},
      {"PDENS_MOL_LIQP",
       "SU55IF_gpipden | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PDENS_MOL_VAPP",
       "SU55IF_gpipdenv | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PDENS_MOL_SOL", "SU55IF_gpismxci | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PDENS_MOL_SOL_PK", "SU55IF_gpismx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 0 0 1 | yes | none | 0"},
      {"PDENS_MOL_CISOL", "SU55IF_gpismxci | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PDENS_MASS_LIQ", "SU55IF_gpidldx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PDENS_MASS_VAP", "SU55IF_gpidvdx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PDENS_MASS_SOL", "SU55IF_gpisdx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PDENS_MASS_NCSOLID",
       "ZRK13_gpdens_mass_ncsolid | gpp | F | 4 | 7 / 1 | 9 | 4 4 4 4 4 4 4 / 4 | 0 0 1 2 2 2 2 / 0 | "
       "1 1 1 1 1 1 1 | yes | none | 0"},
      {"PENTR_MOL_LIQ", "SU55IF_gpidlsx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | 0"},
      {"PENTR_MOL_VAP", "SU55IF_gpidvsx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | 0"},
      {"PENTR_MOL_WAT", "SU55IF_gpidlsw | gpp | F | 2 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | yes | RD | 0"},
      {"PENTR_MOL", "SU55IF_gpi2sx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PENTR_MOL_LIQP",
       "SU55IF_gpipent | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PENTR_MOL_SOL", "SU55IF_gpissx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PGIBBS_MOL_LIQ", "SU55IF_gpidlgx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PGIBBS_MOL_VAP", "SU55IF_gpidvgx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PGIBBS_MOL_SOL", "SU55IF_gpisgx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PGIBB_MOL_SOL", "SU55IF_gpisgx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PGIBBS_MOL_IDLGAS",
       "SU55IF_gpizgx_idlgas | gpp | F | 2 | 2 / 1 | 2 | 4 4 / 4 | 0 1 / 1 | 1 1 | yes | none | 0"},
      {"PMOLWEIGHT", "SU55IF_gpi0wx | gpp | F | 2 | 1 / 1 | 1 | 4 / 4 | 1 / 0 | 1 | yes | none | 0"},
      {"PMOLWEIGHTS", "SU55IF_gpizw0 | gpp | F | 2 | 0 / 1 | 1 | - / 4 | - / 1 | - | yes | none | 0"},
      {"PMOLWEIGHTS_SEG", "SU55IF_gpizsp | gpp | F | 2 | 0 / 1 | 1 | - / 4 | - / 1 | - | yes | none | 0"},
      // Local-parameter fits.
      {"PLIQUID_PAR",
       "SU55IF_gpllpr | EQPropMod | F | 1 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | "
       "AC, PO, Pre, Post | 5"},
      {"PVAPOR_PAR",
       "SU55IF_gplvpr | EQPropMod | F | 1 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | "
       "AC, PO, Pre, Post | 5"},
      {"PWAT_PAR",
       "SU55IF_gplwpr | EQPropMod | F | 1 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | yes | AC, PO, Pre, Post | -"},
      {"PLIQ_ENTR_PAR",
       "SU55IF_gpllsp | EQPropMod | F | 1 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | "
       "AC, PO, Pre, Post | 5"},
      {"PVAP_ENTR_PAR",
       "SU55IF_gplvsp | EQPropMod | F | 1 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | "
       "AC, PO, Pre, Post | 5"},
      {"PWAT_ENTR_PAR",
       "SU55IF_gplwsp | EQPropMod | F | 1 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | yes | AC, PO, Pre, Post | 5"},
      {"PFLASH2_PAR",
       "SU55IF_gpl2pf | EQPropMod | F | 1 | 13 / 1 | 3 | 4 4 4 4 4 4 4 4 4 4 4 4 2 / 4 | "
       "0 0 1 1 0 1 0 0 0 0 0 0 0 / 0 | 1 1 1 1 1 1 1 1 1 1 1 1 0 | yes | AC, PO, PI, Pre, Post | 10"},
      {"PFLASH2W_PAR",
       "SU55IF_gpl2pw | EQPropMod | F | 1 | 18 / 1 | 3 | 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 / 4 | "
       "0 0 1 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0 / 0 | 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 | yes | PI, Pre, Post | 10"},
      {"PFLASH3_PAR",
       "SU55IF_gpl3pf | EQPropMod | F | 1 | 21 / 3 | 5 | 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 2 / 4 4 4 | "
       "0 0 1 1 1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 / 0 0 0 | 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 | yes | "
       "AC, PO, PI, Pre, Post | -"},
      {"PFLASH3KC_PAR",
       "SU55IF_gpl3pfkc | EQPropMod | F | 1 | 23 / 3 | 6 | "
       "4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 2 5 5 / 4 4 4 | "
       "0 0 1 1 1 0 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 1 / 0 0 0 | 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 0 1 | "
       "yes | AC, PO, PI, Pre, Post | 25"},
      {"PLLE_PAR",
       "SU55IF_gpllle | EQPropMod | F | 1 | 15 / 3 | 3 | 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 / 4 4 4 | "
       "0 0 1 1 0 0 1 0 0 0 0 0 0 0 0 / 0 0 0 | 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 | yes | AC, PO, PI, Pre, Post | -"},
      {"PLLEKC_PAR",
       "SU55IF_gplllekc | EQPropMod | F | 1 | 17 / 3 | 4 | 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 5 5 / 4 4 4 | "
       "0 0 1 1 0 0 1 0 0 0 0 0 0 0 0 0 1 / 0 0 0 | 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 1 | yes | "
       "AC, PO, PI, Pre, Post | 20"},
      {"PLWE_PAR",
       "SU55IF_gpllwe | EQPropMod | F | 1 | 13 / 1 | 1 | 4 4 4 4 4 4 4 4 4 4 4 4 4 / 4 | "
       "0 0 1 0 0 0 0 0 0 0 0 0 0 / 0 | 1 1 1 1 1 1 1 1 1 1 1 1 1 | yes | PI, Pre, Post | 10"},
      // Local-parameter properties and phase equilibrium.
      {"PENTH_MOL_LIQL",
       "SU55IF_gpplex | EQPropMod | F | 1 | 4 / 1 | 1 | 4 4 4 2 / 4 | 0 1 0 0 / 0 | 1 1 1 0 | no | RD, AC | 0"},
      {"PENTH_MOL_VAPL",
       "SU55IF_gppvex | EQPropMod | F | 1 | 4 / 1 | 1 | 4 4 4 4 / 4 | 0 0 1 0 / 0 | 1 1 1 1 | no | RD, AC | 0"},
      {"PENTH_MOL_WATL", "SU55IF_gppwex | EQPropMod | F | 1 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | no | RD, AC | 0"},
      {"PDENS_MASS_LIQL",
       "SU55IF_gppldx | EQPropMod | F | 1 | 3 / 1 | 0 | 4 4 2 / 4 | 0 0 0 / 0 | 1 1 0 | no | RD, AC | 0"},
      {"PDENS_MASS_WATL", "SU55IF_gppwdx | EQPropMod | F | 1 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | no | RD, AC | 0"},
      {"PDENS_MOL_VAPL",
       "SU55IF_gppvmx | EQPropMod | F | 1 | 3 / 1 | 0 | 4 4 4 / 4 | 0 0 0 / 0 | 1 1 1 | no | RD, AC | 0"},
      {"PENTR_MOL_LIQL",
       "SU55IF_gpplsx | EQPropMod | F | 1 | 3 / 1 | 1 | 4 4 4 / 4 | 0 1 0 / 0 | 1 1 1 | no | RD, AC | 0"},
      {"PENTR_MOL_VAPL",
       "SU55IF_gppvsx | EQPropMod | F | 1 | 4 / 1 | 1 | 4 4 4 4 / 4 | 0 0 1 0 / 0 | 1 1 1 1 | no | RD, AC | 0"},
      {"PENTR_MOL_WATL", "SU55IF_gppwsx | EQPropMod | F | 1 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | no | RD, AC | 0"},
      {"PMOLWEIGHTL", "SU55IF_gpp0wx | EQPropMod | F | 1 | 2 / 1 | 1 | 4 4 / 4 | 1 0 / 0 | 1 1 | no | RD, AC | 0"},
      {"PKVALUESL",
       "SU55IF_gpp0kx | EQPropMod | F | 1 | 4 / 1 | 1 | 4 4 4 2 / 4 | 0 0 0 0 / 1 | 1 1 1 0 | no | RD, AC | 0"},
      {"PKVALUES_WATL",
       "SU55IF_gpp0kw | EQPropMod | F | 1 | 3 / 1 | 0 | 4 4 4 / 4 | 0 0 0 / 0 | 1 1 1 | no | RD, AC | 0"},
      {"PKLLVALUESL", "SU55IF_gppkll | EQPropMod | F | 1 | 2 / 1 | 1 | 4 4 / 4 | 0 0 / 1 | 1 1 | no | RD, AC | 0"},
      {"PKLWVALUEL", "SU55IF_gppklw | EQPropMod | F | 1 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | no | RD, AC | 0"},
      {"PYKX",
       "SU55IF_spykxD | EQPropMod | F | 1 | 7 / 1 | 4 | 4 4 4 4 4 4 5 / 4 | 1 1 1 0 0 0 0 / 1 | 1 1 1 0 1 1 0 | "
       "yes | RD | 0"},
      {"PYKX_MURPHREE",
       "SU55IF_spykx_murphreeD | EQPropMod | F | 1 | 8 / 1 | 5 | 4 4 4 4 4 4 4 5 / 4 | 1 1 1 0 1 0 0 0 / 1 | "
       "1 1 1 0 1 1 1 0 | yes | RD | 0"},
      {"PYKX_WAT",
       "SU55IF_spykxw | EQPropMod | F | 1 | 5 / 1 | 4 | 4 4 4 4 4 / 4 | 1 1 1 0 0 / 1 | 1 1 1 1 1 | yes | none | "
       "0"},
      {"PYKX_MURPHREE_WAT",
       "SU55IF_spykx_murphreew | EQPropMod | F | 1 | 6 / 1 | 5 | 4 4 4 4 4 4 / 4 | 1 1 1 1 0 0 / 1 | "
       "1 1 1 1 1 1 | yes | none | 0"},
      {"PYKXL",
       "SU55IF_spykxl | EQPropMod | F | 1 | 9 / 1 | 0 | 4 4 4 4 4 4 5 4 2 / 4 | 0 0 0 0 0 0 0 0 0 / 0 | "
       "1 1 1 0 1 1 0 0 0 | yes | RD, AC | 0"},
      {"PYKX_MURPHREEL",
       "SU55IF_spykx_murphreel | EQPropMod | F | 1 | 10 / 1 | 0 | 4 4 4 4 4 4 4 5 4 2 / 4 | "
       "0 0 0 0 0 0 0 0 0 0 / 0 | 1 1 1 0 1 1 1 0 0 0 | yes | RD, AC | 0"},
      // Rigorous phase equilibrium.
      {"PKVALUES", "SU55IF_gpid0kx | gpp | F | 2 | 4 / 1 | 3 | 4 4 4 4 / 4 | 0 0 1 1 / 1 | 1 1 1 1 | yes | RD | 0"},
      {"PKVALUES_WAT",
       "SU55IF_gpikvw | gpp | F | 2 | 4 / 2 | 2 | 4 4 4 4 / 4 4 | 0 0 1 1 / 0 0 | 1 1 1 1 | yes | none | 0"},
      {"PKVALUESP_MOL",
       "SU55IF_gpipkvl | gpp | F | 2 | 7 / 1 | 4 | 4 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 1 / 1 | 1 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PKVALUESP_WAT",
       "SU55IF_gpipkvw | gpp | F | 2 | 7 / 2 | 3 | 4 4 4 4 4 4 4 / 4 4 | 0 0 1 0 1 0 1 / 0 0 | 1 1 1 1 1 1 1 | "
       "yes | none | 0"},
      {"PKLLVALUES", "SU55IF_gpidkll | gpp | F | 2 | 4 / 1 | 3 | 4 4 4 4 / 4 | 0 0 1 1 / 1 | 1 1 1 1 | yes | RD | 0"},
      {"PKLLVALUESP_MOL",
       "SU55IF_gpipkll | gpp | F | 2 | 7 / 1 | 4 | 4 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 1 / 1 | 1 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PKLWVALUES", "SU55IF_gpiklw | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PKLWVALUESP",
       "SU55IF_gpipklw | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PYKXP",
       "SU55IF_spykxp | gpp | F | 1 | 10 / 1 | 5 | 4 4 4 4 4 4 4 4 4 5 / 4 | 1 1 1 0 0 0 0 1 0 0 / 1 | "
       "1 1 1 0 1 1 1 1 1 0 | yes | none | 0"},
      {"PFUGA_LIQ", "SU55IF_gpidlfu | gpp | F | 2 | 3 / 1 | 2 | 4 4 4 / 4 | 0 0 1 / 1 | 1 1 1 | yes | RD | 0"},
      {"PFUGA_VAP", "SU55IF_gpidvfu | gpp | F | 2 | 3 / 1 | 2 | 4 4 4 / 4 | 0 0 1 / 1 | 1 1 1 | yes | RD | 0"},
      {"PFUGA_SOL", "SU55IF_gpisfu | gpp | F | 2 | 3 / 1 | 2 | 4 4 4 / 4 | 0 0 1 / 1 | 1 1 1 | yes | none | -"},
      {"PFUGA_MOL_LIQP",
       "SU55IF_gpipful | gpp | F | 2 | 6 / 1 | 3 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 1 | 1 1 1 1 1 1 | yes | "
       "none | -"},
      {"PFUGA_MOL_VAPP",
       "SU55IF_gpipfuv | gpp | F | 2 | 6 / 1 | 3 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 1 | 1 1 1 1 1 1 | yes | "
       "none | -"},
      {"PACT_COEFF_LIQ", "SU55IF_gpilax | gpp | F | 2 | 3 / 1 | 2 | 4 4 4 / 4 | 0 0 1 / 1 | 1 1 1 | yes | none | 0"},
      {"PACT_COEFF_LIQ_INIT",
       "SU55IF_gpiluaxini | gpp | F | 2 | 5 / 1 | 3 | 4 4 4 4 5 / 4 | 1 0 0 1 1 / 0 | 1 1 1 1 1 | yes | PI | -"},
      {"PACT_COEFF_LIQ_UNSYMMETRIC",
       "SU55IF_gpiluax | gpp | F | 2 | 4 / 1 | 3 | 4 4 4 5 / 4 | 0 0 1 1 / 1 | 1 1 1 1 | yes | none | -"},
      {"PVAP_PRESSURE", "SU55IF_gpi0px | gpp | F | 2 | 2 / 1 | 1 | 4 4 / 4 | 0 1 / 0 | 1 1 | yes | none | -"},
      {"PVAP_PRESSURE3", "SU55IF_gpi3px | gpp | F | 2 | 2 / 1 | 1 | 4 4 / 4 | 0 1 / 0 | 1 1 | yes | none | -"},
      {"PVAP_PRESSURES", "SU55IF_gpizp0 | gpp | F | 2 | 1 / 1 | 1 | 4 / 4 | 0 / 1 | 1 | yes | none | -"},
      {"PVAP_PRESSUREW", "SU55IF_gpiwpx | gpp | F | 2 | 2 / 1 | 1 | 4 4 / 4 | 0 1 / 0 | 1 1 | yes | none | -"},
      {"PBUBT", "SU55IF_gpibtx | gpp | F | 2 | 2 / 1 | 1 | 4 4 / 4 | 0 1 / 0 | 1 1 | yes | none | -"},
      {"PDEWT", "SU55IF_gpidtx | gpp | F | 2 | 2 / 1 | 1 | 4 4 / 4 | 0 1 / 0 | 1 1 | yes | none | -"},
      {"PLOG_RATIO_LIQ",
       "SU55IF_gpiplrl | gpp | F | 2 | 6 / 2 | 2 | 4 4 4 4 4 4 / 4 4 | 0 0 1 0 1 0 / 0 0 | 1 1 1 1 1 1 | yes | "
       "none | -"},
      {"PLOG_RATIO_VAP",
       "SU55IF_gpiplrv | gpp | F | 2 | 6 / 2 | 2 | 4 4 4 4 4 4 / 4 4 | 0 0 1 0 1 0 / 0 0 | 1 1 1 1 1 1 | yes | "
       "none | -"},
      // Rigorous flashes.
      {"PFLASH",
       "SU55IF_gpi2fe | gpp | F | 2 | 3 / 5 | 3 | 4 4 4 / 4 4 4 4 4 | 0 0 1 / 1 1 0 0 0 | 1 1 1 | yes | PO | 100"},
      {"PFLASHPH",
       "SU55IF_gpi2ph | gpp | F | 2 | 3 / 6 | 3 | 4 4 4 / 4 4 4 4 4 4 | 0 0 1 / 0 0 1 1 0 0 | 1 1 1 | yes | PO | "
       "100"},
      {"PFLASHPV",
       "SU55IF_gpi2pv | gpp | F | 2 | 3 / 5 | 3 | 4 4 4 / 4 4 4 4 4 | 0 0 1 / 0 1 1 0 0 | 1 1 1 | yes | PO | 100"},
      {"PFLASHTV",
       "SU55IF_gpi2tv | gpp | F | 2 | 3 / 5 | 3 | 4 4 4 / 4 4 4 4 4 | 0 0 1 / 0 1 1 0 0 | 1 1 1 | yes | PO | 100"},
      {"PFLASHTH",
       "SU55IF_gpi2th | gpp | F | 2 | 3 / 6 | 3 | 4 4 4 / 4 4 4 4 4 4 | 0 0 1 / 0 0 1 1 0 0 | 1 1 1 | yes | PO | "
       "-"},
      {"PFLASHP_MOL",
       "SU55IF_gpipfl2 | gpp | F | 2 | 6 / 5 | 4 | 4 4 4 4 4 4 / 4 4 4 4 4 | 0 0 1 0 1 0 / 1 1 0 0 0 | "
       "1 1 1 1 1 1 | yes | PO | 100"},
      {"PFLASHPHP",
       "SU55IF_gpip2ph | gpp | F | 2 | 6 / 6 | 4 | 4 4 4 4 4 4 / 4 4 4 4 4 4 | 0 0 1 0 1 0 / 0 0 1 1 0 0 | "
       "1 1 1 1 1 1 | yes | PO | 100"},
      {"PFLASHPVP",
       "SU55IF_gpip2pv | gpp | F | 2 | 6 / 5 | 4 | 4 4 4 4 4 4 / 4 4 4 4 4 | 0 0 1 0 1 0 / 0 1 1 0 0 | "
       "1 1 1 1 1 1 | yes | PO | 100"},
      {"PFLASHTVP",
       "SU55IF_gpip2tv | gpp | F | 2 | 6 / 5 | 4 | 4 4 4 4 4 4 / 4 4 4 4 4 | 0 0 1 0 1 0 / 0 1 1 0 0 | "
       "1 1 1 1 1 1 | yes | PO | 100"},
      {"PFLASH3",
       "SU55IF_gpi3fh | gpp | F | 2 | 4 / 8 | 4 | 4 4 4 5 / 4 4 4 4 4 4 4 4 | 0 0 1 0 / 1 1 1 0 0 0 0 0 | "
       "1 1 1 0 | yes | PO | 100"},
      {"PFLASH3PH",
       "SU55IF_gpi3ph | gpp | F | 2 | 4 / 9 | 4 | 4 4 4 5 / 4 4 4 4 4 4 4 4 4 | 0 0 1 0 / 0 0 1 1 1 0 0 0 0 | "
       "1 1 1 0 | yes | PO | 100"},
      {"PFLASH3PV",
       "SU55IF_gpi3pv | gpp | F | 2 | 4 / 8 | 4 | 4 4 4 5 / 4 4 4 4 4 4 4 4 | 0 0 1 0 / 0 1 1 1 0 0 0 0 | "
       "1 1 1 0 | yes | PO | 100"},
      {"PFLASH3TV",
       "SU55IF_gpi3tv | gpp | F | 2 | 4 / 8 | 4 | 4 4 4 5 / 4 4 4 4 4 4 4 4 | 0 0 1 0 / 0 1 1 1 0 0 0 0 | "
       "1 1 1 0 | yes | PO | 100"},
      {"PFLASH3TH",
       "SU55IF_gpi3th | gpp | F | 2 | 4 / 9 | 4 | 4 4 4 5 / 4 4 4 4 4 4 4 4 4 | 0 0 1 0 / 0 0 1 1 1 0 0 0 0 | "
       "1 1 1 0 | yes | PO | -"},
      {"PFLASH3P_MOL",
       "SU55IF_gpipfl3 | gpp | F | 2 | 6 / 8 | 5 | 4 4 4 4 4 4 / 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 1 0 / 1 1 1 0 0 0 0 0 | 1 1 1 1 1 1 | yes | none | 100"},
      {"PFLASH3PHP",
       "SU55IF_gpip3ph | gpp | F | 2 | 6 / 9 | 5 | 4 4 4 4 4 4 / 4 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 1 0 / 0 0 1 1 1 0 0 0 0 | 1 1 1 1 1 1 | yes | none | 100"},
      {"PFLASH3PVP",
       "SU55IF_gpip3pv | gpp | F | 2 | 6 / 8 | 5 | 4 4 4 4 4 4 / 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 1 0 / 0 1 1 1 0 0 0 0 | 1 1 1 1 1 1 | yes | none | 100"},
      {"PFLASH3TVP",
       "SU55IF_gpip3tv | gpp | F | 2 | 6 / 8 | 5 | 4 4 4 4 4 4 / 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 1 0 / 0 1 1 1 0 0 0 0 | 1 1 1 1 1 1 | yes | none | 100"},
      {"PFLASH3KC",
       "SU55IF_gpi3fhkc | gpp | F | 2 | 6 / 8 | 5 | 4 4 4 5 5 5 / 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 0 1 / 1 1 1 0 0 0 0 0 | 1 1 1 0 0 1 | yes | PO | 100"},
      {"PFLASH3PHKC",
       "SU55IF_gpi3phkc | gpp | F | 2 | 6 / 9 | 5 | 4 4 4 5 5 5 / 4 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 0 1 / 0 0 1 1 1 0 0 0 0 | 1 1 1 0 0 1 | yes | PO | 100"},
      {"PFLASH3PVKC",
       "SU55IF_gpi3pvkc | gpp | F | 2 | 6 / 8 | 5 | 4 4 4 5 5 5 / 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 0 1 / 0 1 1 1 0 0 0 0 | 1 1 1 0 0 1 | yes | PO | 100"},
      {"PFLASH3TVKC",
       "SU55IF_gpi3tvkc | gpp | F | 2 | 6 / 8 | 5 | 4 4 4 5 5 5 / 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 0 1 / 0 1 1 1 0 0 0 0 | 1 1 1 0 0 1 | yes | PO | 100"},
      {"PFLASH3THKC",
       "SU55IF_gpi3thkc | gpp | F | 2 | 6 / 9 | 5 | 4 4 4 5 5 5 / 4 4 4 4 4 4 4 4 4 | "
       "0 0 1 0 0 1 / 0 0 1 1 1 0 0 0 0 | 1 1 1 0 0 1 | yes | PO | -"},
      // Rigorous heat capacities and transport properties.
      {"PCP_MOL_LIQ", "SU55IF_gpidlcp | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PCP_MOL_VAP", "SU55IF_gpidvcp | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PCP_MOL_LIQP",
       "SU55IF_gpipcp | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | none | "
       "-"},
      {"PCV_MOL_LIQ", "SU55IF_gpidlcv | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PCV_MOL_VAP", "SU55IF_gpidvcv | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PCOND_LIQ", "SU55IF_gpidlkx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PCOND_VAP", "SU55IF_gpidvkx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PCOND_LIQP",
       "SU55IF_GPIPLKX | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | -"},
      {"PVISC_LIQ", "SU55IF_gpidlvx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PVISC_VAP", "SU55IF_gpidvvx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PVISC_MOL_LIQP",
       "SU55IF_gpipvisc | gpp | F | 2 | 6 / 1 | 2 | 4 4 4 4 4 4 / 4 | 0 0 1 0 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | -"},
      {"PDIFFUS_LIQ", "SU55IF_gpidldc | gpp | F | 2 | 3 / 1 | 2 | 4 4 4 / 4 | 0 0 1 / 1 | 1 1 1 | yes | RD | -"},
      {"PDIFFUS_VAP", "SU55IF_gpidvdc | gpp | F | 2 | 3 / 1 | 2 | 4 4 4 / 4 | 0 0 1 / 1 | 1 1 1 | yes | RD | -"},
      {"PDIFFUS_BIN_LIQ",
       "SU55IF_gpDiffus_bin_liq | gpp | F | 2 | 3 / 1 | 3 | 4 4 4 / 4 | 0 0 1 / 2 | 1 1 1 | yes | none | -"},
      {"PDIFFUS_BIN_VAP",
       "SU55IF_gpDiffus_bin_vap | gpp | F | 2 | 3 / 1 | 3 | 4 4 4 / 4 | 0 0 1 / 2 | 1 1 1 | yes | none | -"},
      {"PSURF_TENS", "SU55IF_gpidltx | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | RD | -"},
      {"PSURF_TENSY",
       "SU55IF_gpiltxy | gpp | F | 2 | 4 / 1 | 2 | 4 4 4 4 / 4 | 0 0 1 1 / 0 | 1 1 1 1 | yes | none | -"},
      // Electrolytes, stream properties, parameters and polymer reactions.
      {"PEQRESID",
       "SU55IF_gppEqResid | gpp | F | 2 | 5 / 1 | 3 | 4 4 4 5 4 / 4 | 0 0 1 1 1 / 0 | 1 1 1 1 1 | yes | none | 0"},
      {"PSALTRESID",
       "SU55IF_gppSaltResid | gpp | F | 2 | 6 / 1 | 3 | 4 4 4 5 4 4 / 4 | 0 0 1 1 1 0 / 0 | 1 1 1 1 1 1 | yes | "
       "none | 0"},
      {"PKEQ_ELEC", "SU55IF_gpikeq_elec | gpp | F | 2 | 2 / 1 | 1 | 4 4 / 4 | 0 1 / 0 | 1 1 | yes | none | 0"},
      {"PKRXN_ELEC", "SU55IF_gpikrxn_elec | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | -"},
      {"PKRXN_ELEC_INIT",
       "SU55IF_gpikrxn_init | gpp | F | 2 | 4 / 1 | 1 | 4 4 4 4 / 4 | 0 0 0 1 / 0 | 1 1 1 1 | yes | PI | -"},
      {"PTRUECOMP", "SU55IF_gpitru | gpp | F | 2 | 3 / 3 | 2 | 4 4 4 / 4 4 4 | 0 0 1 / 1 0 0 | 1 1 1 | yes | none | -"},
      {"PTRUECMP2",
       "SU55IF_gpitr2 | gpp | F | 2 | 3 / 5 | 4 | 4 4 4 / 4 4 4 4 4 | 0 0 1 / 1 1 1 0 0 | 1 1 1 | yes | none | -"},
      {"PTRUECMPVLS",
       "SU55IF_gpitrvls | gpp | F | 2 | 3 / 6 | 4 | 4 4 4 / 4 4 4 4 4 4 | 0 0 1 / 1 1 1 0 0 0 | 1 1 1 | yes | "
       "none | 0"},
      {"PPH", "SU55IF_gpiph | gpp | F | 2 | 3 / 1 | 1 | 4 4 4 / 4 | 0 0 1 / 0 | 1 1 1 | yes | none | 0"},
      {"PPROPZ", "SU55IF_gpipz | gpp | F | 2 | 2 / 1 | 1 | 5 4 / 4 | 0 1 / 0 | 0 1 | yes | none | 0"},
      {"PPROPZPCT", "SU55IF_gpipzu | gpp | F | 2 | 3 / 1 | 1 | 5 4 4 / 4 | 0 1 0 / 0 | 0 1 1 | yes | none | 0"},
      {"PPROPZPPCT", "SU55IF_gpipzpu | gpp | F | 2 | 4 / 1 | 1 | 5 4 4 4 / 4 | 0 1 0 0 / 0 | 0 1 1 1 | yes | none | 0"},
      {"PPROPZTP", "SU55IF_gpipztp | gpp | F | 2 | 4 / 1 | 2 | 5 4 4 4 / 4 | 0 1 0 0 / 1 | 0 1 1 1 | yes | none | -"},
      {"PPARAM", "SU55IF_gpipp | gpp | F | 2 | 2 / 1 | 1 | 5 2 / 4 | 0 0 / 1 | 0 0 | yes | none | -"},
      {"PPARAMT", "SU55IF_gpippt | gpp | F | 2 | 2 / 1 | 2 | 5 2 / 4 | 0 0 / 2 | 0 0 | yes | none | -"},
      {"PPARAMBIN", "SU55IF_gpipb | gpp | F | 2 | 2 / 1 | 2 | 5 2 / 4 | 0 0 / 2 | 0 0 | yes | none | -"},
      {"PPARAMBINT", "SU55IF_gpipbt | gpp | F | 2 | 2 / 1 | 3 | 5 2 / 4 | 0 0 / 3 | 0 0 | yes | none | -"},
      {"PREACTIONP_MOL",
       "SU55IF_gpiprxn | gpp | F | 2 | 6 / 3 | 9 | 4 4 4 4 4 5 / 4 4 4 | 0 0 1 1 2 1 / 1 1 2 | 1 1 1 1 1 1 | "
       "yes | Pre | -"},
      {"PREACTIONPIO_MOL",
       "SU55IF_gpiprio | gpp | F | 2 | 7 / 4 | 17 | 4 4 4 4 4 4 5 / 4 4 4 4 | 0 0 1 2 3 2 1 / 1 2 3 2 | "
       "1 1 1 1 1 1 1 | yes | none | -"},
      {"PREACTIONPZN_MOL",
       "SU55IF_gpiprzn | gpp | F | 2 | 8 / 5 | 19 | 4 4 4 4 4 4 4 5 / 4 4 4 4 4 | 0 0 1 2 3 1 2 1 / 1 2 3 1 2 | "
       "1 1 1 1 1 1 1 1 | yes | none | -"},
      // Utilities.
      {"PCOPY1", "SU55IF_spcopy1 | quorvel | F | 1 | 1 / 1 | 0 | 4 / 4 | 0 / 0 | 0 | no | none | 0"},
      {"PCOPYZ", "SU55IF_spcopyz | quorvel | F | 1 | 1 / 1 | 2 | 4 / 4 | 1 / 1 | 1 | no | none | 0"},
      {"PGAUSS", "SU55IF_spgauss | quorvel | F | 2 | 1 / 1 | 0 | 4 / 4 | 0 / 0 | 0 | no | none | 0"},
      {"PINT", "SU55IF_spint | quorvel | F | 2 | 1 / 1 | 0 | 4 / 4 | 0 / 0 | 1 | no | none | 0"},
      {"PSOLMODE", "SU55IF_spsolmod | quorvel | F | 2 | 0 / 1 | 0 | - / 4 | - / 0 | - | no | none | 0"},
      {"PSPRMOD", "SU55IF_sprmod | quorvel | F | 2 | 0 / 1 | 0 | - / 4 | - / 0 | - | no | none | -"},
      {"PDBAND",
       "SU55IF_spdband | quorvel | F | 2 | 5 / 1 | 0 | 4 4 4 4 4 / 4 | 0 0 0 0 0 / 0 | 1 1 1 1 1 | no | Pre | -"},
      {"PMANW",
       "SU55IF_spmanw | quorvel | F | 2 | 12 / 3 | 0 | 5 5 4 4 4 4 4 4 4 4 4 5 / 4 4 4 | "
       "0 0 0 0 0 0 0 0 0 0 0 0 / 0 0 0 | 1 1 1 1 1 1 1 1 1 1 1 0 | no | Pre | -"},
      {"PPRBS",
       "SU55IF_spprbs | quorvel | F | 2 | 6 / 1 | 0 | 5 4 4 4 4 4 / 4 | 0 0 0 0 0 0 / 0 | 1 1 1 1 1 0 | no | "
       "PO, Pre | -"},
      {"PLIMIT", "SU55IF_splim | quorvel | F | 1 | 3 / 1 | 0 | 4 4 4 / 4 | 0 0 0 / 0 | 1 0 0 | no | RD, PO | -"},
      {"PLMTD",
       "SU55IF_splmtd | quorvel | F | 1 | 5 / 1 | 0 | 4 4 4 4 5 / 4 | 0 0 0 0 0 / 0 | 0 0 0 0 0 | no | RD | -"},
      {"PAWCONESIMPSON",
       "ZRK13_spAWCSimpson | quorvel | F | 4 | 6 / 1 | 0 | 4 4 4 4 4 2 / 4 | 0 0 0 0 0 0 / 0 | 1 1 1 1 1 1 | "
       "no | AC | -"},
      {"PAWTORUSSIMPSON",
       "ZRK13_spAWTSimpson | quorvel | F | 4 | 9 / 1 | 0 | 4 4 4 4 4 4 4 4 2 / 4 | 0 0 0 0 0 0 0 0 0 / 0 | "
       "1 1 1 1 1 1 1 1 1 | no | AC | -"},
      {"PVHORIZCONE",
       "ZRK13_SPVHORIZCONE | quorvel | F | 4 | 5 / 1 | 0 | 4 4 4 4 4 / 4 | 0 0 0 0 0 / 0 | 1 1 1 1 1 | no | "
       "none | -"},
      {"PVOLHORIZTORVL",
       "ZRK13_SPVVHORIZTOR | quorvel | F | 4 | 7 / 1 | 0 | 4 4 4 4 4 4 2 / 4 | 0 0 0 0 0 0 0 / 0 | "
       "1 1 1 1 1 1 1 | no | none | -"},
      {"PPHASEFAC", "SU55IF_spphasef | Quorvel | F | 1 | 2 / 1 | 0 | 4 4 / 4 | 0 0 / 0 | 1 1 | no | RD | 20"},
      {"PPOW", "ZRK13_spPow | Quorvel | F | 4 | 3 / 1 | 0 | 4 4 4 / 4 | 0 0 0 / 0 | 0 0 0 | no | RD | 0"},
      {"PRAVLIN",
       "sprvln | Ravlinif | C | 2 | 12 / 1 | 10 | 5 5 5 5 5 5 5 4 4 4 2 4 / 4 | 0 1 1 1 1 1 1 1 1 1 0 0 / 1 | "
       "1 1 1 1 1 1 1 1 1 1 1 0 | no | PO, Pre, Post | -"},
  };
  // Equal sizes mean a class added to procedure_classes.def without a row fails here before any
  // row is compared.
  ASSERT_EQ(std::size(rows), AllClasses().size());
  for (const auto& [name, expected] : rows) {
    const Facts* f = Find(name);
    ASSERT_NE(f, nullptr) << name;
    // Renders the gathered facts again and compares the whole line, so any single differing column
    // fails the row.
    EXPECT_EQ(Render(*f), expected) << name;
  }
}

}  // namespace
