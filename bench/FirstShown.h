#pragma once

class QWidget;

namespace klaverin::bench {

// Once the window has been painted for the first time, prints one line
// "first-shown <CLOCK_MONOTONIC nanoseconds>" on stdout and ends the event loop.
// The clock is the system's, so the process that started this one can subtract its
// own start time.
void EndAfterFirstPaint(QWidget& window);

} // namespace klaverin::bench
