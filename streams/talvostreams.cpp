/*
 * Joins a host's SI stream to a mole-fraction port in both directions. The feed fixes every
 * variable of its SI port EXPORT, including one composition entry per component of that port's
 * list, and converts that stream into FEED. The product converts PROD into its own SI port EXPORT.
 * Both models go through the same conversion routine, each passing its own four factors in the
 * order the comments above them name the units.
 */
#include "streams/talvostreams.h"

#include "streams/si_conversion.h"

QV_CONTAINER_DEFINITIONS(EQ_TALVOFEED, "Model TALVOFEED", QV_TALVOFEED_MEMBERS)
QV_CONTAINER_DEFINITIONS(EQ_TALVOPRODUCT, "Model TALVOPRODUCT", QV_TALVOPRODUCT_MEMBERS)

// The incoming SI stream is given.
void EQ_TALVOFEED::Statements(const qv::Assignments& set) {
  set.run([](int) {},
          [&] {
            EQ_MOLEFRACTIONPORT_SI& in = *EXPORT;
            set(1, (*in.F).SPEC(), EQ_SpecType::Fixed);
            set(2, (*in.T).SPEC(), EQ_SpecType::Fixed);
            set(3, (*in.P).SPEC(), EQ_SpecType::Fixed);
            set(4, (*in.H).SPEC(), EQ_SpecType::Fixed);
            set(5, (*in.V).SPEC(), EQ_SpecType::Fixed);
            const SUValue& components = (*in.ComponentList()).v();
            // Statement 6 is written once per component of the port's list, so an empty list fixes
            // no composition at all.
            for (EQ_StringSetIter c(components); c.More(); c.Next())
              set(6, in.Z(*c).SPEC(), EQ_SpecType::Fixed);
          });
}

// SI to kmol/hr, C, bar and GJ/kmol.
void EQ_TALVOFEED::Equations(qv::EquationWalk& eq) {
  streams::ConvertStream(eq, *EXPORT, *FEED, {3600.0, -273.15, 1e-05, 1e-09});
}

// Back to SI; 0.0002777777777777778 is the double nearest 1/3600.
void EQ_TALVOPRODUCT::Equations(qv::EquationWalk& eq) {
  streams::ConvertStream(eq, *PROD, *EXPORT, {0.0002777777777777778, 273.15, 100000.0, 1000000000.0});
}

QV_REFERENCE_INSTANCES(EQ_TALVOFEED)
QV_REFERENCE_INSTANCES(EQ_TALVOPRODUCT)
