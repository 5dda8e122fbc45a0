// The expression builder: residuals written in C++ close to their infix form
//   W - IN_WS.W,  ABS(i - SELSIG) < 0.4,  SIGMA(set, [&](auto& i) { return SIG(*i); })
// build a small tree that the equation walk emits token for token. Nothing
// is folded or reordered: constants keep the kind they are written with
// (3600 is an integer, 3600.0 a real).
//
// A tree lives only until its equation (or run-time condition) is emitted:
// the arena is emptied then, and a handle kept from an earlier equation is a
// hard error naming the equation that uses it. A sub-expression that several
// equations share is written as a function that builds it afresh each time:
//
//   auto flow = [&] { return F * (1 - VF); };
//   eq.equation(1, "EQ_Eqn1", FV - flow());
//   eq.equation(2, "EQ_Eqn2", FL - flow() * RHO);
//
// Comparisons group as C++ groups them, which agrees with the residuals'
// rule (one level, from the left) except for an equality whose right operand
// is an unparenthesised relation: A == B < C would mean A == (B < C). That
// form does not compile; (A == B) < C is written with its parentheses, and
// an equality with a relation as its right operand takes the relation as
// qv::Ex(B < C).
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#include "frame/qv_api.h"
#include "runtime/allocator.h"
#include "runtime/eop.h"
#include "runtime/parameter.h"
#include "runtime/variable.h"

namespace qv {

// Storage of the builder, on the runtime's heap. A refused allocation throws
// std::bad_alloc, which the passes turn into a failure status.
template <class T>
struct HeapAllocator {
  using value_type = T;
  HeapAllocator() = default;
  template <class U>
  HeapAllocator(const HeapAllocator<U>&) {}
  T* allocate(std::size_t n) {
    void* block = MyAllocate(n * sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t) { MyFree(block); }
  template <class U>
  bool operator==(const HeapAllocator<U>&) const { return true; }
};
template <class T>
using HeapVector = std::vector<T, HeapAllocator<T>>;

// One node of a residual tree.
struct Node {
  enum class Kind : unsigned char { Op, Var, Iter, Int, Real, Text };
  Kind kind;
  EOp code = EOp::End;
  int firstChild = 0;  // Op: children are kids[firstChild, firstChild + childCount)
  int childCount = 0;
  union {
    EQ_VarParam* var;
    int iter;  // index into the arena's iterators
    int integer;
    double real;
    int text;  // offset of the text in the arena's copy of the texts
  };
};

class Ex;

// What the counting pass keeps of a residual: its variable and element
// operands only, in a tree of pairs whose leaves read left to right are the
// operands in the order the expression pass emits them. Operators,
// constants and texts leave nothing.
struct Counted {
  int left = -1;  // a pair: both halves; a leaf: -1
  int right = -1;
  EQ_VarParam* var = nullptr;  // a leaf: the variable, or null for a set element
  int element = 0;                   // a set element's value
};

// Storage of the tree being built; emptied after each equation or condition.
// Capacity is kept, so building does not allocate in steady state. Each
// emptying starts a new generation; handles of an earlier one are stale.
// While a counting walk runs the arena keeps only what that pass counts.
class QV_API Arena {
 public:
  static Arena& Current();
  bool counting() const { return counting_; }
  // Sets the mode and returns the one it replaces.
  bool SetCounting(bool counting);
  // The node of a handle. A stale handle marks the arena, which the walk
  // reports before it emits or counts anything of the equation.
  int Use(const Ex& handle);
  bool stale() const { return stale_; }
  unsigned generation() const { return generation_; }
  int Add(Node node);
  int AddOp(EOp code, std::initializer_list<int> children);
  // A list node over its terms; in the counting mode the terms' operands
  // joined in order.
  int AddList(EOp code, const HeapVector<int>& children);
  int AddIter(const EQ_IntegerSetIter& it);
  // A text constant, copied: a set element's text dies with its iterator.
  int AddText(const char* text);
  const char* text(const Node& n) const { return texts_.data() + n.text; }
  const Node& node(int k) const { return nodes_[static_cast<size_t>(k)]; }
  int child(const Node& n, int k) const { return kids_[static_cast<size_t>(n.firstChild + k)]; }
  EQ_IntegerSetIter& iterator(int k) { return iterators_[static_cast<size_t>(k)]; }
  void Clear();

  // Counting mode: operands and pairs; -1 is a term without operands.
  int AddCounted(EQ_VarParam* var, int element);
  int Pair(int left, int right);
  const Counted& counted(int k) const { return counted_[static_cast<size_t>(k)]; }
  // Room for the counting walk over a residual's pairs. Its capacity is
  // kept, as the arena's own: the walk runs in this module, called from
  // model code of any module, and an exception must not cross between them.
  HeapVector<int>& pending() { return pending_; }

 private:
  int AddWithChildren(EOp code, const int* first, const int* last);
  unsigned generation_ = 0;
  bool stale_ = false;
  bool counting_ = false;
  HeapVector<Counted> counted_;
  HeapVector<int> pending_;
  HeapVector<Node> nodes_;
  HeapVector<int> kids_;
  HeapVector<EQ_IntegerSetIter> iterators_;
  HeapVector<char> texts_;
};

// A handle on a node of the arena, valid for the equation being built.
class QV_API Ex {
 public:
  Ex(EQ_VarParam& operand);
  Ex(EQ_IntegerSetIter& element);
  Ex(int constant);
  Ex(double constant);
  Ex(const char* text);
  static Ex FromNode(int node) { return Ex(node, Arena::Current().generation()); }

 private:
  friend class Arena;
  Ex(int node, unsigned generation) : node_(node), generation_(generation) {}
  int node_;
  unsigned generation_;
};

// The result of <, >, <= or >=: an Ex that no equality takes as its right
// operand (see the top of this file).
class QV_API Relation : public Ex {
 public:
  explicit Relation(Ex e) : Ex(e) {}
};

QV_API Ex Unary(EOp code, Ex a);
QV_API Ex Binary(EOp code, Ex a, Ex b);

// Functions as the residuals write them.
inline Ex SQRT(Ex a) { return Unary(EOp::Sqrt, a); }
inline Ex EXP(Ex a) { return Unary(EOp::Exp, a); }
inline Ex LN(Ex a) { return Unary(EOp::Ln, a); }
inline Ex ABS(Ex a) { return Unary(EOp::Abs, a); }
inline Ex SQR(Ex a) { return Unary(EOp::Sqr, a); }
inline Ex INT(Ex a) { return Unary(EOp::Int, a); }
inline Ex F17(Ex a) { return Unary(EOp::F17, a); }
inline Ex POW(Ex a, Ex b) { return Binary(EOp::Pow, a, b); }  // a ^ b
inline Ex MAX(Ex a, Ex b) { return Binary(EOp::Max, a, b); }
inline Ex MIN(Ex a, Ex b) { return Binary(EOp::Min, a, b); }
inline Ex DELAY(Ex a, Ex t) { return Binary(EOp::Delay, a, t); }
inline Ex AND(Ex a, Ex b) { return Binary(EOp::And, a, b); }
inline Ex OR(Ex a, Ex b) { return Binary(EOp::Or, a, b); }
QV_API Ex TIME();
// $X: the time derivative of a variable.
inline Ex DER(EQ_Variable& x) { return Ex(x.DERIVATIVE()); }

// A list over the elements of a set: term(i) for each element, in the set's
// order. The term receives an EQ_IntegerSetIter& for an integer set and the
// element text for a string set, and returns a qv::Ex:
//   SIGMA(set, [&](EQ_IntegerSetIter& i) -> qv::Ex { return SIG(*i); })
template <class Term>
Ex ListOver(EOp code, const SUValue& set, Term term) {
  // The terms' nodes are kept here, in the model's own module: a refused
  // allocation throws where the pass that catches it can unwind.
  HeapVector<int> children;
  if constexpr (std::is_invocable_v<Term, const char*>) {
    EQ_StringSetIter s(set);
    children.reserve(static_cast<size_t>(s.Size()));
    for (; s.More(); s.Next()) children.push_back(Arena::Current().Use(Ex(term(*s))));
  } else {
    EQ_IntegerSetIter i(set);
    children.reserve(static_cast<size_t>(i.Size()));
    for (; i.More(); i.Next()) children.push_back(Arena::Current().Use(Ex(term(i))));
  }
  return Ex::FromNode(Arena::Current().AddList(code, children));
}
// A list over the pairs of two sets, the first set outer: term(a, b) for
// each element b of the second set, for each element a of the first; the
// second set is walked afresh for each a. Each element reaches the term as
// ListOver's single-set form hands it (a text or an EQ_IntegerSetIter&):
//   SIGMA(SEGMENTS.v(), SITES.v(), [&](const char* s, EQ_IntegerSetIter& k) -> qv::Ex { return X(s, *k); })
template <class Term>
Ex ListOver(EOp code, const SUValue& outer, const SUValue& inner, Term term) {
  using It = EQ_IntegerSetIter&;
  constexpr bool outerText =
      std::is_invocable_v<Term, const char*, const char*> || std::is_invocable_v<Term, const char*, It>;
  constexpr bool innerText =
      std::is_invocable_v<Term, const char*, const char*> || std::is_invocable_v<Term, It, const char*>;
  auto each = [](auto text, const SUValue& set, auto body) {
    if constexpr (decltype(text)::value) {
      for (EQ_StringSetIter s(set); s.More(); s.Next()) body(*s);
    } else {
      for (EQ_IntegerSetIter i(set); i.More(); i.Next()) body(i);
    }
  };
  HeapVector<int> children;
  children.reserve(static_cast<size_t>(outer.SetSize()) * static_cast<size_t>(inner.SetSize()));
  each(std::bool_constant<outerText>{}, outer, [&](auto&& a) {
    each(std::bool_constant<innerText>{}, inner,
         [&](auto&& b) { children.push_back(Arena::Current().Use(Ex(term(a, b)))); });
  });
  return Ex::FromNode(Arena::Current().AddList(code, children));
}
template <class Term>
Ex SIGMA(const SUValue& set, Term term) { return ListOver(EOp::Sigma, set, term); }
template <class Term>
Ex SIGMA(const SUValue& outer, const SUValue& inner, Term term) { return ListOver(EOp::Sigma, outer, inner, term); }
template <class Term>
Ex PRODUCT(const SUValue& set, Term term) { return ListOver(EOp::Product, set, term); }
template <class Term>
Ex MAX_OVER(const SUValue& set, Term term) { return ListOver(EOp::MaxList, set, term); }
template <class Term>
Ex MIN_OVER(const SUValue& set, Term term) { return ListOver(EOp::MinList, set, term); }

}  // namespace qv

// The residual vocabulary, as model code writes it.
using qv::ABS;
using qv::AND;
using qv::DELAY;
using qv::DER;
using qv::EXP;
using qv::F17;
using qv::INT;
using qv::LN;
using qv::MAX;
using qv::MAX_OVER;
using qv::MIN;
using qv::MIN_OVER;
using qv::OR;
using qv::POW;
using qv::PRODUCT;
using qv::SIGMA;
using qv::SQR;
using qv::SQRT;
using qv::TIME;

// Arithmetic and comparisons on residual terms.
inline qv::Ex operator+(qv::Ex a, qv::Ex b) { return qv::Binary(EOp::Add, a, b); }
inline qv::Ex operator-(qv::Ex a, qv::Ex b) { return qv::Binary(EOp::Sub, a, b); }
inline qv::Ex operator*(qv::Ex a, qv::Ex b) { return qv::Binary(EOp::Mul, a, b); }
inline qv::Ex operator/(qv::Ex a, qv::Ex b) { return qv::Binary(EOp::Div, a, b); }
inline qv::Ex operator-(qv::Ex a) { return qv::Unary(EOp::Neg, a); }
inline qv::Ex operator==(qv::Ex a, qv::Ex b) { return qv::Binary(EOp::Eq, a, b); }
inline qv::Ex operator!=(qv::Ex a, qv::Ex b) { return qv::Binary(EOp::Ne, a, b); }  // a <> b
inline qv::Relation operator>(qv::Ex a, qv::Ex b) { return qv::Relation(qv::Binary(EOp::Gt, a, b)); }
inline qv::Relation operator<(qv::Ex a, qv::Ex b) { return qv::Relation(qv::Binary(EOp::Lt, a, b)); }
inline qv::Relation operator>=(qv::Ex a, qv::Ex b) { return qv::Relation(qv::Binary(EOp::Ge, a, b)); }
inline qv::Relation operator<=(qv::Ex a, qv::Ex b) { return qv::Relation(qv::Binary(EOp::Le, a, b)); }
// A == B < C: C++ would take the relation first.
qv::Ex operator==(qv::Ex a, qv::Relation b) = delete;
qv::Ex operator!=(qv::Ex a, qv::Relation b) = delete;
// A < B == C groups the same in both; these keep the deleted pair above,
// reversed, from being chosen for it.
inline qv::Ex operator==(qv::Relation a, qv::Ex b) { return qv::Binary(EOp::Eq, a, b); }
inline qv::Ex operator!=(qv::Relation a, qv::Ex b) { return qv::Binary(EOp::Ne, a, b); }
