#pragma once

class QWidget;

namespace klaverin::bench {

// Once the window has been painted for the first time, prints the lines
// "first-shown <steady-clock nanoseconds>" and "peak-kib <own peak memory>" on stdout
// and ends the event loop. The steady clock is the system's (CLOCK_MONOTONIC on
// Linux, the performance counter on Windows), so the process that started this one
// can subtract its own start time.
void EndAfterFirstPaint(QWidget& window);

} // namespace klaverin::bench
