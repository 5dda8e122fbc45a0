// Reading what `quorvel show` prints about a property block.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/quorvel.h"

namespace showtext {

// `quorvel show TYPE ARGUMENTS`, which must succeed.
inline std::string Show(const std::string& type, const std::string& arguments) {
  const testsupport::Output out = testsupport::Quorvel("show " + type + " " + arguments);
  EXPECT_EQ(out.status, 0) << out.text;
  return out.text;
}

// Each expected piece appears, in the order given.
inline void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
  size_t at = 0;
  for (const std::string& piece : pieces) {
    const size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << piece << "\n" << text;
    at = found + piece.size();
  }
}

// The lines of one section ("Members", "Equations", ...) without its title.
inline std::vector<std::string> Section(const std::string& text, const std::string& title) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line == title) {
      inside = true;
    } else if (inside) {
      if (line.empty()) break;
      lines.push_back(line);
    }
  }
  return lines;
}

// The members in registration order, "NAME  CLASS" each; array elements
// left out.
inline std::vector<std::string> Members(const std::string& text) {
  std::vector<std::string> members;
  for (const std::string& line : Section(text, "Members")) {
    if (line.find("[element]") != std::string::npos) continue;
    const size_t name = line.find("  ", 2);
    const size_t type = line.find("  ", name + 2);
    members.push_back(line.substr(2, type == std::string::npos ? std::string::npos : type - 2));
  }
  return members;
}

// The procedure calls in emission order, each as
// "NAME  group G  CLASS  call ID  mode M  flag F", and the explicit
// equations as "NAME  group G".
inline std::vector<std::string> Items(const std::string& text) {
  std::vector<std::string> calls;
  const std::vector<std::string> lines = Section(text, "Procedure calls");
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    if (lines[k].rfind("  ", 0) != 0 || lines[k][2] == ' ') continue;
    const std::string& detail = lines[k + 1];
    calls.push_back(lines[k].substr(2) + detail.substr(detail.find("  call ")));
  }
  std::vector<std::string> items;
  size_t call = 0;
  for (const std::string& line : Section(text, "Equations")) {
    // "  3  Rig_dens_mass_liq  group 1": a name without [k] is an explicit
    // equation; a call's equations follow its place in the list.
    if (line.rfind("  ", 0) != 0 || line[2] == ' ') continue;
    const std::string entry = line.substr(line.find("  ", 2) + 2);
    const std::string name = entry.substr(0, entry.find("  "));
    if (name.find('[') == std::string::npos) {
      items.push_back(entry);
    } else if (name.size() > 3 && name.compare(name.size() - 3, 3, "[1]") == 0 && call < calls.size()) {
      items.push_back(calls[call++]);
    }
  }
  return items;
}

}  // namespace showtext
