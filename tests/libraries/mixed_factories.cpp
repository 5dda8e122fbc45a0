// A model library whose first two factories make a model (a WORKSTREAM of
// Quorvel250_1, which it builds on) and whose third makes nothing: a list of
// its types fails at the third, after two types that could be listed.
#include "frame/exports.h"

extern "C" {
QV_DLL_EXPORT IUnknown* SHAFT_AFactory() { return WORKSTREAMFactory(); }
QV_DLL_EXPORT IUnknown* SHAFT_BFactory() { return WORKSTREAMFactory(); }
QV_DLL_EXPORT IUnknown* SHAFT_CFactory() { return nullptr; }
}
