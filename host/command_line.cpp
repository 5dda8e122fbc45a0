#include "host/command_line.h"

#include <algorithm>
#include <iterator>

#include "host/loading/library_file.h"
#include "host/user_input.h"
#include "host/utf8.h"
#include "runtime/eop.h"
#include "runtime/value.h"

namespace host {
namespace {

using Command = CommandLine::Command;

constexpr unsigned Bit(Command c) { return 1u << static_cast<unsigned>(c); }

struct CommandSpec {
  const char* name;
  Command command;
  const char* operand;      // placeholder of its one operand in the usage, or null
  const char* operandName;  // the operand in messages
  bool operandOptional;
  const char* aliases[2];  // other names of the command
  const char* help;        // what it does, in one line
};

const CommandSpec kCommands[] = {
    {"list", Command::List, nullptr, nullptr, false, {},
     "every type of the library, a line each: its name, kind and identity and, for a type held by another, what it "
     "takes from its holder (JSON: name, kind, identity, holder)"},
    {"types", Command::Types, nullptr, nullptr, false, {},
     "every variable and parameter type of Quorvel250_1, with its defaults"},
    {"show", Command::Show, "TYPE", "a type name", false, {},
     "creates TYPE, drives it and shows what it registers, assigns and emits"},
    {"help", Command::Help, "COMMAND", "a command", true, {"--help", "-h"},
     "this text; with COMMAND, that command's options (show's with the codes of its report)"},
    {"--version", Command::Version, nullptr, nullptr, false, {"version", "-V"}, "the library's version"},
};

// Ends the options: every word after it is an operand.
constexpr const char* kEndOfOptions = "--";

// Asks for the usage, as the command or after any command.
bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

const CommandSpec* FindCommand(const std::string& name) {
  for (const CommandSpec& c : kCommands)
    if (name == c.name || (c.aliases[0] && name == c.aliases[0]) || (c.aliases[1] && name == c.aliases[1])) return &c;
  return nullptr;
}

// Takes an option's value (empty for a flag) into the command line; gives
// what is wrong with it, or nothing.
using Apply = std::string (*)(CommandLine& line, const std::string& value);

struct OptionSpec {
  const char* name;
  const char* value;  // placeholder of its value in the usage; null for a flag
  unsigned commands;  // Bit() of each command that takes it
  bool repeatable;
  Apply apply;
  const char* help;  // what it does, in one line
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
  std::string problem = OptionNameProblem(list.name);
  if (!problem.empty()) return "--option '" + text + "': " + problem;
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
  // Checked as component names are: it is printed, and paths start with it.
  if (const std::string problem = NameProblem(name); !problem.empty())
    return "--structure '" + text + "': " + problem;
  for (const CommandLine::StructureInput& s : line.structures)
    if (SUValue::CompareCI(s.name.c_str(), name.c_str()) == 0)
      return "--structure '" + text + "': the name " + name + " is given twice";
  line.structures.push_back({name, text.substr(eq + 1)});
  return "";
}

// Every option, in the order the usage lists them.
const OptionSpec kOptions[] = {
    {"--components", "[PATH=]A,B,...", Bit(Command::Show), true, ReadComponents,
     "the names of the model's component list, or of the list of PATH (a port, sub-model or list member)"},
    {"--option", "[PATH:]NAME=V1,V2,...", Bit(Command::Show), true, ReadOption,
     "the values of the option NAME of that component list"},
    {"--set", "PATH=VALUE", Bit(Command::Show), true,
     [](CommandLine& line, const std::string& value) {
       const size_t eq = value.find('=');
       if (eq == std::string::npos || eq == 0) return "--set takes PATH=VALUE, not '" + value + "'";
       line.inputs.push_back({CommandLine::Input::Kind::Set, value.substr(0, eq), value.substr(eq + 1)});
       return std::string();
     },
     "a member's value, given as the user: it beats the model's statements; a later one wins "
     "(PATH.SPEC=CODE: a variable's specification code, 1, 2, 4 or 8)"},
    {"--structure", "NAME=STYPE", Bit(Command::Show), true, ReadStructure,
     "creates the flowsheet's global structure NAME of the structure type STYPE before the drive"},
    {"--connect", "PATH", Bit(Command::Show), true,
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--connect needs the path of a port or a variable, not ''");
       line.inputs.push_back({CommandLine::Input::Kind::Connect, value, ""});
       return std::string();
     },
     "connects a port, or a variable to another block's variable (as an input)"},
    {"--connect-output", "PATH", Bit(Command::Show), true,
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--connect-output needs the path of a variable, not ''");
       line.inputs.push_back({CommandLine::Input::Kind::ConnectOutput, value, ""});
       return std::string();
     },
     "connects a variable as an output to another block's input"},
    {"--match", "PATH", Bit(Command::Show), true,
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--match needs the path of a variable, not ''");
       line.inputs.push_back({CommandLine::Input::Kind::Match, value, ""});
       return std::string();
     },
     "marks a variable as matched"},
    {"--time", "T", Bit(Command::Show), false,
     [](CommandLine& line, const std::string& value) {
       const NumberRead read = ReadReal(value, line.time);
       if (read == NumberRead::Ok) return std::string();
       return "--time takes a number in model time units, written without a unit, not '" + value + "'" +
              (read == NumberRead::OutOfRange ? ": the number is out of range" : "");
     },
     "the simulation time the model reads, in model time units (0 by default)"},
    {"--evaluate", nullptr, Bit(Command::Show), false,
     [](CommandLine& line, const std::string&) {
       line.evaluate = true;
       return std::string();
     },
     "each residual's value at the current values"},
    {"--library", "PATH", Bit(Command::List) | Bit(Command::Show), false,
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--library needs a path, not ''");
       std::string problem;
       if (LibraryFileToOpen(value, problem).empty()) return "--library " + value + ": " + problem;
       line.library = value;
       return std::string();
     },
     "a model library of one's own (its path) instead of Quorvel250_1"},
    {"--json", nullptr, Bit(Command::List) | Bit(Command::Types) | Bit(Command::Show), false,
     [](CommandLine& line, const std::string&) {
       line.json = true;
       return std::string();
     },
     "JSON instead of text (its schema: docs/report-schema.json, installed as share/Quorvel250_1/report-schema.json)"},
};

const OptionSpec* FindOption(const std::string& name) {
  for (const OptionSpec& option : kOptions)
    if (name == option.name) return &option;
  return nullptr;
}

// Why a command takes no such option, where that is worth saying.
std::string WhyNot(Command command, const OptionSpec& option) {
  if (command == Command::Types && std::string(option.name) == "--library")
    return ": the variable and parameter types are Quorvel250_1's own, which a model library of one's own "
           "builds on and has none besides";
  return "";
}

bool LooksLikeOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-' && arg[1] == '-'; }

// Every text the command line gives is checked here, where it enters, and
// nowhere else: "--set 'X(\"A\xFFB\")=1' is not valid UTF-8 at byte 5", or
// "" when it is UTF-8. Two texts that differ only in a byte that is not
// would be written alike in the JSON. Only a library's path may hold any
// bytes a file name can.
std::string NotUtf8(const std::string& what, const std::string& text) {
  const size_t at = FirstNonUtf8Byte(text);
  return at == 0 ? "" : what + " '" + text + "' is not valid UTF-8 at byte " + std::to_string(at);
}

bool TakesAPath(const OptionSpec& option) { return std::string(option.name) == "--library"; }

// "the type name" for the operand's "a type name".
std::string The(const char* operandName) { return std::string("the") + (operandName + 1); }

// Reads the arguments after the command; gives what is wrong, or nothing.
// Messages name the command as the user wrote it (-V, not --version).
std::string ReadArguments(const CommandSpec& command, const std::vector<std::string>& args, CommandLine& line) {
  const std::string& typed = args[0];
  std::vector<const OptionSpec*> seen;
  bool hasOperand = false;
  bool optionsEnded = false;
  for (size_t k = 1; k < args.size(); ++k) {
    // After "--" every word is an operand, whatever it starts with.
    if (!optionsEnded && args[k] == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    // Right after help, --help and -h name help's own page as "help help"
    // does, and take no more words than it: "help -h bogus" is bad usage.
    if (!optionsEnded && IsHelp(args[k]) && command.command == Command::Help && !hasOperand) {
      line.topic = command.name;
      hasOperand = true;
      continue;
    }
    // After help's topic they are one word too many, as any word is.
    if (!optionsEnded && IsHelp(args[k]) && command.command == Command::Help)
      return "unexpected argument '" + args[k] + "'";
    // After any other command they ask for its own page.
    if (!optionsEnded && IsHelp(args[k])) {
      line = CommandLine{};
      line.command = Command::Help;
      line.topic = command.name;
      return "";
    }
    // help's topic is any name of a command, one that starts with "--" too
    // ("help --version"); --help and -h asked for help's own page above.
    const bool topic = command.command == Command::Help && !hasOperand && FindCommand(args[k]) != nullptr;
    // --name=value is --name value.
    const bool asOption = !optionsEnded && !topic && LooksLikeOption(args[k]);
    const size_t eq = asOption ? args[k].find('=') : std::string::npos;
    const std::string arg = args[k].substr(0, eq);
    if (asOption) {
      if (std::string problem = NotUtf8("the option", arg); !problem.empty()) return problem;
      const OptionSpec* option = FindOption(arg);
      if (option == nullptr) return "unknown option '" + arg + "'";
      if ((option->commands & Bit(command.command)) == 0)
        return typed + " takes no option '" + arg + "'" + WhyNot(command.command, *option);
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
        if (value == kEndOfOptions)
          return arg + " needs a value (" + option->value + "), not '--', which ends the options";
        if (LooksLikeOption(value))
          return arg + " needs a value (" + option->value + "), not the option '" + value + "'";
      }
      const std::string problem = TakesAPath(*option) ? std::string() : NotUtf8(arg, value);
      if (!problem.empty()) return problem;
      if (const std::string refused = option->apply(line, value); !refused.empty()) return refused;
    } else if (command.operand != nullptr && !hasOperand) {
      if (std::string problem = NotUtf8(The(command.operandName), arg); !problem.empty()) return problem;
      if (arg.empty()) return typed + " needs " + command.operandName + ", not ''";
      if (command.command == Command::Help) {
        if (FindCommand(arg) == nullptr) return "unknown command '" + arg + "'";
        line.topic = FindCommand(arg)->name;
      } else {
        line.type = arg;
      }
      hasOperand = true;
    } else {
      if (std::string problem = NotUtf8("the argument", arg); !problem.empty()) return problem;
      return "unexpected argument '" + arg + "'";
    }
  }
  if (command.operand != nullptr && !command.operandOptional && !hasOperand)
    return typed + " needs " + command.operandName;
  return "";
}

// " TYPE", " [COMMAND]" for one that may be left out, or "".
std::string Operand(const CommandSpec& command) {
  if (command.operand == nullptr) return "";
  return command.operandOptional ? std::string(" [") + command.operand + "]" : std::string(" ") + command.operand;
}

// "quorvel show TYPE [--components [PATH=]A,B,...]... [--json]"
std::string Synopsis(const CommandSpec& command) {
  std::string text = std::string("quorvel ") + command.name + Operand(command);
  for (const OptionSpec& option : kOptions) {
    if ((option.commands & Bit(command.command)) == 0) continue;
    text += std::string(" [") + option.name + (option.value ? std::string(" ") + option.value : "") + "]" +
            (option.repeatable ? "..." : "");
  }
  return text;
}

// Lines of two columns, the second starting where the widest first ends.
std::string Columns(const std::vector<std::pair<std::string, std::string>>& rows) {
  size_t width = 0;
  for (const auto& [left, right] : rows) width = std::max(width, left.size());
  std::string text;
  for (const auto& [left, right] : rows) text += "  " + left + std::string(width + 2 - left.size(), ' ') + right + "\n";
  return text;
}

// One line for each option the commands in `commands` take, and for --help.
std::string OptionLines(unsigned commands) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const OptionSpec& option : kOptions)
    if ((option.commands & commands) != 0)
      rows.emplace_back(std::string(option.name) + (option.value ? std::string(" ") + option.value : ""), option.help);
  rows.emplace_back("--help, -h", "after a command: that command's options");
  rows.emplace_back(kEndOfOptions, "ends the options: every word after it is an operand, even one that starts with -");
  return "\nOptions:\n" + Columns(rows);
}

// A row for each operator code of the token streams, as a residual writes
// it.
void AddOperators(std::vector<std::pair<std::string, std::string>>& rows) {
  for (const zrk::EOpInfo& op : zrk::kEOps) {
    const std::string name = op.spelling;
    std::string shown;
    switch (op.form) {
      case zrk::EOpForm::End: shown = "the end of a list"; break;
      case zrk::EOpForm::Plus: shown = "the operand alone: the residual is one variable"; break;
      case zrk::EOpForm::Infix: shown = "a " + name + " b" + (op.prec <= 2 ? ", 1 or 0" : ""); break;
      case zrk::EOpForm::Negate: shown = "-(a)"; break;
      case zrk::EOpForm::Call: shown = name + (op.arity == 1 ? "(a)" : "(a, b)"); break;
      case zrk::EOpForm::List: shown = name + "(a over a set): one operand per element, then op:0"; break;
      case zrk::EOpForm::Nullary: shown = name + ", the simulation time"; break;
    }
    rows.emplace_back("op:" + std::to_string(op.code), shown);
  }
}

// What the codes of show's report mean.
std::string Legend() {
  std::vector<std::pair<std::string, std::string>> rows = {
      {"spec N",
       "a variable's specification: 1 calculated by the equations, 2 initial (a state with a given "
       "start), 4 fixed (its value given), 8 lagged (a first-order lag state)"},
      {"level N",
       "an assignment's level: the model's own statements run at 16777216, each container below "
       "another 1024 lower, a type's base one lower; a higher level beats a lower one, and the "
       "user's values (level 1073741824) beat all"},
      {"direction N", "a port's direction: 4 input, 8 output (other members have none)"},
      {"host port N",
       "the kind a stream's or boundary model's port has for the host: 2 work or heat stream, "
       "1 material or polymer stream, 0 feed or product model"},
      {"mode N",
       "a procedure call's mode, fixed by its class: 0 most calls; 5, 10, 20, 25 the local-parameter "
       "fits (_PAR) and the phase factor; 100 the flash procedures of gpp"},
      {"flag N",
       "a procedure call's flag, handed to its equations: 1 for the local-parameter fits and the "
       "streams' copy and molecular-weight calls, else 0"},
      {"[tokens]",
       "a residual in prefix order: op:N an operator (below), var:PATH a member, der:PATH its time "
       "derivative, iter:N an element of an integer set, int:N, real:X and text:T constants"}};
  AddOperators(rows);
  return "\nThe report's codes:\n" + Columns(rows);
}

// What the command's exit status says, which faults the usage follows, and
// how its messages start.
std::string ExitStatus() {
  return "\nExit status:\n" +
         Columns({{"0", "success"},
                  {"1",
                   "errors the drive or the model reports, among them a number given that lies outside the bounds "
                   "the assignments leave and a value held for an element the drive never makes; a library that "
                   "cannot be loaded, a type its factory cannot make, output that cannot be written"},
                  {"2",
                   "a fault of the command line, found before the drive: its arguments, a library file that is not "
                   "there, an unknown type, structure type, member or path, a text where a number goes, a value "
                   "outside the texts or codes its member takes, a member that cannot be connected or matched; the "
                   "command stops at the first"}}) +
         "\nA fault found without the library or the model (an unknown command or option, an operand or value "
         "missing or extra, a value not of the form its option takes, a text that is not UTF-8, a --library path "
         "that names no file) is followed by the usage of the command at fault and a line pointing to its help; a "
         "fault that the library or the model shows (an unknown type, structure type, member or path, a value its "
         "member cannot take, a member that cannot be connected or matched) is its message alone.\n"
         "Each message on standard error starts \"quorvel: error:\" or \"quorvel: warning:\".\n";
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine out;
  if (args.empty()) {
    out.problem = "no command given";
    return out;
  }
  out.problem = NotUtf8("the command", args[0]);
  if (!out.problem.empty()) return out;
  const CommandSpec* command = FindCommand(args[0]);
  if (command == nullptr) {
    out.problem = "unknown command '" + args[0] + "'";
    return out;
  }
  out.command = command->name;
  out.line.command = command->command;
  out.problem = ReadArguments(*command, args, out.line);
  out.ok = out.problem.empty();
  return out;
}

std::string UsageText() {
  std::string text;
  for (const CommandSpec& command : kCommands) text += (text.empty() ? "usage: " : "       ") + Synopsis(command) + "\n";
  return text;
}

// Whether the command takes an option of its own, which its help explains.
bool TakesOptions(const CommandSpec& command) {
  return std::any_of(std::begin(kOptions), std::end(kOptions),
                     [&](const OptionSpec& option) { return (option.commands & Bit(command.command)) != 0; });
}

std::string UsageAfterError(const std::string& command) {
  const CommandSpec* c = command.empty() ? nullptr : FindCommand(command);
  const std::string everyCommand = "Run 'quorvel --help' for what each command and option does.\n";
  // The help's own problem is a command it does not know: all of them are
  // worth seeing.
  if (c == nullptr || c->command == Command::Help) return UsageText() + everyCommand;
  // A command without options has no more help than its usage line.
  if (!TakesOptions(*c)) return "usage: " + Synopsis(*c) + "\n" + everyCommand;
  return "usage: " + Synopsis(*c) + "\nRun 'quorvel help " + c->name + "' for its options, or 'quorvel --help' for " +
         "every command.\n";
}

std::string HelpText(const std::string& topic) {
  const CommandSpec* command = topic.empty() ? nullptr : FindCommand(topic);
  if (command == nullptr) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const CommandSpec& c : kCommands) {
      std::string names = std::string(c.name) + Operand(c);
      for (const char* alias : c.aliases)
        if (alias != nullptr) names += std::string(", ") + alias;
      rows.emplace_back(names, c.help);
    }
    return UsageText() + "\nCommands:\n" + Columns(rows) + OptionLines(~0u) + ExitStatus();
  }
  return "usage: " + Synopsis(*command) + "\n\n" + command->help + "\n" + OptionLines(Bit(command->command)) +
         (command->command == Command::Show ? Legend() : "") + ExitStatus();
}

}  // namespace host
