#include "runtime/article.h"

#include <algorithm>
#include <cctype>

namespace zrk {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsVowel(char c) { return std::string_view("aeiou").find(Lower(c)) != std::string_view::npos; }

// Starts of words whose first sound is not that of their first letter, a
// longer start before the shorter one it begins with.
struct Sound {
  std::string_view start;  // lower case
  bool an;
};
constexpr Sound kSounds[] = {
    {"unin", true},  {"unim", true},   {"unid", true},  {"uni", false},   {"usa", false},
    {"use", false},  {"usu", false},   {"uti", false},  {"ura", false},   {"ure", false},
    {"uri", false},  {"eu", false},    {"one", false},  {"hour", true},   {"honest", true},
    {"honor", true}, {"honour", true}, {"heir", true},
};

bool StartsWith(std::string_view word, std::string_view start) {
  return word.size() >= start.size() &&
         std::equal(start.begin(), start.end(), word.begin(), [](char s, char w) { return s == Lower(w); });
}

// Whether "an" goes before the word.
bool TakesAn(std::string_view word) {
  if (word.empty()) return false;
  // Capitals and digits without a vowel are read letter by letter ("HX",
  // "NRTL", "CSTR"): "an" before a letter whose name starts with a vowel.
  const bool capitals = std::all_of(word.begin(), word.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c));
  });
  if (capitals && std::none_of(word.begin(), word.end(), [](char c) { return IsVowel(c) || c == 'Y'; }))
    return std::string_view("FHLMNRSX").find(word.front()) != std::string_view::npos;
  for (const Sound& sound : kSounds)
    if (StartsWith(word, sound.start)) return sound.an;
  return IsVowel(word.front());
}

}  // namespace

std::string WithArticle(std::string_view words) {
  const std::string_view first = words.substr(0, words.find_first_of(" \t"));
  return (TakesAn(first) ? "an " : "a ") + std::string(words);
}

}  // namespace zrk
