// Flowsheet structures the user names on the command line.
#include "host/driver.h"
#include "host/user_input.h"
#include "runtime/allocator.h"

namespace host {

std::string Session::AddStructure(const ModelLibrary& library, const std::string& name, const std::string& type) {
  const std::string given = "--structure " + name + "=" + type;
  if (name.empty()) return given + ": the structure needs a name";
  // Checked as component names are: it is printed, and paths start with it.
  if (const std::string problem = NameProblem(name); !problem.empty()) return given + ": " + problem;
  // A path starting at the name's first word would reach the member.
  const std::string word = name.substr(0, name.find('.'));
  if (root_ != nullptr && root_->FindMember(word.c_str()) != nullptr)
    return given + ": " + typeName_ + " has a member " + word;
  if (recorder_->FindStructure(name.c_str()) != nullptr) return given + ": the name " + name + " is given twice";
  const ModelLibrary::TypeName* known = nullptr;
  for (const ModelLibrary::TypeName& t : ModelLibrary::TypeNames())
    if (t.exported && SUValue::CompareCI(t.name.c_str(), type.c_str()) == 0) known = &t;
  if (known == nullptr) return given + ": unknown structure type '" + type + "'";
  if (known->kind != "Structure") return given + ": " + known->name + " is a model type, not a structure type";
  const ModelLibrary::Factory factory = library.FindFactory(known->name);
  const long long refusals = zrk::CurrentAllocatorCounters().refusals;
  IUnknown* object = factory != nullptr ? factory() : nullptr;
  if (object == nullptr) return given + ": " + FactoryGaveNothing(library, known->name, refusals);
  auto* structure = dynamic_cast<EQ_StructureType*>(object);
  if (structure == nullptr) {
    object->Release();
    return given + ": " + known->name + " is not a structure";
  }
  structure->SetPlace(nullptr, name.c_str());
  recorder_->AddStructure(name.c_str(), structure);
  object->Release();  // the flowsheet holds it
  return "";
}

}  // namespace host
