/*
 * Builds the emitter's sets and option tests by reading members through the running pass, so each
 * call reflects the values that pass sees.
 */
#include "frame/statement_table.h"

namespace qv {

bool StatementEmitter::Is(const EQ_STRINGPARAMETER& option, const char* text) const {
  return SUValue::CompareCI(walk_.read(option), text) == 0;
}

SUValue StatementEmitter::Components() const { return walk_.read(list_); }

SUValue StatementEmitter::Set(const EQ_SetParam& set) const { return walk_.read(set); }

SUValue StatementEmitter::Water(const EQ_STRINGPARAMETER& waterId, int k) const {
  SUValue water = SUValue::TextSet();
  water += walk_.read(waterId);
  // For k of 1 or less the loop does not run and the one-element set is returned; each further
  // round intersects it with a fresh copy.
  for (int i = 1; i < k; ++i) {
    SUValue again = SUValue::TextSet();
    again += walk_.read(waterId);
    water = water * again;
  }
  return water;
}

SUValue StatementEmitter::ComponentsLessWater(const EQ_STRINGPARAMETER& waterId) const {
  SUValue rest = Components();
  // Components() already returns a fresh copy, so removing the water name here does not change the
  // model's list.
  rest -= Water(waterId);
  return rest;
}

SUValue KeyComponentSet(const SUValue& keyComponents) {
  SUValue keys = EQ_StrSetValue("0").Set();
  keys += keyComponents;
  return keys;
}

SUValue StatementEmitter::KeyComponents(const EQ_SetParam& keyComponents) const {
  return KeyComponentSet(walk_.read(keyComponents));
}

}  // namespace qv
