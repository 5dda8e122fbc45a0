// The library's exported surface as a set of demangled names, and what must
// (and must not) be in it on every target.
#pragma once

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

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

inline void ExpectTheExportedSurface(const std::set<std::string>& exported) {
  for (const char* name : kMustExport) EXPECT_TRUE(exported.count(name)) << name << " is not exported";
  for (const std::string& name : exported) {
    for (const char* part : kMustNotExport) EXPECT_EQ(name.find(part), std::string::npos) << name;
    EXPECT_NE(name.rfind("std::", 0), 0u) << name;
  }
}

}  // namespace testsupport
