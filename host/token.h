// A token of an equation or condition as the host shows it: the recorder's
// operands already turned into texts (member paths, element values).
#pragma once

#include <string>
#include <vector>

namespace host {

struct Token {
  enum class Kind { Op, Var, Der, Iter, Int, Real, Text };
  Kind kind = Kind::Op;
  int eq = 0;           // equation index the token was emitted with
  int code = 0;         // Op: the operator code
  long long integer = 0;  // Int and Iter: the value
  double real = 0.0;    // Real: the value
  std::string text;     // Var: member path ("IN_WS.W", "X(\"WATER\")"),
                        // Der: path of the differentiated variable, Text: the text
};

using Tokens = std::vector<Token>;

}  // namespace host
