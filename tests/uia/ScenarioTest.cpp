#include <gtest/gtest.h>

#include <algorithm>

#include "tests/uia/Announcements.h"
#include "tests/uia/PartsTestData.h"
#include "tests/uia/Scenario.h"

namespace klaverin::uia {
namespace {

// The engine's state after each step, from the very probe and texts the client uses.
std::vector<TExpected> States() {
    const TTexts texts = ShownTexts();
    std::vector<TExpected> states{ReadProbeOutput(test::ProbeOutput(""), texts)};
    std::string actions;
    for (const TStep& step : Scenario()) {
        for (const std::string_view action : step.Actions) actions += " " + std::string(action);
        states.push_back(ReadProbeOutput(test::ProbeOutput(actions), texts));
    }
    return states;
}

TEST(Scenario, EveryStepDoesToTheEngineWhatItsTableSays) {
    ASSERT_FALSE(test::ProbePath().empty()) << "run with --probe PROBE (PartsTest.cmake)";
    const std::vector<TExpected> states = States();
    const std::vector<TStep>& steps = Scenario();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TStep& step = steps[i];
        EXPECT_EQ(FactDifferences(step, states[i], states[i + 1]), std::vector<std::string>{}) << step.Name;
        switch (step.Gesture) {
        case TGesture::KeysOnList:
            EXPECT_EQ(step.Focus, step.Target) << step.Name;
            EXPECT_FALSE(step.Keys.empty()) << step.Name;
            EXPECT_TRUE(
                std::any_of(states[i].Lists.begin(), states[i].Lists.end(),
                            [&](const TList& list) { return list.Object == step.Target && list.Shown; }))
                << step.Name << ": no list " << step.Target << " shown to click";
            break;
        case TGesture::Keys: EXPECT_FALSE(step.Keys.empty()) << step.Name; break;
        default: EXPECT_FALSE(step.Target.empty()) << step.Name; break;
        }
    }
}

// What the scenario must hold for the announcements to be proven: two warnings that
// turn on in one action and two that turn off in one, a warning heard while its label
// is on the hidden page, and a change of every warning it checks at all.
TEST(Scenario, TurnsTwoWarningsAtOnceBothWays) {
    const std::vector<TExpected> states = States();
    int bothOn = 0;
    int bothOff = 0;
    for (std::size_t i = 0; i + 1 < states.size(); ++i) {
        const std::vector<std::string> due = DueAnnouncements(states[i], states[i + 1]);
        const auto ending = [&](std::string_view end) {
            return std::count_if(due.begin(), due.end(), [&](const std::string& text) {
                return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
            });
        };
        bothOn += ending(": on") >= 2 ? 1 : 0;
        bothOff += ending(": off") >= 2 ? 1 : 0;
    }
    EXPECT_GE(bothOn, 1);
    EXPECT_GE(bothOff, 1);
}

TEST(Scenario, AFactTheEngineDoesNotBearOutIsFound) {
    const TTexts texts = ShownTexts();
    const TExpected start = ReadProbeOutput(test::ProbeOutput(""), texts);
    const TExpected after = ReadProbeOutput(test::ProbeOutput("pick ComboBox8 7"), texts);
    using TKind = TFact::TKind;
    const TStep wrong{"planted",
                      TGesture::Keys,
                      "",
                      "End",
                      {"pick", "ComboBox8", "7"},
                      "",
                      "",
                      {{TKind::WarningIs, "Label14", "off"},
                       {TKind::Announced, "", "2"},
                       {TKind::ListHidden, "ＢＯＯＳＴＥＲ", ""},
                       {TKind::RowReads, "ＰＲＩＣＥ", "ＰＲＩＣＥ 1"}}};
    EXPECT_EQ(FactDifferences(wrong, start, after).size(), 4U);
}

} // namespace
} // namespace klaverin::uia
