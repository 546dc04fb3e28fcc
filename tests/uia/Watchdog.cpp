/*
 * Calls Stop when an armed call outlasts its bound. One thread sleeps until a bound is armed, then
 * until its deadline; the other methods change the shared state under the lock and wake it to look
 * again. There is one slot, so a second Arm replaces the first.
 */
#include "tests/uia/Watchdog.h"

#include "tests/uia/Report.h"

namespace klaverin::uia {

TWatchdog::TWatchdog() : Thread([this] { Watch(); }) {}

TWatchdog::~TWatchdog() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Ending = true;
    }
    Changed.notify_all();
    Thread.join();
}

void TWatchdog::Arm(std::string what, std::chrono::seconds bound) {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        What = std::move(what);
        Bound = bound;
        Deadline = std::chrono::steady_clock::now() + bound;
        Armed = true;
    }
    Changed.notify_all();
}

void TWatchdog::Disarm() {
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Armed = false;
    }
    Changed.notify_all();
}

void TWatchdog::Watch() {
    std::unique_lock<std::mutex> hold(Lock);
    while (!Ending) {
        if (!Armed) {
            Changed.wait(hold);
            continue;
        }
        const auto deadline = Deadline;
        // Arm or Disarm may run between the timeout and the lock being retaken, so the same
        // deadline must still be armed.
        if (Changed.wait_until(hold, deadline) == std::cv_status::timeout && Armed && Deadline == deadline) {
            const std::string what = What + " within " + std::to_string(Bound.count()) + " s";
            hold.unlock();
            Stop("no answer from " + what);
        }
    }
}

TWatchdog& Watchdog() {
    static TWatchdog dog;
    return dog;
}

} // namespace klaverin::uia
