// The reset, from the zeroed assembly and from every take-over.
#include "catalogue/OptionParts.h"
#include "tests/engine/DefaultSheet.h"
#include "tests/engine/EngineFixture.h"

namespace klaverin::test {
namespace {

using S = TSlotKind;

class ResetTest : public EngineTest {
protected:
    // What the reset must leave, slot by slot.
    void ExpectDefaultAssembly() {
        // Whole slot states are compared, so a list left hidden or a contribution left over fails
        // even when the selected row is right.
        for (TSlotKind slot : AllSlots) {
            SCOPED_TRACE(InfoOf(slot).ListName);
            EXPECT_EQ(Slot(slot), Fitted(slot, InfoOf(slot).DefaultRow));
        }
        EXPECT_EQ(Assembly.CoreType, "ＯＢ");
        EXPECT_EQ(Assembly.Options, TOptionState{});
        EXPECT_EQ(EvaluateSpecSheet(Assembly), DefaultSheet);
    }
};

TEST_F(ResetTest, FromTheZeroedAssembly) {
    TAssembly zeroed;
    EXPECT_EQ(ResetAssembly(zeroed), DefaultSheet);
    // The helper reads the fixture's assembly, so the local one is copied there before the check.
    Assembly = zeroed;
    ExpectDefaultAssembly();
}

TEST_F(ResetTest, UndoesEveryTakeOverAndOption) {
    struct Case {
        const char* Name;
        // The lambdas below capture nothing, which lets them convert to this plain function
        // pointer.
        void (*Change)(TAssembly&);
    };
    const Case cases[] = {
        {"integrated legs", [](TAssembly& a) { SelectPart(a, S::Legs, 28); }},
        {"weapon arms", [](TAssembly& a) { SelectPart(a, S::Arms, 18); }},
        {"two-slot back unit", [](TAssembly& a) { SelectPart(a, S::BackUnitL, 37); }},
        {"options", [](TAssembly& a) { SetOption(a, 7, true), SetOption(a, 15, true); }},
        {"exclusive option", [](TAssembly& a) { SetOption(a, 20, true); }},
        {"everything at once",
         [](TAssembly& a) {
             // Legs 32 take the booster, arms 21 take both arm units and back unit 36 fills both
             // back slots, so the reset has to undo all three take-overs at once, along with the
             // changed plain slots and an option.
             SelectPart(a, S::Head, 11);
             SelectPart(a, S::Core, 5);
             SelectPart(a, S::Legs, 32);
             SelectPart(a, S::Arms, 21);
             SelectPart(a, S::BackUnitR, 36);
             SelectPart(a, S::Inside, 1);
             SelectPart(a, S::Extension, 13);
             SelectPart(a, S::Generator, 5);
             SetOption(a, 7, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAssembly(Assembly);
        c.Change(Assembly);
        TAssembly fresh;
        ResetAssembly(fresh);
        // Makes sure the change did something; otherwise the reset below would pass without having
        // anything to undo.
        ASSERT_NE(Assembly, fresh);
        EXPECT_EQ(ResetAssembly(Assembly), DefaultSheet);
        ExpectDefaultAssembly();
    }
}

} // namespace
} // namespace klaverin::test
