/*
 * Defines the holder model named "Model ELEMENTHOLDER" from the member list its header declares.
 */
#include "tests/streams/element_holder.h"

QV_CONTAINER_DEFINITIONS(ElementHolder, "Model ELEMENTHOLDER", QV_ELEMENT_HOLDER_MEMBERS)
