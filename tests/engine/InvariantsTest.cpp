// The engine's invariants (the random sequence's and the fuzzer's judge) themselves:
// the states the operations reach keep them, and each broken promise, planted in such
// a state, is named.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/Catalogue.h"
#include "catalogue/OptionParts.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"
#include "model/EvaluateSpecSheet.h"
#include "tests/engine/Invariants.h"

namespace klaverin::test {
namespace {

using S = TSlotKind;

// An ARMS row that makes SelectPart hide and unequip both arm units. The weapon-arms cases rest on
// that, so if the catalogue's rows move, this number has to move with them.
constexpr std::int32_t WeaponArms = 13;
// A BACK UNIT R row whose part takes both back slots. The left slot's following row has to hold a
// two-slot part as well, because one case steps the left slot on by one to get two different ones.
constexpr std::int32_t TwoSlotBack = 33;

// Each case brings a new assembly to a valid state, proves that nothing is reported there, plants
// one fault and looks for the line that names it. The check beforehand ties the line to the fault
// rather than to the setup.
TEST(Invariants, EachBrokenOneIsNamed) {
    struct TCase {
        std::string_view What;
        std::function<void(TAssembly&)> Reach; // a state the operations reach, or nothing
        // Edits the assembly itself instead of going through SelectPart or SetOption, so the
        // fields that depend on the edited one stay as they were and the state contradicts itself.
        std::function<void(TAssembly&)> Break;
        // Compared as a whole line, not as a part of one: a change of wording in BrokenInvariants
        // has to be repeated here.
        std::string_view Found;
    };
    // Leaves the booster list hidden, its slot unequipped and the legs' thrust in the booster's
    // contribution; the three cases that start here each upset one of these.
    const auto legs = [](TAssembly& a) { SelectPart(a, S::Legs, FirstIntegratedLegsRow); };
    const auto arms = [](TAssembly& a) { SelectPart(a, S::Arms, WeaponArms); };
    // Selecting on the right fills the left slot too, so both cases that start here need to
    // disturb only the left one.
    const auto back = [](TAssembly& a) { SelectPart(a, S::BackUnitR, TwoSlotBack); };
    const auto none = [](TAssembly&) {};
    // Rules that tie two things together are broken from both sides, such as the booster hidden
    // under ordinary legs and shown under legs that take it over. Lists, contribution fields and
    // option boxes are also tried at their last entry, where a loop that stops one short would
    // miss the fault.
    const TCase cases[] = {
        {"a row outside its list", none, [](TAssembly& a) { a.Slot(S::Head).SelectedRow = NoRow; },
         "ComboBox1: no valid row"},
        {"the last list's row past its end", none,
         [](TAssembly& a) { a.Slot(S::ArmUnitL).SelectedRow = InfoOf(S::ArmUnitL).Rows; },
         "ComboBox14: no valid row"},
        {"a contribution that is not the row's", none,
         [](TAssembly& a) { ++a.Slot(S::Core).Contribution.Weight; },
         "ComboBox2: contribution is not its row's"},
        {"the last contribution field", none, [](TAssembly& a) { ++a.Slot(S::Fcs).Contribution.SensorLevel; },
         "ComboBox6: contribution is not its row's"},
        {"a description that is not the row's", none,
         [](TAssembly& a) { a.Slot(S::Head).Description = a.Slot(S::Core).Description; },
         "ComboBox1: description is not its row's"},
        {"an ordinary list hidden", none, [](TAssembly& a) { a.Slot(S::Generator).ListShown = false; },
         "ComboBox7: hidden"},
        {"the booster hidden under ordinary legs", none,
         [](TAssembly& a) { a.Slot(S::Booster).ListShown = false; },
         "booster list shown does not match the legs"},
        {"the booster shown under legs that take it over", legs,
         [](TAssembly& a) { a.Slot(S::Booster).ListShown = true; },
         "booster list shown does not match the legs"},
        {"a taken-over booster equipped", legs, [](TAssembly& a) { a.Slot(S::Booster).SelectedRow = 0; },
         "taken-over booster is not unequipped"},
        {"a taken-over booster without the legs' thrust", legs,
         [](TAssembly& a) { ++a.Slot(S::Booster).Contribution.Thrust; },
         "taken-over booster does not hold the legs' thrust"},
        {"an arm unit shown under weapon arms", arms,
         [](TAssembly& a) { a.Slot(S::ArmUnitL).ListShown = true; },
         "ComboBox14: shown does not match the arms"},
        {"an arm unit hidden under ordinary arms", none,
         [](TAssembly& a) { a.Slot(S::ArmUnitR).ListShown = false; },
         "ComboBox13: shown does not match the arms"},
        {"an arm unit equipped under weapon arms", arms,
         [](TAssembly& a) { a.Slot(S::ArmUnitR).SelectedRow = 0; },
         "arm unit not unequipped under weapon arms"},
        {"a two-slot part in one back slot", back,
         [](TAssembly& a) { a.Slot(S::BackUnitL).SelectedRow = InfoOf(S::BackUnitL).UnequipRow; },
         "two-slot part in one back slot only"},
        {"two different two-slot parts", back, [](TAssembly& a) { ++a.Slot(S::BackUnitL).SelectedRow; },
         "two different two-slot parts"},
        {"an option's price without its tick", none, [](TAssembly& a) { a.Options.OptionPrice[0] = 1; },
         "option price does not follow CheckBox5"},
        {"the last option ticked without its price", none,
         [](TAssembly& a) { a.Options.SetTicked(LastOrdinaryBox, true); },
         "option price does not follow CheckBox19"},
        {"an ordinary box ticked with the exclusive one",
         [](TAssembly& a) { SetOption(a, ExclusiveBox, true); },
         [](TAssembly& a) {
             a.Options.SetTicked(FirstOrdinaryBox, true);
             // The price goes in with the tick, so that the option-price rule still holds and the
             // clash with the exclusive box is the fault planted. Entry 0 belongs to the first
             // ordinary box, CheckBox5.
             a.Options.OptionPrice[0] = OptionPartOf(FirstOrdinaryBox).Price;
         },
         "ordinary box ticked with the exclusive one"},
        {"a stability bonus without its box", none, [](TAssembly& a) { a.Options.StabilityBonus = 1500; },
         "stability bonus does not follow CheckBox7"},
        {"a core type that is not the core's", none, [](TAssembly& a) { a.CoreType = "ＸＸ"; },
         "core type is not the core's"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TAssembly assembly; // fresh: a reset assumes a state the operations reach
        ResetAssembly(assembly);
        c.Reach(assembly);
        // An ASSERT, so a bad starting state ends the whole test, later cases included. Comparing
        // with an empty vector, rather than asking whether it is empty, prints the broken promises
        // on failure.
        ASSERT_EQ(BrokenInvariants(assembly), std::vector<std::string>{}) << "before the fault";
        c.Break(assembly);
        const std::vector<std::string> broken = BrokenInvariants(assembly);
        // One edit may break several promises at once, so the expected line only has to be among
        // those returned; further lines do not fail the case.
        EXPECT_NE(std::find(broken.begin(), broken.end(), c.Found), broken.end())
            << ::testing::PrintToString(broken);
    }
}

} // namespace
} // namespace klaverin::test
