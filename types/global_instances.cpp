// The global-parameter links the library's containers declare: on the
// runtime's plain kinds and on the library's option, scaler and tolerance
// types. They are not exported.
#include "frame/templates.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

template class EQ_Global<EQ_REALPARAMETER>;
template class EQ_Global<EQ_INTEGERPARAMETER>;
template class EQ_Global<EQ_LOGICALPARAMETER>;
template class EQ_Global<EQ_STRINGPARAMETER>;
template class EQ_Global<EQ_STRINGSET>;
template class EQ_Global<EQ_TIMESCALERPARAMETER>;
template class EQ_Global<EQ_FLASHSMOOTHTOL>;
template class EQ_Global<EQ_FLASHMODE>;
template class EQ_Global<EQ_PROPERTYMODE>;
template class EQ_Global<EQ_ONOFF>;
template class EQ_Global<EQ_YESNO>;
template class EQ_Global<EQ_DISTTYPES>;
template class EQ_Global<EQ_COMPONENTS>;
template class EQ_Global<EQ_NOTYPE>;
