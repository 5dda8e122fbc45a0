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

// QV_FOR_EACH(M, (a, b, c)) expands to M(a) M(b) M(c), and
// QV_FOR_EACH_WITH(M, X, (a, b)) to M(X, a) M(X, b); up to six items.
#define QV_FOR_EACH(M, LIST) QV_FOR_EACH_WITH(QV_EACH_DROP, M, LIST)
#define QV_EACH_DROP(M, A) M(A)
#define QV_FOR_EACH_WITH(M, X, LIST) QV_FOR_EACH_I(M, X, QV_EXPAND LIST)
#define QV_FOR_EACH_I(...) QV_FOR_EACH_II(__VA_ARGS__)
#define QV_FOR_EACH_II(M, X, ...) QV_FOR_EACH_CAT(QV_EACH_, QV_EACH_COUNT(__VA_ARGS__))(M, X, __VA_ARGS__)
#define QV_EACH_COUNT(...) QV_EACH_PICK(__VA_ARGS__, 6, 5, 4, 3, 2, 1, 0)
#define QV_EACH_PICK(_1, _2, _3, _4, _5, _6, N, ...) N
#define QV_FOR_EACH_CAT(A, B) QV_FOR_EACH_CAT_I(A, B)
#define QV_FOR_EACH_CAT_I(A, B) A##B
#define QV_EACH_1(M, X, A) M(X, A)
#define QV_EACH_2(M, X, A, ...) M(X, A) QV_EACH_1(M, X, __VA_ARGS__)
#define QV_EACH_3(M, X, A, ...) M(X, A) QV_EACH_2(M, X, __VA_ARGS__)
#define QV_EACH_4(M, X, A, ...) M(X, A) QV_EACH_3(M, X, __VA_ARGS__)
#define QV_EACH_5(M, X, A, ...) M(X, A) QV_EACH_4(M, X, __VA_ARGS__)
#define QV_EACH_6(M, X, A, ...) M(X, A) QV_EACH_5(M, X, __VA_ARGS__)

// The items of two lists (a, b) and (c) as one comma-separated list a, b, c;
// the first may be empty.
#define QV_JOIN_LISTS(A, B) QV_EXPAND A QV_COMMA_IF_ITEMS A QV_EXPAND B
#define QV_COMMA_IF_ITEMS(...) __VA_OPT__(,)
