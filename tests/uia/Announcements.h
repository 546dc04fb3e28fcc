#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/uia/EngineState.h"
#include "tests/uia/WineTrace.h"

// What the window must announce when warnings change, and how: each change at once,
// exactly once, in the words of its label ("整備不完全: on"), as UI Automation
// notifications that a reader keeps all of (two warnings that turn in one action are
// both heard) and can tell from other programs' news by their activity id.
namespace klaverin::uia {

inline constexpr int NotificationKindOther = 4;
inline constexpr int NotificationProcessingImportantAll = 0;
inline constexpr std::string_view WarningActivity = "klaverin.warning";

// The announcements due between two states, in the window's warning order.
std::vector<std::string> DueAnnouncements(const TExpected& before, const TExpected& after);

// How what the program raised differs from what was due; empty when it raised each
// due text once, in order, of kind Other, processed ImportantAll, with the warnings'
// activity id, and nothing else.
std::vector<std::string> AnnouncementDifferences(const std::vector<std::string>& due,
                                                 const std::vector<TRaisedNotification>& raised);

} // namespace klaverin::uia
