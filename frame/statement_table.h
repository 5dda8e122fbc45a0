// One way to write a model's equation list: a statement table of the type
// and an emitter that walks it. The table says what each statement is
// (number, name, group, and for a call its class, mode, list, id and flag);
// the type's code says when it is written and with what residual or
// arguments. Options, sets and argument lists are read through the pass
// that runs.
//
// Which form a new type takes: a type with more than a handful of statements
// gets a table (<family>/<type>.def) and emits through StatementEmitter; a
// small one writes its few statements as literals, eq.equation(group,
// "EQ_EqnN", ...) and ProcedureCall<...>(eq, group, name, id, flag, ...).
//
// A type's statement table holds one row per equation statement of the
// type, in source order, those of unchosen branches included:
//
//   QV_EQUATION(KEY, NUMBER, NAME, GROUP)
//   QV_CALL(KEY, NUMBER, NAME, GROUP, CLASS, MODE, LIST, ID, FLAG)
//
//   KEY     the statement in the family's decision tree (an enumerator of
//           the family's key enum)
//   NUMBER  the statement's number within the type (they count unchosen
//           branches, so they are written, never counted)
//   NAME    the equation name, or nullptr: EQ_Eqn and the number
//   GROUP   the group offset (1 is m_groupBase + 1)
//   CLASS   the procedure class EQProc_<CLASS>; MODE its mode, checked
//           against the class's own
//   LIST    list: the model's component list goes to the constructor;
//           none: the class takes none (checked against the class)
//   ID      the call id          FLAG  the last flag of the call
//
// The type's source file names the table and the key enum before including
// the rows; a key the table has no row for emits nothing in that type:
//
//   #define QV_TABLE EQ_PROPS_X
//   #define QV_KEYS qv::FlashXKey
//   #include "frame/statement_rows.h"
//   #include "flash/props_x.def"
//
// The tree then emits through StatementEmitter:
//
//   e.equation<StatementRow<Table, K::Enth_constraint>>([&] { return H - (VF * HV + LF * HL); });
//   e.call<StatementRow<Table, K::Rig_MW_liq>>([&](auto& a) { a(e.C(X), MWL); });
//   for (EQ_StringSetIter c(e.Components()); c.More(); c.Next()) ...
//
// A list whose statements are all unnamed and whose groups follow from the
// numbers (the streams') takes Statement<Number, GroupOf(Number)> directly.
#pragma once

#include <array>

#include "frame/call_rows.h"
#include "frame/qv_api.h"
#include "runtime/component_list.h"
#include "runtime/parameter.h"

namespace qv {

// The row of statement KEY in the table of type Table. Without a row of its
// own the type lacks the statement: number 0.
template <class Table, auto Key>
struct StatementRow {
  static constexpr int number = 0;
};

enum class CallList { list, none };

// "EQ_Eqn" and the number, as a text that lives as long as the program
// (the recorder keeps the pointer).
template <int Number>
struct UnnamedEquation {
  static constexpr std::array<char, 20> text = [] {
    std::array<char, 20> t{'E', 'Q', '_', 'E', 'q', 'n'};
    char digits[12] = {};
    int n = Number, k = 0;
    do {
      digits[k++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    for (int i = 0; i < k; ++i) t[static_cast<size_t>(6 + i)] = digits[k - 1 - i];
    return t;
  }();
};

// Statement Number of an equation list, in group Group (1 is the type's
// first group + 1), named "EQ_Eqn" and the number unless its row names it.
template <int Number, int Group>
struct Statement {
  static_assert(Number > 0, "statement numbers start at 1");
  static constexpr int number = Number;
  static constexpr int group = Group;
  static const char* Name() { return UnnamedEquation<Number>::text.data(); }
  // The row's name, or EQ_Eqn and the number for an unnamed statement.
  static const char* NameOr(const char* name) { return name != nullptr ? name : Name(); }
};

template <class P, int Number, int Group, int Mode, CallList List, int Id, int Flag>
struct CallStatement : Statement<Number, Group>, CallRow<P, Mode, List, Id, Flag> {};

// The key-component set of the given key components: the one-element set
// read from the text "0", united with them.
SUValue KeyComponentSet(const SUValue& keyComponents);

// The class keeps the name the library has exported its set helpers under
// since the flashes were its only users; every family writes StatementEmitter.
class QV_API FlashEmitter {
 public:
  FlashEmitter(EquationWalk& walk, EQ_COMPONENTLISTNAME& list) : walk_(walk), list_(list) {}

  EquationWalk& walk() { return walk_; }

  // Option tests: the option's whole current text against one text,
  // ignoring case.
  bool Is(const EQ_STRINGPARAMETER& option, const char* text) const;

  // Sets, built afresh at each use from what the pass reads.
  // C: the component names of the model's list.
  SUValue Components() const;
  // The value of a set member.
  SUValue Set(const EQ_SetParam& set) const;
  // W: an empty set plus the current text of the water-name parameter; with
  // k > 1 the intersection of k such sets.
  SUValue Water(const EQ_STRINGPARAMETER& waterId, int k = 1) const;
  // C - W.
  SUValue ComponentsLessWater(const EQ_STRINGPARAMETER& waterId) const;
  // The key-component set: the one-element set read from the text "0",
  // united with the key components.
  SUValue KeyComponents(const EQ_SetParam& keyComponents) const;

  // Argument shorthands: an array over C or over any set.
  template <class A>
  Over<A> C(A& array) const {
    return Over<A>{array, Components()};
  }
  template <class A>
  Over<A> over(A& array, const SUValue& set) const {
    return Over<A>{array, set};
  }
  // An array whose element for each element of `set` is element(index).
  template <class F>
  ElementsOver<F> elements(const SUValue& set, F element) const {
    return ElementsOver<F>{element, {set}};
  }

  // Statement Row with the residual that `residual()` builds.
  template <class Row, class Residual>
  void equation(Residual residual) {
    if constexpr (Row::number != 0) walk_.equation(Row::group, Row::Name(), residual());
  }

  // The call of statement Row, its arguments declared by declare(args) with
  // a CallArguments of the row's class.
  template <class Row, class Declare>
  void call(Declare declare) {
    if constexpr (Row::number != 0) RunCallRow<Row>(walk_, &list_, declare);
  }

 private:
  EquationWalk& walk_;
  EQ_COMPONENTLISTNAME& list_;
};

using StatementEmitter = FlashEmitter;

}  // namespace qv
