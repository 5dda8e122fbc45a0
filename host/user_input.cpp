#include "host/user_input.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <unordered_map>

#include "runtime/value.h"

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

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

NumberRead ReadReal(const std::string& text, double& out) { return Read(text, "0123456789+-.eE", out); }

NumberRead ReadInteger(const std::string& text, int& out) { return Read(text, "0123456789+-", out); }

bool ReadLogical(const std::string& text, bool& out) {
  const std::string l = Lower(text);
  if (l != "true" && l != "false") return false;
  out = l == "true";
  return true;
}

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

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

namespace {

// The length of the white space character (ASCII or Unicode, in UTF-8) that
// starts at `k`, or 0.
size_t WhiteSpaceAt(const std::string& s, size_t k) {
  const auto byte = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
  const unsigned c = byte(k);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  if (c == 0xC2 && (byte(k + 1) == 0x85 || byte(k + 1) == 0xA0)) return 2;  // next line, no-break space
  if (c == 0xE1 && byte(k + 1) == 0x9A && byte(k + 2) == 0x80) return 3;    // ogham space mark
  if (c == 0xE2 && byte(k + 1) == 0x80 && ((byte(k + 2) >= 0x80 && byte(k + 2) <= 0x8A) || byte(k + 2) == 0xA8 || byte(k + 2) == 0xA9 ||
                                           byte(k + 2) == 0xAF))
    return 3;  // the en quad to the hair space, line and paragraph separators, narrow no-break space
  if (c == 0xE2 && byte(k + 1) == 0x81 && byte(k + 2) == 0x9F) return 3;  // medium mathematical space
  if (c == 0xE3 && byte(k + 1) == 0x80 && byte(k + 2) == 0x80) return 3;  // ideographic space
  return 0;
}

// Whether the name ends in white space: the last one, two or three bytes.
bool EndsInWhiteSpace(const std::string& s) {
  for (size_t length = 1; length <= 3 && length <= s.size(); ++length)
    if (WhiteSpaceAt(s, s.size() - length) == length) return true;
  return false;
}

// A C0 or C1 control character, or DEL, anywhere in the name.
bool HoldsControl(const std::string& s) {
  for (size_t k = 0; k < s.size(); ++k) {
    const auto c = static_cast<unsigned char>(s[k]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && k + 1 < s.size() && static_cast<unsigned char>(s[k + 1]) <= 0x9F &&
        static_cast<unsigned char>(s[k + 1]) >= 0x80)
      return true;
  }
  return false;
}

}  // namespace

std::string NameProblem(const std::string& name) {
  if (WhiteSpaceAt(name, 0) > 0 || EndsInWhiteSpace(name)) return "'" + name + "' has blanks around it";
  if (HoldsControl(name)) return "'" + name + "' holds a control character";
  return "";
}

std::string ListInputProblem(const std::vector<std::string>& names) {
  // Names seen so far, by their case-folded form, with their first place:
  // repeats are found in time linear in the length of the list.
  std::unordered_map<std::string, size_t> seen;
  seen.reserve(names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    const std::string& n = names[k];
    if (n.empty()) return "an empty name";
    if (n.find('"') != std::string::npos) return "'" + n + "' holds a double quote";
    if (std::string problem = NameProblem(n); !problem.empty()) return problem;
    std::string folded;
    SUValue::AppendFolded(folded, n.c_str());
    auto [first, added] = seen.try_emplace(std::move(folded), k);
    if (!added) return "'" + n + "' repeats '" + names[first->second] + "'";
  }
  return "";
}

std::string OptionNameProblem(const std::string& name) {
  if (name.empty()) return "the option needs a name";
  // Each problem of one name that is there starts with the name.
  const std::string problem = ListInputProblem({name});
  return problem.empty() ? "" : "the option's name " + problem;
}

namespace {

size_t Distance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

}  // namespace

std::vector<std::string> NearMatches(const std::string& wanted, const std::vector<std::string>& candidates) {
  std::vector<std::string> near;
  const std::string w = Lower(wanted);
  for (const std::string& c : candidates) {
    const std::string l = Lower(c);
    if (w.empty()) continue;
    if (l.find(w) != std::string::npos || w.find(l) != std::string::npos ||
        Distance(w, l) <= std::max<size_t>(1, w.size() / 4))
      near.push_back(c);
  }
  return near;
}

std::string NearNote(const std::string& wanted, const std::vector<std::string>& candidates) {
  const std::vector<std::string> near = NearMatches(wanted, candidates);
  return near.empty() ? "" : "; near: " + Listed(near);
}

}  // namespace host
