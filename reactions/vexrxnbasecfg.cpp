#include "reactions/vexrxnbasecfg.h"

#include "frame/shared_functions.h"

QV_CONTAINER_DEFINITIONS(EQ_VEXRXNBASECFG, "Structure VEXRXNBASECFG", QV_VEXRXNBASECFG_MEMBERS)

namespace {
// The integers 1 and 2, as a set text.
constexpr const char kOneAndTwo[] = "1\":2\"";
}  // namespace

// The counts and number sets follow the host's tables; no table is checked
// here (a name or number outside its set reaches an element made on demand).
void EQ_VEXRXNBASECFG::Statements(const qv::Assignments& set) {
  set.run(
      [&](int pass) {
        // Pass 0 reads NRXN from before statement 9, pass 1 the new count.
        set.indexSet(1, EQ_RXNLIST_SET1, qv::IntRange(1, NRXN.v()), pass);
        set.indexSet(2, EQ_ACTIVECLS_SET1, qv::IntRange(1, NCLS.v()), pass);
        set.indexSet(3, EQ_RXNCLS_SET2, EQ_IntSetValue(kOneAndTwo), pass);
        set.indexSet(4, EQ_ACTIVECONCTYPE_SET1, qv::IntRange(1, NCONCTYPE.v()), pass);
        set.indexSet(5, EQ_ACTIVECONCTYPE_SET2, EQ_IntSetValue(kOneAndTwo), pass);
      },
      [&] {
        set(6, VEXVERSION, "20.0");
        set(7, CLSSET, qv::IntRange(1, NCLS.v()).Value());
        set(8, CONCTYPESET, qv::IntRange(1, NCONCTYPE.v()).Value());
        set(9, NRXN, qv::SizeOfSet(RXNSET.v()));
        set(10, RXNLISTSET, qv::IntRange(1, NRXN.v()).Value());
        for (EQ_StringSetIter a(RXNACTDEF.v()); a.More(); a.Next()) set(11, RXNACT(*a), 1);
        for (EQ_StringSetIter a(RXNACTDEF.v()); a.More(); a.Next()) set(12, RXNACT(*a).SPEC(), EQ_SpecType::Fixed);
        set(13, PROPOPTION, "Rigorous");
        set(14, CALCHEATOFREACTION, "Yes");
        set(15, EPSPOW, 0.0001);
        set(16, REACTIONSVALID, true);
      });
}

QV_STRUCTURE_REFERENCE_INSTANCES(EQ_VEXRXNBASECFG)
