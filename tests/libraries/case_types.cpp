// A model library whose types are named as its author wrote them: SHAFT in
// capitals beside GearTrain, RateBlock and RxnModel in mixed case
// (RateBlock's replaceable reaction model takes an RxnModel). Built with
// QV_CASE_TWIN it also exports GEARTRAIN, a name that differs from
// GearTrain's only in case.
#include "frame/exports.h"

extern "C" {
QV_DLL_EXPORT IUnknown* SHAFTFactory() { return WORKSTREAMFactory(); }
QV_DLL_EXPORT IUnknown* GearTrainFactory() { return WORKSTREAMFactory(); }
QV_DLL_EXPORT IUnknown* RateBlockFactory() { return VEXRXNRATECUSTOMFactory(); }
QV_DLL_EXPORT IUnknown* RxnModelFactory() { return VEXRXNMODELFactory(); }
#if defined(QV_CASE_TWIN)
QV_DLL_EXPORT IUnknown* GEARTRAINFactory() { return WORKSTREAMFactory(); }
#endif
}
