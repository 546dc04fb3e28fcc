#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// Every call that waits on another process runs under a bound: a call that has not
// returned when its bound passes has hung, and the client stops, saying which call it
// was and what it had found. Bounds are per call and generous: a busy machine slows
// every call, and only a call that never returns must end the run.
namespace klaverin::uia {

class TWatchdog {
public:
    TWatchdog();
    ~TWatchdog();
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

    void Arm(std::string what, std::chrono::seconds bound);
    void Disarm();

private:
    void Watch();

    std::mutex Lock;
    std::condition_variable Changed;
    std::string What;
    std::chrono::seconds Bound{0};
    std::chrono::steady_clock::time_point Deadline{};
    bool Armed = false;
    bool Ending = false;
    std::thread Thread;
};

TWatchdog& Watchdog();

// The bound of one call, for the scope it lives in.
class TBounded {
public:
    TBounded(std::string what, std::chrono::seconds bound) { Watchdog().Arm(std::move(what), bound); }
    ~TBounded() { Watchdog().Disarm(); }
    TBounded(const TBounded&) = delete;
    TBounded& operator=(const TBounded&) = delete;
};

// The bound of one call into another process (a tree read's single UiaFind, the engine
// probe, one input request).
inline constexpr std::chrono::seconds CallBound{300};

} // namespace klaverin::uia
