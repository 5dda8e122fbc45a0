// Factories, property-information words and the compatibility integers with
// their data blocks, each block right after its integer (frame/exports.h
// says how).
#include "frame/exports.h"

#include "frame/all_types.h"

#define QV_EXPORTED(NAME, KIND, JACBYTES) QV_TYPE_EXPORT_DEFINITIONS(NAME, JACBYTES, )
#define QV_PLANNED(NAME, KIND)
#include "frame/exports.def"
