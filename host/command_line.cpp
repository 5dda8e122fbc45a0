#include "host/command_line.h"

#include "host/driver.h"
#include "host/user_input.h"

namespace host {
namespace {

using Command = CommandLine::Command;

constexpr unsigned Bit(Command c) { return 1u << static_cast<unsigned>(c); }

struct CommandSpec {
  const char* name;
  Command command;
  const char* operand;      // placeholder of its one operand in the usage, or null
  const char* operandName;  // the operand in messages
};

const CommandSpec kCommands[] = {
    {"list", Command::List, nullptr, nullptr},
    {"types", Command::Types, nullptr, nullptr},
    {"show", Command::Show, "TYPE", "a type name"},
    {"help", Command::Help, nullptr, nullptr},
    {"--version", Command::Version, nullptr, nullptr},
};

// Asks for the usage, as the command or after any command.
bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// Takes an option's value (empty for a flag) into the command line; gives
// what is wrong with it, or nothing.
using Apply = std::string (*)(CommandLine& line, const std::string& value);

struct OptionSpec {
  const char* name;
  const char* value;  // placeholder of its value in the usage; null for a flag
  unsigned commands;  // Bit() of each command that takes it
  bool repeatable;
  Apply apply;
};

// The items of a list as given; no text at all is the empty list.
std::vector<std::string> Items(const std::string& text) {
  return text.empty() ? std::vector<std::string>{} : SplitList(text);
}

// --components [PATH=]A,B,C
std::string ReadComponents(CommandLine& line, const std::string& text) {
  CommandLine::ListInput list;
  const size_t eq = text.find('=');
  if (eq != std::string::npos) {
    list.path = text.substr(0, eq);
    if (list.path.empty()) return "--components takes [PATH=]A,B,..., not '" + text + "'";
  }
  list.items = Items(eq == std::string::npos ? text : text.substr(eq + 1));
  const std::string problem = ListInputProblem(list.items);
  if (!problem.empty()) return "--components '" + text + "': " + problem;
  line.lists.push_back(std::move(list));
  return "";
}

// --option [PATH:]NAME=V1,V2
std::string ReadOption(CommandLine& line, const std::string& text) {
  CommandLine::ListInput list;
  const size_t eq = text.find('=');
  if (eq == std::string::npos) return "--option takes [PATH:]NAME=V1,V2,..., not '" + text + "'";
  const std::string head = text.substr(0, eq);
  const size_t colon = head.find(':');
  if (colon != std::string::npos) {
    list.path = head.substr(0, colon);
    if (list.path.empty()) return "--option takes [PATH:]NAME=V1,V2,..., not '" + text + "'";
  }
  list.name = colon == std::string::npos ? head : head.substr(colon + 1);
  std::string problem = ListInputProblem({list.name});
  if (!problem.empty()) return "--option '" + text + "': the option's name is " + problem;
  list.items = Items(text.substr(eq + 1));
  problem = ListInputProblem(list.items);
  if (!problem.empty()) return "--option '" + text + "': " + problem;
  line.lists.push_back(std::move(list));
  return "";
}

// --structure NAME=STYPE: the name must be one a member path can start with.
std::string ReadStructure(CommandLine& line, const std::string& text) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == text.size())
    return "--structure takes NAME=STYPE, not '" + text + "'";
  const std::string name = text.substr(0, eq);
  // Dots may join words ("Chemistry.C1"), as the names models give their
  // structures do; each word must be there.
  if (name.find_first_of("()\", \t") != std::string::npos || name.front() == '.' || name.back() == '.' ||
      name.find("..") != std::string::npos)
    return "--structure '" + text + "': '" + name + "' is not a name";
  for (const CommandLine::StructureInput& s : line.structures)
    if (SUValue::CompareCI(s.name.c_str(), name.c_str()) == 0)
      return "--structure '" + text + "': the name " + name + " is given twice";
  line.structures.push_back({name, text.substr(eq + 1)});
  return "";
}

// Every option, in the order the usage lists them.
const OptionSpec kOptions[] = {
    {"--components", "[PATH=]A,B,...", Bit(Command::Show), true, ReadComponents},
    {"--option", "[PATH:]NAME=V1,V2,...", Bit(Command::Show), true, ReadOption},
    {"--set", "PATH=VALUE", Bit(Command::Show), true,
     [](CommandLine& line, const std::string& value) {
       const size_t eq = value.find('=');
       if (eq == std::string::npos || eq == 0) return "--set takes PATH=VALUE, not '" + value + "'";
       line.inputs.push_back({CommandLine::Input::Kind::Set, value.substr(0, eq), value.substr(eq + 1)});
       return std::string();
     }},
    {"--structure", "NAME=STYPE", Bit(Command::Show), true, ReadStructure},
    {"--connect", "PATH", Bit(Command::Show), true,
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--connect needs the path of a port or a variable, not ''");
       line.inputs.push_back({CommandLine::Input::Kind::Connect, value, ""});
       return std::string();
     }},
    {"--connect-output", "PATH", Bit(Command::Show), true,
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--connect-output needs the path of a variable, not ''");
       line.inputs.push_back({CommandLine::Input::Kind::ConnectOutput, value, ""});
       return std::string();
     }},
    {"--match", "PATH", Bit(Command::Show), true,
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--match needs the path of a variable, not ''");
       line.inputs.push_back({CommandLine::Input::Kind::Match, value, ""});
       return std::string();
     }},
    {"--time", "T", Bit(Command::Show), false,
     [](CommandLine& line, const std::string& value) {
       const NumberRead read = ReadReal(value, line.time);
       if (read == NumberRead::Ok) return std::string();
       return "--time takes a number of model time units, not '" + value + "'" +
              (read == NumberRead::OutOfRange ? ": the number is out of range" : "");
     }},
    {"--evaluate", nullptr, Bit(Command::Show), false,
     [](CommandLine& line, const std::string&) {
       line.evaluate = true;
       return std::string();
     }},
    {"--library", "PATH", Bit(Command::List) | Bit(Command::Types) | Bit(Command::Show), false,
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--library needs a path, not ''");
       line.library = value;
       return std::string();
     }},
    {"--json", nullptr, Bit(Command::List) | Bit(Command::Types) | Bit(Command::Show), false,
     [](CommandLine& line, const std::string&) {
       line.json = true;
       return std::string();
     }},
};

const OptionSpec* FindOption(const std::string& name) {
  for (const OptionSpec& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

bool LooksLikeOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-' && arg[1] == '-'; }

// Reads the arguments after the command; gives what is wrong, or nothing.
std::string ReadArguments(const CommandSpec& command, const std::vector<std::string>& args, CommandLine& line) {
  std::vector<const OptionSpec*> seen;
  bool hasOperand = false;
  for (size_t k = 1; k < args.size(); ++k) {
    if (IsHelp(args[k])) {
      line = CommandLine{};
      line.command = Command::Help;
      return "";
    }
    // --name=value is --name value.
    const size_t eq = LooksLikeOption(args[k]) ? args[k].find('=') : std::string::npos;
    const std::string arg = args[k].substr(0, eq);
    if (LooksLikeOption(arg)) {
      const OptionSpec* option = FindOption(arg);
      if (option == nullptr) return "unknown option '" + arg + "'";
      if ((option->commands & Bit(command.command)) == 0)
        return std::string(command.name) + " takes no option '" + arg + "'";
      for (const OptionSpec* s : seen)
        if (s == option && !option->repeatable) return arg + " given twice";
      seen.push_back(option);
      std::string value;
      if (eq != std::string::npos) {
        if (option->value == nullptr) return arg + " takes no value, not '" + args[k] + "'";
        value = args[k].substr(eq + 1);
      } else if (option->value != nullptr) {
        if (k + 1 >= args.size()) return arg + " needs a value (" + option->value + ")";
        value = args[++k];
        // An option where a value belongs means the value was left out.
        if (LooksLikeOption(value))
          return arg + " needs a value (" + option->value + "), not the option '" + value + "'";
      }
      const std::string problem = option->apply(line, value);
      if (!problem.empty()) return problem;
    } else if (command.operand != nullptr && !hasOperand) {
      if (arg.empty()) return std::string(command.name) + " needs " + command.operandName + ", not ''";
      line.type = arg;
      hasOperand = true;
    } else {
      return "unexpected argument '" + arg + "'";
    }
  }
  if (command.operand != nullptr && !hasOperand) return std::string(command.name) + " needs " + command.operandName;
  return "";
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine out;
  if (args.empty()) return out;
  const CommandSpec* command = nullptr;
  for (const CommandSpec& c : kCommands)
    if (args[0] == c.name || (c.command == Command::Help && IsHelp(args[0]))) command = &c;
  if (command == nullptr) {
    out.problem = "unknown command '" + args[0] + "'";
    return out;
  }
  out.line.command = command->command;
  out.problem = ReadArguments(*command, args, out.line);
  out.ok = out.problem.empty();
  return out;
}

std::string UsageText() {
  std::string text;
  for (const CommandSpec& command : kCommands) {
    text += text.empty() ? "usage: " : "       ";
    text += std::string("quorvel ") + command.name;
    if (command.operand != nullptr) text += std::string(" ") + command.operand;
    for (const OptionSpec& option : kOptions) {
      if ((option.commands & Bit(command.command)) == 0) continue;
      text += std::string(" [") + option.name + (option.value ? std::string(" ") + option.value : "") + "]" +
              (option.repeatable ? "..." : "");
    }
    text += "\n";
  }
  return text;
}

}  // namespace host
