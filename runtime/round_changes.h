// What an assignment round changed for good. A set, the element keys of an
// array or the name in a structure reference counts as changed only when
// what it holds at the round's end differs from what it held at the round's
// start: a statement that empties a set and fills it again with the same
// elements changes nothing. A component list given new names or options and
// a new flowsheet structure always count.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/zrk_api.h"

namespace zrk {

class ZRK_API RoundChanges {
 public:
  RoundChanges();
  ~RoundChanges();
  RoundChanges(const RoundChanges&) = delete;
  RoundChanges& operator=(const RoundChanges&) = delete;

  // A round starts: nothing has changed yet.
  void Begin();
  // Whether `object` already keeps its state of the round's start.
  bool Kept(const void* object) const { return index_.count(object) != 0; }
  // Called before `object` first changes in the round: `unchanged` tells,
  // at the round's end, whether it holds again what it held now; `what`
  // names it ("set X.NAMES").
  void Keep(const void* object, std::string what, std::function<bool()> unchanged);
  // A change that counts whatever follows.
  void Lasting(std::string what);
  // `object` is being destroyed (its holder's array records the change).
  void Forget(const void* object);
  // What ends the round different from its start, the first kept first; ""
  // when the round changed nothing.
  std::string Differs() const;

 private:
  struct Start {
    const void* object;
    std::string what;
    std::function<bool()> unchanged;
  };
  std::vector<Start> starts_;
  std::unordered_map<const void*, size_t> index_;
  std::string lasting_;
};

}  // namespace zrk
