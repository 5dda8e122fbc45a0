// Small functions the generated assignment and evaluation code shares. Not
// exported.
#pragma once

#include "runtime/value.h"

namespace qv {

int LogicalNot(bool value);
int ValueAsInteger(const SUValue& value);
double ValueAsReal(const SUValue& value);
const char* ValueAsText(const SUValue& value);
// The decimal text of n in one buffer shared by every call: valid until the
// next call.
const char* IntegerAsText(int n);
int RealAsInteger(double value);
// a when b <= a, else b (so the first when they are equal).
double MaxOfTwo(double a, double b);
double Square(double x);

}  // namespace qv
