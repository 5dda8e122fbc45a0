// The DLLs a PE image imports, as the reader finds them in import tables
// built by hand: each named once, in order, up to the table's end, and
// nothing read past what the file holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/loading/image_headers.h"
#include "host/loading/opened_file.h"
#include "tests/support/library_files.h"
#include "tests/support/pe_image.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ImportDescriptor;

// Descriptors of the table other than one that names a DLL.
const std::string kZero = "<zero>";        // all 20 bytes 0: the table's end
const std::string kNoName = "<no name>";   // a name field of 0, the others set
const std::string kNowhere = "<nowhere>";  // a name at an address no section maps
const std::string kTail = "<tail>";        // the case's tail, the file's last bytes

constexpr std::uint32_t kNames = 0x2000, kDescriptors = 0x6000;

struct ImportCase {
  const char* name;
  std::vector<std::string> table;  // DLL names, or the marks above
  std::string tail;                // bytes after the table, which end the file
  std::vector<std::string> dlls;
  bool wide = false;
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

// The names in one section, the table and its tail in another, each mapped
// at its own distance from its bytes in the file: an address taken through
// the wrong section names other bytes.
std::string ImageOf(const ImportCase& c) {
  std::string names, table;
  for (const std::string& entry : c.table) {
    if (entry == kZero) {
      table += std::string(20, '\0');
    } else if (entry == kNoName) {
      table += ImportDescriptor(0);
    } else if (entry == kNowhere) {
      table += ImportDescriptor(0x40000);
    } else if (entry == kTail) {
      table += ImportDescriptor(static_cast<std::uint32_t>(kDescriptors + 20 * c.table.size()));
    } else {
      table += ImportDescriptor(static_cast<std::uint32_t>(kNames + names.size()));
      names += entry + '\0';
    }
  }
  return testsupport::PeImage(c.wide, kDescriptors, {{kNames, names}, {kDescriptors, table + c.tail}});
}

std::vector<std::string> ImportsOf(const std::string& image, const std::string& name) {
  const fs::path file = testsupport::Scratch() / name;
  std::ofstream(file, std::ios::binary) << image;
  const host::OpenedFile opened(file.string());
  EXPECT_EQ(opened.problem(), "");
  return host::ImportedDlls(opened.image());
}

// The first 16 bytes of one more descriptor, whose name field would name
// ".dll", the end of "a.dll".
std::string PartOfADescriptor() {
  std::string part(16, '\0');
  testsupport::Put(part, 12, kNames + 1, 4);
  return part;
}

class ImportTable : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportTable, NamesEachDllOnceUpToItsEnd) {
  const ImportCase& c = GetParam();
  EXPECT_EQ(ImportsOf(ImageOf(c), std::string(c.name) + ".dll"), c.dlls);
}

const std::string kLongestName(259, 'n');  // and its NUL: MAX_PATH bytes

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportTable,
    testing::Values(
        ImportCase{"in_order", {"first.dll", "Second.DLL", "third.dll", kZero}, "",
                   {"first.dll", "Second.DLL", "third.dll"}},
        ImportCase{"in_order_64_bit", {"first.dll", "Second.DLL", "third.dll", kZero}, "",
                   {"first.dll", "Second.DLL", "third.dll"}, true},
        // The first spelling is kept.
        ImportCase{"repeats_dropped", {"dep.dll", "other.dll", "DEP.DLL", "dep.dll", "Other.dll", kZero}, "",
                   {"dep.dll", "other.dll"}},
        ImportCase{"ends_at_a_zero_descriptor", {"a.dll", "b.dll", kZero, "c.dll", kZero}, "", {"a.dll", "b.dll"}},
        ImportCase{"ends_at_a_descriptor_without_a_name", {"a.dll", kNoName, "b.dll", kZero}, "", {"a.dll"}},
        ImportCase{"skips_names_of_nothing", {"a.dll", kNowhere, "", "b.dll", kZero}, "", {"a.dll", "b.dll"}},
        ImportCase{"runs_to_the_files_end", {"a.dll", "b.dll"}, "", {"a.dll", "b.dll"}},
        ImportCase{"runs_to_the_files_end_in_a_part_of_a_descriptor", {"a.dll", "b.dll"}, PartOfADescriptor(),
                   {"a.dll", "b.dll"}},
        // Its NUL past the end: no name, and the names after it are read.
        ImportCase{"with_a_name_that_runs_to_the_files_end", {"a.dll", kTail, "b.dll", kZero}, "c.dll",
                   {"a.dll", "b.dll"}},
        ImportCase{"with_a_name_longer_than_a_path", {kLongestName, kLongestName + "m", "b.dll", kZero}, "",
                   {kLongestName, "b.dll"}}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// A table that runs on past any real one (bytes that happen to look like
// descriptors) is read no further than its first 1024 entries.
TEST(ImportTableLongerThanAnyReal, IsReadToItsFirst1024Entries) {
  ImportCase c{"long_table", {}, "", {}};
  for (int k = 0; k < 1100; ++k) c.table.push_back("d" + std::to_string(k) + ".dll");
  const std::vector<std::string> dlls = ImportsOf(ImageOf(c), "long_table.dll");
  ASSERT_EQ(dlls.size(), 1024u);
  EXPECT_EQ(dlls.front(), "d0.dll");
  EXPECT_EQ(dlls.back(), "d1023.dll");
}

}  // namespace
