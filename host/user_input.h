// Values and names as the user writes them on the command line: numbers,
// integers, logicals, the elements of a set and lists of names, with what
// is wrong with them.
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
// true or false, in any case.
bool ReadLogical(const std::string& text, bool& out);

// The elements of a set as written ("A,B,C"; "" is the empty set). The
// elements of a text set are checked as every list the user gives (no empty
// element, no double quote, no blanks around one, none repeated); each
// element of an integer set must be an integer, none repeated. False with
// `problem` naming the first element that is wrong.
bool ReadSetElements(const std::string& text, bool texts, std::vector<std::string>& elements,
                     std::vector<int>& integers, std::string& problem);

// The items of a comma-separated list ("A,B,C"; "" is one empty item).
std::vector<std::string> SplitList(const std::string& text);

// What is wrong with a name the user gives (a component, an option, a
// structure): blanks around it or a control character in it, said of the
// name ("' A' has blanks around it"); "" when nothing. That the name is
// UTF-8 the command line has checked where it entered.
std::string NameProblem(const std::string& name);

// What is wrong with names given as set input (component names, option
// names or values), or "" when nothing: an empty name, a double quote,
// blanks around a name, a name repeated ignoring case.
std::string ListInputProblem(const std::vector<std::string>& names);

// What is wrong with an option's name, in one sentence ("the option's name
// ' OPT' has blanks around it", "the option needs a name"), or "" when
// nothing.
std::string OptionNameProblem(const std::string& name);

// Names from `candidates` that look like `wanted` (for "did you mean").
std::vector<std::string> NearMatches(const std::string& wanted, const std::vector<std::string>& candidates);
// "; near: A, B" naming them, or "" when there are none.
std::string NearNote(const std::string& wanted, const std::vector<std::string>& candidates);

}  // namespace host
