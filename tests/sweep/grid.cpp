/*
 * Builds the runs that the sweep drives each exported type under. Discover creates the type in a
 * session, drives it with its defaults, and collects its top-level string-set parameters and their
 * valid sets, its ports, whether it holds a component list, and its fixtures. Grid turns those
 * Inputs into a covering list of Combinations. Apply then creates the type afresh in a caller's
 * session, applies one combination in a fixed order and drives it. Problems and ExtraErrors set
 * aside the unresolved-reference errors that kHolderReferences says a type's defaults must report,
 * so those do not count as failures.
 */
#include "tests/sweep/grid.h"

#include <algorithm>

#include "host/port_types.h"
#include "runtime/container.h"
#include "tests/reactions/reaction_set.h"

namespace sweep {

const host::ModelLibrary& Library() {
  // Allocated on the first call and never deleted, so every caller shares one library for the rest
  // of the program.
  static const host::ModelLibrary* library = new host::ModelLibrary();
  return *library;
}

std::vector<std::string> ExportedTypes() {
  std::vector<std::string> types;
  for (const host::ModelLibrary::TypeName& t : host::ModelLibrary::TypeNames())
    if (t.exported) types.push_back(t.name);
  return types;
}

std::vector<std::string> PortTypes() {
  std::vector<std::string> types;
  for (const host::PortType& p : host::PortTypes()) types.push_back(p.name);
  return types;
}

bool Create(host::Session& session, const std::string& type) {
  // Port names are tried before the library's factory, so a name found in both lists is created as
  // a port.
  for (const host::PortType& p : host::PortTypes())
    if (type == p.name) return session.Adopt(p.create(), p.name);
  return session.Create(Library(), type);
}

namespace {

// Component names for lists of 0, 1 and 3 components.
const std::vector<std::string> kComponents = {"WATER", "METHANOL", "NITROGEN"};

std::vector<std::string> FirstComponents(int n) {
  // n must lie between 0 and the size of kComponents. Callers pass 0, 1, 3 or that full size.
  return std::vector<std::string>(kComponents.begin(), kComponents.begin() + n);
}

}  // namespace

std::string Combination::Describe() const {
  // Example: components 1, sets {MODE, Direct} and connects {P} give "components {WATER},
  // MODE=Direct, P connected". With components 0 the text is "components {}".
  std::string text;
  if (components >= 0) {
    text = "components {";
    // The comma goes before every name except the first, which is spotted by the text still ending
    // in '{'.
    for (const std::string& c : FirstComponents(components)) text += (text.back() == '{' ? "" : ",") + c;
    text += "}";
  }
  for (const auto& [path, value] : sets) text += (text.empty() ? "" : ", ") + path + "=" + value;
  for (const std::string& port : connects) text += (text.empty() ? "" : ", ") + port + " connected";
  if (fixture != nullptr) text += (text.empty() ? "" : ", ") + fixture->name;
  // A combination with nothing set, connected or fixtured reads "defaults".
  return text.empty() ? "defaults" : text;
}

std::string Errors(const host::Session& session) {
  std::string text;
  // Each error starts a new indented line, so the result can follow a colon in a failure message.
  for (const std::string& e : session.recorder().errors) text += "\n  " + e;
  return text;
}

namespace {

// The references of every rate law of one reaction.
const std::vector<std::string> kRateLawReferences = {
    "CATEFF", "CLSDIST", "DRVFORCE", "DRVFORCETERM", "DRVFORCETERMREV", "HOLDUP", "ICFG", "ICLS", "IRXN", "IRXNCFGMODEL",
    "IRXNCONCTYPE", "ISUBCLS", "K", "KEQ", "KREV", "LNKEQ", "MW", "P", "RATE", "RHO", "T", "Z"};

// Type, and the references by which it reaches its holder's properties.
const std::vector<std::pair<std::string, std::vector<std::string>>> kHolderReferences = {
    {"PROPS_LIQUID_EXT", {"P", "T", "X"}},
    {"VEXRXNPARAMUNION", {"ACTIVEPHASE", "PROPOPTION"}},
    {"ASSAY", {"COMPBASIS", "FLOWBASIS", "MWC", "VLSTDC"}},
    {"BLEND", {"COMPBASIS", "FLOWBASIS", "MWC", "VLSTDC"}},
    {"CALCCONC", {"DRVFORCE", "ICFG", "IRXNCFGMODEL", "MW", "P", "RHO", "Z"}},
    {"CALCDHRXN", {"DHRXNCORR", "DHRXNCORRPHASE", "DHRXNREF", "HREACTION"}},
    {"CALCKEQ", {"CLSDIST", "ICFG", "ICLS", "IRXN", "IRXNCFGMODEL", "IRXNCONCTYPE", "ISUBCLS", "KEQ", "LNKEQ", "T"}},
    {"LHHWRXNRATE", kRateLawReferences},
    {"MF2CONC", {"ICFG", "IRXNCFGMODEL", "P", "T"}},
    {"GLHHWCLSDIST", {"CATEFF", "DRVFORCE", "HOLDUP", "ICFG", "ICLS", "IRXNCFGMODEL", "MW", "P", "RHO", "T", "Z"}},
    {"VEXCLSDISTUNION", {"CATEFF", "DRVFORCE", "HOLDUP", "ICFG", "IRXNCFGMODEL", "MW", "P", "RHO", "T", "Z"}},
    {"POWERLAWRXNRATE", kRateLawReferences},
    {"EQUILRXNRATE",
     {"CLSDIST", "DRVFORCE", "ICFG", "ICLS", "IRXN", "IRXNCFGMODEL", "IRXNCONCTYPE", "ISUBCLS", "KEQ", "LNKEQ", "MW", "P",
      "RATE", "T", "Z"}},
    {"GLHHWRXNRATE", kRateLawReferences},
    {"VEXRXNDISTUNION",
     {"CATEFF", "CLSDIST", "DRVFORCE", "DRVFORCETERM", "DRVFORCETERMREV", "HOLDUP", "ICFG", "IRXNCFGMODEL", "K", "KEQ",
      "KREV", "LNKEQ", "MW", "P", "RATE", "RHO", "RXNSTATUS", "T", "Z"}},
    {"VEXRXNMODEL", {"IRXNCFGMODEL"}},
    {"PROPS_FLASH2_EXT", {"EFFTYPE", "HL", "HV", "LF", "MWV", "P", "RHOV", "T", "VF", "X", "Y"}},
    {"PROPS_FLASH2W_EXT",
     {"EFFTYPE", "HL1", "HL2", "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y"}},
    {"PROPS_LWE_EXT", {"HL1", "HL2", "LF1", "LF2", "P", "T", "X1", "X2"}},
    {"PROPS_LLE_EXT", {"HL1", "HL2", "LF1", "LF2", "P", "T", "X1", "X2"}},
    {"PROPS_FLASH3_EXT",
     {"EFFTYPE", "HL1", "HL2", "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y"}},
    {"PROPS_FLASH4",
     {"CHI", "HL1", "HL2", "HLP", "HV", "KP2", "LF1", "LF2", "LFP", "MWC", "MWL1", "MWL2", "MWP", "P", "PARTITION",
      "PHIP", "PSAT", "RHOL1", "RHOL2", "RHOLP", "RHOML1", "RHOV", "SFLOWC", "SMOMC", "T", "TAU_KPY", "VF", "X1", "X2",
      "XMA", "XMM", "XMP", "XP", "Y", "ZMOMC"}},
    {"STRMSENSOR", {"F", "FV", "H", "MWC", "P", "TSTREAM", "Z"}},
    {"PROPS_EFLASH_EXT", {"EFFTYPE", "GEN", "HLS", "HV", "LSF", "MWV", "P", "RHOV", "T", "VF", "XS", "Y"}},
};

// The error of a reference that has no holder to reach into.
bool IsUnresolved(const std::string& error, const std::string& reference) {
  // The space after the reference name keeps "P" from matching an error about "PSAT". The error
  // must also carry the no-enclosing-container phrase.
  return error.rfind("reference " + reference + " ", 0) == 0 &&
         error.find("has no enclosing container") != std::string::npos;
}

}  // namespace

namespace {

// Set T of the reaction tests (four reactions, one of each class, of no
// components, so that any component list takes it) as the flowsheet's
// structure T1, named by the type's IRXNCFG.
void NamedSetT(host::Session& session) {
  session.AddStructure(Library(), "T1", "VEXRXNCFG");
  // The structure must exist before its members are set and before IRXNCFG names it.
  for (const auto& [path, value] : reactiontests::SetT(4, false).Values()) session.Set("T1." + path, value);
  session.Set("IRXNCFG", "T1");
}

// The library's own reaction and configuration models plugged into the
// replaceable members.
void PluggedModels(host::Session& session) {
  session.Set("IRXNMODEL", "VEXRXNMODEL");
  session.Set("IRXNCFGMODEL", "VEXRXNCFGMODEL");
}

// The same on set T named by the custom rate block.
void PluggedOnSetT(host::Session& session) {
  PluggedModels(session);
  NamedSetT(session);
}

// The container passes no set down: its user names set T to both models of
// one configuration.
void ContainerOnSetT(host::Session& session) {
  PluggedModels(session);
  session.AddStructure(Library(), "T1", "VEXRXNCFG");
  for (const auto& [path, value] : reactiontests::SetT(4, false).Values()) session.Set("T1." + path, value);
  // One configuration, so index 1 is the only configuration model, and it is named to the same set
  // as the reaction model.
  session.Set("IMAXCFGS", "1");
  session.Set("IRXNMODEL.IRXNCFG", "T1");
  session.Set("IRXNCFGMODEL(1).IRXNCFG", "T1");
}

// The plug-flow blocks on set T with two points; the custom block with the
// library's configuration and reaction models plugged in.
void TwoPointsOnSetT(host::Session& session) {
  NamedSetT(session);
  session.Set("NPOINTS", "2");
}
void TwoPluggedPointsOnSetT(host::Session& session) {
  TwoPointsOnSetT(session);
  PluggedModels(session);
}

// Type, and the fixtures it is driven with besides alone.
const std::vector<std::pair<std::string, std::vector<Fixture>>> kFixtures = {
    {"VEXRXNRATE", {{"set T", NamedSetT}}},
    {"VEXRXNRATECUSTOM", {{"set T", NamedSetT}, {"set T, plugged", PluggedOnSetT}}},
    {"VEXRXNCONTAINER", {{"plugged", PluggedModels}, {"set T, plugged", ContainerOnSetT}}},
    {"VEXPLUGRXNRATE", {{"set T", NamedSetT}, {"set T, 2 points", TwoPointsOnSetT}}},
    {"VEXPLUGRXNRATECUSTOM", {{"set T", NamedSetT}, {"set T, 2 points, plugged", TwoPluggedPointsOnSetT}}},
};

}  // namespace

const std::vector<Fixture>& Fixtures(const std::string& type) {
  static const std::vector<Fixture> none;
  for (const auto& [name, fixtures] : kFixtures)
    if (name == type) return fixtures;
  return none;
}

std::vector<std::string> HolderReferences(const std::string& type) {
  for (const auto& [name, references] : kHolderReferences)
    if (name == type) return references;
  return {};
}

std::vector<std::string> ExtraErrors(const host::Session& session, const std::string& type) {
  std::vector<std::string> extra = session.recorder().errors;
  // Only the first matching error is removed for each reference, so a second unresolved error for
  // the same reference stays an extra error.
  for (const std::string& reference : HolderReferences(type)) {
    const auto found =
        std::find_if(extra.begin(), extra.end(), [&](const std::string& e) { return IsUnresolved(e, reference); });
    if (found != extra.end()) extra.erase(found);
  }
  return extra;
}

std::vector<std::string> Problems(const host::Session& session, const std::string& type) {
  std::vector<std::string> problems = ExtraErrors(session, type);
  const std::vector<std::string>& errors = session.recorder().errors;
  // Problems is empty only when each holder reference is reported unresolved once and no other
  // error was recorded.
  for (const std::string& reference : HolderReferences(type))
    if (std::none_of(errors.begin(), errors.end(), [&](const std::string& e) { return IsUnresolved(e, reference); }))
      problems.push_back("reference " + reference + " was not reported unresolved");
  return problems;
}

Inputs Discover(const std::string& type) {
  Inputs inputs;
  host::Session session;
  const bool created = sweep::Create(session, type);
  if (created) session.Drive();
  // A failed creation or any unexpected error ends discovery here, with every other field left at
  // its default.
  if (!created || !Problems(session, type).empty()) {
    inputs.error = "driving " + type + " with its defaults failed:" + Errors(session);
    return inputs;
  }
  inputs.holdsComponentList = session.root()->HeldComponentList() != nullptr;
  inputs.fixtures = &Fixtures(type);
  // The same type with the largest list, for valid sets made from it.
  host::Session listed;
  if (inputs.holdsComponentList && sweep::Create(listed, type)) {
    listed.SetComponents("", FirstComponents(static_cast<int>(kComponents.size())));
    listed.Drive();
  }
  auto validOf = [](host::Session& s, const std::string& name) {
    std::vector<std::string> texts;
    auto* option = s.root() != nullptr ? dynamic_cast<EQ_STRINGPARAMETER*>(s.Find(name)) : nullptr;
    if (option == nullptr) return texts;
    const SUValue& valid = option->CurrentValid();
    for (int k = 0; k < valid.SetSize(); ++k) texts.push_back(valid.Element(k));
    return texts;
  };
  for (EQ_Type* member : session.root()->Members()) {
    // Only members registered as plain are varied; other kinds are skipped.
    if (member->RegisteredAs() != zrk::MemberKind::Plain) continue;
    if (dynamic_cast<EQ_STRINGPARAMETER*>(member) != nullptr) {
      Inputs::Option o{member->Name(), validOf(session, member->Name())};
      if (inputs.holdsComponentList) {
        std::vector<std::string> withList = validOf(listed, member->Name());
        // A differing set replaces the defaults' one. Such an option is then only given its texts
        // with the largest list.
        o.byComponents = withList != o.valid;
        if (o.byComponents) o.valid = std::move(withList);
      }
      inputs.options.push_back(std::move(o));
    } else if (dynamic_cast<EQ_PortType*>(member) != nullptr) {
      inputs.ports.push_back(member->Name());
    }
  }
  return inputs;
}

std::vector<Combination> Grid(const Inputs& inputs) {
  // Connection patterns: none, each port alone, all of them.
  std::vector<std::vector<std::string>> patterns = {{}};
  for (const std::string& port : inputs.ports) patterns.push_back({port});
  if (inputs.ports.size() > 1) patterns.push_back(inputs.ports);

  // -1 leaves the component list untouched, for types that hold none.
  std::vector<int> sizes = {-1};
  if (inputs.holdsComponentList) sizes = {0, 1, 3};

  std::vector<Combination> grid;
  // Base rows: one per list size with nothing connected, then each non-empty pattern with the
  // largest list.
  for (int n : sizes) grid.push_back({n, {}, {}, false});
  for (size_t k = 1; k < patterns.size(); ++k) grid.push_back({sizes.back(), {}, patterns[k], false});
  // One option at a time; list sizes and connection patterns take turns, so
  // that every value meets some of each without multiplying the rows.
  size_t turn = 0;
  for (const Inputs::Option& o : inputs.options) {
    for (const std::string& value : o.valid) {
      // A component-derived option's texts are only valid with the largest list, so it never takes
      // a turn at a smaller size.
      grid.push_back({o.byComponents ? sizes.back() : sizes[turn % sizes.size()], {{o.path, value}},
                      patterns[(turn / sizes.size()) % patterns.size()], false});
      ++turn;
    }
    // The outside text is flagged only when a valid set exists. A parameter without one accepts
    // any text.
    grid.push_back({sizes.back(), {{o.path, kOutsideText}}, {}, !o.valid.empty()});
  }
  if (inputs.fixtures == nullptr) return grid;
  // Only the rows built before this point are copied, so the fixtures never copy one another's
  // rows. Row alone + k mirrors row k for the first fixture, which grid_test relies on.
  const size_t alone = grid.size();
  for (const Fixture& f : *inputs.fixtures)
    for (size_t k = 0; k < alone; ++k) {
      grid.push_back(grid[k]);
      grid.back().fixture = &f;
    }
  return grid;
}

bool Apply(host::Session& session, const std::string& type, const Combination& c, std::string& refusal) {
  if (!sweep::Create(session, type)) {
    refusal = "cannot create " + type + ":" + Errors(session);
    return false;
  }
  // Components come first and the fixture next, then ports, then parameter texts, so the texts are
  // set after anything the fixture sets.
  if (c.components >= 0) session.SetComponents("", FirstComponents(c.components));
  if (c.fixture != nullptr) c.fixture->prepare(session);
  for (const std::string& port : c.connects) session.Connect(port);
  for (const auto& [path, value] : c.sets) session.Set(path, value);
  // The drive's own result is ignored: true means only that the type was created, and callers read
  // the session's errors.
  session.Drive();
  return true;
}

}  // namespace sweep
