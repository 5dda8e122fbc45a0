// The indefinite article a message puts before a kind or type it names at
// run time: "an Array MATRIX", "a Model VEXRXNCFGMODEL".
#pragma once

#include <string>
#include <string_view>

#include "runtime/zrk_api.h"

namespace zrk {

// `words` after "a" or "an", as its first word is read: "an" before a vowel
// sound ("an Array", "an Integer", "an HX" read letter by letter), "a"
// before any other ("a Model", "a Unit", "a One").
ZRK_API std::string WithArticle(std::string_view words);

}  // namespace zrk
