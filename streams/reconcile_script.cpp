/*
 * Defines the one shared Reconcile table. Its first entry is the script's name, each following
 * line carries its own newline, and a trailing null ends the table, so a reader can walk it
 * without a count.
 */
#include "streams/reconcile_script.h"

namespace qv {

// For each component, only the branch whose CompBasis text matches copies that component's
// n-suffixed value into the matching R array. A basis that no branch names leaves every R array as
// it was.
const char* ReconcileScript::ScriptLines[] = {
    "Reconcile",
    "RECONCILE\n",
    "\n",
    "Function RECONCILE\n",
    " SET RTCOMPS = ComponentList.components\n",
    "  FOR each comp in rtcomps\n",
    "   IF (CompBasis.value = \"Mole-Frac\") THEN\n",
    "    ZR(comp).value = Zn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"Mass-Frac\") THEN\n",
    "    ZmR(comp).value = Zmn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"StdVol-Frac\") THEN\n",
    "    ZvlstdR(comp).value = Zvlstdn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"Mole-Flow\") THEN\n",
    "    FcR(comp).value = Fcn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"Mass-Flow\") THEN\n",
    "    FmcR(comp).value = Fmcn(comp).value\n",
    "   ELSEIF (CompBasis.value = \"StdVol-Flow\") THEN\n",
    "    FvlstdcR(comp).value = Fvlstdcn(comp).value\n",
    "   END IF\n",
    "  Next\n",
    "End Function \n",
    nullptr,
};

}  // namespace qv
