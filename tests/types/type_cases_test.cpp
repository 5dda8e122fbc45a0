// Type behaviour the table comparison cannot show on its own: two-level
// chains, classes with identical contents, set texts with an empty element or
// none at all, the build flag and the copy members.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "frame/type_table.h"
#include "types/parameter_types.h"
#include "types/variable_types.h"

namespace {

// Builds an object through the type table's make function; a missing name records a failure and
// yields an empty pointer, so callers assert on the result before use.
std::unique_ptr<EQ_VarParam> Make(const char* name) {
  const qv::TypeEntry* entry = qv::FindType(name);
  EXPECT_NE(entry, nullptr) << name;
  return std::unique_ptr<EQ_VarParam>(entry ? entry->make() : nullptr);
}

// Copies a default's set into strings in stored order, so comparisons check order and empty
// elements too; the value must be non-null and hold a set.
std::vector<std::string> Elements(const EQ_Value* value) {
  std::vector<std::string> elements;
  const SUValue& set = value->AsRuntime();
  for (int k = 0; k < set.SetSize(); ++k) elements.emplace_back(set.Element(k));
  return elements;
}

// ---------------------------------------------------------- two-level chains

// A composition that widens only the upper bound: value and lower bound come
// from EQ_FRACTION two levels up, quantity, unit and position from the middle
// type.
template <class Wide, class Composition>
void ExpectWideComposition(const char* quantity, const char* unit) {
  // Defaults are compared by pointer: equal pointers mean one static reached through the chain,
  // not merely equal contents.
  Wide wide;
  Composition composition;
  EQ_FRACTION fraction;
  // Casting up to EQ_REALVARIABLE and down to EQ_FRACTION succeeds only if EQ_FRACTION is a base
  // of Wide.
  EXPECT_NE(dynamic_cast<EQ_FRACTION*>(static_cast<EQ_REALVARIABLE*>(&wide)), nullptr);

  // Value and lower bound are EQ_FRACTION's own statics, so neither level above redefines them.
  EXPECT_EQ(wide.EQ_DefaultVALUE(), fraction.EQ_DefaultVALUE());
  EXPECT_EQ(wide.EQ_DefaultLOWER(), fraction.EQ_DefaultLOWER());
  EXPECT_EQ(wide.EQ_DefaultVALUE()->AsDouble(), 0.5);
  EXPECT_EQ(wide.EQ_DefaultLOWER()->AsDouble(), 0.0);

  // Quantity and unit are the middle type's statics, shared by Wide.
  EXPECT_EQ(wide.EQ_DefaultPHYSICALQUANTITY(), composition.EQ_DefaultPHYSICALQUANTITY());
  EXPECT_EQ(wide.EQ_DefaultBASEUOMNAME(), composition.EQ_DefaultBASEUOMNAME());
  EXPECT_STREQ(wide.EQ_DefaultPHYSICALQUANTITY()->AsText(), quantity);
  EXPECT_STREQ(wide.EQ_DefaultBASEUOMNAME()->AsText(), unit);
  // Both instantiations expect row 85, column 1, so the position passes unchanged to either wide
  // type.
  EXPECT_EQ(wide.EQ_PQRow(), 85);
  EXPECT_EQ(wide.EQ_PQCol(), 1);

  // The upper bound is the one default Wide redefines, its own static holding 1e30, while
  // Composition keeps EQ_FRACTION's.
  EXPECT_NE(wide.EQ_DefaultUPPER(), composition.EQ_DefaultUPPER());
  EXPECT_EQ(wide.EQ_DefaultUPPER()->AsDouble(), 1e30);
  EXPECT_EQ(composition.EQ_DefaultUPPER(), fraction.EQ_DefaultUPPER());
}

TEST(Chains, WideCompositionsReachBothLevels) {
  ExpectWideComposition<EQ_MOLEFRACTION_WIDE, EQ_MOLEFRACTION>("MoleFraction", "kmol/kmol");
  ExpectWideComposition<EQ_MASSFRACTION_WIDE, EQ_MASSFRACTION>("MassFraction", "kg/kg");
}

// A phase reverse flow: its three numbers are its own (equal to the reverse
// form's), quantity, unit and position come from the flow family's base
// through the reverse form, which redefines none of them.
template <class PhaseReverse, class Reverse, class Flow>
void ExpectPhaseReverseFlow(double value, const char* quantity, const char* unit, int row) {
  // Pointer inequality with Reverse for all three numbers shows PhaseReverse keeps its own
  // statics, even with the expected value and bounds of -1e10 and 1e10.
  PhaseReverse phase;
  Reverse reverse;
  Flow flow;
  EXPECT_NE(dynamic_cast<Flow*>(static_cast<EQ_REALVARIABLE*>(&phase)), nullptr);

  EXPECT_NE(phase.EQ_DefaultVALUE(), reverse.EQ_DefaultVALUE());
  EXPECT_NE(phase.EQ_DefaultLOWER(), reverse.EQ_DefaultLOWER());
  EXPECT_NE(phase.EQ_DefaultUPPER(), reverse.EQ_DefaultUPPER());
  EXPECT_EQ(phase.EQ_DefaultVALUE()->AsDouble(), value);
  EXPECT_EQ(phase.EQ_DefaultLOWER()->AsDouble(), -1e10);
  EXPECT_EQ(phase.EQ_DefaultUPPER()->AsDouble(), 1e10);

  // Quantity and unit are Flow's statics, so Reverse, between them, redefines neither.
  EXPECT_EQ(phase.EQ_DefaultPHYSICALQUANTITY(), flow.EQ_DefaultPHYSICALQUANTITY());
  EXPECT_EQ(phase.EQ_DefaultBASEUOMNAME(), flow.EQ_DefaultBASEUOMNAME());
  EXPECT_STREQ(phase.EQ_DefaultPHYSICALQUANTITY()->AsText(), quantity);
  EXPECT_STREQ(phase.EQ_DefaultBASEUOMNAME()->AsText(), unit);
  // The row is passed per family, 11 for mole flows and 10 for mass flows; the column is 3 for all
  // four.
  EXPECT_EQ(phase.EQ_PQRow(), row);
  EXPECT_EQ(phase.EQ_PQCol(), 3);
}

TEST(Chains, PhaseReverseFlowsReachTheFlowFamilyBase) {
  ExpectPhaseReverseFlow<EQ_FLOW_MOL_LIQ_REV, EQ_FLOW_MOL_REV, EQ_FLOW_MOL>(10, "MoleFlow", "kmol/hr", 11);
  ExpectPhaseReverseFlow<EQ_FLOW_MOL_VAP_REV, EQ_FLOW_MOL_REV, EQ_FLOW_MOL>(10, "MoleFlow", "kmol/hr", 11);
  ExpectPhaseReverseFlow<EQ_FLOW_MASS_LIQ_REV, EQ_FLOW_MASS_REV, EQ_FLOW_MASS>(1000, "MassFlow", "kg/hr", 10);
  ExpectPhaseReverseFlow<EQ_FLOW_MASS_VAP_REV, EQ_FLOW_MASS_REV, EQ_FLOW_MASS>(1000, "MassFlow", "kg/hr", 10);
}

// ------------------------------------------- same contents, different classes

TEST(Identity, TypesWithIdenticalContentsAreDistinctClasses) {
  // Two type names whose table rows hold the same defaults, built by name through the type table.
  struct Pair {
    const char* first;
    const char* second;
  };
  const Pair pairs[] = {
      {"EQ_TEMP_DROP", "EQ_TEMP_RISE"},
      {"EQ_KLLBASISTYPE_PROPS_LLE", "EQ_KLLBASISTYPE_PROPS_LLE_EXT"},
      {"EQ_KLLSPECTYPE_PROPS_LLE", "EQ_KLLSPECTYPE_PROPS_LLE_EXT"},
      {"EQ_FLOWBASISVAL_MATERIALSTREAM", "EQ_FLOWBASISVAL_POLYMERSTREAM"},
      {"EQ_PHASETYPE_VEXRXNRATE", "EQ_PHASETYPE_VEXPLUGRXNRATECUSTOM"},
      {"EQ_FLOODINGCALCMETHOD", "EQ_TRAYFLOODINGCALCMETHOD"},
      {"EQ_SOLVENTTYPE_MATERIALSTREAM", "EQ_SOLVENTTYPE_POLYMERSTREAM"},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(std::string(pair.first) + " / " + pair.second);
    std::unique_ptr<EQ_VarParam> first = Make(pair.first);
    std::unique_ptr<EQ_VarParam> second = Make(pair.second);
    // A name missing from the table ends the whole test here, not just this pair.
    ASSERT_TRUE(first && second);
    const EQ_VarParam& one = *first;
    const EQ_VarParam& two = *second;
    // typeid of a reference to a polymorphic object gives its dynamic type, so this fails if both
    // names build one class.
    EXPECT_NE(typeid(one), typeid(two));
    EXPECT_EQ(qv::FindType(pair.first)->own, qv::FindType(pair.second)->own);
    // The first name decides the branch; if it is a variable, the second must be one too.
    if (auto* a = dynamic_cast<EQ_Variable*>(first.get())) {
      auto* b = dynamic_cast<EQ_Variable*>(second.get());
      ASSERT_NE(b, nullptr);
      // Equal contents, each in a static of its own class.
      EXPECT_EQ(a->EQ_DefaultLOWER()->AsDouble(), b->EQ_DefaultLOWER()->AsDouble());
      EXPECT_EQ(a->EQ_DefaultUPPER()->AsDouble(), b->EQ_DefaultUPPER()->AsDouble());
      // Each class keeps its redefined bounds in a static of its own, however equal the numbers.
      EXPECT_NE(a->EQ_DefaultLOWER(), b->EQ_DefaultLOWER());
      EXPECT_NE(a->EQ_DefaultUPPER(), b->EQ_DefaultUPPER());
      // The inherited value is the common base's one static.
      EXPECT_EQ(a->EQ_DefaultVALUE(), b->EQ_DefaultVALUE());
    } else {
      // A pair that is not of variables must be two string parameters with equal default text and
      // valid elements but distinct valid-set statics.
      auto* a2 = dynamic_cast<EQ_STRINGPARAMETER*>(first.get());
      auto* b2 = dynamic_cast<EQ_STRINGPARAMETER*>(second.get());
      ASSERT_TRUE(a2 && b2);
      EXPECT_STREQ(a2->EQ_DefaultVALUE()->AsText(), b2->EQ_DefaultVALUE()->AsText());
      EXPECT_EQ(Elements(a2->EQ_DefaultVALID()), Elements(b2->EQ_DefaultVALID()));
      EXPECT_NE(a2->EQ_DefaultVALID(), b2->EQ_DefaultVALID());
    }
  }

  // An object of one class of a pair is not an object of the other.
  EQ_KLLBASISTYPE_PROPS_LLE lle;
  // Seen through a shared base, the object cannot be cast down to the other class, so the first
  // does not derive from the second.
  EQ_STRINGPARAMETER* asParameter = &lle;
  EXPECT_EQ(dynamic_cast<EQ_KLLBASISTYPE_PROPS_LLE_EXT*>(asParameter), nullptr);
  EQ_TEMP_DROP drop;
  EQ_TEMP_DIFF* asDifference = &drop;
  EXPECT_EQ(dynamic_cast<EQ_TEMP_RISE*>(asDifference), nullptr);
}

// Equal valid elements in the same order but different defaults, V and L, which comparing elements
// alone cannot tell apart.
TEST(Identity, SameElementsWithDifferentDefaults) {
  EQ_VALIDSHORTPHASETYPE shortPhase;
  EQ_RPHASEVAL reactionPhase;
  const std::vector<std::string> phases = {"L", "L1", "L2", "V"};
  EXPECT_EQ(Elements(shortPhase.EQ_DefaultVALID()), phases);
  EXPECT_EQ(Elements(reactionPhase.EQ_DefaultVALID()), phases);
  EXPECT_STREQ(shortPhase.EQ_DefaultVALUE()->AsText(), "V");
  EXPECT_STREQ(reactionPhase.EQ_DefaultVALUE()->AsText(), "L");

  // The status switches share the elements of EQ_ONOFF but start "On".
  EQ_ONOFF onOff;
  EXPECT_STREQ(onOff.EQ_DefaultVALUE()->AsText(), "Off");
  // Each status type has EQ_ONOFF's elements, yet starts On where EQ_ONOFF starts Off.
  for (const char* name : {"EQ_STATUSTYPE", "EQ_STATUSTYPE_CHEMISTRY", "EQ_RXNSTATUSDEF", "EQ_VEXRXNSTATUS"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<EQ_VarParam> status = Make(name);
    auto* parameter = dynamic_cast<EQ_STRINGPARAMETER*>(status.get());
    ASSERT_NE(parameter, nullptr);
    EXPECT_STREQ(parameter->EQ_DefaultVALUE()->AsText(), "On");
    EXPECT_EQ(Elements(parameter->EQ_DefaultVALID()), Elements(onOff.EQ_DefaultVALID()));
  }
}

// ----------------------------------------------------------------- set texts

TEST(StringSets, LeadingEmptyElementIsKept) {
  // The empty first element is kept: the set has three elements and Find puts Free-Radical at 1,
  // after the empty one at 0.
  EQ_POLKINETICSTYPE kinetics;
  const EQ_Value* valid = kinetics.EQ_DefaultVALID();
  ASSERT_EQ(valid->kind(), EQ_Value::Kind::Set);
  EXPECT_EQ(Elements(valid), (std::vector<std::string>{"", "Free-Radical", "Zeigler Natta"}));
  EXPECT_EQ(valid->AsRuntime().Find("Free-Radical"), 1);
  EXPECT_STREQ(kinetics.EQ_DefaultVALUE()->AsText(), "Free-Radical");
  // A default-constructed object takes its current value and valid set from these defaults, the
  // empty element included.
  EXPECT_STREQ(kinetics.CurrentValue().AsText(), "Free-Radical");
  EXPECT_EQ(kinetics.CurrentValid().SetSize(), 3);
}

// Elements with blanks, commas and digits each stay one element.
TEST(StringSets, ElementsWithBlanksAndPunctuationStayWhole) {
  EQ_KLLSPECTYPE_PROPS_LLE lleMethod;
  EXPECT_EQ(Elements(lleMethod.EQ_DefaultVALID()),
            (std::vector<std::string>{"KLL correlation", "Property method", "Property method, rigorous"}));
  EQ_PROPPHASETYPE_STRMSENSOR phase;
  EXPECT_EQ(Elements(phase.EQ_DefaultVALID()),
            (std::vector<std::string>{"1st liquid", "2nd liquid", "Liquid", "Total", "Vapor"}));
  // Spot checks of four of the sixteen units pin down their order; the default N/sqm is element
  // 12.
  EQ_PRESUNITDEF pressure;
  const SUValue& units = pressure.EQ_DefaultVALID()->AsRuntime();
  ASSERT_EQ(units.SetSize(), 16);
  EXPECT_STREQ(units.Element(6), "kg/sqcmg");
  EXPECT_STREQ(units.Element(7), "kPa");
  EXPECT_STREQ(units.Element(11), "mmHg");
  EXPECT_STREQ(units.Element(12), "N/sqm");
  EXPECT_STREQ(pressure.EQ_DefaultVALUE()->AsText(), "N/sqm");
}

// Each type has an empty valid set of its own, distinct from EQ_STRINGPARAMETER's, yet shares that
// class's default text.
TEST(StringSets, TypesWithoutValidSetStartEmpty) {
  EQ_STRINGPARAMETER plain;
  for (const char* name : {"EQ_COMPONENTS", "EQ_SUBSTREAMNAMESTYPE", "EQ_SOLVENTTYPE_MATERIALSTREAM",
                           "EQ_SOLVENTTYPE_POLYMERSTREAM"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<EQ_VarParam> object = Make(name);
    auto* parameter = dynamic_cast<EQ_STRINGPARAMETER*>(object.get());
    ASSERT_NE(parameter, nullptr);
    const EQ_Value* valid = parameter->EQ_DefaultVALID();
    ASSERT_EQ(valid->kind(), EQ_Value::Kind::Set);
    EXPECT_EQ(valid->AsRuntime().SetSize(), 0);
    EXPECT_NE(valid, plain.EQ_DefaultVALID()) << "the empty set is the type's own";
    // The default text stays the runtime's.
    EXPECT_EQ(parameter->EQ_DefaultVALUE(), plain.EQ_DefaultVALUE());
    EXPECT_STREQ(parameter->CurrentValue().AsText(), "");
    EXPECT_EQ(parameter->CurrentValid().SetSize(), 0);
  }
}

// ------------------------------------------------------ build flag and copies

TEST(Lifecycle, BuildFlagDecidesWhetherTheRuntimeInitialises) {
  // With the flag false no current attributes are built, so value and lower bound are empty, while
  // the defaults stay readable.
  EQ_REFTEMP unbuilt(false);
  EXPECT_EQ(unbuilt.CurrentValue().ValueType(), SUValue::kEmpty);
  EXPECT_EQ(unbuilt.CurrentLower().ValueType(), SUValue::kEmpty);
  // Its defaults are there all the same.
  EXPECT_EQ(unbuilt.EQ_DefaultVALUE()->AsDouble(), 1000000.0);

  // The default constructor sets the flag: value, bounds, quantity and unit come from the
  // defaults.
  EQ_REFTEMP built;
  EXPECT_EQ(built.CurrentValue().AsReal(), 1000000.0);
  EXPECT_EQ(built.CurrentLower().AsReal(), 27.0);
  EXPECT_EQ(built.CurrentUpper().AsReal(), 1000000.0);
  EXPECT_EQ(built.CurrentQuantity(), "AbsoluteTemperature");
  EXPECT_EQ(built.CurrentUnit(), "K");

  // The unbuilt switch has no valid elements; the built one has two, with Off current.
  EQ_ONOFF unbuiltSwitch(false);
  EXPECT_EQ(unbuiltSwitch.CurrentValid().SetSize(), 0);
  EQ_ONOFF builtSwitch;
  EXPECT_STREQ(builtSwitch.CurrentValue().AsText(), "Off");
  EXPECT_EQ(builtSwitch.CurrentValid().SetSize(), 2);

  // Built from its defaults, an integer parameter holds the integer 0, not an empty value.
  EQ_INTEGERPARAMETER0_VEXRXNBASECFG unbuiltCount(false);
  EXPECT_EQ(unbuiltCount.CurrentValue().ValueType(), SUValue::kEmpty);
  EQ_INTEGERPARAMETER0_VEXRXNBASECFG builtCount;
  EXPECT_EQ(builtCount.CurrentValue().ValueType(), SUValue::kInteger);
  EXPECT_EQ(builtCount.CurrentValue().AsInteger(), 0);
}

// Assignment must copy the current value and return a reference to the target itself.
TEST(Lifecycle, CopyAssignmentCopiesTheBasePartAndReturnsTheObject) {
  EQ_TEMPERATURE source;
  // 80 differs from the target's start value of 25, so the copy shows.
  source.SetCurrentValue(SUValue(80.0));
  EQ_TEMPERATURE target;
  EXPECT_EQ(target.CurrentValue().AsReal(), 25.0);
  EQ_TEMPERATURE& result = (target = source);
  EXPECT_EQ(&result, &target);
  EXPECT_EQ(target.CurrentValue().AsReal(), 80.0);
  // Dereferencing the object yields the object itself.
  EXPECT_EQ(&*target, &target);

  // Same for a real parameter, whose copy still reports its type's default description.
  EQ_TIMESCALERPARAMETER scaler;
  scaler.SetCurrentValue(SUValue(60.0));
  EQ_TIMESCALERPARAMETER copy;
  EXPECT_EQ(&(copy = scaler), &copy);
  EXPECT_EQ(copy.CurrentValue().AsReal(), 60.0);
  EXPECT_STREQ(copy.EQ_DefaultDESCRIPTION(), "Seconds per model time unit");
}

}  // namespace
