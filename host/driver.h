// The host driver: loads the model library, creates a type through its
// exported factory, connects ports and sets values as the user, drives the
// object tree through assignments, counting pass and expression pass, and
// hands back what the runtime recorded. The library is model_library.cpp;
// the session's creation, component lists and drive are driver.cpp, what the
// user gives its members session_input.cpp, and the checks that end a drive
// checks.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/loading/guarded_load.h"
#include "host/loading/library_file.h"
#include "runtime/component_list.h"
#include "runtime/container.h"
#include "runtime/recorder.h"

namespace host {

// The model library, opened once.
class ModelLibrary {
 public:
  // Quorvel250_1 (the copy the process holds, or the file next to the
  // program), or the library at the path given: a bare name is the current
  // folder's file of that name, never looked for where the loader searches.
  explicit ModelLibrary(const std::string& path = "");
  ~ModelLibrary();
  ModelLibrary(const ModelLibrary&) = delete;
  ModelLibrary& operator=(const ModelLibrary&) = delete;

  bool ok() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }
  // The path it was opened by; empty for Quorvel250_1 itself.
  const std::string& path() const { return path_; }
  // An exported symbol, or null.
  void* Symbol(const std::string& name) const;

  using Factory = IUnknown* (*)();
  // The factory of a type of this library (its name in any case) or of one
  // it builds on (as that library names it).
  Factory FindFactory(const std::string& type) const;
  // Whether the library itself exports the type's factory, the name in any
  // case.
  bool Exports(const std::string& type) const;
  // The library's own type of that name in any case, as its factory names
  // it ("GearTrain" for "GEARTRAIN"); empty when it exports none.
  std::string OwnType(const std::string& type) const;
  // The types whose factories (plain functions named <TYPE>Factory) the
  // library exports, in the order of its export table. A library with none,
  // or with two whose names differ only in case, is refused when loaded.
  const std::vector<std::string>& FactoryTypes() const { return factoryTypes_; }

  // Every type name the library knows, and whether its class is exported.
  struct TypeName {
    std::string name;
    std::string kind;  // "Model" or "Structure"
    bool exported;
  };
  static const std::vector<TypeName>& TypeNames();

 private:
  // The factories the library exports, by name (Linux: from its dynamic
  // symbols, all found in one guarded read; Windows: from its export
  // table).
  std::vector<std::pair<std::string, Factory>> ExportedFactories() const;
  // Keeps the types of the library's factories (FactoryTypes); a library
  // that exports none, or two whose types differ only in case, is closed,
  // and refused as `file`.
  void KeepFactoryTypesOrRefuse(const std::string& file);
  // Quorvel250_1 as this process already holds it (the command links it),
  // with a reference of its own, or null.
  static void* AlreadyLoaded();
  // Where Quorvel250_1's file lies next to the program, in the order looked at.
  static std::vector<std::string> NextToProgram();
  // Loads a file that was opened and checked; null with the loader's message.
  void Load(LibraryFile file);
  void* Open(const LibraryFile& file);
  // Lets the library go, and the file it was loaded from.
  void Close();
#if !defined(_WIN32)
  // The command's own reads of the library, guarded against a file cut
  // while it is loaded or read (guarded_load.h).
  void Guarded(const std::function<void()>& read) const;
  void ScanDynamicSymbols(std::vector<std::string>& names) const;
  void GuardAlreadyLoaded();
  std::unique_ptr<FaultGuard> guard_;
#endif
  void* handle_ = nullptr;
  LibraryFile file_;
  std::string path_;
  std::string error_;
  std::vector<std::string> factoryTypes_;
  std::vector<Factory> factories_;  // of factoryTypes_, in its order
};

// A container in the driven tree, with what the driver learned about it.
struct DrivenContainer {
  EQ_Container* object;
  int depth;          // containers above it
  int groupStart;     // last group number before its counting pass
  int equations = 0;  // equation count of its counting pass
};

// The script a model hands to the host: its name and text lines (without
// their line feeds).
struct ScriptText {
  std::string name;
  int length = 0;  // characters of the text, line feeds included
  std::vector<std::string> lines;
};

// One run: the recorder installed for its lifetime, the object and its tree.
// Why a factory of `library` gave no object: the type and the library, and
// "out of memory" only when the heap refused memory since `refusalsBefore`.
std::string FactoryGaveNothing(const ModelLibrary& library, const std::string& type, long long refusalsBefore);

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  zrk::Recorder& recorder() { return *recorder_; }
  const zrk::Recorder& recorder() const { return *recorder_; }
  EQ_Container* root() const { return root_; }
  const std::string& typeName() const { return typeName_; }

  // Creates the type through the library's factory. False (with the error
  // recorded) for an unknown type or a failed factory.
  bool Create(const ModelLibrary& library, const std::string& type);
  // Takes over one reference of an object made elsewhere (tests).
  bool Adopt(IUnknown* object, const std::string& typeName);
  // The library whose exported types a text plugs into a replaceable member
  // (Create uses its own); it must outlive the session's drives.
  void UseLibrary(const ModelLibrary& library);
  // Creates the flowsheet's global structure `name` of the exported
  // structure type `type`, driven and reported like those the models make and
  // reached by paths that start with its name. Gives what is wrong with the
  // request (an unknown type, a model type, an empty name, a name given twice
  // or one the model has as a member), or "" when it was made.
  std::string AddStructure(const ModelLibrary& library, const std::string& name, const std::string& type);

  // The member at a dotted path below the root ("IN_WS.W", "SIG(1)",
  // "X(\"WATER\")"), or null with the error recorded.
  EQ_VarParamProp* Find(const std::string& path);
  // Marks a port as connected, or a variable as connected to another
  // block's variable (its ISCONNECTED).
  bool Connect(const std::string& path);
  // Marks a variable as connected as an output, to another block's input:
  // ISCONNECTED and ISCONNECTEDASOUTPUT.
  bool ConnectAsOutput(const std::string& path);
  // Marks a variable as matched (its ISMATCHED), held as a connection is.
  bool Match(const std::string& path);
  // A variable of an array element that does not exist yet is connected, as
  // a value is set (Set), the moment the drive makes that element.
  // The simulation time, in model time units, that the model reads.
  void SetTime(double time) { recorder_->time = time; }
  // Sets a value as the user: it beats every assignment of the library. A
  // path through an array element that does not exist yet is held and set
  // the moment the drive makes that element; one still held when the
  // assignments settle is an error naming the element.
  bool Set(const std::string& path, const std::string& value);
  // Gives a component list its names, or one of its options its values, as
  // the user: `path` names a port or sub-model (its held list), a list
  // member, or is empty for the model itself. A list given so keeps its own
  // names; every other held list takes its holder's before each round. A
  // list of an element not made yet is held as a value is (Set).
  bool SetComponents(const std::string& path, const std::vector<std::string>& names);
  bool SetOption(const std::string& path, const std::string& name, const std::vector<std::string>& values);
  // Values held for elements not made yet: path and value.
  std::vector<std::pair<std::string, std::string>> HeldSets() const;

  // Assignment rounds to a fixed point, counting pass, expression pass and
  // the checks of the result. False when any error was recorded.
  bool Drive();
  // The parts of Drive, in order; `partEnded`, when set, is called as each
  // ends (the benchmark times them apart).
  enum class Part { Assignments, Counting, Expressions, Checks };
  void (*partEnded)(void* context, Part part) = nullptr;
  void* partEndedContext = nullptr;
  // Whether memory was refused since the session began (what it did then is
  // incomplete, whatever else it reported).
  bool OutOfMemory() const;

  const std::vector<DrivenContainer>& containers() const { return containers_; }
  // The root's script, when it has one.
  const std::optional<ScriptText>& script() const { return script_; }
  const DrivenContainer* Driven(const EQ_Type* container) const;
  // How messages name a container: its path below the root, or the type's
  // name for the root itself.
  std::string Where(const EQ_Type* container) const;
  long long nonZeros() const { return nonZeros_; }
  long long incidenceEntries() const { return static_cast<long long>(recorder_->incidenceWritten); }
  // The incidence entries of the expression pass: equation index and operand
  // number, the first incidenceEntries() of each.
  const std::vector<int>& incidenceRows() const { return rows_; }
  const std::vector<int>& incidenceColumns() const { return columns_; }
  int equationCount() const { return equationCount_; }

  // Containers of the tree, the root first, each before what it holds; the
  // flowsheet's named structures follow the model's. `structuresFirst` puts
  // them before it instead: the order the assignments drive them in.
  std::vector<DrivenContainer> Tree(bool structuresFirst = false) const;

 private:
  // Assignment rounds before a drive gives up; held values are tried as
  // often while values make elements.
  static constexpr int kMaxRounds = 20;
  // The array a member is, or the array plugged into it; else null.
  static EQ_Matrix* ArrayAt(EQ_Type* member);
  template <class Action>
  void ForEachContainer(Action action);
  void ShareComponentLists();
  void Assignments();
  void Counting();
  void Expressions();
  void Checks();
  void CheckUserValues();
  // Checks a number given to `target` against its bounds (see
  // session_input.cpp).
  bool InBounds(const EQ_VarParam& target, const std::string& path, const std::string& text, const SUValue& value);
  void ReadScript();
  void DropRepeatedErrors(size_t first);
  // What Locate met on its way: the element missing from its array (its
  // path, the array and the array's path), and whether the path passed
  // through a structure reference.
  struct Walk {
    std::string missing;
    EQ_Matrix* array = nullptr;
    std::string arrayPath;
    bool throughReference = false;
  };
  // Find, but an element missing from its array is not an error: it goes to
  // `walk` and the result is null.
  EQ_VarParamProp* Locate(const std::string& path, Walk* walk);
  // What a replaceable member takes, added to the message that refuses a
  // text: the exported types it would plug, by name.
  std::string TypesTaken(EQ_VirtualBase& slot);
  // Sets the value of a property found at `path`.
  bool SetFound(EQ_VarParamProp* found, const std::string& path, const std::string& text);
  // Connects a port or variable found at `path`.
  bool ConnectFound(EQ_VarParamProp* found, const std::string& path, bool asOutput);
  // Sets what the drive has made room for by now.
  void ApplyHeldSets();

  // What the user gives a member: a value, a specification code, a
  // connection as an input or an output, a match, or a component list's
  // names or one of its options.
  enum class Held { Value, Spec, Input, Output, Match, Components, Option };
  struct HeldSet {
    Held action;
    std::string path;
    std::string value = {};               // a value or code; an option's name
    std::vector<std::string> items = {};  // a list's names, an option's values
    std::string missing = {};             // the deepest element not made yet
    const EQ_VarParamProp* target = nullptr;  // what it was last given to
    size_t order = 0;                     // its place in inputs_
    std::string spec = {};                // Spec: the path's last segment, spelt as given
  };
  // Does `action` to the member at `path` (empty: the model) now, or holds
  // it until the drive makes the element it lies in.
  bool Hold(HeldSet h);
  // What an input goes to now: the model for a list input without a path,
  // else Locate's answer.
  EQ_VarParamProp* Target(const HeldSet& h, Walk* walk);
  // Why a held input was never given: the element it waited for was never
  // made, or lies in an array that holds no sub-models.
  std::string NeverGiven(const HeldSet& h);
  // A warning for each option given that no list carrying it read in the
  // last round.
  void WarnUnreadOptions();
  bool Apply(EQ_VarParamProp* found, const HeldSet& h);
  // "cannot set PATH", "cannot give components to PATH" ...
  std::string Refusal(const HeldSet& h) const;
  // What is wrong with giving `h` to `found` (null: an element not made
  // yet), the member's fault before the value's; "" when nothing.
  std::string InputProblem(EQ_VarParamProp* found, const HeldSet& h) const;
  // Whether an element made anew has lost what the user gave the one before.
  bool Lost(EQ_VarParamProp* found, const HeldSet& h);
  std::vector<HeldSet> held_;
  // Whether the assignments have run: the bounds they leave are in force.
  bool settled_ = false;
  // The text of each number the user gave, by member, for the check
  // against the bounds the assignments leave.
  std::unordered_map<const EQ_VarParam*, std::string> givenNumbers_;
  // Whether the user gave any member a value: until then there is nothing
  // for CheckUserValues to check, and it need not walk every element.
  bool valuesGiven_ = false;
  // What was given to an element, or through a structure reference: a set
  // emptied and filled again in one round makes its elements anew, and a
  // reference may come to reach another structure; the user's value, match
  // or connection is given to what the path reaches then, again.
  std::vector<HeldSet> made_;
  void ApplyToRemade();
  // Every input the session took, in the order given: what the user gave a
  // member later wins over an earlier input given to it again.
  std::vector<HeldSet> inputs_;
  // Applies `h` to `found` outside the round's assignments.
  void GiveAgain(EQ_VarParamProp* found, const HeldSet& h);
  // Whether ApplyHeldSets is running, and whether elements were made while
  // it ran (it runs its loop again).
  bool applyingHeld_ = false;
  bool heldAgain_ = false;

  long long refusalsAtStart_;
  std::unique_ptr<zrk::Recorder> recorder_;
  zrk::Recorder::Scope scope_;
  // The library whose types a text plugs into a replaceable member.
  const ModelLibrary* library_ = nullptr;
  EQ_Container* root_ = nullptr;
  std::string typeName_;
  std::vector<DrivenContainer> containers_;
  std::vector<int> rows_, columns_;
  // Each container's operands as the counting pass registered them and as
  // the expression pass emitted them, compared by the checks; kept between
  // drives so that a drive reuses their room.
  using Operands = std::vector<std::pair<const void*, int>>;
  std::unordered_map<const EQ_Type*, std::pair<Operands, Operands>> operands_;
  long long nonZeros_ = 0;
  int equationCount_ = 0;
  std::optional<ScriptText> script_;
};

}  // namespace host
