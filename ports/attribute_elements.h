// The elements of the solid substreams' component attributes, as set
// literals in the library's stored form: each element followed by a double
// quote, in case-insensitive order (so ELEM10 comes right after ELEM1).
#pragma once

#include "frame/generated.h"

namespace ports {

// The elements of every user attribute (CAUSR1 to CAUSRE) and of CACLASS0.
inline constexpr const char* kUserAttributeElements =
    "ELEM1\"ELEM10\"ELEM2\"ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\"";
// The elements of the coal analyses.
inline constexpr const char* kProxanalElements = "ASH\"FC\"MOISTURE\"VM\"";
inline constexpr const char* kUltanalElements = "ASH\"CARBON\"CHLORINE\"HYDROGEN\"NITROGEN\"OXYGEN\"SULFUR\"";
inline constexpr const char* kSulfanalElements = "ORGANIC\"PYRITIC\"SULFATE\"";
inline constexpr const char* kGenanalElements =
    "ELEM1\"ELEM10\"ELEM11\"ELEM12\"ELEM13\"ELEM14\"ELEM15\"ELEM16\"ELEM17\"ELEM18\"ELEM19\"ELEM2\"ELEM20\""
    "ELEM3\"ELEM4\"ELEM5\"ELEM6\"ELEM7\"ELEM8\"ELEM9\"";

// Statements 1 to 13 of a holder of the links QV_SUBSTREAM_ATTRIBUTE_GLOBALS
// (ports/tvport.h): the component sets empty, the attribute sets their
// elements.
template <class Holder>
void AttributeGlobalDefaults(const qv::Assignments& set, Holder& h) {
  const EQ_StrSetValue none(nullptr);  // the empty set is a null text
  set(1, h.CAUSR1COMPS.LinkedParameter(), none);
  set(2, h.CAUSR2COMPS.LinkedParameter(), none);
  set(3, h.CAUSR3COMPS.LinkedParameter(), none);
  set(4, h.CAUSR4COMPS.LinkedParameter(), none);
  set(5, h.CAUSR5COMPS.LinkedParameter(), none);
  set(6, h.CAUSRACOMPS.LinkedParameter(), none);
  set(7, h.CAUSRATTS.LinkedParameter(), EQ_StrSetValue(kUserAttributeElements));
  set(8, h.CAUSRBCOMPS.LinkedParameter(), none);
  set(9, h.CAUSRCCOMPS.LinkedParameter(), none);
  set(10, h.CAUSRDCOMPS.LinkedParameter(), none);
  set(11, h.CAUSRECOMPS.LinkedParameter(), none);
  set(12, h.GENANALATTS.LinkedParameter(), EQ_StrSetValue(kGenanalElements));
  set(13, h.GENANALCOMPS.LinkedParameter(), none);
}

}  // namespace ports
