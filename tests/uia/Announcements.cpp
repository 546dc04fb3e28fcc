/*
 * Works out which warning texts a change of state calls for, and compares them with the
 * notifications a program raised. DueAnnouncements turns two states into an ordered list of texts;
 * AnnouncementDifferences takes that list with the raised notifications and returns its findings
 * as sentences, so an empty result means a match.
 */
#include "tests/uia/Announcements.h"

namespace klaverin::uia {
namespace {

std::string Listed(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) out += (out.empty() ? "'" : ", '") + text + "'";
    return "[" + out + "]";
}

std::string Described(const TRaisedNotification& raised) {
    return "'" + raised.Text + "' (kind " + std::to_string(raised.Kind) + ", processing " +
           std::to_string(raised.Processing) + ", activity '" + raised.Activity + "')";
}

} // namespace

std::vector<std::string> DueAnnouncements(const TExpected& before, const TExpected& after) {
    std::vector<std::string> due;
    for (const TWarningState& now : after.Warnings) {
        const TWarningState* was = before.WarningOf(now.Object);
        // A warning that `before` lacks has no earlier state to differ from, so it is not due;
        // with an empty `before` the result is empty.
        if (was && was->State != now.State) due.push_back(now.Text + ": " + now.State);
    }
    return due;
}

std::vector<std::string> AnnouncementDifferences(const std::vector<std::string>& due,
                                                 const std::vector<TRaisedNotification>& raised) {
    std::vector<std::string> found;
    std::vector<std::string> texts;
    for (const TRaisedNotification& one : raised) {
        // Collected before the checks below, so a notification with a wrong kind or activity still
        // counts in the comparison of texts.
        texts.push_back(one.Text);
        if (one.Activity != WarningActivity)
            found.push_back("a notification not of the warnings' activity: " + Described(one));
        else if (one.Kind != NotificationKindOther)
            found.push_back("a warning announced as kind " + std::to_string(one.Kind) + ", not Other (" +
                            std::to_string(NotificationKindOther) + "): " + Described(one));
        else if (one.Processing != NotificationProcessingImportantAll)
            found.push_back("a warning announced with processing " + std::to_string(one.Processing) +
                            ", not ImportantAll (" + std::to_string(NotificationProcessingImportantAll) +
                            "), so a reader may drop it for the next: " + Described(one));
    }
    // One comparison of the whole lists catches a missing, repeated, misplaced or extra text: due
    // {a, b} against raised {a, b, b} differs in length.
    if (texts != due) found.push_back("announced " + Listed(texts) + ", expected " + Listed(due));
    return found;
}

} // namespace klaverin::uia
