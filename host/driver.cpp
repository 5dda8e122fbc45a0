#include "host/driver.h"


#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <cmath>
#include <new>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "host/render.h"
#include "host/token.h"
#include "host/user_input.h"
#include "runtime/allocator.h"
#include "runtime/eop.h"
#include "runtime/links.h"
#include "runtime/matrix.h"
#include "runtime/script.h"
#include "runtime/variable.h"


namespace host {

namespace {

// Containers are driven with levels that fall with depth, so that what an
// enclosing container assigns beats its sub-models' own defaults; a type's
// base runs one level below the type.
constexpr unsigned kTopLevel = 1u << 24;
constexpr unsigned kLevelStep = 1024;
constexpr int kMaxRounds = 20;

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

size_t Distance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

}  // namespace

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

namespace {

// The length of the white space character (ASCII or Unicode, in UTF-8) that
// starts at `k`, or 0.
size_t WhiteSpaceAt(const std::string& s, size_t k) {
  const auto byte = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  const unsigned c = byte(k);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (c == 0xC2 && (byte(k + 1) == 0x85 || byte(k + 1) == 0xA0)) return 2;  // next line, no-break space
  if (c == 0xE1 && byte(k + 1) == 0x9A && byte(k + 2) == 0x80) return 3;    // ogham space mark
  if (c == 0xE2 && byte(k + 1) == 0x80 && ((byte(k + 2) >= 0x80 && byte(k + 2) <= 0x8A) || byte(k + 2) == 0xA8 || byte(k + 2) == 0xA9 ||
                                           byte(k + 2) == 0xAF))
    return 3;  // the en quad to the hair space, line and paragraph separators, narrow no-break space
  if (c == 0xE2 && byte(k + 1) == 0x81 && byte(k + 2) == 0x9F) return 3;  // medium mathematical space
  if (c == 0xE3 && byte(k + 1) == 0x80 && byte(k + 2) == 0x80) return 3;  // ideographic space
  return 0;
}

// Whether the name ends in white space: the last one, two or three bytes.
bool EndsInWhiteSpace(const std::string& s) {
  for (size_t length = 1; length <= 3 && length <= s.size(); ++length)
    if (WhiteSpaceAt(s, s.size() - length) == length) return true;
  return false;
}

// A C0 or C1 control character, or DEL, anywhere in the name.
bool HoldsControl(const std::string& s) {
  for (size_t k = 0; k < s.size(); ++k) {
    const auto c = static_cast<unsigned char>(s[k]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && k + 1 < s.size() && static_cast<unsigned char>(s[k + 1]) <= 0x9F &&
        static_cast<unsigned char>(s[k + 1]) >= 0x80)
      return true;
  }
  return false;
}

}  // namespace

std::string NameProblem(const std::string& name) {
  if (WhiteSpaceAt(name, 0) > 0 || EndsInWhiteSpace(name)) return "'" + name + "' has blanks around it";
  if (HoldsControl(name)) return "'" + name + "' holds a control character";
  return "";
}

std::string ListInputProblem(const std::vector<std::string>& names) {
  // Names seen so far, by their case-folded form, with their first place:
  // repeats are found in time linear in the length of the list.
  std::unordered_map<std::string, size_t> seen;
  seen.reserve(names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    const std::string& n = names[k];
    if (n.empty()) return "an empty name";
    if (n.find('"') != std::string::npos) return "'" + n + "' holds a double quote";
    if (std::string problem = NameProblem(n); !problem.empty()) return problem;
    std::string folded;
    SUValue::AppendFolded(folded, n.c_str());
    auto [first, added] = seen.try_emplace(std::move(folded), k);
    if (!added) return "'" + n + "' repeats '" + names[first->second] + "'";
  }
  return "";
}

std::vector<std::string> NearMatches(const std::string& wanted, const std::vector<std::string>& candidates) {
  std::vector<std::string> near;
  const std::string w = Lower(wanted);
  for (const std::string& c : candidates) {
    const std::string l = Lower(c);
    if (w.empty()) continue;
    if (l.find(w) != std::string::npos || w.find(l) != std::string::npos ||
        Distance(w, l) <= std::max<size_t>(1, w.size() / 4))
      near.push_back(c);
  }
  return near;
}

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

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// A new object of the library's exported type of that name, or null.
EQ_Type* MakeExported(const char* name, void* library) {
  const auto factory = static_cast<const ModelLibrary*>(library)->FindFactory(Upper(name));
  IUnknown* object = factory != nullptr ? factory() : nullptr;
  auto* made = dynamic_cast<EQ_Type*>(object);
  if (made == nullptr && object != nullptr) object->Release();
  return made;
}

}  // namespace

void Session::UseLibrary(const ModelLibrary& library) {
  recorder_->makeType = library.ok() ? &MakeExported : nullptr;
  recorder_->makeTypeContext = const_cast<ModelLibrary*>(&library);
}

bool Session::Create(const ModelLibrary& library, const std::string& type) {
  zrk::Recorder& r = *recorder_;
  if (!library.ok()) {
    r.Error(library.error());
    return false;
  }
  UseLibrary(library);
  const std::string name = Upper(type);
  // A library of one's own shows its own types: on Linux the factory of a
  // type of Quorvel250_1 is found through it as well, but is not its own.
  ModelLibrary::Factory factory = library.Exports(name) ? library.FindFactory(name) : nullptr;
  if (factory == nullptr) {
    const std::string in = library.path().empty() ? "" : " in " + library.path();
    const auto& own = ModelLibrary::TypeNames();
    if (!in.empty() && std::any_of(own.begin(), own.end(), [&](const auto& t) { return t.exported && t.name == name; })) {
      r.Error("unknown type '" + type + "'" + in + ": " + name +
              " is a type of Quorvel250_1, which the library builds on; show it without --library");
      return false;
    }
    // Near matches among the types this library offers.
    std::vector<std::string> near = NearMatches(type, library.FactoryTypes());
    r.Error("unknown type '" + type + "'" + in + (near.empty() ? "" : "; near: " + Listed(near)));
    return false;
  }
  IUnknown* object = factory();
  if (object == nullptr) {
    r.Error("the factory of " + name + " returned nothing (out of memory)");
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

EQ_VarParamProp* Session::Locate(const std::string& path, std::string* missing) {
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
    // it reaches now.
    if (auto* ref = dynamic_cast<EQ_GlobalStructureRefBase*>(current)) current = &ref->Dereference();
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
      std::vector<std::string> near = NearMatches(name, names);
      r.Error("unknown member '" + path + "': " + (walked.empty() ? "the model" : walked) + " has no member '" +
              name + "'" + (near.empty() ? "" : "; near: " + Listed(near)));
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
      if (element == nullptr && missing != nullptr && array != nullptr) {
        *missing = walked + segment.substr(name.size());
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
    case Held::Spec: return "cannot set " + where + ".SPEC";
    case Held::Input:
    case Held::Output: return "cannot connect " + where;
    case Held::Match: return "cannot match " + where;
    case Held::Components: return "cannot give components to " + where;
    case Held::Option: return "cannot give options to " + where;
  }
  return "";
}

namespace {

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

bool GivesOption(const EQ_COMPONENTLISTNAME& list, const std::string& name) {
  for (int k = 0; k < list.Options().Count(); ++k)
    if (SUValue::CompareCI(list.Options().Option(k).Name(), name.c_str()) == 0) return true;
  return false;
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

}  // namespace

std::string SpecCodeProblem(const std::string& path, const std::string& code) {
  if (SpecHolder(path).empty()) return "";
  int n = 0;
  if (ReadInteger(code, n) == NumberRead::Ok && std::find(std::begin(kSpecCodes), std::end(kSpecCodes), n) != std::end(kSpecCodes))
    return "";
  return "cannot set " + path + " to '" + code + "': a specification code is " + kSpecCodesNamed;
}

EQ_COMPONENTLISTNAME* Session::ListOf(EQ_VarParamProp* found, const HeldSet& h) {
  EQ_COMPONENTLISTNAME* list = HeldList(found);
  if (list == nullptr) recorder_->Error(Refusal(h) + ": it is neither a port, a sub-model nor a component list");
  return list;
}

bool Session::Apply(EQ_VarParamProp* found, const HeldSet& h) {
  switch (h.action) {
    case Held::Value: return SetFound(found, h.path, h.value);
    case Held::Spec: {
      auto* variable = dynamic_cast<EQ_Variable*>(found);
      if (variable == nullptr) {
        recorder_->Error(Refusal(h) + ": " + h.path + " is not a variable");
        return false;
      }
      int code = 0;
      ReadInteger(h.value, code);
      EQ_Value spec(static_cast<EQ_SpecType>(code), 0, zrk::kUserLevel, 0);
      return variable->AssignAttribute(zrk::Attribute::Spec, &spec) == EQ_AssignStatus::Ok;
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
      EQ_COMPONENTLISTNAME* list = ListOf(found, h);
      if (list == nullptr) return false;
      list->MarkOwn();
      if (h.action == Held::Components)
        list->SetNames(TextSet(h.items));
      else
        list->SetOption(h.value.c_str(), TextSet(h.items));
      return true;
    }
  }
  return false;
}

bool Session::Hold(HeldSet h) {
  zrk::Recorder& r = *recorder_;
  const size_t errorsBefore = r.errors.size();
  // Only a list input means the model itself by an empty path.
  const bool ofTheModel = h.path.empty() && (h.action == Held::Components || h.action == Held::Option);
  EQ_VarParamProp* found = ofTheModel ? root_ : Locate(h.path, &h.missing);
  if (found == nullptr && !h.missing.empty() && r.errors.size() == errorsBefore) {
    held_.push_back(std::move(h));
    return true;
  }
  if (found == nullptr && r.errors.size() == errorsBefore) r.Error(Refusal(h) + ": there is no model");
  // A reference that reaches nothing yields a stand-in; the user's value
  // would be lost there.
  if (found == nullptr || r.errors.size() != errorsBefore) return false;
  if (!Apply(found, h)) return false;
  // An element may be made anew by a later round.
  if (h.path.find('(') != std::string::npos) made_.push_back(std::move(h));
  return true;
}

namespace {

std::string NumberProblem(NumberRead read, const char* kind) {
  return read == NumberRead::OutOfRange ? "the number is out of range" : std::string("it takes ") + kind;
}

}  // namespace

bool Session::Set(const std::string& path, const std::string& text) {
  const std::string holder = SpecHolder(path);
  if (holder.empty()) return Hold({Held::Value, path, text});
  if (const std::string problem = SpecCodeProblem(path, text); !problem.empty()) {
    recorder_->Error(problem);
    return false;
  }
  return Hold({Held::Spec, holder, text});
}

std::vector<std::pair<std::string, std::string>> Session::HeldSets() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const HeldSet& h : held_)
    if (h.action == Held::Value) out.emplace_back(h.path, h.value);
  return out;
}

bool Session::Lost(EQ_VarParamProp* found, const HeldSet& h) {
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
      return list != nullptr && (!list->Own() || (h.action == Held::Option && !GivesOption(*list, h.value)));
    }
  }
  return false;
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
    std::string missing;
    EQ_VarParamProp* found = Locate(made_[k].path, &missing);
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
    std::string missing;
    EQ_VarParamProp* found = Locate(h.path, &missing);
    if (found == nullptr || r.errors.size() != errorsBefore) continue;
    const size_t recorded = r.assignments.size();
    Apply(found, h);
    r.assignments.erase(r.assignments.begin() + static_cast<long>(recorded), r.assignments.end());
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
      std::string missing;
      EQ_VarParamProp* found = Locate(h.path, &missing);
      if (found == nullptr && !missing.empty() && r.errors.size() == errorsBefore) {
        h.missing = missing;  // a deeper element, perhaps
        still.push_back(std::move(h));
        continue;
      }
      if (found != nullptr && r.errors.size() == errorsBefore) {
        // The user's value belongs to no container's statements: it stays out
        // of the round's assignments.
        const size_t recorded = r.assignments.size();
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
// has now, else "".
std::string OutsideBounds(const EQ_VarParam& target, const SUValue& value) {
  const SUValue &lower = target.CurrentLower(), &upper = target.CurrentUpper();
  const double v = value.AsReal();
  if (v >= lower.AsReal() && v <= upper.AsReal()) return "";
  auto shown = [&](const SUValue& bound) {
    return value.ValueType() == SUValue::kInteger ? std::to_string(bound.AsInteger()) : FormatReal(bound.AsReal());
  };
  return "its bounds " + shown(lower) + " to " + shown(upper);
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
    r.Error("cannot set " + path + ": it takes no value");
    return false;
  }
  auto assign = [&](EQ_Value value) {
    valuesGiven_ = true;
    return target->AssignAttribute(zrk::Attribute::Value, &value) == EQ_AssignStatus::Ok;
  };
  const unsigned level = zrk::kUserLevel;
  if (dynamic_cast<EQ_Variable*>(target) != nullptr || dynamic_cast<EQ_REALPARAMETER*>(target) != nullptr) {
    double v = 0;
    const NumberRead read = ReadReal(text, v);
    if (read != NumberRead::Ok) {
      r.Error("cannot set " + path + " to '" + text + "': " + NumberProblem(read, "a number"));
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
    const std::string l = Lower(text);
    if (l != "true" && l != "false") {
      r.Error("cannot set " + path + " to '" + text + "': it takes true or false");
      return false;
    }
    return assign(EQ_Value(l == "true", 0, level, 0));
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
  if (dynamic_cast<EQ_GlobalStructureRefBase*>(target) != nullptr)
    if (const std::string problem = text.empty() ? "" : NameProblem(text); !problem.empty()) {
      r.Error("cannot set " + path + " to '" + text + "': " + problem);
      return false;
    }
  return assign(EQ_Value(text.c_str(), 0, level, 0));
}

// ---- component lists -------------------------------------------------------

bool Session::SetComponents(const std::string& path, const std::vector<std::string>& names) {
  const std::string problem = ListInputProblem(names);
  if (!problem.empty()) {
    recorder_->Error("cannot give components to " + (path.empty() ? typeName_ : path) + ": " + problem);
    return false;
  }
  return Hold({Held::Components, path, "", names});
}

bool Session::SetOption(const std::string& path, const std::string& name, const std::vector<std::string>& values) {
  const std::string where = (path.empty() ? typeName_ : path);
  std::string problem = ListInputProblem({name});
  if (!problem.empty()) {
    recorder_->Error("cannot give option '" + name + "' to " + where + ": its name is " + problem);
    return false;
  }
  problem = ListInputProblem(values);
  if (!problem.empty()) {
    recorder_->Error("cannot give option " + name + " to " + where + ": " + problem);
    return false;
  }
  return Hold({Held::Option, path, name, values});
}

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

// Plugs its default object into each replaceable member of `c` that holds
// none, so that the default is driven with its holder from the first round,
// whether or not a statement reaches into it.
void MakeDefaults(EQ_Container& c) {
  for (EQ_Type* member : c.Members())
    if (auto* slot = member->AsVirtual(); slot != nullptr && slot->Content() == nullptr) slot->VirtualLink();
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

namespace {

// What to add to a failed pass's message when the heap refused memory since
// `refusalsBefore`.
std::string MemoryRefused(long long refusalsBefore) {
  return zrk::CurrentAllocatorCounters().refusals != refusalsBefore ? " (out of memory)" : "";
}

}  // namespace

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
    std::string where = r.driving ? zrk::PathOf(r.driving, root_) : "";
    r.Error("out of memory while driving " + (where.empty() ? typeName_ : where));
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
    if (changed.empty()) break;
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
  for (const HeldSet& h : held_) r.Error(Refusal(h) + ": the drive made no element " + h.missing);
  held_.clear();
  // What was given to an element that a round made and a later one dropped
  // is lost as surely as what waited for one never made.
  for (const HeldSet& h : made_) {
    const size_t errorsBefore = r.errors.size();
    std::string missing;
    if (Locate(h.path, &missing) == nullptr && !missing.empty() && r.errors.size() == errorsBefore)
      r.Error(Refusal(h) + ": no element " + missing + " is left once the rounds have settled");
  }
  containers_ = Tree();
  settled_ = true;
  CheckUserValues();
}

namespace {

// The array a member is, or the array plugged into it; else null.
EQ_Matrix* ArrayAt(EQ_Type* member) {
  if (auto* v = member->AsVirtual()) return v->Content() != nullptr ? v->Content()->AsMatrix() : nullptr;
  return member->AsMatrix();
}

}  // namespace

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
      std::string path = zrk::PathOf(c.object, root_);
      r.Error((path.empty() ? typeName_ : path) + ": counting pass failed with status " +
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
    // Named only when there is something to report.
    const auto where = [&] {
      std::string path = zrk::PathOf(c.object, root_);
      return path.empty() ? typeName_ : path;
    };
    if (!r.openConditions.empty()) {
      r.Error(where() + ": a run-time condition was left open");
      r.openConditions.clear();
    }
    r.inCondition = false;
    if (count < 0) {
      r.Error(where() + ": expression pass failed with status " + std::to_string(count) + MemoryRefused(refusals));
      c.equations = count;  // its operands are not compared with the counting pass's
    } else if (count != c.equations) {
      r.Error(where() + ": the expression pass gave " + std::to_string(count) + " equations, the counting pass " +
              std::to_string(c.equations));
    }
    if (count > 0) equationCount_ += count;
  }
  r.rowsEnd = nullptr;
}

Tokens TokensOf(const zrk::Recorder& r, size_t first, size_t end, const EQ_VarParamProp* root) {
  Tokens tokens;
  for (size_t k = first; k < end && k < r.tokens.size(); ++k) {
    const zrk::TokenRecord& t = r.tokens[k];
    Token out;
    out.eq = t.eq;
    switch (t.kind) {
      case zrk::TokenKind::Op:
        out.kind = Token::Kind::Op;
        out.code = t.code;
        break;
      case zrk::TokenKind::Var:
        if (t.var->IsDerivative()) {
          out.kind = Token::Kind::Der;
          out.text = zrk::PathOf(t.var->Owner(), root);
        } else {
          out.kind = Token::Kind::Var;
          out.text = zrk::PathOf(t.var, root);
        }
        break;
      case zrk::TokenKind::Iter:
        out.kind = Token::Kind::Iter;
        out.integer = t.integer;
        break;
      case zrk::TokenKind::Int:
        out.kind = Token::Kind::Int;
        out.integer = t.integer;
        break;
      case zrk::TokenKind::Real:
        out.kind = Token::Kind::Real;
        out.real = t.real;
        break;
      case zrk::TokenKind::Text:
        out.kind = Token::Kind::Text;
        out.text = t.text ? t.text : "";
        break;
    }
    tokens.push_back(std::move(out));
  }
  return tokens;
}

namespace {

// Whether the recorded tokens [first, end) hold one well-formed tree whose
// tokens all carry equation `eq`, read straight from the record. A stream
// that passes is one CheckStream passes; any other goes to CheckStream,
// which builds the texts that name its fault. `awaited` is room for the
// operands still awaited by each open operator (-1: a list awaiting its end).
bool WellFormed(const zrk::Recorder& r, size_t first, size_t end, int eq, std::vector<int>& awaited) {
  if (end > r.tokens.size()) return false;
  awaited.clear();
  bool done = false;
  const auto complete = [&] {
    while (!awaited.empty() && awaited.back() >= 0 && --awaited.back() == 0) awaited.pop_back();
    done = awaited.empty();
  };
  for (size_t k = first; k < end; ++k) {
    const zrk::TokenRecord& t = r.tokens[k];
    if (done || t.eq != eq) return false;
    if (t.kind != zrk::TokenKind::Op) {
      complete();
      continue;
    }
    if (t.code == static_cast<int>(EOp::End)) {
      if (awaited.empty() || awaited.back() != -1) return false;
      awaited.pop_back();
      complete();
      continue;
    }
    const zrk::EOpInfo* op = zrk::FindEOp(t.code);
    if (op == nullptr || awaited.size() >= static_cast<size_t>(zrk::kMaxStreamDepth)) return false;
    if (op->arity == 0)
      complete();
    else
      awaited.push_back(op->arity < 0 ? -1 : op->arity);
  }
  return done;
}

}  // namespace

void Session::Checks() {
  zrk::Recorder& r = *recorder_;
  r.pass = zrk::Recorder::Pass::None;
  auto where = [&](const EQ_Type* c) {
    std::string path = zrk::PathOf(c, root_);
    return path.empty() ? typeName_ : path;
  };
  // References, and elements that lie outside their sets now that the rounds
  // have settled (one reached early, before its set held it, is none).
  for (const DrivenContainer& c : containers_) {
    // The chemistry marks a component that takes no part in a reaction with
    // the number 0, and drops 0 from each component's reactions: a reaction
    // numbered 0 would be in no equation.
    if (c.object->ContainerDerivesFrom("Structure CHEMISTRY\tV7.3"))
      if (auto* reactions = dynamic_cast<const EQ_SetParam*>(c.object->FindMember("NRXN")))
        if (reactions->CurrentValue().Contains(0))
          r.Error("chemistry " + where(c.object) + ": NRXN numbers a reaction 0; reaction numbers are non-zero");
    for (EQ_Type* member : c.object->Members()) {
      if (auto* e = member->AsExternal()) e->ExternalLink();
      if (auto* array = ArrayAt(member))
        for (int k = 0; k < array->ElementCount(); ++k)
          if (array->ElementOutside(k))
            r.Warning(where(c.object) + ": array " + member->Name() + " has element " +
                      zrk::PathOf(array->Element(k), array) + " outside its index sets");
    }
  }
  // Every equation and condition parses to one tree; a procedure call's
  // equations carry their incidence instead.
  std::vector<int> awaited;
  for (const zrk::EquationRecord& e : r.equations) {
    if (e.procedure != nullptr || WellFormed(r, e.firstToken, e.endToken, e.index, awaited)) continue;
    ParseResult p = CheckStream(TokensOf(r, e.firstToken, e.endToken, root_), e.index);
    if (!p.ok) r.Error(where(e.container) + ": equation " + e.name + " (" + std::to_string(e.index) + "): " + p.error);
  }
  for (const zrk::ConditionRecord& c : r.conditions) {
    if (WellFormed(r, c.firstToken, c.endToken, c.last, awaited)) continue;
    ParseResult p = CheckStream(TokensOf(r, c.firstToken, c.endToken, root_), c.last);
    if (!p.ok) r.Error(where(c.container) + ": condition " + (c.name ? c.name : "") + ": " + p.error);
  }
  // The counting pass's operands are the expression pass's, in order, where
  // both passes ran to the end.
  // Containers a drive no longer holds are dropped now and then.
  if (operands_.size() > 2 * containers_.size() + 16) operands_.clear();
  for (auto& [container, lists] : operands_) {
    lists.first.clear();
    lists.second.clear();
  }
  for (const zrk::CountRecord& k : r.counts)
    if (k.op == zrk::CountOp::NonZero || k.op == zrk::CountOp::NonZeroIter)
      operands_[k.container].first.emplace_back(k.operand, k.op == zrk::CountOp::NonZeroIter ? k.value : 0);
  for (const zrk::EquationRecord& e : r.equations)
    if (e.procedure == nullptr) {
      Operands& emitted = operands_[e.container].second;
      for (size_t t = e.firstToken; t < e.endToken; ++t) {
        const zrk::TokenRecord& tok = r.tokens[t];
        if (tok.kind == zrk::TokenKind::Var) emitted.emplace_back(tok.var, 0);
        if (tok.kind == zrk::TokenKind::Iter) emitted.emplace_back(nullptr, tok.integer);
      }
    }
  for (const DrivenContainer& c : containers_) {
    if (c.equations < 0) continue;
    const auto found = operands_.find(c.object);
    if (found == operands_.end()) continue;
    const auto& [counted, emitted] = found->second;
    if (counted != emitted) {
      size_t k = 0;
      while (k < counted.size() && k < emitted.size() && counted[k] == emitted[k]) ++k;
      r.Error(where(c.object) + ": the counting pass registered " + std::to_string(counted.size()) +
              " non-zeros, the expression pass emitted " + std::to_string(emitted.size()) +
              " operands; they first differ at operand " + std::to_string(k + 1));
    }
  }
}

}  // namespace host
