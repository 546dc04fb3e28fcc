/*
 * Checks both halves of the announcement rules without a window: which texts a change of warnings
 * makes due, and which raised notifications count as wrong. Warnings builds a state from four
 * on/off words, and Good builds a notification that passes the checks. The second test then spoils
 * one property at a time and looks for the sentence that names it.
 */
#include <gtest/gtest.h>

#include "tests/uia/Announcements.h"

namespace klaverin::uia {
namespace {

// The states are matched to the labels by position and read without a bounds check, so a caller
// must pass at least four.
TExpected Warnings(std::vector<std::string> states) {
    const std::vector<std::pair<std::string, std::string>> labels{{"Label14", "整備不完全"},
                                                                  {"Label15", "積載量超過"},
                                                                  {"Label16", "腕部積載超過"},
                                                                  {"Label17", "ＥＮ不足"}};
    TExpected state;
    for (std::size_t i = 0; i < labels.size(); ++i)
        state.Warnings.push_back({labels[i].first, labels[i].second, states[i]});
    return state;
}

// A notification that meets the kind, processing and activity checks, so a case that changes one
// field of it fails for that field.
TRaisedNotification Good(std::string text) {
    return {NotificationKindOther, NotificationProcessingImportantAll, std::move(text),
            std::string(WarningActivity)};
}

TEST(Announcements, EachWarningThatTurnsIsDueInTheWindowsOrder) {
    const TExpected off = Warnings({"off", "off", "off", "off"});
    EXPECT_EQ(DueAnnouncements(off, off), std::vector<std::string>{});
    // Label15 and Label17 go from off to on while the other two stay, so two texts are due, in the
    // order of the state's warnings.
    EXPECT_EQ(DueAnnouncements(off, Warnings({"off", "on", "off", "on"})),
              (std::vector<std::string>{"積載量超過: on", "ＥＮ不足: on"}));
    EXPECT_EQ(DueAnnouncements(Warnings({"on", "on", "off", "on"}), Warnings({"on", "off", "off", "off"})),
              (std::vector<std::string>{"積載量超過: off", "ＥＮ不足: off"}));
    EXPECT_EQ(DueAnnouncements(TExpected{}, off), std::vector<std::string>{}); // no state before: the start
}

TEST(Announcements, TwoThatTurnTogetherAreBothKeptByAReader) {
    const std::vector<std::string> due{"積載量超過: on", "ＥＮ不足: on"};
    EXPECT_EQ(AnnouncementDifferences(due, {Good(due[0]), Good(due[1])}), std::vector<std::string>{});
    EXPECT_EQ(AnnouncementDifferences({}, {}), std::vector<std::string>{});

    // Found is a part of the expected sentence, not the whole of it, so a case does not depend on
    // how the rest is worded.
    struct TCase {
        std::string_view What;
        std::vector<TRaisedNotification> Raised;
        std::string_view Found;
    };
    TRaisedNotification mostRecent = Good(due[1]);
    mostRecent.Processing = 1; // ImportantMostRecent: the first would be dropped for the second
    TRaisedNotification completed = Good(due[1]);
    completed.Kind = 2; // ActionCompleted
    // Its text is still the due one, so in the case with two notifications the lists of texts
    // agree and the activity check alone reports it.
    TRaisedNotification anonymous = Good(due[1]);
    anonymous.Activity.clear(); // as the toolkit's own announcement raises it
    const TCase cases[] = {
        {"one dropped",
         {Good(due[0])},
         "announced ['積載量超過: on'], expected ['積載量超過: on', 'ＥＮ不足: on']"},
        {"one twice",
         {Good(due[0]), Good(due[1]), Good(due[1])},
         "announced ['積載量超過: on', 'ＥＮ不足: on', 'ＥＮ不足: on']"},
        {"a wrong text",
         {Good(due[0]), Good("ＥＮ不足: off")},
         "announced ['積載量超過: on', 'ＥＮ不足: off']"},
        {"the wrong order", {Good(due[1]), Good(due[0])}, "announced ['ＥＮ不足: on', '積載量超過: on']"},
        {"most recent only", {Good(due[0]), mostRecent}, "with processing 1, not ImportantAll (0)"},
        {"another kind", {Good(due[0]), completed}, "announced as kind 2, not Other (4)"},
        {"no activity id",
         {Good(due[0]), anonymous},
         "a notification not of the warnings' activity: 'ＥＮ不足: on'"},
        {"something else besides",
         {Good(due[0]), Good(due[1]), anonymous},
         "a notification not of the warnings'"},
    };
    for (const TCase& c : cases) {
        const std::vector<std::string> found = AnnouncementDifferences(due, c.Raised);
        bool named = false;
        // One matching sentence is enough, since a case may give several: the last one gets both
        // the activity finding and the one for three texts where two were due.
        for (const std::string& line : found) named = named || line.find(c.Found) != std::string::npos;
        EXPECT_TRUE(named) << c.What << ": " << ::testing::PrintToString(found);
    }
}

} // namespace
} // namespace klaverin::uia
