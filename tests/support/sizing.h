// The arrays a drive's last round dimensioned, in order, each with its sets:
// "PSD_NC(NCSOLID, EQ_PSD_NC_SET2)".
#pragma once

#include <string>
#include <vector>

#include "runtime/recorder.h"
#include "runtime/property.h"

namespace testsupport {

inline std::vector<std::string> Sizing(const zrk::Recorder& r) {
  std::vector<std::string> out;
  for (const zrk::DimRecord& d : r.dims) {
    std::string text = d.array->Name() + "(";
    for (size_t k = 0; k < d.sets.size(); ++k) text += (k ? ", " : "") + d.sets[k]->Name();
    out.push_back(text + ")");
  }
  return out;
}

}  // namespace testsupport
