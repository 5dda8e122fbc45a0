// The polymer stream driven as the stream tests drive it (stream_fixture.h).
#pragma once

#include "streams/polymerstream.h"
#include "tests/streams/stream_fixture.h"

namespace streamtest {

using Polymer = DrivenStream<EQ_POLYMERSTREAM>;

}  // namespace streamtest
