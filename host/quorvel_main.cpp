// quorvel: shows the model library's types and what a model registers,
// assigns and emits. Its usage, as command_line.cpp makes it from its
// tables:
//
//   quorvel list [--library PATH] [--json]
//   quorvel types [--json]
//   quorvel show TYPE [--components [PATH=]A,B,...]... [--option [PATH:]NAME=V1,V2,...]...
//                     [--set PATH=VALUE]... [--structure NAME=STYPE]... [--connect PATH]...
//                     [--connect-output PATH]... [--match PATH]...
//                     [--time T] [--evaluate] [--library PATH] [--json]
//   quorvel help [COMMAND] | --help | -h      (also COMMAND --help)
//   quorvel --version | version | -V
//
// --library lists or shows the types of another model library (a user's own,
// built against the installed package) instead of those of Quorvel250_1; a
// file name without a folder is the current folder's file, never one the
// loader would search for. The variable and parameter types are
// Quorvel250_1's alone: types takes no --library.
//
// Every option also takes its value as --option=value; "--" ends the
// options, every word after it being an operand.
//
// Exit status: 0 on success; 2 when the command line is at fault: its
// arguments, or what it names found wanting before the drive (a library
// file that is not there, however it is named; an unknown type, member or
// path, a value its member cannot take, a member that cannot be connected or
// matched); 1 for what the drive or the model reports, a library that is
// there but cannot be loaded, a type its factory cannot make and output that
// cannot be written. The command stops at the first fault of its command
// line, before the drive. A fault found without the library or the model
// (of the arguments' form, a text that is not UTF-8, a library file that is
// not there) is followed by the usage and a pointer to the help; one that
// the library or the model shows is its message alone. Every message starts
// "quorvel: error:" or "quorvel: warning:".
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/command_line.h"
#include "host/driver.h"
#include "host/port_types.h"
#include "host/report.h"
#include "host/types_report.h"
#include "host/utf8.h"
#include "runtime/allocator.h"

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// An error or a warning on standard error; what the user typed is shown
// escaped. The line is made whole before any of it is written: memory that
// runs out on the way throws before a byte of it is out, so the message that
// says so never follows a prefix left alone.
bool g_saidOutOfMemory = false;
void Say(const char* prefix, const std::string& message) {
  const std::string line = prefix + host::Printable(message) + "\n";
  std::cerr << line;
}
void Complain(const std::string& message) {
  Say("quorvel: error: ", message);
  if (message.find("out of memory") != std::string::npos) g_saidOutOfMemory = true;
}
void Warn(const std::string& message) { Say("quorvel: warning: ", message); }

// Said without taking memory: the command had none left. The command's
// name is shown escaped as every text is, in a buffer of its own; a name
// longer than the buffer holds is cut short, and said to be.
void OutOfMemory(const char* command) {
  char shown[256];
  const std::string_view text(command);
  size_t length = 0, k = 0;
  for (size_t taken = 0; k < text.size() && length + host::kLongestShown <= sizeof shown; k += taken)
    length += host::ShownAt(text, k, shown + length, taken);
  std::fprintf(stderr, "quorvel: error: out of memory while running '%.*s'%s\n", static_cast<int>(length), shown,
               k < text.size() ? " (cut short)" : "");
  g_saidOutOfMemory = true;
}

// An error where nothing above catches what the message throws: memory that
// runs out while it is made is said instead.
void ComplainLast(const char* message, const char* command) {
  try {
    Complain(message);
  } catch (const std::bad_alloc&) {
    OutOfMemory(command);
  }
}

// A fault found without the library or the model: the message, the usage of
// the command at fault (of every command when none is known) and where to
// read more.
int Usage(const std::string& problem, const std::string& command) {
  Complain(problem);
  std::cerr << host::UsageAfterError(command);
  return kUsage;
}

// The port type of that name (ignoring case), or null.
const host::PortType* FindPort(const std::string& name) {
  for (const host::PortType& p : host::PortTypes())
    if (SUValue::CompareCI(p.name, name.c_str()) == 0) return &p;
  return nullptr;
}

// A port from the library's list of ports, anything else through its factory.
// The ports are Quorvel250_1's: another library shows its own types only.
bool Create(host::Session& session, const host::ModelLibrary& library, const std::string& type) {
  const host::PortType* port = FindPort(type);
  if (port != nullptr && library.path().empty()) return session.Adopt(port->create(), port->name);
  if (port != nullptr && !library.Exports(port->name)) {
    session.recorder().Error("unknown type '" + type + "' in " + library.path() + ": " + port->name +
                             " is a port type of Quorvel250_1; show it without --library");
    return false;
  }
  return session.Create(library, type);
}

// "\ttakes P, T, X from its holder" for a type whose references reach into
// what holds it; nothing for the others.
std::string HolderColumn(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "\ttakes " : ", ") + host::Printable(n);
  return text.empty() ? text : text + " from its holder";
}

int List(std::ostream& out, const host::ModelLibrary& library, bool own, bool json) {
  std::vector<std::pair<std::string, std::string>> types;  // name, kind
  if (own) {
    for (const host::ModelLibrary::TypeName& t : host::ModelLibrary::TypeNames())
      if (t.exported && library.FindFactory(t.name) != nullptr) types.emplace_back(t.name, t.kind);
    for (const host::PortType& p : host::PortTypes()) types.emplace_back(p.name, "Port");
  } else {
    // Another library's types by name, with the kind their identity text
    // starts with.
    std::vector<std::string> names = library.FactoryTypes();
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) types.emplace_back(name, "");
  }
  // The rows are written when every one of them was made: a list that
  // fails is the error alone, on standard error.
  std::ostringstream list;
  list.exceptions(std::ios::badbit);
  int rows = 0;
  if (json) list << "{\n  \"schemaVersion\": " << host::kJsonSchemaVersion << ",\n  \"types\": [";
  for (const auto& [name, kind] : types) {
    host::Session session;
    // A type that cannot be made fails the list: a row without its identity
    // would look like a type that has none.
    if (!Create(session, library, name)) {
      for (const std::string& e : session.recorder().errors) Complain(e);
      return kFailed;
    }
    const std::string identity = session.root()->EQ_DefaultDESCRIPTION();
    const std::string shownKind = kind.empty() ? identity.substr(0, identity.find(' ')) : kind;
    const std::vector<std::string> holder = host::HolderReferences(*session.root());
    if (json)
      list << (rows++ == 0 ? "\n" : ",\n") << "    {\"name\": " << host::JsonString(name)
           << ", \"kind\": " << host::JsonString(shownKind) << ", \"identity\": " << host::JsonString(identity)
           << ", \"holder\": " << host::JsonList(holder) << "}";
    else
      list << host::Printable(name) << "\t" << host::Printable(shownKind) << "\t" << host::Printable(identity)
           << HolderColumn(holder) << "\n";
  }
  if (json) list << "\n  ]\n}\n";
  out << list.view();
  return kOk;
}

// The JSON list of types goes inside an object that names its version. A
// list that could not be made whole (a type that could not be built, no type
// table) is not written.
int Types(std::ostream& out, bool json) {
  std::ostringstream list;
  list.exceptions(std::ios::badbit);
  std::vector<std::string> errors;
  const bool whole = host::PrintTypes(list, json, errors);
  for (const std::string& e : errors) Complain(e);
  if (!whole) return kFailed;
  if (json) out << "{\n  \"schemaVersion\": " << host::kJsonSchemaVersion << ",\n  \"types\": ";
  out << list.view();
  if (json) out << "}\n";
  return kOk;
}

int Show(std::ostream& out, const host::ModelLibrary& library, const host::CommandLine& line) {
  host::Session session;
  bool ok = Create(session, library, line.type);
  for (const host::CommandLine::StructureInput& s : line.structures) {
    if (!ok) break;
    // What the library has not, as an unknown type: the message alone.
    const std::string problem = session.AddStructure(library, s.name, s.type);
    if (!problem.empty()) {
      Complain(problem);
      return kUsage;
    }
  }
  for (const host::CommandLine::ListInput& l : line.lists)
    ok = ok && (l.name.empty() ? session.SetComponents(l.path, l.items) : session.SetOption(l.path, l.name, l.items));
  // Later inputs beat earlier ones, as the user wrote them.
  for (const host::CommandLine::Input& input : line.inputs) {
    if (!ok) break;
    switch (input.kind) {
      case host::CommandLine::Input::Kind::Set: ok = session.Set(input.path, input.value); break;
      case host::CommandLine::Input::Kind::Connect: ok = session.Connect(input.path); break;
      case host::CommandLine::Input::Kind::ConnectOutput: ok = session.ConnectAsOutput(input.path); break;
      case host::CommandLine::Input::Kind::Match: ok = session.Match(input.path); break;
    }
  }
  // Until the drive the session has only read the command line: what it
  // refused is the command line's fault, unless memory ran out or the
  // library's own factory failed (a type it has not is bad usage).
  if (!ok) {
    for (const std::string& e : session.recorder().errors) Complain(e);
    return session.OutOfMemory() || (session.root() == nullptr && library.Exports(line.type)) ? kFailed : kUsage;
  }
  session.SetTime(line.time);
  session.Drive();
  // A drive that ran short of memory is not shown: its report would be
  // missing what the refused memory was for.
  if (session.OutOfMemory()) {
    for (const std::string& e : session.recorder().errors) Complain(e);
    return kFailed;
  }
  host::Report report = host::MakeReport(session, line.evaluate);
  if (session.OutOfMemory()) {
    Complain("out of memory while evaluating the residuals of " + session.typeName());
    return kFailed;
  }
  if (line.json)
    host::PrintReportJson(out, report);
  else
    host::PrintReport(out, report);
  // Said on standard error as well: the report may be going to a file.
  for (const std::string& w : report.warnings) Warn(w);
  for (const std::string& e : report.errors) Complain(e);
  return report.errors.empty() ? kOk : kFailed;
}

int Run(std::ostream& out, const std::vector<std::string>& args) {
  const host::ParsedCommandLine parsed = host::ParseCommandLine(args);
  if (!parsed.ok) return Usage(parsed.problem, parsed.command);
  const host::CommandLine& line = parsed.line;
  if (line.command == host::CommandLine::Command::Help) {
    out << host::HelpText(line.topic);
    return kOk;
  }
  if (line.command == host::CommandLine::Command::Version) {
    out << "Quorvel250_1 " QV_VERSION "\n";
    return kOk;
  }
  if (line.command == host::CommandLine::Command::Types) return Types(out, line.json);
  host::ModelLibrary library(line.library);
  if (!library.ok()) {
    Complain(library.error());
    return kFailed;
  }
  if (line.command == host::CommandLine::Command::List) return List(out, library, line.library.empty(), line.json);
  return Show(out, library, line);
}

// Output that did not reach its file is a failure, whatever the command
// found: a full disk or a closed standard output must not look like success.
// `writeError` is the cause a failed write met earlier (0: none): the last
// flush may find nothing left to write and no cause of its own.
int Written(int status, int writeError, const char* command) {
  errno = 0;
  std::cout.flush();
  const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!failed) return status;
  const int error = errno != 0 ? errno : writeError;
  char message[256];
  std::snprintf(message, sizeof message, "cannot write standard output%s%s", error != 0 ? ": " : "",
                error != 0 ? std::strerror(error) : "");
  ComplainLast(message, command);
  return kFailed;
}

}  // namespace

// What a command prints is collected first and written only when the
// command got all the memory it asked for: a step that memory cut short
// prints nothing, the message says why and the exit status is 1. A command
// writes a document only once it is whole (list and types build theirs
// apart, show's report is made before it is printed): one that fails on the
// way writes none of it.
int main(int argc, char** argv) {
  // Standard output's buffer is the command's own: one the C library
  // allocates on first use, and cannot get, leaves the output cut short.
  static char buffer[BUFSIZ];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  int status = kFailed;
  int writeError = 0;
  const char* command = argc > 1 ? argv[1] : "";
  const long long refusalsBefore = zrk::CurrentAllocatorCounters().refusals;
  try {
    std::ostringstream out;
    // Memory the stream cannot get is thrown, not left as a failed stream.
    out.exceptions(std::ios::badbit);
    status = Run(out, std::vector<std::string>(argv + 1, argv + argc));
    if (zrk::CurrentAllocatorCounters().refusals != refusalsBefore) {
      status = kFailed;
      if (!g_saidOutOfMemory) OutOfMemory(command);
    } else {
      const std::string_view text = out.view();
      errno = 0;
      if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) writeError = errno;
    }
  } catch (const std::bad_alloc&) {
    OutOfMemory(command);
  } catch (const std::exception& e) {
    ComplainLast(e.what(), command);
  } catch (...) {
    ComplainLast("unexpected failure", command);
  }
  return Written(status, writeError, command);
}
