/*
 * Tracks, within one assignment round, the start state of each object that changes, so the round's
 * end can tell whether anything really differs. Keep adds a start record and an index entry by
 * address. Forget blanks a record in place. Lasting holds the first change that counts regardless.
 * Begin clears all three before a round.
 */
#include "runtime/round_changes.h"

namespace zrk {

RoundChanges::RoundChanges() = default;
RoundChanges::~RoundChanges() = default;

void RoundChanges::Begin() {
  starts_.clear();
  index_.clear();
  lasting_.clear();
}

void RoundChanges::Keep(const void* object, std::string what, std::function<bool()> unchanged) {
  if (Kept(object)) return;
  // Either both records are made or neither: refused memory leaves no index
  // entry pointing past the starts.
  starts_.push_back({object, std::move(what), std::move(unchanged)});
  try {
    index_.emplace(object, starts_.size() - 1);
  } catch (...) {
    starts_.pop_back();
    throw;
  }
}

void RoundChanges::Lasting(std::string what) {
  if (lasting_.empty()) lasting_ = std::move(what);
}

void RoundChanges::Forget(const void* object) {
  const auto found = index_.find(object);
  if (found == index_.end()) return;
  // The record stays in starts_ with null object and callback, so other index entries keep their
  // positions, and Differs skips it.
  starts_[found->second].object = nullptr;
  starts_[found->second].unchanged = nullptr;
  index_.erase(found);
}

std::string RoundChanges::Differs() const {
  if (!lasting_.empty()) return lasting_;
  for (const Start& s : starts_)
    if (s.object != nullptr && !s.unchanged()) return s.what;
  return "";
}

}  // namespace zrk
