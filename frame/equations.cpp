/*
 * Carries out both passes of an EquationWalk. In counting mode, each equation records its group
 * limits, raises the running count and reports every leaf operand as a nonzero. In expression
 * mode, each equation is added by name and its tree is emitted as prefix tokens, with terms
 * written through the pass's incidence arrays. Both modes build trees in the current Arena and
 * clear it after every equation and condition, so a handle kept from an earlier equation is caught
 * as stale. A runtime IF is bracketed by BeginCondition, EmitCondition (expression pass only),
 * MiddleCondition and EndCondition, in that order.
 */
#include "frame/equations.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace qv {

// The counting walk puts the arena in its counting mode: residuals keep
// their operands only.
EquationWalk::EquationWalk(EQ_ModelType& model, int groupBase, int count)
    : mode_(Mode::Counting), model_(model), groupBase_(groupBase), count_(count), rows_(scratch_),
      columns_(scratch_), arenaCounted_(Arena::Current().SetCounting(true)) {}

// rows and columns are held by reference, so whatever AddTerm does to them is seen by the pass
// that owns the arrays. The counting walk binds both to its own null scratch pointer instead.
EquationWalk::EquationWalk(EQ_ModelType& model, int groupBase, int count, int*& rows, int*& columns)
    : mode_(Mode::Expressions), model_(model), groupBase_(groupBase), count_(count), rows_(rows),
      columns_(columns), arenaCounted_(Arena::Current().SetCounting(false)) {}

// Restores the counting mode the arena had before this walk, so ending one walk does not change
// another's setting.
EquationWalk::~EquationWalk() {
  Arena::Current().Clear();
  Arena::Current().SetCounting(arenaCounted_);
}

// The residual is placed in the arena before the stale check, so the check covers this equation's
// own tree.
void EquationWalk::equation(int group, const char* name, Ex residual) {
  Arena& arena = Arena::Current();
  const int root = arena.Use(residual);
  CheckHandles("equation", name);
  if (counting()) {
    model_.SetGroupLimits(groupBase_ + group);
    ++count_;
    CountOperands(root);
  } else {
    model_.AddEquation(name, count_, groupBase_ + group);
    const int eq = count_ - 1;
    // A residual that is a single operand stands behind a unary plus.
    if (arena.node(root).kind == Node::Kind::Var) model_.AddOp(EOp::Plus, eq);
    Emit(root, eq);
  }
  // Clearing in both modes ends the life of every handle of this equation; reusing one later
  // aborts in CheckHandles.
  arena.Clear();
}

void EquationWalk::CheckHandles(const char* what, const char* name) const {
  if (Arena::Current().stale()) StaleHandle(what, name);
}

// A programming fault of the model: stop before any token of it is emitted.
void EquationWalk::StaleHandle(const char* what, const char* name) const {
  // Only the type's description up to its first tab is printed; with no tab, find gives npos and
  // the whole text is kept.
  const std::string type = model_.EQ_DefaultDESCRIPTION();
  std::fprintf(stderr,
               "%s %s of %s is built from an expression handle of an earlier equation; "
               "build a shared sub-expression afresh for each equation\n",
               what, name ? name : "(unnamed)", type.substr(0, type.find('\t')).c_str());
  // Flushed first because abort ends the process without running exit handlers.
  std::fflush(stderr);
  std::abort();
}

void EquationWalk::CountLeaf(const Counted& leaf) {
  if (leaf.var != nullptr) {
    model_.AddNonZero(*leaf.var);
  } else {
    // A leaf with no variable is an integer element, counted through an iterator over the
    // one-element set [element, element].
    EQ_IntegerSetIter element(EQ_IntSetValue(leaf.element, leaf.element).Set());
    model_.AddNonZero(element);
  }
}

// The operands of a residual's pairs, left to right. Most residuals are an
// operand or a pair of two; the rest are walked with a stack.
void EquationWalk::CountOperands(int root) {
  // A negative root means an empty residual, which counts nothing.
  if (root < 0) return;
  Arena& arena = Arena::Current();
  const Counted& top = arena.counted(root);
  if (top.left < 0) return CountLeaf(top);
  const Counted& left = arena.counted(top.left);
  const Counted& right = arena.counted(top.right);
  if (left.left < 0 && right.left < 0) {
    CountLeaf(left);
    return CountLeaf(right);
  }
  // The stack is the arena's own, reused across calls and emptied before each use.
  HeapVector<int>& pending = arena.pending();
  pending.clear();
  pending.push_back(root);
  while (!pending.empty()) {
    const Counted& c = arena.counted(pending.back());
    pending.pop_back();
    if (c.left >= 0) {
      // Right is pushed before left so that left pops first, keeping the order left to right. For
      // (a+b)*c the walk pops the root, then a+b, then counts a, b and c.
      pending.push_back(c.right);
      pending.push_back(c.left);
    } else {
      CountLeaf(c);
    }
  }
}

void EquationWalk::Emit(int k, int eq) {
  Arena& arena = Arena::Current();
  const Node& n = arena.node(k);
  // Tokens go out in prefix order: the operator, then its children recursively. An operator of
  // variable arity (arity < 0) is closed by End; an unknown code gets no End.
  switch (n.kind) {
    case Node::Kind::Op: {
      model_.AddOp(n.code, eq);
      for (int c = 0; c < n.childCount; ++c) Emit(arena.child(n, c), eq);
      const zrk::EOpInfo* info = zrk::FindEOp(static_cast<int>(n.code));
      if (info != nullptr && info->arity < 0) model_.AddOp(EOp::End, eq);
      break;
    }
    case Node::Kind::Var:
      model_.AddTerm(*n.var, rows_, columns_, eq);
      break;
    case Node::Kind::Iter:
      model_.AddTerm(arena.iterator(n.iter), rows_, columns_, eq);
      break;
    case Node::Kind::Int:
      model_.AddTerm(n.integer, eq);
      break;
    case Node::Kind::Real:
      model_.AddTerm(n.real, eq);
      break;
    case Node::Kind::Text:
      model_.AddTerm(arena.text(n), eq);
      break;
  }
}

// depth_ is the nesting level later given to AddCondExpress. The returned count is the index of
// the first THEN equation.
int EquationWalk::BeginCondition() {
  ++depth_;
  return count_;
}

void EquationWalk::EmitCondition(int first, const char* name, Ex condition) {
  const int root = Arena::Current().Use(condition);
  CheckHandles("run-time condition", name);
  model_.AddConditional();
  model_.AddCondExpress(first, name, depth_);
  // The condition is attached to count_ - 1, the last equation index of the THEN branch.
  Emit(root, count_ - 1);
  model_.EndCondExpress(count_ - 1);
  Arena::Current().Clear();
}

void EquationWalk::MiddleCondition(int first) {
  // Both passes call AddConditional twice per IF: counting does it here and in EndCondition,
  // emitting does it in EmitCondition and in EndCondition.
  if (counting()) model_.AddConditional();
  // With first at 10 and a THEN branch of two equations, count_ reaches 12, falls back to 10, and
  // the ELSE branch again reaches 12.
  count_ = first;  // the ELSE branch takes the same indices
}

void EquationWalk::EndCondition() {
  model_.AddConditional();
  --depth_;
}

}  // namespace qv
