// Values as the user writes them on the command line: numbers, integers and
// the elements of a set.
#pragma once

#include <string>
#include <vector>

namespace host {

enum class NumberRead { Ok, NotANumber, OutOfRange };

// A decimal number: optional sign, digits, point, exponent; no blanks, no
// hexadecimal, no infinities. A value too large for a double, or too small
// to be told from zero, is out of range; a subnormal value is accepted.
NumberRead ReadReal(const std::string& text, double& out);
// A decimal integer that fits an int.
NumberRead ReadInteger(const std::string& text, int& out);

// The elements of a set as written ("A,B,C"; "" is the empty set). The
// elements of a text set are checked as every list the user gives (no empty
// element, no double quote, no blanks around one, none repeated); each
// element of an integer set must be an integer, none repeated. False with
// `problem` naming the first element that is wrong.
bool ReadSetElements(const std::string& text, bool texts, std::vector<std::string>& elements,
                     std::vector<int>& integers, std::string& problem);

}  // namespace host
