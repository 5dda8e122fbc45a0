// The quorvel command line: its commands and options, read from one table
// each, and the usage text made from the same tables.
#pragma once

#include <string>
#include <vector>

namespace host {

struct CommandLine {
  // Help and Version print the usage and the library's version.
  enum class Command { List, Types, Show, Help, Version };

  // What the user hands the model, in command-line order.
  struct Input {
    enum class Kind { Set, Connect, ConnectOutput, Match };
    Kind kind;
    std::string path;
    std::string value;  // Set only
  };

  // A component list's names or an option's values, given before anything
  // else is set.
  struct ListInput {
    std::string path;  // the port, sub-model or list member; empty for the model
    std::string name;  // the option's; empty for components
    std::vector<std::string> items;
  };

  // A flowsheet structure to create before the drive.
  struct StructureInput {
    std::string name, type;
  };

  Command command = Command::List;
  std::string type;  // show: the type to create
  std::string topic;  // help: the command asked about; empty for all
  bool json = false;
  bool evaluate = false;  // show: each residual's value at the current values
  double time = 0.0;      // show: the simulation time, in model time units
  std::string library;    // another model library's path; empty for Quorvel250_1
  std::vector<ListInput> lists;
  std::vector<Input> inputs;
  std::vector<StructureInput> structures;  // show: in the order given
};

struct ParsedCommandLine {
  bool ok = false;
  CommandLine line;
  // Why the arguments are not a command, naming the argument.
  std::string problem;
  // The command the arguments name (its first name), even when they are
  // not one; empty when they name none.
  std::string command;
};

// Reads the arguments after the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// "usage: quorvel list\n       quorvel types [--json]\n...": one line a command.
std::string UsageText();

// What follows the message of a usage error: the usage of `command` (any of
// its names), or of every command when it is "" or help, and a last line
// pointing to `quorvel --help`, and to `quorvel help COMMAND` as well for a
// command with options of its own.
std::string UsageAfterError(const std::string& command);

// The help of one command (`topic`, any of its names), one line an option,
// show's with the codes of its report; all commands and options for "".
std::string HelpText(const std::string& topic);

}  // namespace host
