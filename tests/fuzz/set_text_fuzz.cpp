// The set-text reader and the reader of set input as the user types it.
#include <string>
#include <vector>

#include "host/user_input.h"
#include "runtime/value.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // A set text ends at its first NUL, as a C string does.
  const SUValue set = SUValue::ParseSetText(text.c_str());
  FUZZ_CHECK(set.IsTextSet());
  std::string written;
  for (int k = 0; k < set.SetSize(); ++k) {
    const std::string element = set.Element(k);
    FUZZ_CHECK(element.find('"') == std::string::npos);
    FUZZ_CHECK(set.Find(element.c_str()) == k);  // no element twice, ignoring case
    written += element + "\"";
  }
  // Written back with every closing quote, the text reads as the same set.
  FUZZ_CHECK(SUValue::ParseSetText(written.c_str()) == set);

  for (bool texts : {true, false}) {
    std::vector<std::string> elements;
    std::vector<int> integers;
    std::string problem;
    const bool ok = host::ReadSetElements(text, texts, elements, integers, problem);
    FUZZ_CHECK(ok == problem.empty());
    if (!ok) continue;
    if (!texts) FUZZ_CHECK(integers.size() == elements.size());
    for (const std::string& e : elements) {
      if (texts) FUZZ_CHECK(!e.empty() && e.find('"') == std::string::npos && e.front() != ' ' && e.back() != ' ');
      // What passes as an element is a set element that reads back alone.
      if (texts && e.find('\0') == std::string::npos) {
        const SUValue one = SUValue::ParseSetText((e + "\"").c_str());
        FUZZ_CHECK(one.SetSize() == 1 && one.Element(0) == e);
      }
    }
  }
  return 0;
}
