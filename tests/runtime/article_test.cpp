// The article a message puts before a kind or type named at run time.
#include "runtime/article.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ArticleCase {
  const char* words;
  const char* said;
};

TEST(Article, GoesByTheSoundOfTheFirstWord) {
  const ArticleCase cases[] = {
      // The kinds of the library's identity texts, in any case, and what a
      // structure reference takes when no kind can be named.
      {"Model VEXRXNCFGMODEL", "a Model VEXRXNCFGMODEL"},
      {"MODEL X", "a MODEL X"},
      {"Port MULTIPORT", "a Port MULTIPORT"},
      {"Structure VEXRXNBASECFG", "a Structure VEXRXNBASECFG"},
      {"Variable REALVARIABLE\tV7.3", "a Variable REALVARIABLE\tV7.3"},
      {"Parameter INTEGERPARAMETER", "a Parameter INTEGERPARAMETER"},
      {"Set STRINGSET", "a Set STRINGSET"},
      {"Array MATRIX", "an Array MATRIX"},
      {"Array MATRIX of Model VEXRXNCFGMODEL", "an Array MATRIX of Model VEXRXNCFGMODEL"},
      {"ARRAY MATRIX", "an ARRAY MATRIX"},
      {"array\tV7.3", "an array\tV7.3"},
      {"structure", "a structure"},
      // Kinds a library of one's own may name.
      {"Integer N", "an Integer N"},
      {"Index I", "an Index I"},
      {"Object O", "an Object O"},
      {"Element E", "an Element E"},
      {"Equation Q", "an Equation Q"},
      {"Undefined U", "an Undefined U"},
      {"Uninitialized U", "an Uninitialized U"},
      {"Unit HEATER", "a Unit HEATER"},
      {"UNIT HEATER", "a UNIT HEATER"},
      {"User U", "a User U"},
      {"Utility U", "a Utility U"},
      {"One O", "a One O"},
      {"Hour H", "an Hour H"},
      {"Holder H", "a Holder H"},
      // Capitals without a vowel, read letter by letter.
      {"HX H", "an HX H"},
      {"NRTL N", "an NRTL N"},
      {"SRK S", "an SRK S"},
      {"CSTR C", "a CSTR C"},
      {"PFR P", "a PFR P"},
  };
  for (const ArticleCase& c : cases) EXPECT_EQ(zrk::WithArticle(c.words), c.said) << c.words;
}

}  // namespace
