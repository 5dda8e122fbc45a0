// Where this build keeps the test data and the programs the tests run. The
// build writes them into one small file of each test program, so that every
// other file compiles to the same text in any folder (and the compiler cache
// serves a clone of the tree in another place).
#pragma once

namespace testsupport {

extern const char* const kTestData;   // tests/data
extern const char* const kQuorvel;    // the quorvel command
extern const char* const kModelLibrary;  // the model library the command loads
extern const char* const kExportList; // the Linux library's export list, "" where there is none
extern const char* const kRefuseAllocation;  // the preloaded allocation refuser, "" where there is none
extern const char* const kLoadShims;  // the preloaded shims of the loading tests (load_shims.cpp), "" where there are none
extern const char* const kNullFactoryLibrary;  // a model library whose one factory, NOTHING's, returns null
extern const char* const kMixedFactoryLibrary;  // one whose factories of SHAFT_A and SHAFT_B make a model, SHAFT_C's null
extern const char* const kBesideFactoryLibrary;  // one whose BESIDE needs the one above beside it ($ORIGIN)
extern const char* const kCaseTypesLibrary;  // one with SHAFT, GearTrain, RateBlock and RxnModel (case_types.cpp)
extern const char* const kCaseTwinsLibrary;  // the same with GEARTRAIN beside GearTrain
extern const char* const kPluginFolder;  // plugins built as users build them (libplugin_*.so), "" on Windows
extern const char* const kBuildTree;  // the top of the build tree
extern const char* const kSourceTree;  // the top of the source tree

}  // namespace testsupport
