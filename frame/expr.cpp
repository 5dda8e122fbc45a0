#include "frame/expr.h"

#include <string>

namespace qv {

// One arena for the process: a thread-local one would register its
// destructor with the C library on first use, which aborts the process when
// memory is short. Models are driven on one thread at a time.
Arena& Arena::Current() {
  static Arena arena;
  return arena;
}

int Arena::Add(Node node) {
  nodes_.push_back(node);
  return static_cast<int>(nodes_.size()) - 1;
}

int Arena::AddOp(EOp code, std::initializer_list<int> children) {
  return AddWithChildren(code, children.begin(), children.end());
}

int Arena::AddList(EOp code, const HeapVector<int>& children) {
  if (counting_) {
    int joined = -1;
    for (int child : children) joined = Pair(joined, child);
    return joined;
  }
  return AddWithChildren(code, children.data(), children.data() + children.size());
}

int Arena::AddWithChildren(EOp code, const int* first, const int* last) {
  Node n{};
  n.kind = Node::Kind::Op;
  n.code = code;
  n.firstChild = static_cast<int>(kids_.size());
  n.childCount = static_cast<int>(last - first);
  kids_.insert(kids_.end(), first, last);
  return Add(n);
}

int Arena::AddIter(const EQ_IntegerSetIter& it) {
  // The operand is the current element only: an iterator over that one
  // element, not a copy of the whole set, so that a list over n elements
  // keeps n small iterators rather than n copies of the set.
  iterators_.push_back(EQ_IntegerSetIter(EQ_IntSetValue(*it, *it).Set()));
  Node n{};
  n.kind = Node::Kind::Iter;
  n.iter = static_cast<int>(iterators_.size()) - 1;
  return Add(n);
}

int Arena::Use(const Ex& handle) {
  if (handle.generation_ == generation_) return handle.node_;
  stale_ = true;
  if (counting_) return -1;
  Node placeholder{};
  placeholder.kind = Node::Kind::Int;
  return Add(placeholder);
}

int Arena::AddText(const char* text) {
  Node n{};
  n.kind = Node::Kind::Text;
  n.text = static_cast<int>(texts_.size());
  if (text != nullptr) texts_.insert(texts_.end(), text, text + std::char_traits<char>::length(text));
  texts_.push_back('\0');
  return Add(n);
}

void Arena::Clear() {
  nodes_.clear();
  kids_.clear();
  iterators_.clear();
  texts_.clear();
  counted_.clear();
  ++generation_;
}

bool Arena::SetCounting(bool counting) {
  const bool previous = counting_;
  counting_ = counting;
  return previous;
}

int Arena::AddCounted(EQ_VarParam* var, int element) {
  Counted c;
  c.var = var;
  c.element = element;
  counted_.push_back(c);
  return static_cast<int>(counted_.size()) - 1;
}

int Arena::Pair(int left, int right) {
  if (left < 0) return right;
  if (right < 0) return left;
  Counted c;
  c.left = left;
  c.right = right;
  counted_.push_back(c);
  return static_cast<int>(counted_.size()) - 1;
}

namespace {
int Leaf(Node::Kind kind, auto set) {
  Node n{};
  n.kind = kind;
  set(n);
  return Arena::Current().Add(n);
}
}  // namespace

// In the counting pass a term without operands is node -1; a stale handle
// marks the arena as in the expression pass.
Ex::Ex(EQ_VarParam& operand)
    : Ex(FromNode(Arena::Current().counting() ? Arena::Current().AddCounted(&operand, 0)
                                              : Leaf(Node::Kind::Var, [&](Node& n) { n.var = &operand; }))) {}
Ex::Ex(EQ_IntegerSetIter& element)
    : Ex(FromNode(Arena::Current().counting() ? Arena::Current().AddCounted(nullptr, *element)
                                              : Arena::Current().AddIter(element))) {}
Ex::Ex(int constant)
    : Ex(FromNode(Arena::Current().counting() ? -1
                                              : Leaf(Node::Kind::Int, [&](Node& n) { n.integer = constant; }))) {}
Ex::Ex(double constant)
    : Ex(FromNode(Arena::Current().counting() ? -1
                                              : Leaf(Node::Kind::Real, [&](Node& n) { n.real = constant; }))) {}
Ex::Ex(const char* text) : Ex(FromNode(Arena::Current().counting() ? -1 : Arena::Current().AddText(text))) {}

Ex Unary(EOp code, Ex a) {
  Arena& arena = Arena::Current();
  if (arena.counting()) return Ex::FromNode(arena.Use(a));
  return Ex::FromNode(arena.AddOp(code, {arena.Use(a)}));
}
Ex Binary(EOp code, Ex a, Ex b) {
  Arena& arena = Arena::Current();
  const int first = arena.Use(a);
  if (arena.counting()) return Ex::FromNode(arena.Pair(first, arena.Use(b)));
  return Ex::FromNode(arena.AddOp(code, {first, arena.Use(b)}));
}
Ex TIME() {
  Arena& arena = Arena::Current();
  return Ex::FromNode(arena.counting() ? -1 : arena.AddOp(EOp::Time, {}));
}

}  // namespace qv
