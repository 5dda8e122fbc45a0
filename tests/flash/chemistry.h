// An electrolyte chemistry filled as the host's user fills one: by member
// paths, the values held until the drive makes their elements. Reactions are
// numbered by the test; each reactant and product comes with its
// coefficient.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "flash/chemistry.h"
#include "host/driver.h"
#include "tests/support/flowsheet_structure.h"

namespace flashtests {

class Chemistry {
 public:
  using Sets = std::vector<std::pair<std::string, std::string>>;

  // Reaction i, of type "Dis", "Equil" or "Salt".
  Chemistry& Reaction(int i, const std::string& type) {
    reactions_.push_back(i);
    return Set("RXN_TYPE(" + std::to_string(i) + ")", type);
  }
  Chemistry& Reactant(int i, const std::string& component, const std::string& coefficient) {
    return Listed(reactants_, i, component, coefficient);
  }
  Chemistry& Product(int i, const std::string& component, const std::string& coefficient) {
    return Listed(products_, i, component, coefficient);
  }
  // A component's type: "Dis", "Ion", "Salt" or "VLE".
  Chemistry& Type(const std::string& component, const std::string& type) {
    return Set("CTYPE(\"" + component + "\")", type);
  }
  Chemistry& Set(const std::string& path, const std::string& value) {
    sets_.emplace_back(path, value);
    return *this;
  }

  // The user's values: the reactions, their lists, then the rest in the
  // order given.
  Sets Values() const {
    Sets values;
    std::string numbers;
    for (int i : reactions_) numbers += (numbers.empty() ? "" : ",") + std::to_string(i);
    values.emplace_back("NRXN", numbers);
    for (const auto& [i, names] : reactants_) values.emplace_back("REAC(" + std::to_string(i) + ")", names);
    for (const auto& [i, names] : products_) values.emplace_back("PROD(" + std::to_string(i) + ")", names);
    values.insert(values.end(), sets_.begin(), sets_.end());
    return values;
  }

  // Gives the session's model the components, and the chemistry that
  // `prefix` reaches ("" for the model itself, "CHEM." through a structure
  // reference) the values.
  bool Fill(host::Session& session, const std::vector<std::string>& components, const std::string& prefix = "") const {
    bool ok = session.SetComponents("", components);
    for (const auto& [path, value] : Values()) ok = session.Set(prefix + path, value) && ok;
    return ok;
  }

  // Creates a new chemistry through the library's factory and registers it
  // as the flowsheet's global structure `name`, whose component list follows
  // the session's model. Null when it cannot be made.
  static EQ_CHEMISTRY* Register(const host::ModelLibrary& library, host::Session& session, const std::string& name) {
    return testsupport::RegisterStructure<EQ_CHEMISTRY>(library, session, "CHEMISTRY", name);
  }

 private:
  Chemistry& Listed(std::map<int, std::string>& lists, int i, const std::string& component,
                    const std::string& coefficient) {
    std::string& names = lists[i];
    names += (names.empty() ? "" : ",") + component;
    return Set("STOIC(" + std::to_string(i) + ", \"" + component + "\")", coefficient);
  }

  std::vector<int> reactions_;
  std::map<int, std::string> reactants_, products_;
  Sets sets_;
};

}  // namespace flashtests
