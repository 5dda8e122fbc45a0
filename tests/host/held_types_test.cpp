// Types whose references reach into what holds them: the list marks them,
// showing one alone says what it lacks, and the README names a library type
// that holds each.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/json.h"
#include "tests/support/paths.h"
#include "tests/support/quorvel.h"

namespace {

using testsupport::Output;
using testsupport::Quorvel;

// The 24 types that reach into their holder.
const std::set<std::string> kHeld = {
    "ASSAY",           "BLEND",           "CALCCONC",          "CALCDHRXN",         "CALCKEQ",
    "EQUILRXNRATE",    "GLHHWCLSDIST",    "GLHHWRXNRATE",      "LHHWRXNRATE",       "MF2CONC",
    "POWERLAWRXNRATE", "PROPS_EFLASH_EXT", "PROPS_FLASH2W_EXT", "PROPS_FLASH2_EXT", "PROPS_FLASH3_EXT",
    "PROPS_FLASH4",    "PROPS_LIQUID_EXT", "PROPS_LLE_EXT",     "PROPS_LWE_EXT",     "STRMSENSOR",
    "VEXCLSDISTUNION", "VEXRXNDISTUNION",  "VEXRXNMODEL",       "VEXRXNPARAMUNION"};

// Collects the text of each item in a JSON array, keeping the array's order.
std::vector<std::string> Texts(const testjson::Value& list) {
  std::vector<std::string> out;
  for (const testjson::Value& v : list.items) out.push_back(v.text);
  return out;
}

TEST(HeldTypes, TheListMarksThemWithWhatTheyTakeFromTheirHolder) {
  const Output out = Quorvel("list --json");
  ASSERT_EQ(out.status, 0) << out.text;
  // Maps each listed type's name to the names it takes from its holder, in the order the JSON
  // gives them. A type with an empty list counts as not held.
  std::map<std::string, std::vector<std::string>> holder;
  const testjson::Value list = testjson::Parse(out.out);
  for (const testjson::Value& t : list["types"].items) holder[t["name"].text] = Texts(t["holder"]);
  std::set<std::string> held;
  for (const auto& [name, names] : holder)
    if (!names.empty()) held.insert(name);
  // The held set must equal kHeld exactly, so a type that gains or loses a holder reference fails
  // here.
  EXPECT_EQ(held, kHeld);
  EXPECT_EQ(holder["PROPS_LIQUID_EXT"], (std::vector<std::string>{"P", "T", "X"}));
  EXPECT_EQ(holder["ASSAY"], (std::vector<std::string>{"COMPBASIS", "FLOWBASIS", "MWC", "VLSTDC"}));
  EXPECT_EQ(holder["VEXRXNMODEL"], std::vector<std::string>{"IRXNCFGMODEL"});

  // The plain listing is one tab-separated line per type: name, kind, and a header that itself
  // contains a literal backslash-t. Only held types get a last field saying what they take from
  // their holder. The leading and trailing newlines pin each match to a whole line.
  const Output text = Quorvel("list");
  ASSERT_EQ(text.status, 0) << text.text;
  EXPECT_NE(text.out.find("\nPROPS_LIQUID_EXT\tModel\tModel PROPS_LIQUID_EXT\\tV7.3\ttakes P, T, X from its holder\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("\nVEXRXNPARAMUNION\tStructure\tStructure VEXRXNPARAMUNION\\tV7.3\ttakes ACTIVEPHASE, "
                          "PROPOPTION from its holder\n"),
            std::string::npos)
      << text.out;
  // An unheld type's line must end straight after its header, with no "takes" field.
  EXPECT_NE(text.out.find("\nPROPS_LIQUID\tModel\tModel PROPS_LIQUID\\tV7.3\n"), std::string::npos) << text.out;
}

// Shown alone, a held type says what it takes from its holder.
TEST(HeldTypes, ShownAloneEachReferenceSaysWhatTheHolderWouldGive) {
  // Shown alone, a held type fails with status 1, giving one error per reference it cannot
  // resolve.
  const Output out = Quorvel("show PROPS_FLASH2_EXT");
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_NE(out.err.find("quorvel: error: reference T has no enclosing container to reach T in: PROPS_FLASH2_EXT "
                         "takes T from the model that holds it\n"),
            std::string::npos)
      << out.err;
  // Only the end of the EFFTYPE line is matched, so the text before the colon is not checked for
  // that reference.
  EXPECT_NE(out.err.find(": PROPS_FLASH2_EXT takes EFFTYPE from the model that holds it\n"), std::string::npos)
      << out.err;
}

// Shown alone, a held type names the references it cannot resolve in the
// order of its members, whatever order its statements first use them in.
TEST(HeldTypes, ShownAloneTheReferencesComeInMemberOrder) {
  const struct {
    const char* type;
    std::vector<std::string> references;
  } cases[] = {
      {"PROPS_LIQUID_EXT", {"P", "T", "X"}},
      {"STRMSENSOR", {"F", "FV", "H", "MWC", "P", "TSTREAM", "Z"}},
      {"CALCKEQ", {"CLSDIST", "ICFG", "ICLS", "IRXN", "IRXNCFGMODEL", "IRXNCONCTYPE", "ISUBCLS", "KEQ", "LNKEQ", "T"}},
  };
  // Captures the reference name from each unresolved-reference error.
  const std::regex unresolved(R"(error: reference ([A-Z0-9_]+) has no enclosing container)");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const Output out = Quorvel(std::string("show ") + c.type);
    EXPECT_EQ(out.status, 1) << out.text;
    std::vector<std::string> named;
    // The iterator walks the error text from start to end, so the collected names keep the order
    // of the error lines.
    for (auto it = std::sregex_iterator(out.err.begin(), out.err.end(), unresolved); it != std::sregex_iterator(); ++it)
      named.push_back((*it)[1]);
    EXPECT_EQ(named, c.references);
  }
}

// The README's table of held types: a row for each, naming a library type
// and its member that holds it ("`MATERIALSTREAM` (`ASSAYS`)"), or none.
std::map<std::string, std::string> ReadmeHolders() {
  // Reads the whole README into one string.
  std::ifstream in(std::string(testsupport::kSourceTree) + "/README.md", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::map<std::string, std::string> rows;
  // Matches a table row whose first cell is a backticked upper-case name, capturing that name and
  // the text of the second cell up to its closing bar. A repeated name keeps its later row, since
  // assignment overwrites.
  const std::regex row(R"(\n\| `([A-Z0-9_]+)` \| ([^|\n]*) \|)");
  const std::string readme = text.str();
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), row); it != std::sregex_iterator(); ++it)
    rows[(*it)[1]] = (*it)[2];
  return rows;
}

TEST(HeldTypes, TheReadmeNamesALibraryTypeThatHoldsEach) {
  const std::map<std::string, std::string> rows = ReadmeHolders();
  std::set<std::string> named;
  for (const auto& [type, holder] : rows) named.insert(type);
  EXPECT_EQ(named, kHeld);
  // A holder cell must be exactly "`TYPE` (`MEMBER`)"; any other cell must be the literal text for
  // the none case.
  const std::regex held(R"(`([A-Z0-9_]+)` \(`([A-Z0-9_]+)`\))");
  int holders = 0;
  for (const auto& [type, holder] : rows) {
    SCOPED_TRACE(type + ": " + holder);
    std::smatch m;
    if (!std::regex_match(holder, m, held)) {
      EXPECT_EQ(holder, "none: a model of one's own, `--library`");
      continue;
    }
    ++holders;
    const Output out = Quorvel("show " + m[1].str() + " --json");
    // Status 0 or 1 is accepted, and the JSON is parsed either way.
    ASSERT_LE(out.status, 1) << out.text;
    std::string cls;
    const testjson::Value report = testjson::Parse(out.out);
    // If no member's path matches, cls stays empty and the check below fails.
    for (const testjson::Value& member : report["members"].items)
      if (member["path"].text == m[2].str()) cls = member["class"].text;
    // The word boundaries make EQ_ASSAY match inside a longer class name but not inside EQ_ASSAYS.
    EXPECT_TRUE(std::regex_search(cls, std::regex("\\bEQ_" + type + "\\b"))) << "the member's class is '" << cls << "'";
  }
  // Of the 24 rows, 16 must name a holder and the other 8 must be the none text.
  EXPECT_EQ(holders, 16);
}

}  // namespace
