/*
 * Expands the Caller model's member definitions under the name "Model CALLER".
 */
#include "tests/procedures/test_calls.h"

using testcalls::Caller;

QV_CONTAINER_DEFINITIONS(Caller, "Model CALLER", QV_TEST_CALLER_MEMBERS)
