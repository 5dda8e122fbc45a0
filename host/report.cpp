/*
 * Gathers a Session's state into a Report and prints it as text or as JSON. MakeReport walks the
 * model's members from the root and the flowsheet structures. It then copies the recorder's
 * assignments, equations, run-time conditions, containers, component lists and procedure calls,
 * rendering each stream with RenderInfix and falling back to its prefix form when the stream does
 * not parse. With evaluate set, Evaluate adds values and errors last. PrintReport and
 * PrintReportJson read only the finished Report; the first passes every text through Printable,
 * the second through JsonString.
 */
#include "host/report.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#include "host/checks.h"
#include "host/render.h"
#include "host/utf8.h"
#include "runtime/evaluator.h"
#include "runtime/links.h"
#include "runtime/parameter.h"
#include "runtime/matrix.h"
#include "runtime/procedure.h"
#include "runtime/variable.h"

namespace host {

namespace {
std::string ClassNameOf(const std::type_info& type) {
  const char* mangled = type.name();
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, released here with std::free; on failure the
  // pointer is null and status is negative.
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  // A name that could not be demangled for want of memory is not shown mangled.
  if (status == -1) throw std::bad_alloc();
  // Any other demangling failure falls back to the mangled name.
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // Template arguments without blanks, as the library writes them.
  std::string compact;
  // Only a blank right after a comma is dropped: "std::pair<int, int>" becomes
  // "std::pair<int,int>".
  for (size_t k = 0; k < name.size(); ++k)
    if (!(name[k] == ' ' && k > 0 && name[k - 1] == ',')) compact += name[k];
  return compact;
}
}  // namespace

// typeid on a reference to a polymorphic object names its dynamic type, so a member seen through a
// base class shows its most derived class.
std::string ClassName(const EQ_Type& object) { return ClassNameOf(typeid(object)); }

// Only variables and real parameters give a base unit here; a unit that is missing or is not text
// gives no unit.
std::optional<std::string> UnitOf(const EQ_VarParam& property) {
  const EQ_Value* unit = nullptr;
  if (auto* variable = dynamic_cast<const EQ_Variable*>(&property))
    unit = variable->EQ_DefaultBASEUOMNAME();
  else if (auto* real = dynamic_cast<const EQ_REALPARAMETER*>(&property))
    unit = real->EQ_DefaultBASEUOMNAME();
  if (unit == nullptr || unit->kind() != EQ_Value::Kind::Text) return std::nullopt;
  return std::string(unit->AsText());
}

namespace {

// A text set's elements are quoted, and any other set's elements are integers: {"a", "b"} or {1,
// 2}.
std::string SetText(const SUValue& set) {
  std::string text = "{";
  for (int k = 0; k < set.SetSize(); ++k) {
    if (k > 0) text += ", ";
    text += set.IsTextSet() ? "\"" + std::string(set.Element(k)) + "\"" : std::to_string(set.Integer(k));
  }
  return text + "}";
}

std::string RuntimeText(const SUValue& v) {
  switch (v.ValueType()) {
    case SUValue::kInteger: return std::to_string(v.AsInteger());
    case SUValue::kReal: return FormatReal(v.AsReal());
    case SUValue::kText: return "\"" + std::string(v.AsText()) + "\"";
    case SUValue::kLogical: return v.AsLogical() ? "true" : "false";
    // An empty string stands for no value; Describe then leaves the value unset.
    case SUValue::kEmpty: return "";
    default: return SetText(v);
  }
}

// The same as typed JSON; empty for no value.
std::string RuntimeJson(const SUValue& v) {
  switch (v.ValueType()) {
    case SUValue::kInteger: return std::to_string(v.AsInteger());
    // JSON has no infinity or NaN, so such a real becomes null, and JsonTyped later writes the
    // RuntimeText beside it.
    case SUValue::kReal: return std::isfinite(v.AsReal()) ? FormatReal(v.AsReal()) : "null";
    case SUValue::kText: return JsonString(v.AsText());
    case SUValue::kLogical: return v.AsLogical() ? "true" : "false";
    case SUValue::kEmpty: return "";
    default: break;
  }
  // Every case that reaches this point is a set, written as a JSON array of strings or integers.
  std::string json = "[";
  for (int k = 0; k < v.SetSize(); ++k)
    json += (k > 0 ? ", " : "") + (v.IsTextSet() ? JsonString(v.Element(k)) : std::to_string(v.Integer(k)));
  return json + "]";
}

// What a member holds now, as the report shows it.
void Describe(const EQ_Type& m, const EQ_Container* root, const zrk::Recorder& r, Report::Member& out) {
  // An external reports only what it reaches: its target's path, or "unresolved".
  if (auto* e = dynamic_cast<const EQ_ExternalBase*>(&m)) {
    out.reaches = e->Resolved() ? zrk::PathOf(e->Target(), root) : "unresolved";
    return;
  }
  if (dynamic_cast<const EQ_GlobalBase*>(&m) != nullptr) {
    // A global reaches its own name when the recorder holds a global of that name.
    out.reaches = r.FindGlobal(m.Name().c_str()) != nullptr ? m.Name() : "unresolved";
    return;
  }
  // A replaceable member names its content's class, and it is described further if it is also a
  // property.
  if (auto* v = dynamic_cast<const EQ_VirtualBase*>(&m))
    if (v->Content() != nullptr) out.plugged = ClassName(*v->Content());
  auto* property = dynamic_cast<const EQ_VarParam*>(&m);
  // Members that are not properties get no value, unit or bounds.
  if (property == nullptr) return;
  // A structure reference reaches the name it holds, or "unresolved" when it names nothing.
  if (auto* s = dynamic_cast<const EQ_GlobalStructureRefBase*>(&m)) out.reaches = s->Named() ? s->v() : "unresolved";
  out.unit = UnitOf(*property);
  const std::string value = RuntimeText(property->CurrentValue());
  // Text and typed value are set together, so valueJson is present exactly when value is.
  if (!value.empty()) {
    out.value = value;
    out.valueJson = RuntimeJson(property->CurrentValue());
  }
  auto* variable = dynamic_cast<const EQ_Variable*>(&m);
  if (variable == nullptr) return;
  // An output connection is reported in preference to an input one.
  if (variable->ISCONNECTEDASOUTPUT.v())
    out.connection = "output";
  else if (variable->ISCONNECTED.v())
    out.connection = "input";
  // matched and spec are set for every variable, whatever its connection.
  out.matched = variable->ISMATCHED.v();
  out.spec = static_cast<int>(property->CurrentSpec());
  // Bounds, like the value, are kept only when they have text.
  const std::string lower = RuntimeText(property->CurrentLower()), upper = RuntimeText(property->CurrentUpper());
  if (!lower.empty()) {
    out.lower = lower;
    out.lowerJson = RuntimeJson(property->CurrentLower());
  }
  if (!upper.empty()) {
    out.upper = upper;
    out.upperJson = RuntimeJson(property->CurrentUpper());
  }
}

// The branches of the run-time conditions around `place`, outermost first.
// An outer condition is recorded after those of its THEN branch, so parents
// lie on either side; no chain is longer than the conditions recorded.
std::vector<std::string> BranchesOf(const zrk::Recorder& r, zrk::BranchPlace place) {
  std::vector<std::string> branches;
  const int count = static_cast<int>(r.conditions.size());
  // Each step goes from a condition to the one around it. The steps bound keeps a cycle of parent
  // indices from looping, and an index outside the conditions ends the walk. A place with parent 2
  // in its THEN branch, where condition 2 is named C and has parent -1, gives ["C then"].
  for (int steps = 0; place.parent >= 0 && place.parent < count && steps < count; ++steps) {
    const zrk::ConditionRecord& c = r.conditions[static_cast<size_t>(place.parent)];
    // Inserting at the front puts the outermost condition first.
    branches.insert(branches.begin(), std::string(c.name ? c.name : "") + (place.inThen ? " then" : " else"));
    place = c.place;
  }
  return branches;
}

const char* MemberKindName(zrk::MemberKind kind) {
  switch (kind) {
    case zrk::MemberKind::Plain: return "member";
    case zrk::MemberKind::Global: return "global";
    case zrk::MemberKind::External: return "external";
    case zrk::MemberKind::StructureRef: return "structure";
    case zrk::MemberKind::Virtual: return "virtual";
    case zrk::MemberKind::None: return "none";
  }
  return "?";
}

}  // namespace

std::vector<std::string> HolderReferences(const EQ_Type& root) {
  std::vector<std::string> names;
  // Names of the members MembersOf lists for root that are registered as external, in that order.
  for (const EQ_Type* m : zrk::MembersOf(&root))
    if (m->RegisteredAs() == zrk::MemberKind::External) names.push_back(m->Name());
  return names;
}

// Set and run-time values both print through RuntimeText; a spec prints as its integer.
std::string ValueText(const EQ_Value& value) {
  switch (value.kind()) {
    case EQ_Value::Kind::Double: return FormatReal(value.AsDouble());
    case EQ_Value::Kind::Int: return std::to_string(value.AsInt());
    case EQ_Value::Kind::Text: return "\"" + std::string(value.AsText()) + "\"";
    case EQ_Value::Kind::Spec: return std::to_string(static_cast<int>(value.AsSpec()));
    case EQ_Value::Kind::Bool: return value.AsBool() ? "true" : "false";
    case EQ_Value::Kind::Set:
    case EQ_Value::Kind::Runtime: return RuntimeText(value.AsRuntime());
  }
  return "";
}

namespace {

void Evaluate(const Session& session, Report& report) {
  // Equation k of the evaluator is matched with report.equations[k], so the report must list the
  // recorder's equations in order.
  const zrk::Evaluator evaluator(session.recorder(), session.root(), session.typeName());
  const size_t before = report.errors.size();
  for (size_t k = 0; k < report.equations.size(); ++k) {
    Report::Equation& out = report.equations[k];
    out.evaluated = true;
    std::string why;
    // Any explanation from the activity check is reported as an error, whatever the outcome.
    out.active = evaluator.Active(k, &why);
    if (!why.empty()) report.errors.push_back(why);
    const zrk::Evaluation e = evaluator.Equation(k, false);
    out.value = e.value;
    out.evaluationError = e.error;
    // A refused evaluation is kept in the equation but never added to the errors.
    out.refused = e.refused;
    // The runtime evaluates only the branches its conditions take.
    if (!e.ok && !e.refused && out.active) report.errors.push_back(e.error);
  }
  // A residual that fails may do so for a count below its bound: named first.
  if (report.errors.size() == before) return;
  const std::vector<std::string> counts = CountsBelowBounds(session);
  report.errors.insert(report.errors.begin() + static_cast<long>(before), counts.begin(), counts.end());
}

std::vector<std::string> Texts(const SUValue& set) {
  std::vector<std::string> out;
  for (int k = 0; k < set.SetSize(); ++k) out.push_back(set.Element(k));
  return out;
}

std::vector<Report::ComponentList> ComponentLists(const Session& session) {
  std::vector<Report::ComponentList> lists;
  const EQ_Container* root = session.root();
  // A list is reported at the path of `at`: the container for the list it holds, or the list
  // itself for a member list.
  auto add = [&](const EQ_COMPONENTLISTNAME* list, const EQ_Type* at) {
    Report::ComponentList out;
    out.path = zrk::PathOf(at, root);
    out.name = list->ListName();
    out.components = Texts(list->v());
    const EQ_ComponentListOptionArray& options = list->Options();
    for (int k = 0; k < options.Count(); ++k)
      out.options.push_back({options.Option(k).Name(), Texts(options.Option(k).v())});
    // Lookups are matched to the list by the origin pointer recorded with them.
    for (const zrk::OptionLookupRecord& l : session.recorder().optionLookups)
      if (l.origin == list) out.lookups.push_back({l.name, l.found});
    lists.push_back(std::move(out));
  };
  for (const DrivenContainer& c : session.containers()) {
    const EQ_COMPONENTLISTNAME* held = c.object->HeldComponentList();
    // A held list is reported only when it is its own or has options given to it.
    if (held != nullptr && (held->Own() || held->HasGivenOptions())) add(held, c.object);
    for (const EQ_Type* m : c.object->Members())
      if (auto* list = dynamic_cast<const EQ_COMPONENTLISTNAME*>(m)) add(list, list);
  }
  return lists;
}

// Argument type codes 2 and 3 both read as integer; any code not listed gives "?".
const char* TypeName(int type) {
  switch (type) {
    case 2:
    case 3: return "integer";
    case 4: return "real";
    case 5: return "text";
    default: return "?";
  }
}

// No constant gives an empty text.
std::string ConstantText(const ConstProcValue& c) {
  switch (c.kind()) {
    case ConstProcValue::Kind::Real: return FormatReal(c.Real());
    case ConstProcValue::Kind::Integer: return std::to_string(c.Integer());
    case ConstProcValue::Kind::Text: return "\"" + std::string(c.String()) + "\"";
    case ConstProcValue::Kind::None: break;
  }
  return "";
}

// A call's arguments in order; `element` gives an entry of its element table.
template <class Element>
std::vector<Report::ProcedureCall::Argument> ArgumentsOf(const std::vector<zrk::ProcArgument>& arguments,
                                                         Element element, const EQ_Container* root) {
  std::vector<Report::ProcedureCall::Argument> out;
  for (const zrk::ProcArgument& a : arguments) {
    Report::ProcedureCall::Argument arg;
    arg.direction = a.output ? "out" : "in";
    arg.type = TypeName(a.type);
    arg.sizes = a.sizes;
    // A by-reference argument lists the paths of its elementCount elements from firstElement on;
    // any other argument shows its constant.
    if (a.byReference) {
      for (int e = 0; e < a.elementCount; ++e) arg.elements.push_back(zrk::PathOf(element(a.firstElement + e), root));
    } else {
      arg.constant = ConstantText(a.constant);
    }
    out.push_back(std::move(arg));
  }
  return out;
}

std::vector<Report::ProcedureCall> ProcedureCalls(const Session& session) {
  std::vector<Report::ProcedureCall> calls;
  const zrk::Recorder& r = session.recorder();
  const EQ_Container* root = session.root();
  for (const zrk::ProcedureCallRecord& record : r.procedureCalls) {
    Report::ProcedureCall out;
    out.container = zrk::PathOf(record.container, root);
    const DrivenContainer* driven = session.Driven(record.container);
    // The group is made local to its container by subtracting the container's group start, or
    // taken as recorded when Driven gives no container.
    out.group = record.group - (driven ? driven->groupStart : 0);
    const EQ_ProcedureType* call = record.call;
    // With no description either, the call keeps only its container and group.
    if (call == nullptr) {
      // A call without output elements keeps no object and makes no
      // equation: its call site described it.
      if (const zrk::CallDescription* d = record.described.get()) {
        out.cls = ClassNameOf(*d->type);
        out.library = d->library;
        out.entry = d->entry;
        out.mode = d->mode;
        out.label = d->label;
        out.callId = d->callId;
        out.flag = d->flag;
        // Elements come from the description's own table, since no call object is kept.
        out.arguments = ArgumentsOf(d->arguments, [&](int k) { return d->elements[static_cast<size_t>(k)]; }, root);
      }
      calls.push_back(std::move(out));
      continue;
    }
    out.cls = ClassNameOf(typeid(*call));
    out.library = call->DLLName();
    out.entry = call->ProcedureName();
    out.mode = call->Mode();
    // Every recorded equation of this call is collected by scanning; the label, call id and flag
    // come from the first one.
    for (size_t k = 0; k < r.equations.size(); ++k) {
      const EQ_ProcedureEquationType* e = r.equations[k].procedure;
      if (e == nullptr || e->ProcedureEquation() != call) continue;
      if (out.equations.empty()) {
        out.label = e->Label();
        out.callId = e->CallId();
        out.flag = e->Flag();
      }
      out.equations.push_back(r.equations[k].index);
    }
    out.arguments = ArgumentsOf(call->Arguments(), [&](int k) { return call->Element(k); }, root);
    calls.push_back(std::move(out));
  }
  return calls;
}

}  // namespace

// Sections are filled in a fixed order. Evaluate must come last, after the equations exist and
// after the errors are copied from the recorder, since that copy would otherwise overwrite what
// Evaluate adds.
Report MakeReport(const Session& session, bool evaluate) {
  Report report;
  const zrk::Recorder& r = session.recorder();
  const EQ_Container* root = session.root();
  report.type = session.typeName();
  auto where = [&](const EQ_Type* c) { return zrk::PathOf(c, root); };
  // With no root there are no members, but the recorded sections are still reported.
  if (root != nullptr) {
    report.identity = root->EQ_DefaultDESCRIPTION();
    // Members in registration order, each container's below it.
    struct Walker {
      Report& report;
      const zrk::Recorder& r;
      const EQ_Container* root;
      // Walker descends depth first, so each member is followed at once by everything below it.
      void Container(const EQ_Type* c) {
        for (const EQ_Type* m : zrk::MembersOf(c)) Member(m);
      }
      void Member(const EQ_Type* m) {
        Report::Member out;
        out.path = zrk::PathOf(m, root);
        out.kind = MemberKindName(m->RegisteredAs());
        out.cls = ClassName(*m);
        if (m->Description() != nullptr) out.description = m->Description();
        out.direction = m->Direction();
        // When several host port records name this member, the last one wins.
        for (const zrk::HostPortRecord& h : r.hostPorts)
          if (h.port == m) out.hostPortType = h.kind;
        Describe(*m, root, r, out);
        report.members.push_back(std::move(out));
        // A structure reference that names nothing: the structure it reaches
        // stands below it.
        if (auto* ref = dynamic_cast<const EQ_GlobalStructureRefBase*>(m))
          if (ref->Unnamed() != nullptr) Container(ref->Unnamed());
        // What fills a replaceable member stands below it: a model, or an
        // array of them.
        if (auto* slot = dynamic_cast<const EQ_VirtualBase*>(m)) {
          if (const EQ_Type* content = slot->Content()) {
            if (auto* array = dynamic_cast<const EQ_Matrix*>(content))
              for (int k = 0; k < array->ElementCount(); ++k) Element(*array->Element(k), array->ElementOutside(k));
            else
              Container(content);
          }
          // A replaceable member's own children are not walked; only its content is.
          return;
        }
        // Only members registered as plain are descended into; an unnamed structure reference's
        // structure has already been walked above.
        if (m->RegisteredAs() != zrk::MemberKind::Plain) return;
        if (auto* array = dynamic_cast<const EQ_Matrix*>(m)) {
          // Each element of an array is listed with whether it lies outside its sets.
          for (int k = 0; k < array->ElementCount(); ++k) Element(*array->Element(k), array->ElementOutside(k));
        } else {
          Container(m);
        }
      }
      // An element, then what it holds.
      void Element(const EQ_Type& e, bool outside) {
        Report::Member out;
        out.path = zrk::PathOf(&e, root);
        out.kind = "element";
        out.cls = ClassName(e);
        out.outside = outside;
        Describe(e, root, r, out);
        report.members.push_back(std::move(out));
        // An element that is itself an array lists its elements; any other element lists its
        // members.
        if (auto* array = dynamic_cast<const EQ_Matrix*>(&e)) {
          for (int k = 0; k < array->ElementCount(); ++k) Element(*array->Element(k), array->ElementOutside(k));
        } else {
          Container(&e);
        }
      }
    } walker{report, r, root};
    walker.Container(root);
    // The flowsheet's structures, by name, each with its members.
    for (const auto& [name, structure] : r.structures()) {
      Report::Member out;
      out.path = zrk::PathOf(structure, root);
      out.kind = "flowsheet structure";
      out.cls = ClassName(*structure);
      report.members.push_back(std::move(out));
      walker.Container(structure);
    }
  }
  // The round's assignments and index-set fillings, in the order they ran.
  std::vector<std::pair<size_t, Report::Assignment>> assigned;
  // Assignments and index-set fillings share one entry form; an index-set filling's attribute is
  // INDEXSET followed by its pass.
  const auto assignment = [&](size_t order, const EQ_Type* container, const EQ_Value& value, const auto* target,
                              std::string attribute, bool applied) {
    Report::Assignment out;
    out.container = where(container);
    out.number = value.number();
    out.level = value.level();
    out.word = value.word();
    out.target = zrk::PathOf(target, root);
    out.attribute = std::move(attribute);
    out.kind = zrk::KindName(value.kind());
    out.value = ValueText(value);
    out.applied = applied;
    assigned.emplace_back(order, std::move(out));
  };
  for (const zrk::AssignmentRecord& a : r.assignments)
    assignment(a.order, a.container, a.value, a.target, zrk::AttributeName(a.attribute), a.applied);
  for (const zrk::IndexSetRecord& s : r.indexSets)
    assignment(s.order, s.container, s.value, s.set, "INDEXSET" + std::to_string(s.pass), true);
  // A stable sort by order keeps records with equal order as they were gathered, assignments ahead
  // of index sets.
  std::stable_sort(assigned.begin(), assigned.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, a] : assigned) report.assignments.push_back(std::move(a));
  for (const zrk::EquationRecord& e : r.equations) {
    Report::Equation out;
    out.index = e.index;
    out.name = e.name ? e.name : "";
    out.container = where(e.container);
    out.group = e.group;
    const DrivenContainer* driven = session.Driven(e.container);
    // As for procedure calls, groups are made local to the driven container.
    out.localGroup = e.group - (driven ? driven->groupStart : 0);
    Tokens tokens = TokensOf(r, e.firstToken, e.endToken, root);
    if (e.procedure != nullptr) {
      // A call's equation: the output less what the procedure returns for
      // it; its tokens are its incidence.
      const EQ_ProcedureType* call = e.procedure->ProcedureEquation();
      // Tokens starting with X, for a call to P, give "X - P" followed by the suffix; with no
      // tokens the output reads "?".
      out.residual = (tokens.empty() ? std::string("?") : tokens.front().text) + " - " +
                     (call ? call->ProcedureName() : "?") + e.procedure->Suffix();
    } else {
      try {
        out.residual = RenderInfix(tokens);
      } catch (const std::bad_alloc&) {
        throw;  // memory, not a malformed stream
      } catch (const std::exception&) {
        // A stream that does not parse is still shown, token by token.
        out.residual = "(malformed: " + RenderPrefix(tokens) + ")";
      }
    }
    for (const Token& t : tokens) out.tokens.push_back(TokenText(t));
    out.branch = BranchesOf(r, e.place);
    report.equations.push_back(std::move(out));
  }
  for (const zrk::ConditionRecord& c : r.conditions) {
    Report::Condition out;
    out.name = c.name ? c.name : "";
    // depth, first and last are copied as recorded; first..last is printed as the condition's
    // equation range.
    out.depth = c.depth;
    out.first = c.first;
    out.last = c.last;
    Tokens tokens = TokensOf(r, c.firstToken, c.endToken, root);
    try {
      out.condition = RenderInfix(tokens);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception&) {
      out.condition = "(malformed: " + RenderPrefix(tokens) + ")";
    }
    for (const Token& t : tokens) out.tokens.push_back(TokenText(t));
    report.conditions.push_back(std::move(out));
  }
  for (const DrivenContainer& c : session.containers()) {
    Report::Container out;
    out.path = where(c.object);
    // Bookkeeping fills three counts, read as group base, local equation count and pattern length.
    int counts[3] = {0, 0, 0};
    c.object->Bookkeeping(counts);
    out.groupBase = counts[0];
    out.localEqnCount = counts[1];
    out.patternLength = counts[2];
    report.containers.push_back(std::move(out));
  }
  report.componentLists = ComponentLists(session);
  report.procedureCalls = ProcedureCalls(session);
  report.script = session.script();
  report.equationCount = session.equationCount();
  report.nonZeros = session.nonZeros();
  report.warnings = r.warnings;
  report.errors = r.errors;
  if (evaluate) Evaluate(session, report);
  return report;
}

// ---- human form ------------------------------------------------------------

void PrintReport(std::ostream& out, const Report& report) {
  // Every text is shown escaped: a control or format character or a byte
  // that is not UTF-8 never reaches the terminal as it is, and no two texts
  // look alike.
  const auto p = [](const std::string& text) { return Printable(text); };
  out << p(report.type) << "  (" << p(report.identity) << ")\n";
  out << "\nMembers\n";
  for (const Report::Member& m : report.members) {
    out << "  " << p(m.path) << "  " << p(m.cls);
    // The kind is shown only when it is not the plain "member".
    if (m.kind != "member") out << "  [" << m.kind << "]";
    if (m.description) out << "  \"" << p(*m.description) << "\"";
    if (m.direction != 0) out << "  direction " << m.direction;
    if (m.hostPortType) out << "  host port " << *m.hostPortType;
    // The unit follows both the value and the bounds; an empty unit is not shown.
    const std::string unit = m.unit && !m.unit->empty() ? " " + p(*m.unit) : "";
    if (m.value) out << "  = " << p(*m.value) << unit;
    if (m.spec) out << "  spec " << *m.spec;
    // A missing bound prints as "none" when the other bound is present.
    if (m.lower || m.upper)
      out << "  bounds " << p(m.lower.value_or("none")) << " to " << p(m.upper.value_or("none")) << unit;
    if (m.reaches) out << "  reaches " << p(*m.reaches);
    if (m.outside) out << "  outside its sets";
    if (m.connection) out << "  connected as " << *m.connection;
    if (m.matched) out << "  matched";
    if (m.plugged) out << "  plugged " << p(*m.plugged);
    out << "\n";
  }
  out << "\nAssignments (last round)\n";
  for (const Report::Assignment& a : report.assignments) {
    // A non-empty attribute is joined to the target with a dot.
    out << "  " << a.number << "  " << p(a.target) << (a.attribute.empty() ? "" : "." + a.attribute) << " := "
        << p(a.value) << "  (" << a.kind << ", level " << a.level
        << (a.container.empty() ? "" : ", in " + p(a.container)) << ")" << (a.applied ? "" : "  not applied")
        << "\n";
  }
  out << "\nEquations\n";
  auto tokens = [&](const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& t : list) text += (text.empty() ? "" : " ") + p(t);
    return text;
  };
  for (const Report::Equation& e : report.equations) {
    out << "  " << e.index << "  " << p(e.name) << "  group " << e.localGroup
        << (e.container.empty() ? "" : "  in " + p(e.container)) << "\n      " << p(e.residual);
    // A value without error prints as a number; otherwise a refusal reads "(not evaluated)" and
    // any other failure "(fails)".
    if (e.evaluated)
      out << "  = " << (e.evaluationError.empty() ? FormatReal(e.value) : e.refused ? "(not evaluated)" : "(fails)")
          << (e.active ? "" : "  (branch not taken)");
    if (!e.branch.empty()) {
      out << "\n      when ";
      for (size_t k = 0; k < e.branch.size(); ++k) out << (k ? ", " : "") << p(e.branch[k]);
    }
    out << "\n      [" << tokens(e.tokens) << "]\n";
  }
  if (!report.conditions.empty()) {
    out << "\nRun-time conditions\n";
    for (const Report::Condition& c : report.conditions)
      out << "  " << p(c.name) << "  depth " << c.depth << "  equations " << c.first << ".." << c.last
          << "\n      " << p(c.condition) << "\n      [" << tokens(c.tokens) << "]\n";
  }
  if (!report.procedureCalls.empty()) {
    out << "\nProcedure calls\n";
    for (const Report::ProcedureCall& c : report.procedureCalls) {
      out << "  " << p(c.label) << "  group " << c.group << (c.container.empty() ? "" : "  in " + p(c.container));
      out << "  " << p(c.cls) << "\n      " << p(c.library) << " " << p(c.entry) << "  call " << c.callId
          << "  mode " << c.mode << "  flag " << c.flag << "\n";
      // Inputs and outputs are numbered separately: in 1, in 2, out 1.
      int number[2] = {0, 0};
      for (const Report::ProcedureCall::Argument& a : c.arguments) {
        const bool output = a.direction == "out";
        out << "      " << a.direction << " " << ++number[output ? 1 : 0] << "  " << a.type;
        // Sizes print as [3 x 4]; an argument with no sizes prints nothing here.
        for (size_t d = 0; d < a.sizes.size(); ++d) out << (d ? " x " : "[") << a.sizes[d];
        out << (a.sizes.empty() ? "" : "]");
        if (a.constant) {
          out << "  constant " << p(*a.constant) << "\n";
          continue;
        }
        out << " ";
        for (const std::string& e : a.elements) out << " " << p(e);
        out << "\n";
      }
      // A call with no equations says so instead of listing numbers.
      out << "      equations" << (c.equations.empty() ? ": none" : "");
      for (int e : c.equations) out << " " << e;
      out << "\n";
    }
  }
  if (report.script) {
    out << "\nScript \"" << p(report.script->name) << "\" (" << report.script->lines.size() << " lines, "
        << report.script->length << " characters)\n";
    int number = 0;
    for (const std::string& line : report.script->lines) {
      // Line numbers are right-aligned in four columns; an empty line shows only its number.
      out << std::setw(4) << ++number;
      if (!line.empty()) out << "  " << p(line);
      out << "\n";
    }
  }
  out << "\nContainers\n";
  for (const Report::Container& c : report.containers)
    out << "  " << p(c.path.empty() ? report.type : c.path) << "  group base " << c.groupBase << ", equations "
        << c.localEqnCount << ", pattern " << c.patternLength << "\n";
  if (!report.componentLists.empty()) {
    out << "\nComponent lists\n";
    auto set = [&](const std::vector<std::string>& items) {
      std::string text = "{";
      // After the opening brace, a text longer than one character means an item has already been
      // written.
      for (const std::string& i : items) text += (text.size() > 1 ? ", \"" : "\"") + p(i) + "\"";
      return text + "}";
    };
    for (const Report::ComponentList& l : report.componentLists) {
      out << "  " << p(l.path.empty() ? report.type : l.path) << "  " << set(l.components)
          << (l.name.empty() ? "" : "  named \"" + p(l.name) + "\"") << "\n";
      for (const Report::ComponentList::Option& o : l.options) out << "    option " << p(o.name) << "  " << set(o.values) << "\n";
      for (const Report::ComponentList::Lookup& k : l.lookups)
        out << "    read " << p(k.name) << (k.found ? "" : "  not given") << "\n";
    }
  }
  out << "\nCounts: " << report.equationCount << " equations, " << report.nonZeros << " non-zeros\n";
  for (const std::string& w : report.warnings) out << "warning: " << p(w) << "\n";
  for (const std::string& e : report.errors) out << "error: " << p(e) << "\n";
}

// ---- JSON ------------------------------------------------------------------

std::string Printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  char shown[kLongestShown];
  // Each step appends the shown form of the text at k, whose length ShownAt returns, and moves k
  // on by the bytes it reports as taken.
  for (size_t k = 0, taken = 0; k < text.size(); k += taken) out.append(shown, ShownAt(text, k, shown, taken));
  return out;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (size_t k = 0; k < text.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    if (c >= 0x80) {
      // Well-formed sequences pass; a stray byte becomes the replacement character.
      const size_t n = Utf8Length(text, k);
      if (n == 0) {
        out += "\\ufffd";
      } else {
        out.append(text, k, n);
        // k moves past the whole sequence; the loop's own increment supplies the last step.
        k += n - 1;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string JsonList(const std::vector<std::string>& items) {
  std::string out = "[";
  // Items ["a", "b"] give ["a", "b"] with each item escaped by JsonString.
  for (size_t k = 0; k < items.size(); ++k) out += (k ? ", " : "") + JsonString(items[k]);
  return out + "]";
}

namespace {

// An absent text is null rather than an empty string.
std::string JsonOptional(const std::optional<std::string>& text) { return text ? JsonString(*text) : "null"; }

// ", \"value\": 25.0": a typed value, or null; a number that is not finite
// is null with its text beside it (", \"valueText\": \"inf\"").
std::string JsonTyped(const char* name, const std::optional<std::string>& json, const std::optional<std::string>& text) {
  // Without typed JSON the key is null and no text key is added.
  std::string out = std::string(", \"") + name + "\": " + (json ? *json : "null");
  if (json && *json == "null" && text) out += std::string(", \"") + name + "Text\": " + JsonString(*text);
  return out;
}

// Writes an array of objects, one per line.
template <class T, class F>
void JsonArray(std::ostream& out, const char* name, const std::vector<T>& items, F fields, bool last = false) {
  out << "  " << JsonString(name) << ": [";
  for (size_t k = 0; k < items.size(); ++k) out << (k ? ",\n    " : "\n    ") << "{" << fields(items[k]) << "}";
  // An empty array is written as [] on the key's line. `last` drops the trailing comma, which no
  // call here sets, since more keys always follow.
  out << (items.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
}

}  // namespace

void PrintReportJson(std::ostream& out, const Report& report) {
  out << "{\n  \"schemaVersion\": " << kJsonSchemaVersion << ",\n  \"type\": " << JsonString(report.type) << ",\n  \"identity\": " << JsonString(report.identity)
      << ",\n";
  JsonArray(out, "members", report.members, [](const Report::Member& m) {
    return "\"path\": " + JsonString(m.path) + ", \"kind\": " + JsonString(m.kind) + ", \"class\": " +
           JsonString(m.cls) + ", \"description\": " + (m.description ? JsonString(*m.description) : "null") +
           ", \"direction\": " + std::to_string(m.direction) +
           ", \"hostPortType\": " + (m.hostPortType ? std::to_string(*m.hostPortType) : "null") +
           JsonTyped("value", m.valueJson, m.value) + ", \"spec\": " + (m.spec ? std::to_string(*m.spec) : "null") +
           JsonTyped("lower", m.lowerJson, m.lower) + JsonTyped("upper", m.upperJson, m.upper) +
           ", \"unit\": " + JsonOptional(m.unit) +
           ", \"reaches\": " + JsonOptional(m.reaches) + ", \"outside\": " + (m.outside ? "true" : "false") +
           ", \"connection\": " + JsonOptional(m.connection) + ", \"matched\": " + (m.matched ? "true" : "false") +
           ", \"plugged\": " + JsonOptional(m.plugged);
  });
  JsonArray(out, "assignments", report.assignments, [](const Report::Assignment& a) {
    return "\"container\": " + JsonString(a.container) + ", \"number\": " + std::to_string(a.number) +
           ", \"level\": " + std::to_string(a.level) + ", \"word\": " + std::to_string(a.word) +
           ", \"target\": " + JsonString(a.target) + ", \"attribute\": " + JsonString(a.attribute) +
           ", \"kind\": " + JsonString(a.kind) + ", \"value\": " + JsonString(a.value) +
           ", \"applied\": " + (a.applied ? "true" : "false");
  });
  JsonArray(out, "equations", report.equations, [](const Report::Equation& e) {
    return "\"index\": " + std::to_string(e.index) + ", \"name\": " + JsonString(e.name) + ", \"container\": " +
           JsonString(e.container) + ", \"group\": " + std::to_string(e.group) +
           ", \"localGroup\": " + std::to_string(e.localGroup) + ", \"residual\": " + JsonString(e.residual) +
           ", \"tokens\": " + JsonList(e.tokens) + ", \"branch\": " + JsonList(e.branch) +
           (e.evaluated ? ", \"value\": " + (e.evaluationError.empty() ? FormatReal(e.value) : "null") +
                              ", \"active\": " + (e.active ? "true" : "false")
                        : "");
  });
  JsonArray(out, "conditions", report.conditions, [](const Report::Condition& c) {
    return "\"name\": " + JsonString(c.name) + ", \"depth\": " + std::to_string(c.depth) +
           ", \"first\": " + std::to_string(c.first) + ", \"last\": " + std::to_string(c.last) +
           ", \"condition\": " + JsonString(c.condition) + ", \"tokens\": " + JsonList(c.tokens);
  });
  JsonArray(out, "procedureCalls", report.procedureCalls, [](const Report::ProcedureCall& c) {
    std::string arguments = "[";
    for (size_t k = 0; k < c.arguments.size(); ++k) {
      const Report::ProcedureCall::Argument& a = c.arguments[k];
      std::string sizes = "[";
      for (size_t d = 0; d < a.sizes.size(); ++d) sizes += (d ? ", " : "") + std::to_string(a.sizes[d]);
      // Each argument has either a constant or its elements, never both; the sizes array is closed
      // by the "]" appended right after it.
      arguments += std::string(k ? ", " : "") + "{\"direction\": " + JsonString(a.direction) +
                   ", \"type\": " + JsonString(a.type) + ", \"sizes\": " + sizes + "]" +
                   (a.constant ? ", \"constant\": " + JsonString(*a.constant)
                               : ", \"elements\": " + JsonList(a.elements)) +
                   "}";
    }
    std::string equations = "[";
    for (size_t k = 0; k < c.equations.size(); ++k) equations += (k ? ", " : "") + std::to_string(c.equations[k]);
    // The arguments and equations arrays opened above are closed in this text.
    return "\"container\": " + JsonString(c.container) + ", \"label\": " + JsonString(c.label) +
           ", \"group\": " + std::to_string(c.group) + ", \"class\": " + JsonString(c.cls) +
           ", \"library\": " + JsonString(c.library) + ", \"entry\": " + JsonString(c.entry) +
           ", \"callId\": " + std::to_string(c.callId) + ", \"mode\": " + std::to_string(c.mode) +
           ", \"flag\": " + std::to_string(c.flag) + ", \"arguments\": " + arguments +
           "], \"equations\": " + equations + "]";
  });
  JsonArray(out, "containers", report.containers, [](const Report::Container& c) {
    return "\"path\": " + JsonString(c.path) + ", \"groupBase\": " + std::to_string(c.groupBase) +
           ", \"localEqnCount\": " + std::to_string(c.localEqnCount) +
           ", \"patternLength\": " + std::to_string(c.patternLength);
  });
  JsonArray(out, "componentLists", report.componentLists, [](const Report::ComponentList& l) {
    std::string options = "[";
    for (size_t k = 0; k < l.options.size(); ++k)
      options += std::string(k ? ", " : "") + "{\"name\": " + JsonString(l.options[k].name) +
                 ", \"values\": " + JsonList(l.options[k].values) + "}";
    std::string lookups = "[";
    for (size_t k = 0; k < l.lookups.size(); ++k)
      lookups += std::string(k ? ", " : "") + "{\"name\": " + JsonString(l.lookups[k].name) +
                 ", \"found\": " + (l.lookups[k].found ? "true" : "false") + "}";
    // An empty list name is written as null, not as an empty string.
    return "\"path\": " + JsonString(l.path) + ", \"name\": " + (l.name.empty() ? "null" : JsonString(l.name)) +
           ", \"components\": " + JsonList(l.components) +
           ", \"options\": " + options + "], \"lookups\": " + lookups + "]";
  });
  out << "  \"script\": ";
  // No script gives null; otherwise the script is written with its name, length and lines.
  if (report.script)
    out << "{\"name\": " << JsonString(report.script->name) << ", \"length\": " << report.script->length
        << ", \"lines\": " << JsonList(report.script->lines) << "},\n";
  else
    out << "null,\n";
  out << "  \"counts\": {\"equations\": " << report.equationCount << ", \"nonZeros\": " << report.nonZeros << "},\n";
  out << "  \"warnings\": " << JsonList(report.warnings) << ",\n";
  // errors is the last key, so no comma follows it.
  out << "  \"errors\": " << JsonList(report.errors) << "\n}\n";
}

}  // namespace host
