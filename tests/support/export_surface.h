// The library's exported surface as a set of demangled names, and what must
// (and must not) be in it on every target.
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// The demangled form of a linker name; a plain C name stays as it is.
inline std::string Demangled(const std::string& name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
  std::string result = status == 0 && text != nullptr ? text : name;
  std::free(text);
  return result;
}

// The names of an export list (one linker name a line), demangled. Empty
// when the file cannot be read.
inline std::set<std::string> ReadExportList(const std::string& path) {
  std::set<std::string> names;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.insert(Demangled(line));
  return names;
}

// Members every target exports: of a container and its generated base, of
// each kind of type, of the direction classes, and of each template instance
// kind the library holds.
inline const char* const kMustExport[] = {
    "EQ_WORKSTREAM::operator*()",
    "EQ_WORKSTREAM::Equations(qv::EquationWalk&)",
    "EQ_WORKPORT::operator*()",
    "EQ_VEXRXNATTRDEF::operator*()",
    "qv::Generated<EQ_WORKSTREAM, EQ_GENERICSTREAM>::Generated(bool)",
    "qv::Generated<EQ_WORKSTREAM, EQ_GENERICSTREAM>::operator=(qv::Generated<EQ_WORKSTREAM, EQ_GENERICSTREAM> const&)",
    "qv::Generated<EQ_WORKSTREAM, EQ_GENERICSTREAM>::SetUpEquations()",
    "qv::Generated<EQ_WORKSTREAM, EQ_GENERICSTREAM>::ExecuteAssignments0(unsigned int, unsigned int, long)",
    "qv::Generated<EQ_WORKPORT, EQ_GENERICPORT>::Bookkeeping(int*) const",
    "qv::Generated<EQ_VEXRXNATTRDEF, EQ_GENERICSTRUCTURE>::Dims()",
    "EQ_POWER::operator*()",
    "EQ_POWER::EQ_POWER(EQ_POWER const&)",
    "EQ_ONOFF::operator*()",
    "EQ_TIMESCALERPARAMETER::operator*()",
    "EQ_INTEGERPARAMETER0_VEXRXNBASECFG::operator*()",
    "EQ_EQ_MIWORKPORT::EQ_EQ_MIWORKPORT()",
    "EQ_EQ_MOWORKPORT::operator=(EQ_EQ_MOWORKPORT const&)",
    "EQ_EQ_MIOWORKPORT::operator*()",
    "EQ_EQ_MIOWORKPORT::~EQ_EQ_MIOWORKPORT()",
    "vtable for EQ_EQ_MIWORKPORT",
    "EQ_MULTIPORT<EQ_WORKPORT>::EQ_MULTIPORT()",
    "EQ_MULTIPORT<EQ_WORKPORT>::operator*()",
    "EQ_MULTIPORT<EQ_WORKPORT>::CreateConnectionPort(char const*, unsigned int)",
    "EQ_ARRAY_S<EQ_WORKPORT, EQ_WORKPORT>::EQ_ARRAY_S(EQ_ARRAY_S<EQ_WORKPORT, EQ_WORKPORT> const&)",
    "EQ_ARRAY_S<EQ_WORKPORT, EQ_WORKPORT>::operator*()",
    "EQ_ARRAY_S<EQ_WORKPORT, EQ_WORKPORT>::v()",
    "EQ_ARRAY_S<EQ_WORKPORT, EQ_WORKPORT>::operator()(char const*)",
    "EQ_External<EQ_POWER>::EQ_External(EQ_External<EQ_POWER> const&)",
    "EQ_External<EQ_POWER>::operator*()",
    "EQ_External<EQ_ONOFF>::ExternalTypeName() const",
    "EQ_External<EQ_EQ_MIWORKPORT>::operator*()",
    "EQ_Virtual<EQ_WORKPORT>::operator*()",
    "EQ_Virtual<EQ_TIMESCALERPARAMETER>::NewDefaultVirtual()",
    "EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNATTRDEF>::operator*()",
    "EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNATTRDEF>::operator EQ_VEXRXNATTRDEF&()",
    "EQ_GLOBALSTRUCTUREREFNAME<EQ_VEXRXNATTRDEF>::CreateDummyInstance()",
    "WORKSTREAMFactory",
    "_JacDataWORKSTREAM",
};

// Parts of names no target exports: the global links, the shared functions of
// the generated code, the allocation functions, and the type-name strings;
// nor anything of the standard library (a name beginning "std::").
inline const char* const kMustNotExport[] = {
    "EQ_Global<",      "qv::LogicalNot",   "qv::ValueAsInteger", "qv::ValueAsReal",
    "qv::ValueAsText", "qv::IntegerAsText", "qv::RealAsInteger", "qv::MaxOfTwo",
    "qv::Square",      "operator new",     "operator delete",    "typeinfo name for",
};

// The classes of the library's tables, so that a row added later is checked
// as soon as it exists: the built model and structure types, the port types
// and the variable and parameter types.
struct BuiltContainer {
  std::string cls;
  bool structure;
};
inline std::vector<BuiltContainer> BuiltContainers() {
  return {
#define QV_EXPORTED(NAME, KIND, JACBYTES) {"EQ_" #NAME, std::string(#KIND) == "Structure"},
#define QV_PLANNED(NAME, KIND)
#include "frame/exports.def"
#undef QV_EXPORTED
#undef QV_PLANNED
  };
}
inline std::vector<std::string> PortTypes() {
  return {
#define QV_PORT(NAME) #NAME,
#include "ports/ports.def"
  };
}
inline std::vector<std::string> VariableAndParameterTypes() {
  return {
#define QV_VARIABLE_TYPE(NAME, ...) #NAME,
#define QV_STRING_TYPE(NAME, ...) #NAME,
#define QV_REAL_PARAMETER_TYPE(NAME, ...) #NAME,
#define QV_INTEGER_PARAMETER_TYPE(NAME, ...) #NAME,
#include "types/variable_types.def"
#include "types/string_parameter_types.def"
#include "types/numeric_parameter_types.def"
#undef QV_VARIABLE_TYPE
#undef QV_STRING_TYPE
#undef QV_REAL_PARAMETER_TYPE
#undef QV_INTEGER_PARAMETER_TYPE
  };
}

// Whether a member of the generated base of CLASS is exported, whichever
// base class it stands on.
inline bool GeneratedBaseExported(const std::set<std::string>& exported, const std::string& cls) {
  const std::string prefix = "qv::Generated<" + cls + ", ";
  const std::string member = ">::Bookkeeping(int*) const";
  for (auto it = exported.lower_bound(prefix); it != exported.end() && it->rfind(prefix, 0) == 0; ++it)
    if (it->size() > member.size() && it->compare(it->size() - member.size(), member.size(), member) == 0) return true;
  return false;
}

// Members of every row of the tables: of each container, its generated base
// and its references, and of a structure's named reference to a global
// structure of its type; of each port type, its generated base, its array, its multiport and
// direction classes and their references; of each variable and parameter type
// and its references.
inline std::vector<std::string> MissingRowMembers(const std::set<std::string>& exported) {
  std::vector<std::string> expected, missing;
  auto references = [&](const std::string& t) {
    // The demangler closes nested template arguments with "> >".
    const std::string close = t.back() == '>' ? " >" : ">";
    expected.push_back("EQ_External<" + t + close + "::operator*()");
    expected.push_back("EQ_Virtual<" + t + close + "::operator*()");
  };
  for (const auto& [c, structure] : BuiltContainers()) {
    expected.push_back(c + "::operator*()");
    expected.push_back(c + "::" + c + "(bool)");
    if (!GeneratedBaseExported(exported, c)) missing.push_back("qv::Generated<" + c + ", ...>::Bookkeeping(int*) const");
    references(c);
    if (!structure) continue;
    const std::string named = "EQ_GLOBALSTRUCTUREREFNAME<" + c + ">";
    expected.push_back(named + "::operator*()");
    expected.push_back(named + "::CreateDummyInstance()");
    expected.push_back(named + "::CheckCompatibleStructureType(EQ_ModelType*)");
  }
  for (const std::string& port : PortTypes()) {
    const std::string p = "EQ_" + port;
    expected.push_back(p + "::operator*()");
    if (!GeneratedBaseExported(exported, p)) missing.push_back("qv::Generated<" + p + ", ...>::Bookkeeping(int*) const");
    references(p);
    const std::string array = "EQ_ARRAY_S<" + p + ", " + p + ">";
    expected.push_back(array + "::operator*()");
    references(array);
    expected.push_back("EQ_MULTIPORT<" + p + ">::operator*()");
    for (const char* direction : {"EQ_EQ_MI", "EQ_EQ_MO", "EQ_EQ_MIO"}) {
      const std::string d = direction + port;
      expected.push_back(d + "::" + d + "()");
      expected.push_back(d + "::operator=(" + d + " const&)");
      expected.push_back(d + "::operator*()");
      references(d);
    }
  }
  for (const std::string& t : VariableAndParameterTypes()) {
    expected.push_back(t + "::operator*()");
    expected.push_back(t + "::" + t + "(bool)");
    references(t);
  }
  for (const std::string& name : expected)
    if (!exported.count(name)) missing.push_back(name);
  return missing;
}

inline void ExpectTheExportedSurface(const std::set<std::string>& exported) {
  for (const char* name : kMustExport) EXPECT_TRUE(exported.count(name)) << name << " is not exported";
  const std::vector<std::string> missing = MissingRowMembers(exported);
  std::string listed;
  for (size_t i = 0; i < missing.size() && i < 20; ++i) listed += "\n  " + missing[i];
  EXPECT_TRUE(missing.empty()) << missing.size() << " members of the tables' classes are not exported:" << listed;
  for (const std::string& name : exported) {
    for (const char* part : kMustNotExport) EXPECT_EQ(name.find(part), std::string::npos) << name;
    EXPECT_NE(name.rfind("std::", 0), 0u) << name;
  }
}

}  // namespace testsupport
