// A long seeded sequence of every operation, any row, any box, resets: every state
// reached keeps every promise, and a reset from any of them gives the default sheet.
#include <climits>
#include <random>

#include "catalogue/OptionParts.h"
#include "tests/engine/DefaultSheet.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/Invariants.h"

namespace klaverin::test {
namespace {

TEST_F(EngineTest, RandomSequenceKeepsEveryInvariant) {
    // The fixed seed makes a failure repeatable. The generator's output is set by the standard but
    // the distribution's is not, so another standard library may walk through different steps.
    std::mt19937 random(20261220);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    constexpr int Steps = 20000;
    for (int step = 0; step < Steps; ++step) {
        const int kind = pick(0, 99);
        std::string what;
        TSpecSheet sheet;
        // Of the 100 kinds, 0 to 69 select a part, 70 to 96 click a box and 97 to 99 reset.
        if (kind < 70) {
            const TSlotKind slot = AllSlots[static_cast<std::size_t>(pick(0, SlotCount - 1))];
            const std::int32_t rows = InfoOf(slot).Rows;
            // Three choices in 20 give a row outside the catalogue, which must be ignored; the
            // other 17 give a valid one.
            const int choice = pick(0, 19);
            const std::int32_t row = choice == 0   ? NoRow
                                     : choice == 1 ? rows
                                     : choice == 2 ? INT_MAX
                                                   : pick(0, rows - 1);
            what = std::string(InfoOf(slot).ListName) + " row " + std::to_string(row);
            sheet = SelectPart(Assembly, slot, row);
        } else if (kind < 97) {
            // The range reaches one number past the option boxes on either side.
            const int box = pick(FirstOrdinaryBox - 1, ExclusiveBox + 1);
            const bool ticked = pick(0, 1) == 1;
            what = "CheckBox" + std::to_string(box) + (ticked ? " ticked" : " unticked");
            sheet = SetOption(Assembly, box, ticked);
        } else {
            what = "reset";
            sheet = ResetAssembly(Assembly);
        }
        ASSERT_EQ(sheet, EvaluateSpecSheet(Assembly)) << what << " at step " << step;
        const auto broken = BrokenInvariants(Assembly);
        // The message is built only on failure, when the list has a first entry to read.
        ASSERT_TRUE(broken.empty()) << what << " at step " << step << ": " << broken.front();
        // The default assembly is reachable from every state.
        TAssembly copy = Assembly;
        // The reset runs on a copy so that the sequence goes on from the state it had reached.
        ASSERT_EQ(ResetAssembly(copy), DefaultSheet) << "reset after " << what << " at step " << step;
        ASSERT_TRUE(BrokenInvariants(copy).empty());
    }
}

} // namespace
} // namespace klaverin::test
