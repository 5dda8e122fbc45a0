// Helpers for X-macro tables whose optional cells are written NO (absent) or
// SET(x) (present, holding x): QV_CELL(OPT) expands to "1, x" or "0, 0", so a
// row macro can emit a member only where the row fills it.
#pragma once

#define QV_CELL_SET(...) 1, __VA_ARGS__
#define QV_CELL_NO 0, 0
#define QV_CELL_NULLSET 1, nullptr
#define QV_CELL(OPT) QV_CELL_##OPT

#define QV_EXPAND(...) __VA_ARGS__
#define QV_FIRST_I(FLAG, ...) FLAG
#define QV_FIRST(...) QV_FIRST_I(__VA_ARGS__)
// 1 when the cell is filled, else 0.
#define QV_FILLED(OPT) QV_FIRST(QV_CELL(OPT))

// Applies WHAT_1(args..., x) for a filled cell, nothing for an empty one.
#define QV_IF_FILLED(WHAT, OPT, ...) QV_IF_FILLED_I(WHAT, QV_CELL(OPT), __VA_ARGS__)
#define QV_IF_FILLED_I(...) QV_IF_FILLED_II(__VA_ARGS__)
#define QV_IF_FILLED_II(WHAT, FLAG, X, ...) WHAT##_##FLAG(__VA_ARGS__, X)
