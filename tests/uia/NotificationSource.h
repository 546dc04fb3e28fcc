#pragma once

#include <windows.h>

#include <atomic>
#include <vector>

#include "tests/uia/TraceFile.h"
#include "tests/uia/UiaSession.h"
#include "tests/uia/WineTrace.h"

// What the program announced: through a notification handler where the client is
// served one (IUIAutomation5), else from Wine's trace of the program's own
// UiaRaiseNotificationEvent calls, which records kind, processing, text and activity.
namespace klaverin::uia {

class TNotificationHandler : public INotificationEventHandler {
public:
    TNotificationHandler() { InitializeCriticalSection(&Lock); }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }
    ULONG STDMETHODCALLTYPE Release() override { return --References; } // lives as long as the client
    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IElement* sender, int kind, int processing, BSTR text,
                                                      BSTR activity) override;
    std::vector<TRaisedNotification> Take();
    std::size_t Count();

private:
    std::atomic<ULONG> References{1};
    CRITICAL_SECTION Lock{};
    std::vector<TRaisedNotification> Heard;
};

class TNotificationSource {
public:
    TNotificationSource(const TUiaSession& session, TTraceFile& trace);
    // What was raised since the last call. The trace is written by the call itself, so
    // whatever the window raised while making a change the tree already shows is in
    // it; delivered events come on their own time, and are waited for until `due` are
    // there (or the call's bound ends the wait).
    std::vector<TRaisedNotification> Take(std::size_t due);
    [[nodiscard]] bool FromTrace() const { return !Handled; }

private:
    TTraceFile& Trace;
    TNotificationHandler Handler;
    bool Handled = false;
};

} // namespace klaverin::uia
