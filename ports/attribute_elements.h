// The elements of the solid substreams' component attributes, as set
// literals in the library's stored form: each element followed by a double
// quote, in case-insensitive order (so ELEM10 comes right after ELEM1).
#pragma once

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

}  // namespace ports
