// The listing of `quorvel types`: defaults read from built objects, in both
// output forms.
#include "host/types_report.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "frame/type_table.h"
#include "tests/support/json.h"

namespace host {
namespace {

// Wraps the table entry for one type name as a one-element span. An unknown name records a
// non-fatal failure and yields an empty span, so the calling test keeps running and its later
// checks show what was printed.
std::span<const qv::TypeEntry> One(const char* name) {
  const qv::TypeEntry* entry = qv::FindType(name);
  EXPECT_NE(entry, nullptr) << name;
  return entry ? std::span<const qv::TypeEntry>(entry, 1) : std::span<const qv::TypeEntry>();
}

// Prints one type in the JSON form and checks that the listing succeeds and reports no error. The
// text is returned even when a check fails, so the caller's comparison still shows the output.
std::string Json(const char* name) {
  std::ostringstream out;
  std::vector<std::string> errors;
  EXPECT_TRUE(PrintTypes(out, true, One(name), errors));
  EXPECT_EQ(errors, std::vector<std::string>{});
  return out.str();
}

// Splits on newlines. getline yields no empty entry after a final newline, so the count equals the
// number of printed lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One type of each kind: real, variable, string and integer. The expected texts pin the field
// order, the spacing and the number forms. Reals always print with a decimal point or an exponent
// (3600.0, 1e-09), while integers print bare (0, -1000000000). A field a kind lacks prints null,
// and an empty string stays "" rather than null.
TEST(Report, JsonObjectPerKind) {
  EXPECT_EQ(Json("EQ_TIMESCALERPARAMETER"),
            "[\n {\"class\": \"EQ_TIMESCALERPARAMETER\", \"base\": \"EQ_REALPARAMETER\", \"kind\": \"real\", "
            "\"value\": 3600.0, \"lower\": 1e-09, \"upper\": 1000000000.0, \"scale\": null, "
            "\"quantity\": \"\", \"unit\": \"\", \"row\": 0, \"col\": 0, "
            "\"description\": \"Seconds per model time unit\", \"default\": null, \"valid\": null, "
            "\"own\": [\"value\", \"lower\", \"upper\", \"description\"]}\n]\n");
  EXPECT_EQ(Json("EQ_MOLE_PERCENT"),
            "[\n {\"class\": \"EQ_MOLE_PERCENT\", \"base\": \"EQ_PERCENT\", \"kind\": \"variable\", "
            "\"value\": 50.0, \"lower\": 0.0, \"upper\": 100.0, \"scale\": 1.0, "
            "\"quantity\": \"MolePercent\", \"unit\": \"%\", \"row\": 0, \"col\": 0, "
            "\"description\": \"\", \"default\": null, \"valid\": null, "
            "\"own\": [\"quantity\", \"position\"]}\n]\n");
  EXPECT_EQ(Json("EQ_POLKINETICSTYPE"),
            "[\n {\"class\": \"EQ_POLKINETICSTYPE\", \"base\": \"EQ_STRINGPARAMETER\", \"kind\": \"string\", "
            "\"value\": null, \"lower\": null, \"upper\": null, \"scale\": null, "
            "\"quantity\": null, \"unit\": null, \"row\": 0, \"col\": 0, "
            "\"description\": \"\", \"default\": \"Free-Radical\", "
            "\"valid\": [\"\", \"Free-Radical\", \"Zeigler Natta\"], "
            "\"own\": [\"value\", \"valid\"]}\n]\n");
  EXPECT_EQ(Json("EQ_INTEGERPARAMETER0_VEXRXNBASECFG"),
            "[\n {\"class\": \"EQ_INTEGERPARAMETER0_VEXRXNBASECFG\", \"base\": \"EQ_INTEGERPARAMETER\", "
            "\"kind\": \"integer\", \"value\": 0, \"lower\": -1000000000, \"upper\": 1000000000, "
            "\"scale\": null, \"quantity\": null, \"unit\": null, \"row\": 0, \"col\": 0, "
            "\"description\": \"\", \"default\": null, \"valid\": null, \"own\": [\"value\"]}\n]\n");
}

TEST(Report, JsonEmptySetAndPunctuatedTexts) {
  // An empty set of valid values must print as [] and not as null, beside an empty default of "".
  const std::string components = Json("EQ_COMPONENTS");
  EXPECT_NE(components.find("\"default\": \"\", \"valid\": [], \"own\": [\"valid\"]"), std::string::npos)
      << components;
  const std::string exportFlash = Json("EQ_EXPORTFLASHTYPE");
  // The ampersand in the default must come out as written.
  EXPECT_NE(exportFlash.find("\"default\": \"Pressure & enthalpy\""), std::string::npos) << exportFlash;
}

TEST(Report, PlainListingHasAHeaderAndOneLinePerType) {
  std::ostringstream out;
  const qv::TypeEntry* first = qv::FindType("EQ_TEMPERATURE");
  ASSERT_NE(first, nullptr);
  std::vector<std::string> errors;
  // The span takes three consecutive table entries starting at EQ_TEMPERATURE, so it relies on two
  // more types following that entry in the table.
  EXPECT_TRUE(PrintTypes(out, false, std::span<const qv::TypeEntry>(first, 3), errors));
  EXPECT_EQ(errors, std::vector<std::string>{});
  const std::vector<std::string> lines = Lines(out.str());
  // One header line plus one line per type.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "class\tbase\tkind\tvalue\tlower\tupper\tscale\tquantity\tunit\trow\tcol\tdescription\t"
            "default\tvalid\town");
  // The plain form separates fields with tabs and quotes texts. Absent values print as -, and the
  // own field names are joined by commas.
  EXPECT_EQ(lines[1],
            "EQ_TEMPERATURE\tEQ_REALVARIABLE\tvariable\t25.0\t-246.0\t5000.0\t1.0\t\"Temperature\"\t\"C\"\t"
            "22\t4\t\"\"\t-\t-\tvalue,lower,upper,quantity,unit,position");
  // lines[3] is the third type, EQ_REFTEMP; the second type's line is not checked.
  EXPECT_EQ(lines[3],
            "EQ_REFTEMP\tEQ_TEMPERATURE_ABS\tvariable\t1000000.0\t27.0\t1000000.0\t1.0\t"
            "\"AbsoluteTemperature\"\t\"K\"\t22\t1\t\"\"\t-\t-\tvalue,upper");
}

// A builder that always returns null, so any entry using it cannot be built.
EQ_VarParam* RefusedType() { return nullptr; }

// A type that cannot be built is listed and fails the listing, its error
// handed back for the command to say; the types around it are listed as
// usual.
TEST(Report, ATypeThatCannotBeBuiltFailsTheListing) {
  const qv::TypeEntry* temperature = qv::FindType("EQ_TEMPERATURE");
  ASSERT_NE(temperature, nullptr);
  // The refused entry comes first and a copy of the temperature entry follows it. This shows that
  // a failure does not stop the entries after it.
  const qv::TypeEntry entries[] = {{"EQ_REFUSED", "EQ_REALVARIABLE", qv::TypeKind::Variable, RefusedType, 0},
                                   *temperature};
  // Both output forms must fail in the same way and still list both types.
  for (bool json : {false, true}) {
    std::ostringstream out;
    std::vector<std::string> errors;
    EXPECT_FALSE(PrintTypes(out, json, entries, errors));
    EXPECT_EQ(errors, std::vector<std::string>{"out of memory while building EQ_REFUSED"});
    EXPECT_NE(out.str().find("EQ_REFUSED"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("EQ_TEMPERATURE"), std::string::npos) << out.str();
  }
  // The temperature entry alone succeeds, so the failure above comes only from the refused entry.
  std::ostringstream out;
  std::vector<std::string> errors;
  EXPECT_TRUE(PrintTypes(out, false, std::span<const qv::TypeEntry>(temperature, 1), errors));
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST(Report, ListsEveryTypeOfTheLoadedLibrary) {
  std::ostringstream json;
  std::vector<std::string> errors;
  // This overload, given no span, lists the whole table.
  EXPECT_TRUE(PrintTypes(json, true, errors));
  EXPECT_EQ(errors, std::vector<std::string>{});
  const testjson::Value listed = testjson::Parse(json.str());
  const std::span<const qv::TypeEntry> table = qv::TypeTable();
  ASSERT_EQ(listed.kind, testjson::Value::Kind::Array);
  // One JSON object per table entry, in table order.
  ASSERT_EQ(listed.size(), table.size());
  const std::vector<std::string> fields = {"class", "base",  "kind", "value",       "lower",   "upper",
                                           "scale", "quantity", "unit", "row",    "col",     "description",
                                           "default", "valid", "own"};
  for (size_t k = 0; k < table.size(); ++k) {
    const testjson::Value& type = listed[k];
    EXPECT_EQ(type["class"].text, table[k].name);
    EXPECT_EQ(type["base"].text, table[k].base);
    // An equal count means each object has exactly the fifteen fields below and none more.
    EXPECT_EQ(type.size(), fields.size()) << table[k].name;
    for (const std::string& field : fields) EXPECT_TRUE(type.has(field)) << table[k].name << " lacks " << field;
  }

  std::ostringstream plain;
  // The errors vector is reused; it is empty here because the check above passed.
  EXPECT_TRUE(PrintTypes(plain, false, errors));
  EXPECT_EQ(errors, std::vector<std::string>{});
  // The header plus one line per table entry.
  EXPECT_EQ(Lines(plain.str()).size(), table.size() + 1);
}

}  // namespace
}  // namespace host
