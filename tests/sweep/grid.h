// The inputs under which every exported type is driven: component lists of
// 0, 1 and 3 components, each top-level string-set parameter set to each
// text of its valid set and to one text outside it, each port connected and
// not. The grid is a covering, not a
// product, so that it stays small for types with many parameters.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/driver.h"

namespace sweep {

// The library, opened once for the whole test program.
const host::ModelLibrary& Library();

// Every type the library exports, from its one list of types.
std::vector<std::string> ExportedTypes();
// Every port type of the library's list of ports.
std::vector<std::string> PortTypes();
// Creates an exported type through its factory, a port from the list of
// port types (ports have no factory).
bool Create(host::Session& session, const std::string& type);

// Flowsheet structures a type is driven with, registered (and filled) on
// the session before each of its drives that takes the fixture. A type with
// fixtures is driven alone as well.
struct Fixture {
  std::string name;
  std::function<void(host::Session&)> prepare;
};
// The fixtures of `type` (kFixtures in grid.cpp), none for most types.
const std::vector<Fixture>& Fixtures(const std::string& type);

struct Combination {
  int components = -1;  // names given to the model's component list; -1: none given
  std::vector<std::pair<std::string, std::string>> sets;  // path, text
  std::vector<std::string> connects;
  bool outsideValidSet = false;  // the one set text lies outside its valid set
  const Fixture* fixture = nullptr;  // none: the type alone
  std::string Describe() const;
};

// What can be varied on a type, found by driving it once with its defaults.
struct Inputs {
  struct Option {
    std::string path;
    // As the assignments leave it; empty: the parameter takes any text.
    std::vector<std::string> valid;
    // The assignments make it from the component list (a model's component
    // names): then `valid` is the one they make from the largest list, and
    // the option is given its texts with that list only.
    bool byComponents = false;
  };
  std::vector<Option> options;
  std::vector<std::string> ports;
  bool holdsComponentList = false;
  const std::vector<Fixture>* fixtures = nullptr;
  std::string error;  // why the type could not be driven with its defaults
};
Inputs Discover(const std::string& type);

// The covering, once alone and once with each fixture of the type.
std::vector<Combination> Grid(const Inputs& inputs);

// A text that no valid set of the library holds.
inline constexpr const char* kOutsideText = "QV_NOT_A_VALID_TEXT";

// Creates the type, prepares its fixture, applies the combination and
// drives it. False with the
// reason when the type could not even be created.
bool Apply(host::Session& session, const std::string& type, const Combination& c, std::string& refusal);

// The errors of a session, one per line, for failure messages.
std::string Errors(const host::Session& session);

// Types that reach properties of whatever holds them through references.
// Driven alone, such a type reports each of its references unresolved, one
// error naming it, and nothing else; every other check runs on that drive as
// on any other. A type of this kind adds its row to kHolderReferences
// (grid.cpp), each reference by its path below the type as the host names
// it ("P", "SUB.T"). The references of `type`, none for most types.
std::vector<std::string> HolderReferences(const std::string& type);

// The errors of a drive of `type` other than one unresolved-reference error
// for each of its holder references.
std::vector<std::string> ExtraErrors(const host::Session& session, const std::string& type);
// What is wrong with the errors of a drive of `type` without refusals: its
// extra errors, and each holder reference not reported unresolved.
std::vector<std::string> Problems(const host::Session& session, const std::string& type);

}  // namespace sweep
