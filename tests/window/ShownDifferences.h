#pragma once

#include <QString>
#include <QStringList>

#include "model/Assembly.h"
#include "model/SpecSheet.h"
#include "tests/shown/ExpectedWindow.h"

// The one judge of the window against a state: every window test that compares what
// the window shows with the engine asks it.
namespace klaverin::test {

class TWindowDriver;

// Every way the window differs from what it must show: each list's row, part,
// visibility, name and caption; each description line and its name; each box's tick,
// text and name; each ＳＰＥＣ label's text and name, the page read in screen order,
// its value and "／" labels nameless yet in place, each caption labelling its row's
// first value; each warning's text, colour, name and notice. Empty when the window
// shows exactly `expected`.
[[nodiscard]] QStringList ShownDifferences(const TWindowDriver& window, const TExpectedWindow& expected);

// The same for the engine's state: the window's own assembly must be `engine`, and
// `sheet` (what the last operation returned) its evaluation.
[[nodiscard]] QStringList EngineDifferences(const TWindowDriver& window, const TAssembly& engine,
                                            const TSpecSheet& sheet);

// The same for the window's own engine: its assembly and that assembly's evaluation.
[[nodiscard]] QStringList OwnEngineDifferences(const TWindowDriver& window);

// What the window must show of the engine's state.
[[nodiscard]] TExpectedWindow ExpectedOf(const TAssembly& engine, const TSpecSheet& sheet);

// What the window shows at start: the tests' default sheet, not the engine's.
[[nodiscard]] const TExpectedWindow& DefaultWindow();

// The differences one a line, for a failure message.
[[nodiscard]] QString Listed(const QStringList& differences);

} // namespace klaverin::test
