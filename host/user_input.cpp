#include "host/user_input.h"

#include <charconv>
#include <system_error>
#include <unordered_map>

#include "host/driver.h"

namespace host {
namespace {

// from_chars takes no plus sign; the user may write one.
std::string_view Unsigned(const std::string& text) {
  std::string_view view(text);
  if (view.size() > 1 && view[0] == '+' && view[1] != '-' && view[1] != '+') view.remove_prefix(1);
  return view;
}

template <class T>
NumberRead Read(const std::string& text, const char* allowed, T& out) {
  if (text.empty() || text.find_first_not_of(allowed) != std::string::npos) return NumberRead::NotANumber;
  const std::string_view view = Unsigned(text);
  T value{};
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  if (end != view.data() + view.size()) return NumberRead::NotANumber;
  if (error == std::errc::result_out_of_range) return NumberRead::OutOfRange;
  if (error != std::errc()) return NumberRead::NotANumber;
  out = value;
  return NumberRead::Ok;
}

}  // namespace

NumberRead ReadReal(const std::string& text, double& out) { return Read(text, "0123456789+-.eE", out); }

NumberRead ReadInteger(const std::string& text, int& out) { return Read(text, "0123456789+-", out); }

bool ReadSetElements(const std::string& text, bool texts, std::vector<std::string>& elements,
                     std::vector<int>& integers, std::string& problem) {
  elements = text.empty() ? std::vector<std::string>{} : SplitList(text);
  integers.clear();
  if (texts) {
    problem = ListInputProblem(elements);
    return problem.empty();
  }
  // Each integer with its first place, so that a repeat is found in time
  // linear in the elements, as repeated names are.
  std::unordered_map<int, size_t> seen;
  seen.reserve(elements.size());
  for (size_t k = 0; k < elements.size(); ++k) {
    int v = 0;
    if (ReadInteger(elements[k], v) != NumberRead::Ok) {
      problem = "'" + elements[k] + "' is not an integer";
      return false;
    }
    if (auto [first, added] = seen.try_emplace(v, k); !added) {
      problem = "'" + elements[k] + "' repeats '" + elements[first->second] + "'";
      return false;
    }
    integers.push_back(v);
  }
  return true;
}

}  // namespace host
