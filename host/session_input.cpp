// What the user gives the session's members: paths to them, values,
// connections and component lists held until the drive makes the elements
// they lie in, and the check of the values given against what the
// assignments leave.
#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_set>

#include "host/driver.h"
#include "host/render.h"
#include "host/report.h"
#include "host/user_input.h"
#include "runtime/links.h"
#include "runtime/matrix.h"
#include "runtime/variable.h"

namespace host {

namespace {

// "NAME" or "NAME(i, j)" split into the name and the index texts.
bool SplitSegment(const std::string& segment, std::string& name, std::vector<std::string>& indices) {
  size_t open = segment.find('(');
  name = segment.substr(0, open);
  indices.clear();
  if (open == std::string::npos) return !name.empty();
  if (segment.back() != ')') return false;
  std::string inside = segment.substr(open + 1, segment.size() - open - 2);
  std::string part;
  bool quoted = false;
  for (char c : inside) {
    if (c == '"') {
      quoted = !quoted;
      part += c;
    } else if (c == ',' && !quoted) {
      indices.push_back(part);
      part.clear();
    } else if (c != ' ' || quoted) {
      part += c;
    }
  }
  indices.push_back(part);
  return !name.empty();
}

// Segments of a path, split at dots outside quotes and parentheses.
std::vector<std::string> Segments(const std::string& path) {
  std::vector<std::string> out;
  std::string current;
  int depth = 0;
  bool quoted = false;
  for (char c : path) {
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '(') ++depth;
    if (!quoted && c == ')') --depth;
    if (c == '.' && depth == 0 && !quoted) {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  out.push_back(current);
  return out;
}

bool KeyMatches(const zrk::ArrayKey& key, const std::vector<std::string>& indices) {
  if (key.size() != indices.size()) return false;
  for (size_t k = 0; k < key.size(); ++k) {
    std::string index = indices[k];
    if (index.size() >= 2 && index.front() == '"' && index.back() == '"') index = index.substr(1, index.size() - 2);
    if (key[k].isText ? SUValue::CompareCI(key[k].text.c_str(), index.c_str()) != 0
                      : std::to_string(key[k].integer) != index)
      return false;
  }
  return true;
}

}  // namespace

EQ_VarParamProp* Session::Find(const std::string& path) { return Locate(path, nullptr); }

EQ_VarParamProp* Session::Locate(const std::string& path, Walk* walk) {
  zrk::Recorder& r = *recorder_;
  if (root_ == nullptr) {
    r.Error("no model to find " + path + " in");
    return nullptr;
  }
  EQ_Type* current = root_;
  std::string walked;
  const std::vector<std::string> segments = Segments(path);
  // A flowsheet structure's name may itself hold dots ("Chemistry.C1"): a
  // path the model has no first member for starts at the longest such name.
  size_t first = 0;
  if (segments.size() >= 3 && root_->FindMember(segments[0].c_str()) == nullptr)
    for (size_t k = segments.size() - 1; k >= 2 && first == 0; --k) {
      std::string joined;
      for (size_t i = 0; i < k; ++i) joined += (i == 0 ? "" : ".") + segments[i];
      if (joined.find('(') != std::string::npos) continue;
      if (EQ_ModelType* structure = r.FindStructure(joined.c_str())) {
        current = structure;
        walked = joined;
        first = k;
      }
    }
  for (size_t at = first; at < segments.size(); ++at) {
    const std::string& segment = segments[at];
    std::string name;
    std::vector<std::string> indices;
    if (!SplitSegment(segment, name, indices)) {
      r.Error("unknown member '" + path + "': '" + segment + "' is not a member name");
      return nullptr;
    }
    // A structure reference followed by a member passes into the structure
    // it reaches now (and, for what is given through it, again whenever it
    // comes to reach another: ApplyToRemade).
    if (auto* ref = dynamic_cast<EQ_GlobalStructureRefBase*>(current)) {
      current = &ref->Dereference();
      if (walk != nullptr) walk->throughReference = true;
    }
    EQ_Type* next = nullptr;
    if (auto* container = current->AsContainer()) next = container->FindMember(name.c_str());
    // A path may start at one of the flowsheet's structures.
    if (next == nullptr && current == root_) next = r.FindStructure(name.c_str());
    if (next == nullptr)
      if (auto* port = dynamic_cast<EQ_PortType*>(current))
        if (SUValue::CompareCI(name.c_str(), "CONNECTED") == 0) next = &port->CONNECTED;
    if (next == nullptr) {
      std::vector<std::string> names;
      for (EQ_Type* m : zrk::MembersOf(current)) names.push_back(m->Name());
      r.Error("unknown member '" + path + "': " + (walked.empty() ? "the model" : walked) + " has no member '" +
              name + "'" + NearNote(name, names));
      return nullptr;
    }
    walked += (walked.empty() ? "" : ".") + name;
    // A path that ends at a replaceable member names the slot: its text
    // plugs a type.
    const bool slot = &segment == &segments.back() && indices.empty() && dynamic_cast<EQ_VirtualBase*>(next);
    current = slot ? next : zrk::Dereferenced(next);
    if (!indices.empty()) {
      auto* array = current->AsMatrix();
      EQ_Type* element = nullptr;
      if (array != nullptr)
        for (int k = 0; k < array->ElementCount() && element == nullptr; ++k)
          if (KeyMatches(array->Element(k)->ElementKey(), indices)) element = array->Element(k);
      if (element == nullptr && walk != nullptr && array != nullptr) {
        walk->missing = walked + segment.substr(name.size());
        walk->array = array;
        walk->arrayPath = walked;
        return nullptr;
      }
      if (element == nullptr) {
        r.Error("unknown member '" + path + "': " + walked + " has no element " + segment.substr(name.size()));
        return nullptr;
      }
      walked += segment.substr(name.size());
      current = element;
    }
  }
  return current;
}

bool Session::Connect(const std::string& path) { return Hold({Held::Input, path}); }

bool Session::ConnectAsOutput(const std::string& path) { return Hold({Held::Output, path}); }

bool Session::Match(const std::string& path) { return Hold({Held::Match, path}); }

bool Session::ConnectFound(EQ_VarParamProp* found, const std::string& path, bool asOutput) {
  if (auto* variable = dynamic_cast<EQ_Variable*>(found)) {
    variable->Connect(asOutput);
    return true;
  }
  auto* port = dynamic_cast<EQ_PortType*>(found);
  if (asOutput || port == nullptr) {
    recorder_->Error("cannot connect " + path +
                     (asOutput ? " as an output: it is not a variable" : ": it is neither a port nor a variable"));
    return false;
  }
  EQ_Value connected(true, 0, zrk::kUserLevel, 0);
  return port->CONNECTED.AssignAttribute(zrk::Attribute::Value, &connected) == EQ_AssignStatus::Ok;
}

std::string Session::Refusal(const HeldSet& h) const {
  const std::string where = h.path.empty() ? typeName_ : h.path;
  switch (h.action) {
    case Held::Value: return "cannot set " + where;
    case Held::Spec: return "cannot set " + where + "." + h.spec;
    case Held::Input:
    case Held::Output: return "cannot connect " + where;
    case Held::Match: return "cannot match " + where;
    case Held::Components: return "cannot give components to " + where;
    case Held::Option: return "cannot give options to " + where;
  }
  return "";
}

namespace {

// What find() returns, the errors it recorded dropped: a look-up that only
// asks where an input goes now.
template <class Find>
auto Quietly(zrk::Recorder& r, Find find) {
  const size_t errorsBefore = r.errors.size();
  auto found = find();
  r.errors.erase(r.errors.begin() + static_cast<long>(errorsBefore), r.errors.end());
  return found;
}

SUValue TextSet(const std::vector<std::string>& items) {
  SUValue set = SUValue::TextSet();
  for (const std::string& i : items) set += i.c_str();
  return set;
}

// The list a port, sub-model or list member holds, or null.
EQ_COMPONENTLISTNAME* HeldList(EQ_VarParamProp* found) {
  if (auto* list = dynamic_cast<EQ_COMPONENTLISTNAME*>(found)) return list;
  auto* container = dynamic_cast<EQ_Container*>(found);
  return container != nullptr ? container->HeldComponentList() : nullptr;
}

// What an array's elements are when they are not sub-models ("variables",
// "parameters"); null when they are. An array with no element yet is asked
// for a specimen, made and dropped under a recorder of its own, so that the
// session records nothing of it.
const char* ElementsOtherThanModels(EQ_Matrix& array) {
  const auto kind = [](EQ_Type* element) -> const char* {
    if (element == nullptr || element->AsContainer() != nullptr) return nullptr;
    return dynamic_cast<EQ_Variable*>(element) != nullptr ? "variables" : "parameters";
  };
  if (array.ElementCount() > 0) return array.HoldsContainers() ? nullptr : kind(array.Element(0));
  zrk::Recorder scratch;
  const zrk::Recorder::Scope scope(scratch);
  const std::unique_ptr<EQ_Type> specimen(array.NewElement());
  return kind(specimen.get());
}

// The specification codes a user may give, in the words of the message that
// refuses any other.
constexpr int kSpecCodes[] = {static_cast<int>(EQ_SpecType::Calculated), static_cast<int>(EQ_SpecType::Initial),
                              static_cast<int>(EQ_SpecType::Fixed), static_cast<int>(EQ_SpecType::Lagged)};
constexpr const char* kSpecCodesNamed = "1 (calculated), 2 (initial), 4 (fixed) or 8 (lagged)";

// `path` less a last segment SPEC, when it ends in one; else "".
std::string SpecHolder(const std::string& path) {
  const std::vector<std::string> segments = Segments(path);
  if (segments.size() < 2 || SUValue::CompareCI(segments.back().c_str(), "SPEC") != 0) return "";
  return path.substr(0, path.size() - segments.back().size() - 1);
}

// Whether `code` is one of the specification codes a user may give.
bool IsSpecCode(const std::string& code) {
  int n = 0;
  return ReadInteger(code, n) == NumberRead::Ok &&
         std::find(std::begin(kSpecCodes), std::end(kSpecCodes), n) != std::end(kSpecCodes);
}

}  // namespace

// A member that cannot take the input at all says so before anything is
// said of what it was given: an unknown member (found by the caller) or a
// port given a specification code is told before the code.
std::string Session::InputProblem(EQ_VarParamProp* found, const HeldSet& h) const {
  const std::string where = h.path.empty() ? typeName_ : h.path;
  std::string problem;
  switch (h.action) {
    case Held::Spec:
      if (found != nullptr && dynamic_cast<EQ_Variable*>(found) == nullptr)
        return Refusal(h) + ": " + h.path + " is not a variable";
      if (!IsSpecCode(h.value))
        return Refusal(h) + " to '" + h.value + "': a specification code is " + kSpecCodesNamed;
      return "";
    case Held::Components:
    case Held::Option:
      if (found != nullptr && HeldList(found) == nullptr)
        return Refusal(h) + ": it is neither a port, a sub-model nor a component list";
      if (h.action == Held::Components) {
        problem = ListInputProblem(h.items);
        return problem.empty() ? "" : Refusal(h) + ": " + problem;
      }
      problem = OptionNameProblem(h.value);
      if (!problem.empty()) return Refusal(h) + ": " + problem;
      problem = ListInputProblem(h.items);
      return problem.empty() ? "" : "cannot give option " + h.value + " to " + where + ": " + problem;
    case Held::Value:
    case Held::Input:
    case Held::Output:
    case Held::Match: return "";
  }
  return "";
}

bool Session::Apply(EQ_VarParamProp* found, const HeldSet& h) {
  if (const std::string problem = InputProblem(found, h); !problem.empty()) {
    recorder_->Error(problem);
    return false;
  }
  switch (h.action) {
    case Held::Value: return SetFound(found, h.path, h.value);
    case Held::Spec: {
      int code = 0;
      ReadInteger(h.value, code);
      EQ_Value spec(static_cast<EQ_SpecType>(code), 0, zrk::kUserLevel, 0);
      return dynamic_cast<EQ_Variable&>(*found).AssignAttribute(zrk::Attribute::Spec, &spec) == EQ_AssignStatus::Ok;
    }
    case Held::Input: return ConnectFound(found, h.path, false);
    case Held::Output: return ConnectFound(found, h.path, true);
    case Held::Match:
      if (auto* variable = dynamic_cast<EQ_Variable*>(found)) {
        variable->Match();
        return true;
      }
      recorder_->Error(Refusal(h) + ": it is not a variable");
      return false;
    case Held::Components:
    case Held::Option: {
      EQ_COMPONENTLISTNAME* list = HeldList(found);
      // Names make the list its own; an option alone is that option only,
      // the names and the other options still the holder's.
      if (h.action == Held::Option) {
        list->GiveOption(h.value.c_str(), TextSet(h.items));
        return true;
      }
      list->MarkOwn();
      list->SetNames(TextSet(h.items));
      return true;
    }
  }
  return false;
}

EQ_VarParamProp* Session::Target(const HeldSet& h, Walk* walk) {
  // Only a list input means the model itself by an empty path.
  const bool ofTheModel = h.path.empty() && (h.action == Held::Components || h.action == Held::Option);
  return ofTheModel ? root_ : Locate(h.path, walk);
}

bool Session::Hold(HeldSet h) {
  zrk::Recorder& r = *recorder_;
  const size_t errorsBefore = r.errors.size();
  Walk walk;
  EQ_VarParamProp* found = Target(h, &walk);
  h.order = inputs_.size();
  if (found == nullptr && !walk.missing.empty() && r.errors.size() == errorsBefore) {
    // What is given is checked now, whatever the element turns out to be.
    if (const std::string problem = InputProblem(nullptr, h); !problem.empty()) {
      r.Error(problem);
      return false;
    }
    h.missing = walk.missing;
    inputs_.push_back(h);
    held_.push_back(std::move(h));
    return true;
  }
  if (found == nullptr && r.errors.size() == errorsBefore) r.Error(Refusal(h) + ": there is no model");
  // A reference that reaches nothing yields a stand-in; the user's value
  // would be lost there.
  if (found == nullptr || r.errors.size() != errorsBefore) return false;
  if (!Apply(found, h)) return false;
  h.target = found;
  inputs_.push_back(h);
  // An element may be made anew by a later round, and a reference may come
  // to reach another structure.
  if (walk.throughReference || h.path.find('(') != std::string::npos) made_.push_back(std::move(h));
  return true;
}

std::string Session::NeverGiven(const HeldSet& h) {
  Walk walk;
  Quietly(*recorder_, [&] { return Target(h, &walk); });
  // A list goes to a sub-model, and so does a path that goes on past the
  // element.
  const bool needsModel =
      h.action == Held::Components || h.action == Held::Option || walk.missing.size() < h.path.size();
  if (needsModel && walk.array != nullptr)
    if (const char* elements = ElementsOtherThanModels(*walk.array))
      return walk.arrayPath + " is an array of " + elements + ", not of sub-models";
  return "the drive made no element " + h.missing;
}

void Session::WarnUnreadOptions() {
  zrk::Recorder& r = *recorder_;
  for (const HeldSet& h : inputs_) {
    if (h.action != Held::Option) continue;
    Walk walk;
    EQ_VarParamProp* found = Quietly(r, [&] { return Target(h, &walk); });
    const EQ_COMPONENTLISTNAME* list = found != nullptr ? HeldList(found) : nullptr;
    if (list == nullptr) continue;  // an error has said why
    const auto read = [&](const zrk::OptionLookupRecord& l) {
      return l.origin == list->Origin() && SUValue::CompareCI(l.name.c_str(), h.value.c_str()) == 0;
    };
    if (std::none_of(r.optionLookups.begin(), r.optionLookups.end(), read))
      r.Warning("option " + h.value + " given to " + (h.path.empty() ? typeName_ : h.path) +
                ": no list of the model read it");
  }
}

namespace {

std::string NumberProblem(NumberRead read, const std::string& kind) {
  return read == NumberRead::OutOfRange ? "the number is out of range" : "it takes " + kind;
}

// What a number given to a variable or real parameter is: in the member's
// unit, which the text does not name ("25 C" where the unit is rpm).
std::string NumberInUnit(const EQ_VarParam& target) {
  const std::optional<std::string> unit = UnitOf(target);
  return unit && !unit->empty() ? "a number in " + *unit + ", written without a unit" : "a number";
}

// Why a member that is no variable or parameter takes no value, and what
// does: a sub-model's, port's or structure's members, an array's elements.
std::string TakesNoValue(EQ_VarParamProp* found, const std::string& path) {
  if (found->AsMatrix() != nullptr)
    return "it is an array and takes no value; its elements do (" + path + "(INDEX)=VALUE)";
  if (auto* container = found->AsContainer()) {
    const char* described = container->EQ_DefaultDESCRIPTION();
    std::string identity = described != nullptr ? described : "";
    identity = identity.substr(0, identity.find('\t'));
    const std::string kind = identity.substr(0, identity.find(' '));
    const std::string what = dynamic_cast<EQ_PortType*>(found) != nullptr ? "a port"
                             : kind == "Structure"                         ? "a structure"
                                                                            : "a sub-model";
    // A text names a type only where a replaceable member stands.
    return "it is " + what + " (" + identity + ")" + (what == "a sub-model" ? ", not a replaceable member," : "") +
           " and takes no value; its members do (" + path + ".NAME=VALUE)";
  }
  return "it takes no value";
}

}  // namespace

std::string Session::TypesTaken(EQ_VirtualBase& slot) {
  std::vector<std::string> names = library_ != nullptr ? library_->FactoryTypes() : std::vector<std::string>{};
  for (const ModelLibrary::TypeName& t : ModelLibrary::TypeNames())
    if (t.exported) names.push_back(t.name);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  // Each type is made and offered to the slot under a recorder of its own:
  // the session records nothing of it.
  zrk::Recorder scratch;
  scratch.makeType = recorder_->makeType;
  scratch.makeTypeContext = recorder_->makeTypeContext;
  const zrk::Recorder::Scope scope(scratch);
  std::string taken;
  for (const std::string& name : names) {
    EQ_Type* made = scratch.makeType != nullptr ? scratch.makeType(name.c_str(), scratch.makeTypeContext) : nullptr;
    if (made != nullptr && slot.Takes(made)) taken += (taken.empty() ? "" : ", ") + name;
  }
  return (taken.empty() ? "; no exported type fits it" : "; it takes one of " + taken + ", ignoring case") +
         ", and an empty text plugs its default again";
}

bool Session::Set(const std::string& path, const std::string& text) {
  const std::string holder = SpecHolder(path);
  if (holder.empty()) return Hold({Held::Value, path, text});
  HeldSet h{Held::Spec, holder, text};
  // Messages name the path as the user wrote it, "w.spec" as well.
  h.spec = path.substr(holder.size() + 1);
  return Hold(std::move(h));
}

std::vector<std::pair<std::string, std::string>> Session::HeldSets() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const HeldSet& h : held_)
    if (h.action == Held::Value) out.emplace_back(h.path, h.value);
  return out;
}

bool Session::Lost(EQ_VarParamProp* found, const HeldSet& h) {
  // A path through a reference that now reaches another structure.
  if (found != h.target) return true;
  auto* property = dynamic_cast<EQ_VarParam*>(found);
  auto* variable = dynamic_cast<EQ_Variable*>(found);
  switch (h.action) {
    case Held::Value: return property != nullptr && !property->UserSet(zrk::Attribute::Value);
    case Held::Spec: return property != nullptr && !property->UserSet(zrk::Attribute::Spec);
    case Held::Input:
    case Held::Output: return variable != nullptr && !variable->ISCONNECTED.v();
    case Held::Match: return variable != nullptr && !variable->ISMATCHED.v();
    case Held::Components:
    case Held::Option: {
      const EQ_COMPONENTLISTNAME* list = HeldList(found);
      return list != nullptr && (h.action == Held::Option ? !list->GivenOption(h.value.c_str()) : !list->Own());
    }
  }
  return false;
}

void Session::GiveAgain(EQ_VarParamProp* found, const HeldSet& h) {
  zrk::Recorder& r = *recorder_;
  const size_t recorded = r.assignments.size();
  Apply(found, h);
  r.assignments.erase(r.assignments.begin() + static_cast<long>(recorded), r.assignments.end());
}

void Session::ApplyToRemade() {
  zrk::Recorder& r = *recorder_;
  // What each entry lost is found before any is given again: a list given
  // again to an element made anew would hide that the options given to it
  // after the list were lost too.
  std::vector<char> lost(made_.size(), 0);
  bool any = false;
  for (size_t k = 0; k < made_.size(); ++k) {
    const size_t errorsBefore = r.errors.size();
    Walk walk;
    EQ_VarParamProp* found = Target(made_[k], &walk);
    lost[k] = found != nullptr && r.errors.size() == errorsBefore && Lost(found, made_[k]);
    any = any || lost[k] != 0;
  }
  if (!any) return;
  // By index, each entry copied: nothing below may keep a reference into
  // made_ while a value is applied.
  for (size_t k = 0; k < made_.size(); ++k) {
    if (lost[k] == 0) continue;
    const HeldSet h = made_[k];
    const size_t errorsBefore = r.errors.size();
    Walk walk;
    EQ_VarParamProp* found = Target(h, &walk);
    if (found == nullptr || r.errors.size() != errorsBefore) continue;
    GiveAgain(found, h);
    made_[k].target = found;
    // What the user gave the same member later still wins.
    for (size_t later = h.order + 1; later < inputs_.size(); ++later) {
      const HeldSet l = inputs_[later];
      Walk laterWalk;
      EQ_VarParamProp* same = Quietly(r, [&] { return Target(l, &laterWalk); });
      if (same == found) GiveAgain(found, l);
    }
  }
}

// Applying a value may make elements (a set re-dimensions an array), whose
// callback comes back here: that call only asks for another pass of the
// loop below, so no call changes held_ or made_ while another walks them.
void Session::ApplyHeldSets() {
  if (held_.empty() && made_.empty()) return;
  if (applyingHeld_) {
    heldAgain_ = true;
    return;
  }
  struct Applying {
    bool& flag;
    explicit Applying(bool& f) : flag(f) { flag = true; }
    ~Applying() { flag = false; }
  } applying(applyingHeld_);
  zrk::Recorder& r = *recorder_;
  // Elements that a value makes may let a held value be given, or lose a
  // value given before: the passes go on while the values make elements,
  // as many as a drive has rounds.
  for (int pass = 0; pass < kMaxRounds; ++pass) {
    heldAgain_ = false;
    ApplyToRemade();
    // What is still missing goes to a list of its own, which replaces
    // held_ once every entry has been tried.
    std::vector<HeldSet> still;
    for (size_t k = 0; k < held_.size(); ++k) {
      HeldSet h = held_[k];
      const size_t errorsBefore = r.errors.size();
      Walk walk;
      EQ_VarParamProp* found = Target(h, &walk);
      if (found == nullptr && !walk.missing.empty() && r.errors.size() == errorsBefore) {
        // The deepest element found missing: the ones above it were made,
        // though perhaps dropped again since.
        if (walk.missing.size() > h.missing.size()) h.missing = walk.missing;
        still.push_back(std::move(h));
        continue;
      }
      if (found != nullptr && r.errors.size() == errorsBefore) {
        // The user's value belongs to no container's statements: it stays out
        // of the round's assignments.
        const size_t recorded = r.assignments.size();
        h.target = found;
        if (Apply(found, h)) made_.push_back(h);
        r.assignments.erase(r.assignments.begin() + static_cast<long>(recorded), r.assignments.end());
      }
    }
    held_.swap(still);
    if (!heldAgain_) break;
  }
}

namespace {

// "its bounds 1 to 32767" when a number lies outside the bounds the member
// has now, else "": with the unit the report shows beside them.
std::string OutsideBounds(const EQ_VarParam& target, const SUValue& value) {
  const SUValue &lower = target.CurrentLower(), &upper = target.CurrentUpper();
  const double v = value.AsReal();
  if (v >= lower.AsReal() && v <= upper.AsReal()) return "";
  auto shown = [&](const SUValue& bound) {
    return value.ValueType() == SUValue::kInteger ? std::to_string(bound.AsInteger()) : FormatReal(bound.AsReal());
  };
  const std::optional<std::string> unit = UnitOf(target);
  return "its bounds " + shown(lower) + " to " + shown(upper) + (unit && !unit->empty() ? " " + *unit : "");
}

}  // namespace

// A number is checked against the bounds the assignments leave: before the
// first rounds it is noted and checked once they have run (CheckUserValues);
// after them, at once.
bool Session::InBounds(const EQ_VarParam& target, const std::string& path, const std::string& text,
                       const SUValue& value) {
  const std::string problem = settled_ ? OutsideBounds(target, value) : "";
  if (!problem.empty()) {
    recorder_->Error("cannot set " + path + " to '" + text + "': it lies outside " + problem);
    return false;
  }
  givenNumbers_[&target] = text;
  return true;
}

bool Session::SetFound(EQ_VarParamProp* found, const std::string& path, const std::string& text) {
  zrk::Recorder& r = *recorder_;
  auto* target = dynamic_cast<EQ_VarParam*>(found);
  if (target == nullptr) {
    r.Error("cannot set " + path + " to '" + text + "': " + TakesNoValue(found, path));
    return false;
  }
  auto assign = [&](EQ_Value value) {
    valuesGiven_ = true;
    const size_t errorsBefore = r.errors.size();
    if (target->AssignAttribute(zrk::Attribute::Value, &value) == EQ_AssignStatus::Ok) return true;
    // The member refuses it under the model's own spelling of its path;
    // the user is told the path as given, which may differ in case or go
    // through a structure reference.
    if (r.errors.size() > errorsBefore) {
      std::string& refused = r.errors[errorsBefore];
      const std::string named = zrk::PathOf(target, nullptr) + ": ";
      if (refused.rfind(named, 0) == 0) refused.replace(0, named.size(), path + ": ");
    }
    return false;
  };
  const unsigned level = zrk::kUserLevel;
  if (dynamic_cast<EQ_Variable*>(target) != nullptr || dynamic_cast<EQ_REALPARAMETER*>(target) != nullptr) {
    double v = 0;
    const NumberRead read = ReadReal(text, v);
    if (read != NumberRead::Ok) {
      r.Error("cannot set " + path + " to '" + text + "': " + NumberProblem(read, NumberInUnit(*target)));
      return false;
    }
    if (!InBounds(*target, path, text, SUValue(v))) return false;
    return assign(EQ_Value(v, 0, level, 0));
  }
  if (dynamic_cast<EQ_INTEGERPARAMETER*>(target) != nullptr) {
    int v = 0;
    const NumberRead read = ReadInteger(text, v);
    if (read != NumberRead::Ok) {
      r.Error("cannot set " + path + " to '" + text + "': " + NumberProblem(read, "an integer"));
      return false;
    }
    if (!InBounds(*target, path, text, SUValue(v))) return false;
    return assign(EQ_Value(v, 0, level, 0));
  }
  if (dynamic_cast<EQ_LOGICALPARAMETER*>(target) != nullptr) {
    bool v = false;
    if (!ReadLogical(text, v)) {
      r.Error("cannot set " + path + " to '" + text + "': it takes true or false");
      return false;
    }
    return assign(EQ_Value(v, 0, level, 0));
  }
  if (auto* set = dynamic_cast<EQ_SetParam*>(target)) {
    std::vector<std::string> texts;
    std::vector<int> integers;
    std::string problem;
    if (!ReadSetElements(text, set->HoldsTexts(), texts, integers, problem)) {
      r.Error("cannot set " + path + " to '" + text + "': " + problem);
      return false;
    }
    SUValue elements = set->HoldsTexts() ? SUValue::TextSet() : SUValue::IntegerSet();
    if (set->HoldsTexts())
      for (const std::string& element : texts) elements += element.c_str();
    else
      for (int element : integers) elements += element;
    return assign(EQ_Value(EQ_SetValue(elements), 0, level, 0));
  }
  // A structure reference's text is a structure's name, checked as the
  // names given on the command line are; an empty one names none.
  if (dynamic_cast<EQ_GlobalStructureRefBase*>(target) != nullptr && !text.empty()) {
    if (const std::string problem = NameProblem(text); !problem.empty()) {
      r.Error("cannot set " + path + " to '" + text + "': " + problem);
      return false;
    }
  }
  const size_t errorsBefore = r.errors.size();
  if (assign(EQ_Value(text.c_str(), 0, level, 0))) return true;
  // A replaceable member that refused the type named says which it takes.
  if (auto* slot = target->AsVirtual(); slot != nullptr && r.errors.size() > errorsBefore)
    r.errors.back() += TypesTaken(*slot);
  return false;
}

bool Session::SetComponents(const std::string& path, const std::vector<std::string>& names) {
  return Hold({Held::Components, path, "", names});
}

bool Session::SetOption(const std::string& path, const std::string& name, const std::vector<std::string>& values) {
  return Hold({Held::Option, path, name, values});
}

// A text the user gave is checked when given against the valid set it had
// then; a member whose valid set the assignments give or change is checked
// again against the set they left. A number given is checked against the
// bounds the assignments left.
void Session::CheckUserValues() {
  if (!valuesGiven_) return;
  std::unordered_set<const EQ_VarParam*> checked;
  auto check = [&](EQ_Type* member) {
    const EQ_VarParam* property = member->AsVarParam();
    if (property == nullptr || !property->UserSet(zrk::Attribute::Value)) return;
    if (!checked.insert(property).second) return;
    if (auto number = givenNumbers_.find(property); number != givenNumbers_.end()) {
      // The value was taken when given: it stands, and the report uses it.
      const std::string bounds = OutsideBounds(*property, property->CurrentValue());
      if (!bounds.empty())
        recorder_->Error(zrk::DisplayPath(property) + ": the number " + number->second +
                         " given to it lies outside " + bounds + " as the assignments left them; the value stands");
      return;
    }
    auto* text = dynamic_cast<const EQ_STRINGPARAMETER*>(property);
    if (text == nullptr) return;
    const SUValue& valid = text->CurrentValid();
    if (valid.SetSize() == 0 || valid.Contains(text->v())) return;
    std::string set;
    for (int k = 0; k < valid.SetSize(); ++k) set += std::string(k > 0 ? ", " : "") + valid.Element(k);
    recorder_->Error(zrk::DisplayPath(text) + ": the text \"" + text->v() +
                     "\" given to it is not in its valid set {" + set + "} as the assignments left it");
  };
  // References reach members checked where they are held.
  for (const DrivenContainer& c : containers_)
    for (EQ_Type* member : c.object->Members()) {
      if (auto* array = ArrayAt(member))
        for (int k = 0; k < array->ElementCount(); ++k) check(array->Element(k));
      else
        check(member);
    }
  for (const auto& [name, global] : recorder_->globals()) check(global);
}

}  // namespace host
