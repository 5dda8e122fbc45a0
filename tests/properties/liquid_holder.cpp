/*
 * Instantiates the holder model's container definitions under its model text and member list.
 */
#include "tests/properties/liquid_holder.h"

QV_CONTAINER_DEFINITIONS(LiquidHolder, "Model LIQUIDHOLDER", QV_LIQUID_HOLDER_MEMBERS)
