/*
 * Writes the solid port's statements from the options of its component list. The first callback of
 * set.run defines the internal index sets: each attribute's and analysis's carriers, which are the
 * option of that name limited to the list, and the analyses' fixed element sets. The second fills
 * the substream name's valid values, an even mass composition, and the particle size distribution.
 * It reads the PSD name, interval count and sizes from options whose names are built from the
 * substream and PSD names.
 */
#include "ports/solidport.h"

#include "frame/shared_functions.h"
#include "ports/attribute_elements.h"

QV_CONTAINER_DEFINITIONS(EQ_SOLIDPORT, "Port SOLIDPORT", QV_SOLIDPORT_MEMBERS)

namespace {

// The set value of the list's option of that name.
const SUValue& Option(EQ_COMPONENTLISTNAME& list, const char* name) { return (*(*list).Options())(name).v(); }

// The option's set value copied and intersected in place with the
// components, so that the option's order is kept.
SUValue CarriedBy(EQ_COMPONENTLISTNAME& list, const char* option) {
  SUValue carriers = Option(list, option);
  carriers *= (*list).v();
  return carriers;
}

}  // namespace

void EQ_SOLIDPORT::Statements(const qv::Assignments& set) {
  EQ_COMPONENTLISTNAME& list = ComponentList();
  set.run(
      [&](int pass) {
        // The carriers keep the option's order. For example, option CAUSR1 holding {C, A, B} with
        // a list of {A, C} gives {C, A}.
        set.indexSet(1, EQ_CAUSR1_SET1, CarriedBy(list, "CAUSR1"), pass);
        set.indexSet(2, EQ_CAUSR2_SET1, CarriedBy(list, "CAUSR2"), pass);
        set.indexSet(3, EQ_CAUSR3_SET1, CarriedBy(list, "CAUSR3"), pass);
        set.indexSet(4, EQ_CAUSR4_SET1, CarriedBy(list, "CAUSR4"), pass);
        set.indexSet(5, EQ_CAUSR5_SET1, CarriedBy(list, "CAUSR5"), pass);
        set.indexSet(6, EQ_CAUSRA_SET1, CarriedBy(list, "CAUSRA"), pass);
        set.indexSet(7, EQ_CAUSRB_SET1, CarriedBy(list, "CAUSRB"), pass);
        set.indexSet(8, EQ_CAUSRC_SET1, CarriedBy(list, "CAUSRC"), pass);
        set.indexSet(9, EQ_CAUSRD_SET1, CarriedBy(list, "CAUSRD"), pass);
        set.indexSet(10, EQ_CAUSRE_SET1, CarriedBy(list, "CAUSRE"), pass);
        set.indexSet(11, EQ_CACLASS0_SET1, CarriedBy(list, "CACLASS0"), pass);
        set.indexSet(12, EQ_PROXANAL_SET1, CarriedBy(list, "PROXANAL"), pass);
        // The element sets are the fixed literals of attribute_elements.h, the same for every
        // port; only the carrier sets depend on the list.
        set.indexSet(13, EQ_PROXANAL_SET2, EQ_StrSetValue(ports::kProxanalElements), pass);
        set.indexSet(14, EQ_ULTANAL_SET1, CarriedBy(list, "ULTANAL"), pass);
        set.indexSet(15, EQ_ULTANAL_SET2, EQ_StrSetValue(ports::kUltanalElements), pass);
        set.indexSet(16, EQ_SULFANAL_SET1, CarriedBy(list, "SULFANAL"), pass);
        set.indexSet(17, EQ_SULFANAL_SET2, EQ_StrSetValue(ports::kSulfanalElements), pass);
        set.indexSet(18, EQ_GENANAL_SET1, CarriedBy(list, "GENANAL"), pass);
        set.indexSet(19, EQ_GENANAL_SET2, EQ_StrSetValue(ports::kGenanalElements), pass);
      },
      [&] {
        set(20, (*SUBSTREAMNAME).VALID(), EQ_SetValue(Option(list, "SUBSTREAM-NAMES")));
        ports::EvenComposition(set, 21, list, *ZM);
        // The PSD's name passes through a text value (code 5).
        const SUValue psdName(qv::ValueAsText(Option(list, EQ_Concat((*SUBSTREAMNAME).v(), "_PSDNAME"))));
        set(22, *PSDNAME, psdName.String());
        set(23, *NINTERVALS, 0);
        // The PSD counts as unnamed only when PSDNAME compares equal to the empty text, ignoring
        // case. In that case statements 24 and 29 are skipped and NINTERVALS stays 0.
        const auto psdNamed = [&] { return SUValue::CompareCI((*PSDNAME).v(), "") != 0; };
        // The option name is PSDNAME followed by _INTERVALS, so PSDNAME P1 reads option
        // P1_INTERVALS.
        if (psdNamed()) set(24, *NINTERVALS, qv::ValueAsInteger(Option(list, EQ_Concat((*PSDNAME).v(), "_INTERVALS"))));
        // Read again: statement 24 may have changed it. One more than the
        // largest int is counted in 64 bits.
        set(25, *INTERVALS, qv::IntRange(1, (*NINTERVALS).v()));
        set(26, *INTERVALS1, qv::IntRange(1, static_cast<long long>((*NINTERVALS).v()) + 1));
        // INTERVALS1 has one element more than INTERVALS. With NINTERVALS 3, SIZES runs over 1 to
        // 4 while PSDZW runs over 1 to 3. Each size is bounded to 0 through 10.
        for (EQ_IntegerSetIter i((*INTERVALS1).v()); i.More(); i.Next()) set(27, (*SIZES)(*i).LOWER(), 0);
        for (EQ_IntegerSetIter i((*INTERVALS1).v()); i.More(); i.Next()) set(28, (*SIZES)(*i).UPPER(), 10);
        if (psdNamed())
          for (EQ_IntegerSetIter i((*INTERVALS1).v()); i.More(); i.Next()) {
            // Option names are built per interval, so PSDNAME P1 and interval 2 give
            // P1_SIZEOFINTERVAL_2.
            const char* name = EQ_Concat(EQ_Concat((*PSDNAME).v(), "_SIZEOFINTERVAL_"), qv::IntegerAsText(*i));
            set(29, (*SIZES)(*i), qv::ValueAsReal(Option(list, name)));
          }
        set(30, *CAUSRELEMENTS, EQ_StrSetValue(ports::kUserAttributeElements));
      });
}
