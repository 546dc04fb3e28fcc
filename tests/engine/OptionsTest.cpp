// The option boxes: end states after any order of clicks.
#include <numeric>

#include "catalogue/OptionParts.h"
#include "tests/catalogue/Cp932.h"
#include "tests/engine/DefaultSheet.h"
#include "tests/engine/EngineFixture.h"

namespace klaverin::test {
namespace {

// One click: the box number and the state the click leaves it in. Numbers outside the option boxes
// are allowed, as some cases need them.
struct TClick {
    int Box;
    bool Ticked;
};

class OptionsTest : public EngineTest {
protected:
    // Applies the clicks in order and returns the sheet after the last one, or the current sheet
    // for an empty list. It does not reset first, so a second call goes on from the state the
    // first one left.
    TSpecSheet Click(const std::vector<TClick>& clicks) {
        TSpecSheet s = EvaluateSpecSheet(Assembly);
        for (TClick c : clicks) s = SetOption(Assembly, c.Box, c.Ticked);
        return s;
    }
    // The boxes come out in ascending order, whatever the order of clicks, so an expected list
    // must be ascending too.
    std::vector<int> TickedBoxes() const {
        std::vector<int> boxes;
        for (int box = FirstOrdinaryBox; box <= ExclusiveBox; ++box) {
            if (Assembly.Options.IsTicked(box)) boxes.push_back(box);
        }
        return boxes;
    }
    // The numbers always follow the ticks.
    void ExpectNumbersFollowTicks() const {
        for (int box = FirstOrdinaryBox; box <= LastOrdinaryBox; ++box) {
            const auto i = static_cast<std::size_t>(box - FirstOrdinaryBox);
            EXPECT_EQ(Assembly.Options.OptionPrice[i],
                      Assembly.Options.IsTicked(box) ? OptionPartOf(box).Price : 0)
                << "CheckBox" << box;
        }
        EXPECT_EQ(Assembly.Options.StabilityBonus, Assembly.Options.IsTicked(7) ? 1500 : 0);
    }
};

TEST_F(OptionsTest, PricesAddUpTo493000) {
    std::int32_t total = 0;
    for (int box = FirstOrdinaryBox; box <= LastOrdinaryBox; ++box) total += OptionPartOf(box).Price;
    EXPECT_EQ(total, 493000);
    EXPECT_EQ(OptionPartOf(ExclusiveBox).Price, 0);
}

// A full-width character takes two bytes in CP932, so the limits of 12 and 9 characters are 24 and
// 18 bytes. The second size check demands exactly two bytes for each code point; a single
// half-width character would break it.
TEST_F(OptionsTest, CaptionsAreShortFullWidthDesignations) {
    for (const TOptionPart& part : OptionParts) {
        const auto encoded = ToCp932(part.Caption);
        ASSERT_TRUE(encoded.has_value()) << part.Box;
        const std::size_t limit = part.Box == ExclusiveBox ? 12 : 9;
        EXPECT_LE(encoded->size(), limit * 2) << part.Box;
        EXPECT_EQ(encoded->size(), ToCodePoints(part.Caption)->size() * 2) << part.Box;
    }
}

TEST_F(OptionsTest, EveryOrdinaryBoxTicked) {
    TSpecSheet s;
    for (int box = FirstOrdinaryBox; box <= LastOrdinaryBox; ++box) s = SetOption(Assembly, box, true);
    EXPECT_EQ(s.TotalPrice, DefaultSheet.TotalPrice + 493000);
    EXPECT_EQ(s.TotalStability, DefaultSheet.TotalStability + 1500);
    EXPECT_FALSE(Assembly.Options.IsTicked(ExclusiveBox));
    ExpectNumbersFollowTicks();
}

TEST_F(OptionsTest, StabilityOptionReachesPriceStabilityAndOverall) {
    TSpecSheet s = Click({{7, true}});
    EXPECT_EQ(s.TotalPrice, DefaultSheet.TotalPrice + 23000);
    EXPECT_EQ(s.TotalStability, DefaultSheet.TotalStability + 1500);
    EXPECT_EQ(s.Overall, DefaultSheet.Overall + 1500);
    // Unticking must bring back the whole default sheet, not just the three numbers checked above.
    s = Click({{7, false}});
    EXPECT_EQ(s, DefaultSheet);
}

TEST_F(OptionsTest, EndStates) {
    struct Case {
        const char* Name;
        std::vector<TClick> Clicks;
        std::vector<int> Ticked;
        // What the ticked boxes add to the default price once all clicks are done, not the sum of
        // everything clicked on the way.
        std::int32_t PriceAdded;
    };
    // In "unticking one of several", boxes 5, 15 and 19 are ticked and 15 is unticked, which
    // leaves 5 and 19 with 34000 between them. Unticking box 6 while 20 is ticked must leave 20
    // alone: only ticking an ordinary box ends the exclusive one.
    const Case cases[] = {
        {"exclusive alone changes no number", {{20, true}}, {20}, 0},
        {"exclusive over one box", {{12, true}, {20, true}}, {20}, 0},
        {"exclusive over several boxes", {{7, true}, {9, true}, {15, true}, {20, true}}, {20}, 0},
        {"exclusive over every box",
         {{5, true},
          {6, true},
          {7, true},
          {8, true},
          {9, true},
          {10, true},
          {11, true},
          {12, true},
          {13, true},
          {14, true},
          {15, true},
          {16, true},
          {17, true},
          {18, true},
          {19, true},
          {20, true}},
         {20},
         0},
        {"ordinary box ends the exclusive one", {{20, true}, {13, true}}, {13}, 41000},
        {"unticking the exclusive box changes nothing else", {{20, true}, {20, false}}, {}, 0},
        {"unticking one of several keeps the others",
         {{5, true}, {15, true}, {19, true}, {15, false}},
         {5, 19},
         34000},
        {"ticking a ticked box again is no change", {{6, true}, {6, true}}, {6}, 28000},
        {"unticking an unticked box is no change", {{20, true}, {6, false}}, {20}, 0},
        {"box numbers outside the option boxes are ignored",
         {{4, true}, {21, true}, {-1, true}, {0, true}},
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share the fixture's assembly, so each has to start from the default state or
        // it would inherit the ticks of the case before.
        ResetAssembly(Assembly);
        const TSpecSheet s = Click(c.Clicks);
        EXPECT_EQ(TickedBoxes(), c.Ticked);
        EXPECT_EQ(s.TotalPrice, DefaultSheet.TotalPrice + c.PriceAdded);
        ExpectNumbersFollowTicks();
    }
}

TEST_F(OptionsTest, ExclusiveBoxRemovesPricesAndBonus) {
    const TSpecSheet ticked = Click({{7, true}, {9, true}, {15, true}});
    EXPECT_EQ(ticked.TotalPrice, DefaultSheet.TotalPrice + 116000);
    // This click acts on the three boxes ticked above. Their 116000 and the 1500 of box 7 must
    // both go, which leaves exactly the default sheet.
    const TSpecSheet s = Click({{20, true}});
    EXPECT_EQ(ticked.TotalPrice - s.TotalPrice, 116000);
    EXPECT_EQ(ticked.TotalStability - s.TotalStability, 1500);
    EXPECT_EQ(s, DefaultSheet);
}

} // namespace
} // namespace klaverin::test
