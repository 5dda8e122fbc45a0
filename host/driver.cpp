#include "host/driver.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <unordered_set>

#include "host/user_input.h"
#include "runtime/allocator.h"
#include "runtime/links.h"
#include "runtime/matrix.h"
#include "runtime/script.h"

namespace host {

namespace {

// Containers are driven with levels that fall with depth, so that what an
// enclosing container assigns beats its sub-models' own defaults; a type's
// base runs one level below the type.
constexpr unsigned kTopLevel = 1u << 24;
constexpr unsigned kLevelStep = 1024;

}  // namespace

// ---- Session ---------------------------------------------------------------

Session::Session()
    : refusalsAtStart_(zrk::CurrentAllocatorCounters().refusals),
      recorder_(std::make_unique<zrk::Recorder>()),
      scope_(*recorder_) {}

bool Session::OutOfMemory() const { return zrk::CurrentAllocatorCounters().refusals != refusalsAtStart_; }

Session::~Session() {
  if (root_ != nullptr) root_->Release();
}

namespace {

// What to add to a failed step's message when the heap refused memory since
// `refusalsBefore`.
std::string MemoryRefused(long long refusalsBefore) {
  return zrk::CurrentAllocatorCounters().refusals != refusalsBefore ? " (out of memory)" : "";
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// A new object of the library's exported type of that name (in any case),
// or null.
EQ_Type* MakeExported(const char* name, void* library) {
  const auto factory = static_cast<const ModelLibrary*>(library)->FindFactory(Upper(name));
  IUnknown* object = factory != nullptr ? factory() : nullptr;
  auto* made = dynamic_cast<EQ_Type*>(object);
  if (made == nullptr && object != nullptr) object->Release();
  return made;
}

}  // namespace

void Session::UseLibrary(const ModelLibrary& library) {
  library_ = &library;
  recorder_->makeType = library.ok() ? &MakeExported : nullptr;
  recorder_->makeTypeContext = const_cast<ModelLibrary*>(&library);
}

std::string FactoryGaveNothing(const ModelLibrary& library, const std::string& type, long long refusalsBefore) {
  return "the factory of " + type + " in " + (library.path().empty() ? "Quorvel250_1" : library.path()) +
         " returned nothing" + MemoryRefused(refusalsBefore);
}

bool Session::Create(const ModelLibrary& library, const std::string& type) {
  zrk::Recorder& r = *recorder_;
  if (!library.ok()) {
    r.Error(library.error());
    return false;
  }
  UseLibrary(library);
  // Named in any case; shown as the library names it. A library of one's
  // own shows its own types: on Linux the factory of a type of Quorvel250_1
  // is found through it as well, but is not its own.
  const std::string name = library.OwnType(type);
  ModelLibrary::Factory factory = name.empty() ? nullptr : library.FindFactory(name);
  if (factory == nullptr) {
    const std::string in = library.path().empty() ? "" : " in " + library.path();
    const std::string upper = Upper(type);
    const auto& base = ModelLibrary::TypeNames();
    const auto ofBase = [&](const ModelLibrary::TypeName& t) { return t.exported && t.name == upper; };
    if (!in.empty() && std::any_of(base.begin(), base.end(), ofBase)) {
      r.Error("unknown type '" + type + "'" + in + ": " + upper +
              " is a type of Quorvel250_1, which the library builds on; show it without --library");
      return false;
    }
    // Near matches among the types this library offers (none is the name
    // typed in another case: that would have been found).
    r.Error("unknown type '" + type + "'" + in + NearNote(type, library.FactoryTypes()));
    return false;
  }
  const long long refusals = zrk::CurrentAllocatorCounters().refusals;
  IUnknown* object = factory();
  if (object == nullptr) {
    r.Error(FactoryGaveNothing(library, name, refusals));
    return false;
  }
  return Adopt(object, name);
}

bool Session::Adopt(IUnknown* object, const std::string& typeName) {
  auto* container = dynamic_cast<EQ_Container*>(object);
  if (container == nullptr) {
    recorder_->Error(typeName + " is not a container");
    if (object != nullptr) object->Release();
    return false;
  }
  if (container == root_) {
    typeName_ = typeName;
    return true;
  }
  // A container made with new and handed over directly has no reference yet;
  // the session takes it, so releasing the root destroys it.
  if (container->RefCount() == 0) container->AddRef();
  if (root_ != nullptr) root_->Release();
  root_ = container;
  typeName_ = typeName;
  return true;
}

// ---- component lists -------------------------------------------------------

namespace {

// The containers of the tree in order, each before what it holds: `visit`
// is called with each and its depth, and returns whether to walk on. A
// container's members are read only once its visit has returned, so what
// the visit made below it is walked too. False when a visit stopped it.
template <class Visit>
class TreeWalk {
 public:
  explicit TreeWalk(Visit& visit) : visit_(visit) {}

  bool Object(EQ_Type* object, int depth) {
    auto* c = object->AsContainer();
    if (c == nullptr) return true;
    if (!visit_(c, depth)) return false;
    for (EQ_Type* member : c->Members())
      if (!Member(member, depth + 1)) return false;
    return true;
  }

 private:
  bool Member(EQ_Type* member, int depth) {
    if (auto* v = member->AsVirtual()) {
      // What is plugged in stands in the member's place.
      return v->Content() == nullptr || Held(v->Content(), depth);
    }
    if (member->AsMatrix() != nullptr) return Held(member, depth);
    if (member->RegisteredAs() == zrk::MemberKind::Plain) return Object(member, depth);
    if (auto* ref = dynamic_cast<EQ_GlobalStructureRefBase*>(member)) {
      // A reference that names nothing reaches a structure of its own.
      if (ref->Unnamed() != nullptr) return Object(ref->Unnamed(), depth);
    }
    return true;
  }
  // A model, or each model of an array (counted afresh after each).
  bool Held(EQ_Type* held, int depth) {
    auto* array = held->AsMatrix();
    if (array == nullptr) return Object(held, depth);
    if (!array->HoldsContainers()) return true;
    for (int k = 0; k < array->ElementCount(); ++k)
      if (!Object(array->Element(k), depth)) return false;
    return true;
  }

  Visit& visit_;
};

// The model's tree and the flowsheet's named structures, as TreeWalk walks
// them. Named global structures are the flowsheet's: they are driven too.
// A model reads what they hold (a reaction set's reactions), so their
// assignments run before the model's (`structuresFirst`): a model that read
// a structure not yet filled in would make elements for names that are not
// there.
template <class Visit>
bool WalkTree(EQ_Container* root, const zrk::Recorder& r, bool structuresFirst, Visit visit) {
  if (root == nullptr) return true;
  TreeWalk<Visit> walk(visit);
  if (!structuresFirst && !walk.Object(root, 0)) return false;
  // By index: a visit may add a structure.
  for (size_t k = 0; k < r.structures().size(); ++k)
    if (!walk.Object(r.structures()[k].second, 0)) return false;
  return !structuresFirst || walk.Object(root, 0);
}

// Whether `c`'s references have a container to reach into: its holder, or
// the holder of the array it is an element of.
bool Enclosed(EQ_Container& c) {
  EQ_Type* holder = c.Owner();
  if (holder != nullptr && holder->AsMatrix() != nullptr) holder = holder->Owner();
  return holder != nullptr && holder->AsContainer() != nullptr;
}

// Plugs its default object into each replaceable member of `c` that holds
// none, so that the default is driven with its holder from the first round,
// whether or not a statement reaches into it. A type shown alone, with no
// holder, has references that can reach nothing: linked here, before a
// statement uses one, each says so in member order.
void MakeDefaults(EQ_Container& c) {
  const bool enclosed = Enclosed(c);
  for (EQ_Type* member : c.Members()) {
    if (auto* slot = member->AsVirtual(); slot != nullptr && slot->Content() == nullptr) slot->VirtualLink();
    if (auto* reference = member->AsExternal(); reference != nullptr && !enclosed) reference->ExternalLink();
  }
}

// Runs `work` on container `c` as the one the runtime is working on; false
// when it changed the sub-models of the tree outside `c`.
template <class Work>
bool WorkOn(zrk::Recorder& r, EQ_Container* c, Work work) {
  const long long before = r.changesOutside;
  const EQ_VarParamProp* const enclosing = r.working;
  r.working = c;
  work();
  r.working = enclosing;
  return r.changesOutside == before;
}

}  // namespace

// Each held list that was not given its own takes the names and options of
// the nearest container above that holds one; the root's are the user's, and
// the flowsheet's global structures take the root's. A list that takes new
// names re-dimensions the arrays over it: what that makes or drops below its
// holder is walked as it stands after; a change elsewhere (which may destroy
// containers the walk holds) starts the walk again.
void Session::ShareComponentLists() {
  zrk::Recorder& r = *recorder_;
  EQ_COMPONENTLISTNAME* const rootList = root_->HeldComponentList();
  std::vector<EQ_COMPONENTLISTNAME*> above;  // by depth: the list in force there
  for (bool walked = false; !walked;) {
    above.clear();
    walked = WalkTree(root_, r, false, [&](EQ_Container* c, int depth) {
      above.resize(static_cast<size_t>(depth));
      EQ_COMPONENTLISTNAME* inForce = above.empty() ? rootList : above.back();
      MakeDefaults(*c);
      EQ_COMPONENTLISTNAME* held = c->HeldComponentList();
      if (held != nullptr) {
        if (c == root_ || inForce == nullptr)
          held->MarkOwn();
        else if (!WorkOn(r, c, [&] { held->Follow(*inForce); }))
          return false;
        inForce = held;
      }
      above.push_back(inForce);
      return true;
    });
  }
}

// ---- driving ---------------------------------------------------------------

// A statement may add or destroy sub-models: what it does below its own
// container is walked as it stands after; a change elsewhere starts the
// walk again, and what was already driven is not driven again.
template <class Action>
void Session::ForEachContainer(Action action) {
  zrk::Recorder& r = *recorder_;
  std::unordered_set<const EQ_Container*> done;
  for (bool walked = false; !walked;)
    walked = WalkTree(root_, r, true, [&](EQ_Container* c, int depth) {
      if (!done.insert(c).second) return true;
      return WorkOn(r, c, [&] { action(DrivenContainer{c, depth, 0, 0}); });
    });
}

std::vector<DrivenContainer> Session::Tree(bool structuresFirst) const {
  std::vector<DrivenContainer> tree;
  WalkTree(root_, *recorder_, structuresFirst, [&](EQ_Container* c, int depth) {
    tree.push_back({c, depth, 0, 0});
    return true;
  });
  return tree;
}

const DrivenContainer* Session::Driven(const EQ_Type* container) const {
  for (const DrivenContainer& d : containers_)
    if (d.object == container) return &d;
  return nullptr;
}

std::string Session::Where(const EQ_Type* container) const {
  std::string path = zrk::PathOf(container, root_);
  return path.empty() ? typeName_ : path;
}

EQ_Matrix* Session::ArrayAt(EQ_Type* member) {
  if (auto* v = member->AsVirtual()) return v->Content() != nullptr ? v->Content()->AsMatrix() : nullptr;
  return member->AsMatrix();
}

bool Session::Drive() {
  zrk::Recorder& r = *recorder_;
  // The runtime writes to the innermost recorder: while another session is
  // the latest made, this drive's changes must still reach its own, or its
  // walk would miss sub-models its statements destroyed.
  const zrk::Recorder::Scope active(r);
  const size_t errorsBefore = r.errors.size();
  if (root_ == nullptr) {
    r.Error("no model to drive");
    DropRepeatedErrors(errorsBefore);
    return false;
  }
  auto ended = [this](Part part) {
    if (partEnded != nullptr) partEnded(partEndedContext, part);
  };
  try {
    Assignments();
    ended(Part::Assignments);
    Counting();
    ended(Part::Counting);
    Expressions();
    ended(Part::Expressions);
    Checks();
    ended(Part::Checks);
    ReadScript();
  } catch (const std::bad_alloc&) {
    zrk::NoteRefusal();
    r.Error("out of memory while driving " + (r.driving ? Where(r.driving) : typeName_));
  }
  r.pass = zrk::Recorder::Pass::None;
  r.driving = nullptr;
  r.working = nullptr;
  r.elementsMade = nullptr;
  applyingHeld_ = false;
  DropRepeatedErrors(errorsBefore);
  return r.errors.empty();
}

// A model that keeps a fault reports it again in every drive, and so may
// every element that repeats it (each reaction of a set assigning the same
// text the same member refuses); a session driven many times would keep
// each report as often. An error already listed is not listed again (the
// drive still fails), so the list stays as long as the distinct faults are
// many.
void Session::DropRepeatedErrors(size_t first) {
  std::vector<std::string>& errors = recorder_->errors;
  if (first >= errors.size()) return;
  try {
    // Looked up by hash: time linear in the errors, however many repeat.
    std::unordered_set<std::string_view> seen;
    seen.reserve(errors.size());
    std::vector<char> repeated(errors.size(), 0);
    for (size_t k = 0; k < errors.size(); ++k) repeated[k] = !seen.insert(errors[k]).second && k >= first;
    size_t kept = first;
    for (size_t k = first; k < errors.size(); ++k)
      if (repeated[k] == 0) {
        if (kept != k) errors[kept] = std::move(errors[k]);
        ++kept;
      }
    errors.erase(errors.begin() + static_cast<long>(kept), errors.end());
  } catch (const std::bad_alloc&) {
    // This runs after the drive's handler of refused memory: with no room
    // for the table, only what earlier drives listed is searched, in place.
    if (first == 0) return;
    const auto earlier = errors.begin() + static_cast<long>(first);
    const auto repeated = [&](const std::string& e) { return std::find(errors.begin(), earlier, e) != earlier; };
    errors.erase(std::remove_if(earlier, errors.end(), repeated), errors.end());
  }
}

// The text of the root's script, read as the host's script language would;
// one that cannot be built is an error of the model.
void Session::ReadScript() {
  zrk::Recorder& r = *recorder_;
  script_.reset();
  const long long refusedBefore = zrk::CurrentScriptCounters().refused;
  const size_t recordsBefore = r.scripts.size();
  const unsigned short* text = root_->Script(nullptr, 0);
  if (zrk::CurrentScriptCounters().refused != refusedBefore) {
    r.Error(typeName_ + ": its script could not be built");
    return;
  }
  if (text == nullptr || r.scripts.size() == recordsBefore) return;
  const zrk::ScriptRecord& record = r.scripts.back();
  ScriptText out;
  out.name = record.name;
  out.length = static_cast<int>(record.text.size());
  std::string line;
  for (char16_t c : record.text) {
    if (c == u'\n') {
      out.lines.push_back(line);
      line.clear();
    } else if (c < 0x80) {
      line += static_cast<char>(c);
    } else if (c < 0x800) {
      line += static_cast<char>(0xC0 | (c >> 6));
      line += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      line += static_cast<char>(0xE0 | (c >> 12));
      line += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      line += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  if (!line.empty()) out.lines.push_back(line);
  script_ = std::move(out);
}

void Session::Assignments() {
  zrk::Recorder& r = *recorder_;
  r.pass = zrk::Recorder::Pass::Assignments;
  // Values held for elements are set the moment the elements are made, so
  // that the statements that follow in the same container read them.
  r.elementsMade = [](void* session) { static_cast<Session*>(session)->ApplyHeldSets(); };
  r.elementsMadeContext = this;
  applyingHeld_ = false;
  bool roundsSettled = false;
  // Rounds are numbered on across drives, so that nothing set by the library
  // in an earlier drive still counts as set.
  for (int round = 1;; ++round) {
    ++r.round;
    r.assignments.clear();
    r.indexSets.clear();
    r.optionLookups.clear();
    r.dims.clear();
    ShareComponentLists();
    r.rounds.Begin();
    // A sub-model that a statement makes in this round is dimensioned before
    // its own statements run, as every other container is.
    std::unordered_set<const EQ_Container*> dimensioned;
    const auto dimension = [&](const DrivenContainer& c) {
      dimensioned.insert(c.object);
      MakeDefaults(*c.object);
      c.object->SetDims();
      ApplyHeldSets();
    };
    ForEachContainer(dimension);
    ForEachContainer([&](const DrivenContainer& c) {
      if (dimensioned.count(c.object) == 0) dimension(c);
      r.driving = c.object;
      c.object->ExecuteAssignments(kTopLevel - kLevelStep * static_cast<unsigned>(c.depth), 0);
      r.ReleaseConcatenated();
      ApplyHeldSets();
    });
    // Settled when every set and array ends the round as it began it.
    const std::string changed = r.rounds.Differs();
    roundsSettled = changed.empty();
    if (roundsSettled) break;
    if (round == kMaxRounds) {
      r.Error("assignments did not settle in " + std::to_string(kMaxRounds) + " rounds: " + changed +
              " kept changing");
      // What the last round recorded may name objects it destroyed.
      r.assignments.clear();
      r.indexSets.clear();
      r.optionLookups.clear();
      r.dims.clear();
      break;
    }
  }
  r.rounds.Begin();  // nothing to compare with until the next drive
  r.elementsMade = nullptr;
  r.elementsMadeContext = nullptr;
  for (const HeldSet& h : held_) r.Error(Refusal(h) + ": " + NeverGiven(h));
  held_.clear();
  // What was given to an element that a round made and a later one dropped
  // is lost as surely as what waited for one never made.
  for (const HeldSet& h : made_) {
    const size_t errorsBefore = r.errors.size();
    Walk walk;
    if (Target(h, &walk) == nullptr && !walk.missing.empty() && r.errors.size() == errorsBefore)
      r.Error(Refusal(h) + ": no element " + walk.missing + " is left once the rounds have settled");
  }
  if (roundsSettled) WarnUnreadOptions();
  containers_ = Tree();
  settled_ = true;
  CheckUserValues();
}

void Session::Counting() {
  zrk::Recorder& r = *recorder_;
  r.pass = zrk::Recorder::Pass::Counting;
  r.counts.clear();
  EQ_ModelType::m_stLastGroup = 0;
  nonZeros_ = 0;
  for (DrivenContainer& c : containers_) {
    r.driving = c.object;
    c.groupStart = EQ_ModelType::m_stLastGroup;
    const long long refusals = zrk::CurrentAllocatorCounters().refusals;
    c.equations = c.object->SetUpEquations();
    if (c.equations < 0) {
      r.Error(Where(c.object) + ": counting pass failed with status " +
              std::to_string(c.equations) + MemoryRefused(refusals));
      continue;
    }
    if (auto* model = c.object->AsModel()) nonZeros_ += model->m_nonZeroCount;
  }
}

void Session::Expressions() {
  zrk::Recorder& r = *recorder_;
  r.pass = zrk::Recorder::Pass::Expressions;
  r.equations.clear();
  r.tokens.clear();
  r.conditions.clear();
  r.resets.clear();
  r.procedureCalls.clear();
  rows_.assign(static_cast<size_t>(nonZeros_), 0);
  columns_.assign(static_cast<size_t>(nonZeros_), 0);
  int* rows = rows_.data();
  int* columns = columns_.data();
  r.rowsEnd = rows + nonZeros_;
  r.incidenceWritten = 0;
  equationCount_ = 0;
  for (DrivenContainer& c : containers_) {
    if (c.equations < 0) continue;
    r.driving = c.object;
    const long long refusals = zrk::CurrentAllocatorCounters().refusals;
    const int count = c.object->JacPattern(rows, columns, nullptr);
    r.SettleConditionals();
    if (!r.openConditions.empty()) {
      r.Error(Where(c.object) + ": a run-time condition was left open");
      r.openConditions.clear();
    }
    r.inCondition = false;
    if (count < 0) {
      r.Error(Where(c.object) + ": expression pass failed with status " + std::to_string(count) + MemoryRefused(refusals));
      c.equations = count;  // its operands are not compared with the counting pass's
    } else if (count != c.equations) {
      r.Error(Where(c.object) + ": the expression pass gave " + std::to_string(count) + " equations, the counting pass " +
              std::to_string(c.equations));
    }
    if (count > 0) equationCount_ += count;
  }
  r.rowsEnd = nullptr;
}

}  // namespace host
