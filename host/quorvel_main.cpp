// quorvel: shows the model library's types and what a model registers,
// assigns and emits.
//
//   quorvel list
//   quorvel types [--json]
//   quorvel show TYPE [--components [PATH=]A,B,...]... [--option [PATH:]NAME=V1,V2,...]...
//                     [--set PATH=VALUE]... [--connect PORT]... [--evaluate] [--json]
//
// Exit status: 0 on success, 1 when the model reported errors, 2 for bad usage.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "host/driver.h"
#include "host/report.h"
#include "host/types_report.h"

namespace {

constexpr int kOk = 0;
constexpr int kModelErrors = 1;
constexpr int kUsage = 2;

int Usage(const std::string& problem) {
  if (!problem.empty()) std::cerr << "quorvel: " << problem << "\n";
  std::cerr << "usage: quorvel list\n"
               "       quorvel types [--json]\n"
               "       quorvel show TYPE [--components [PATH=]A,B,...]... [--option [PATH:]NAME=V1,V2,...]...\n"
               "                         [--set PATH=VALUE]... [--connect PORT]... [--evaluate] [--json]\n";
  return kUsage;
}

int List(const host::ModelLibrary& library) {
  for (const host::ModelLibrary::TypeName& t : host::ModelLibrary::TypeNames()) {
    if (!t.exported || library.FindFactory(t.name) == nullptr) continue;
    host::Session session;
    std::string identity;
    if (session.Create(library, t.name)) identity = session.root()->EQ_DefaultDESCRIPTION();
    std::string shown;
    for (char c : identity) shown += c == '\t' ? std::string("  ") : std::string(1, c);
    std::cout << t.name << "\t" << t.kind << "\t" << shown << "\n";
  }
  return kOk;
}

struct ListInput {
  std::string path, name;  // name: the option's, empty for components
  std::vector<std::string> items;
};

struct ShowOptions {
  std::string type;
  std::vector<std::string> connects;
  std::vector<ListInput> lists;
  std::vector<std::pair<std::string, std::string>> sets;
  bool json = false;
  bool evaluate = false;
};

// The items of a list as given; no text at all is the empty list.
std::vector<std::string> Items(const std::string& text) {
  return text.empty() ? std::vector<std::string>{} : host::SplitList(text);
}

// --components [PATH=]A,B,C; "" when well formed, else what is wrong.
std::string ParseComponents(const std::string& text, ListInput& out) {
  const size_t eq = text.find('=');
  if (eq != std::string::npos) {
    out.path = text.substr(0, eq);
    if (out.path.empty()) return "--components takes [PATH=]A,B,..., not '" + text + "'";
  }
  out.items = Items(eq == std::string::npos ? text : text.substr(eq + 1));
  const std::string problem = host::ListInputProblem(out.items);
  return problem.empty() ? "" : "--components '" + text + "': " + problem;
}

// --option [PATH:]NAME=V1,V2.
std::string ParseOption(const std::string& text, ListInput& out) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos) return "--option takes [PATH:]NAME=V1,V2,..., not '" + text + "'";
  const std::string head = text.substr(0, eq);
  const size_t colon = head.find(':');
  if (colon != std::string::npos) {
    out.path = head.substr(0, colon);
    if (out.path.empty()) return "--option takes [PATH:]NAME=V1,V2,..., not '" + text + "'";
  }
  out.name = colon == std::string::npos ? head : head.substr(colon + 1);
  std::string problem = host::ListInputProblem({out.name});
  if (!problem.empty()) return "--option '" + text + "': the option's name is " + problem;
  out.items = Items(text.substr(eq + 1));
  problem = host::ListInputProblem(out.items);
  return problem.empty() ? "" : "--option '" + text + "': " + problem;
}

int Show(const host::ModelLibrary& library, const ShowOptions& options) {
  host::Session session;
  bool ok = session.Create(library, options.type);
  for (const ListInput& l : options.lists)
    ok = ok && (l.name.empty() ? session.SetComponents(l.path, l.items) : session.SetOption(l.path, l.name, l.items));
  for (const std::string& port : options.connects) ok = ok && session.Connect(port);
  for (const auto& [path, value] : options.sets) ok = ok && session.Set(path, value);
  if (ok) session.Drive();
  if (session.root() == nullptr || !ok) {
    for (const std::string& e : session.recorder().errors) std::cerr << "quorvel: " << e << "\n";
    return session.root() == nullptr && session.recorder().errors.size() == 1 &&
                   session.recorder().errors[0].rfind("unknown type", 0) == 0
               ? kUsage
               : kModelErrors;
  }
  host::Report report = host::MakeReport(session, options.evaluate);
  if (options.json)
    host::PrintReportJson(std::cout, report);
  else
    host::PrintReport(std::cout, report);
  return report.errors.empty() ? kOk : kModelErrors;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage("");
  const std::string& command = args[0];
  if (command == "list" && args.size() == 1) {
    host::ModelLibrary library;
    if (!library.ok()) {
      std::cerr << "quorvel: " << library.error() << "\n";
      return kModelErrors;
    }
    return List(library);
  }
  if (command == "types" && (args.size() == 1 || (args.size() == 2 && args[1] == "--json"))) {
    return host::PrintTypes(std::cout, args.size() == 2) ? kOk : kModelErrors;
  }
  if (command != "show") return Usage("unknown command '" + command + "'");
  ShowOptions options;
  for (size_t k = 1; k < args.size(); ++k) {
    const std::string& a = args[k];
    auto value = [&](const char* option) -> const std::string* {
      if (k + 1 >= args.size()) return nullptr;
      (void)option;
      return &args[++k];
    };
    if (a == "--json") {
      options.json = true;
    } else if (a == "--evaluate") {
      options.evaluate = true;
    } else if (a == "--components" || a == "--option" || a == "--set" || a == "--connect") {
      const std::string* v = value(a.c_str());
      if (v == nullptr) return Usage(a + " needs a value");
      if (a == "--components" || a == "--option") {
        ListInput list;
        const std::string problem = a == "--components" ? ParseComponents(*v, list) : ParseOption(*v, list);
        if (!problem.empty()) return Usage(problem);
        options.lists.push_back(std::move(list));
      } else if (a == "--connect") {
        options.connects.push_back(*v);
      } else {
        size_t eq = v->find('=');
        if (eq == std::string::npos || eq == 0) return Usage("--set takes PATH=VALUE, not '" + *v + "'");
        options.sets.emplace_back(v->substr(0, eq), v->substr(eq + 1));
      }
    } else if (a.rfind("--", 0) == 0) {
      return Usage("unknown option '" + a + "'");
    } else if (options.type.empty()) {
      options.type = a;
    } else {
      return Usage("unexpected argument '" + a + "'");
    }
  }
  if (options.type.empty()) return Usage("show needs a type name");
  host::ModelLibrary library;
  if (!library.ok()) {
    std::cerr << "quorvel: " << library.error() << "\n";
    return kModelErrors;
  }
  return Show(library, options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "quorvel: " << e.what() << "\n";
    return kModelErrors;
  } catch (...) {
    std::cerr << "quorvel: unexpected failure\n";
    return kModelErrors;
  }
}
