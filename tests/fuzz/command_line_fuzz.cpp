// The command line: arguments split at NUL bytes, every text taken from them
// UTF-8, then each value the user hands a model read as a number, an
// integer and a set.
#include <cmath>
#include <string>
#include <vector>

#include "host/command_line.h"
#include "host/user_input.h"
#include "host/utf8.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t k = 0; k < size; ++k) {
    if (data[k] == '\0')
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[k]);
  }
  if (size == 0) args.clear();

  const host::ParsedCommandLine parsed = host::ParseCommandLine(args);
  FUZZ_CHECK(parsed.ok == parsed.problem.empty() || args.empty());
  FUZZ_CHECK(!parsed.ok || !args.empty());
  if (!parsed.ok) return 0;
  const host::CommandLine& line = parsed.line;
  if (line.command == host::CommandLine::Command::Show) FUZZ_CHECK(!line.type.empty());
  else FUZZ_CHECK(line.inputs.empty() && line.lists.empty() && line.structures.empty());
  for (const host::CommandLine::StructureInput& s : line.structures) FUZZ_CHECK(!s.name.empty() && !s.type.empty());

  // Every text taken is UTF-8; only a library's path may hold other bytes.
  const auto utf8 = [](const std::string& text) { return host::FirstNonUtf8Byte(text) == 0; };
  FUZZ_CHECK(utf8(line.type) && utf8(line.topic));
  for (const host::CommandLine::StructureInput& s : line.structures) FUZZ_CHECK(utf8(s.name) && utf8(s.type));
  for (const host::CommandLine::ListInput& l : line.lists) {
    FUZZ_CHECK(utf8(l.path) && utf8(l.name));
    for (const std::string& item : l.items) FUZZ_CHECK(utf8(item));
  }
  for (const host::CommandLine::Input& input : line.inputs) FUZZ_CHECK(utf8(input.path) && utf8(input.value));

  for (const host::CommandLine::Input& input : line.inputs) {
    FUZZ_CHECK(!input.path.empty());
    double real = 0;
    if (host::ReadReal(input.value, real) == host::NumberRead::Ok) FUZZ_CHECK(std::isfinite(real));
    int integer = 0;
    if (host::ReadInteger(input.value, integer) == host::NumberRead::Ok)
      FUZZ_CHECK(host::ReadReal(input.value, real) == host::NumberRead::Ok && real == integer);
    std::vector<std::string> elements;
    std::vector<int> integers;
    std::string problem;
    host::ReadSetElements(input.value, false, elements, integers, problem);
  }
  return 0;
}
