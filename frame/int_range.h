// Integer ranges [first : last] whose last is computed in 64 bits (a product
// of two integer parameters). A range with last below first is empty; one of
// more than kMaxElements elements is refused (the index-set statement that
// fills a set with it reports that and leaves the set empty) and walks no
// element; no range steps past INT_MAX.
#pragma once

#include <climits>

#include "runtime/value.h"

namespace qv {

class IntRange {
 public:
  static constexpr long long kMaxElements = 100000;

  IntRange(int first, long long last) : first_(first), last_(last < INT_MAX ? last : INT_MAX), asked_(last) {}

  // Elements asked for, before any refusal or cut at INT_MAX.
  long long Asked() const { return asked_ < first_ ? 0 : asked_ - first_ + 1; }
  bool TooLarge() const { return Asked() > kMaxElements; }

  // The set value; empty when refused.
  EQ_IntSetValue Value() const {
    return TooLarge() ? EQ_IntSetValue(1, 0) : EQ_IntSetValue(first_, static_cast<int>(last_));
  }

  class Iterator {
   public:
    explicit Iterator(long long at) : at_(at) {}
    int operator*() const { return static_cast<int>(at_); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    long long at_;
  };
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(TooLarge() || last_ < first_ ? first_ : last_ + 1); }

 private:
  int first_;
  long long last_;
  long long asked_;
};

}  // namespace qv
