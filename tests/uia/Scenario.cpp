/*
 * Holds the table of steps for the window test and checks the claims attached to them. A step
 * pairs a gesture with the engine probe's actions for the same change, so that window and engine
 * can be taken through the same states. FactDifferences holds a step's facts against the engine's
 * states before and after it, without touching a window. An empty result therefore says that the
 * table agrees with the engine, not that the window showed it.
 */
#include "tests/uia/Scenario.h"

#include "tests/uia/Announcements.h"
#include "tests/uia/FormNames.h"

namespace klaverin::uia {

using enum TGesture;
using TKind = TFact::TKind;

// One step a line, in TStep's order, as the table it is.
// clang-format off
const std::vector<TStep>& Scenario() {
    // The order matters, as steps build on the state and focus left by those before. Space and
    // Home have an empty Target and go to whatever the step just before them focused, so nothing
    // may be put in between. The eight Downs match a pick of row 8 only if the list starts on row
    // 0, so a step added ahead of them must leave it there. The clicks on tabs carry no actions,
    // and the probe's state stays as it was.
    static const std::vector<TStep> steps{
        // -- the boxes, by clicks and a key ---------------------------------------------
        {"a click on ＯＰ－ＢＡＬＡＮＣ", ClickBox, "ＯＰ－ＢＡＬＡＮＣ", "", {"tick", "7", "1"}, "", "",
         {{TKind::RowReads, "ＰＲＩＣＥ", "ＰＲＩＣＥ 245400"}, {TKind::RowReads, "ＳＴＡＢＩＬＩＴＹ", "ＳＴＡＢＩＬＩＴＹ 3507"}}},
        {"a click on ＯＰ－ＡＲＭＡＴ", ClickBox, "ＯＰ－ＡＲＭＡＴ", "", {"tick", "5", "1"}, "", "", {}},
        {"a click on the exclusive ＯＰ－ＬＩＭＩＴＥＲ over two ticked boxes", ClickBox, "ＯＰ－ＬＩＭＩＴＥＲ", "",
         {"tick", "20", "1"}, "", "", {}},
        {"a click on ＯＰ－ＥＣＭ while the exclusive box is ticked", ClickBox, "ＯＰ－ＥＣＭ", "", {"tick", "15", "1"},
         "", "", {}},
        // The focus is on the box just clicked.
        {"Space on ＯＰ－ＥＣＭ", Keys, "", "space", {"tick", "15", "0"}, "", "", {}},
        {"a click on 初期化", ClickButton, ResetButton, "", {"reset"}, "", "", {}},

        // -- the lists, by keys -----------------------------------------------------------
        {"Down on the ＨＥＡＤ list", KeysOnList, "ComboBox1", "Down", {"pick", "ComboBox1", "1"}, "", "ComboBox1",
         {}},
        {"End on the ＢＯＯＳＴＥＲ list (装備解除)", KeysOnList, "ComboBox8", "End", {"pick", "ComboBox8", "7"}, "",
         "ComboBox8", {{TKind::WarningIs, "Label14", "on"}, {TKind::Announced, "", "1"}}},
        // The legs' last row carries its own propulsion and takes the BOOSTER list away;
        // the first gives it back, still unequipped.
        {"End on the ＲＥＧＳ list (takes over the ＢＯＯＳＴＥＲ)", KeysOnList, "ComboBox4", "End",
         {"pick", "ComboBox4", "33"}, "", "ComboBox4", {{TKind::ListHidden, "ＢＯＯＳＴＥＲ", ""}}},
        {"Home on the ＲＥＧＳ list (gives the ＢＯＯＳＴＥＲ back)", Keys, "", "Home", {"pick", "ComboBox4", "0"}, "",
         "ComboBox4", {}},

        // -- the parts page: its lines, and warnings heard while their labels are hidden --
        {"a click on the パーツ紹介 tab", ClickTab, PartsPage, "", {}, PartsPage, "", {}},
        {"a click on 初期化 with パーツ紹介 in front (it stays in front)", ClickButton, ResetButton, "", {"reset"}, "",
         "", {{TKind::Announced, "", "1"}}},
        {"End on the ＢＯＯＳＴＥＲ list with パーツ紹介 in front", KeysOnList, "ComboBox8", "End",
         {"pick", "ComboBox8", "7"}, "", "ComboBox8", {{TKind::Announced, "", "1"}}},
        {"a click on the ＳＰＥＣ tab", ClickTab, SpecPage, "", {}, SpecPage, "", {}},
        {"a click on 初期化 again", ClickButton, ResetButton, "", {"reset"}, "", "", {{TKind::Announced, "", "1"}}},

        // -- two warnings that turn in one action, both heard ----------------------------
        {"eight Downs on the ＲＥＧＳ list", KeysOnList, "ComboBox4", "Down Down Down Down Down Down Down Down",
         {"pick", "ComboBox4", "8"}, "", "ComboBox4", {{TKind::Announced, "", "0"}}},
        {"End on the ＨＥＡＤ list (overweight and short of energy at once)", KeysOnList, "ComboBox1", "End",
         {"pick", "ComboBox1", "11"}, "", "ComboBox1",
         {{TKind::WarningIs, "Label15", "on"}, {TKind::WarningIs, "Label17", "on"}, {TKind::Announced, "", "2"}}},
        {"a click on 初期化 (both off at once)", ClickButton, ResetButton, "", {"reset"}, "", "",
         {{TKind::WarningIs, "Label15", "off"}, {TKind::WarningIs, "Label17", "off"}, {TKind::Announced, "", "2"}}},
    };
    return steps;
}
// clang-format on

std::vector<std::string> FactDifferences(const TStep& step, const TExpected& before, const TExpected& after) {
    std::vector<std::string> found;
    // A step without facts gives an empty list. A fact adds at most one line, and the ones after
    // it are still checked.
    for (const TFact& fact : step.Facts) {
        const std::string subject(fact.Subject);
        const std::string value(fact.Value);
        // There is no default, so a kind added to TFact without a case here would pass unchecked.
        switch (fact.Kind) {
        case TKind::RowReads:
            // A row the engine does not have is a difference too, reported as (none); the null
            // test comes first so that Line is not read through it. The whole line must match,
            // caption included, as in ＰＲＩＣＥ 245400.
            if (const TRow* row = after.RowOf(fact.Subject); !row || row->Line != value)
                found.push_back(("the engine's " + subject + " row reads '")
                                    .append(row ? row->Line : "(none)")
                                    .append("', not '")
                                    .append(value)
                                    .append("'"));
            break;
        case TKind::ListHidden:
            // A slot that is not found fails as well: hidden means that the list is there with
            // Shown false.
            if (const TList* list = after.ListOf(fact.Subject); !list || list->Shown)
                found.push_back("the engine does not hide the " + subject + " list");
            break;
        case TKind::WarningIs:
            if (const TWarningState* warning = after.WarningOf(fact.Subject);
                !warning || warning->State != value)
                found.push_back(("the engine has the warning " + subject + " ")
                                    .append(warning ? warning->State : "missing")
                                    .append(", not ")
                                    .append(value));
            break;
        case TKind::Announced:
            // The one kind that needs both states. The count is compared as text, so Value must be
            // a plain decimal: 2 when two warnings turn at once, and 0 to claim that none changes,
            // as for the eight Downs.
            if (const auto due = DueAnnouncements(before, after); std::to_string(due.size()) != value)
                found.push_back(std::to_string(due.size()) + " warnings change in the engine, not " + value);
            break;
        }
    }
    return found;
}

} // namespace klaverin::uia
