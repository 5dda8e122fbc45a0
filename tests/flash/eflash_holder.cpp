// The models the external-state electrolyte flash tests hold the flash in.
#include "tests/flash/eflash_support.h"

QV_CONTAINER_DEFINITIONS(ElectrolyteHolder, "Model EFLASHHOLDER", QV_EFLASH_HOLDER_TYPED)
QV_CONTAINER_DEFINITIONS(PlainFractionHolder, "Model EFLASHPLAINHOLDER", QV_EFLASH_HOLDER_PLAIN)
QV_CONTAINER_DEFINITIONS(ElectrolyteWrongHolder, "Model EFLASHWRONGHOLDER", QV_EFLASH_WRONG_HOLDER_MEMBERS)
