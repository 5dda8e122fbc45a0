// What the LHHW reaction block and the generalized-LHHW class block share:
// the adsorption terms numbered 1 to NADSTERM, the four coefficients of each
// term's adsorption constant, one adsorption term structure per term and the
// power of the whole adsorption expression.
#pragma once

#include "frame/generated.h"
#include "reactions/adsparam.h"

// The members, from the number of terms on; DESCRIPTIONS gives the texts of
// NADSTERM and ADSTERMSET, which differ between the two blocks.
#define QV_ADSORPTION_MEMBERS(M, TERMS_DESCRIPTION, SET_DESCRIPTION)                                 \
  M(MEMBER, EQ_INTEGERPARAMETER, NADSTERM, TERMS_DESCRIPTION)                                        \
  M(MEMBER, EQ_INTEGERSET, ADSTERMSET, SET_DESCRIPTION)                                              \
  M(ARRAY, EQ_ARRAY_II, EQ_REALVARIABLE, KADSCOEF,                                                   \
    "Coef for calculating adsorption constants for each adsorption term", OVER(ADSTERMSET),          \
    OWN(EQ_INTEGERSET))                                                                              \
  M(MEMBER, EQ_REALVARIABLE, ADS_POWER, "Adsorption power")                                          \
  M(ARRAY, EQ_ARRAY_I, EQ_ADSPARAM, ADSPARAM, "Active adsorption component in each adsorption term", \
    OVER(ADSTERMSET))

namespace qv {

// The set text of the coefficient numbers 1 to 4.
inline constexpr const char kAdsorptionCoefficients[] = "1\":4\"";

struct AdsorptionMembers {
  EQ_INTEGERPARAMETER& terms;
  EQ_INTEGERSET& termSet;
  EQ_ARRAY_II<EQ_REALVARIABLE, EQ_REALVARIABLE>& coefficients;
  EQ_REALVARIABLE& power;
};

// Statements 2 on: NADSTERM := 1, ADSTERMSET := 1 to NADSTERM, then per
// statement a loop over the terms and the coefficient numbers giving
// KADSCOEF(t, k) 0, SPEC fixed and, with `coefficientBounds`, the bounds
// -1e15 and 1e15; then ADS_POWER 0, fixed, bounds 0 and 5. Returns the next
// statement's number.
int AdsorptionStatements(const Assignments& set, const AdsorptionMembers& m, bool coefficientBounds);

}  // namespace qv

#define QV_ADSORPTION_MEMBERS_OF_THIS {*NADSTERM, *ADSTERMSET, *KADSCOEF, *ADS_POWER}
