/*
 * Collects what the program announces from one of two sources, chosen once when
 * TNotificationSource is built. If the handler can be registered, events arrive through
 * HandleNotificationEvent and wait in a list guarded by a critical section until Take empties it.
 * Otherwise Take parses the lines that are new in Wine's trace. Both ways give
 * TRaisedNotification, so a caller can treat them alike.
 */
#include "tests/uia/NotificationSource.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "tests/uia/Report.h"
#include "tests/uia/Watchdog.h"
#include "tests/uia/WideText.h"

namespace klaverin::uia {
namespace {

// How long delivered notifications that are due may take to arrive, generously.
constexpr std::chrono::seconds DeliveryBound{60};

} // namespace

HRESULT STDMETHODCALLTYPE TNotificationHandler::QueryInterface(REFIID iid, void** object) {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IidNotificationEventHandler)) {
        *object = static_cast<INotificationEventHandler*>(this);
        // By COM's rules a pointer handed out carries a reference, which the receiver gives back
        // with Release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE TNotificationHandler::HandleNotificationEvent(IElement* /*sender*/, int kind,
                                                                        int processing, BSTR text,
                                                                        BSTR activity) {
    EnterCriticalSection(&Lock);
    // Kept as UTF-8 copies, because the BSTRs belong to the caller and may be freed once this
    // returns.
    Heard.push_back({kind, processing, Utf8(text), Utf8(activity)});
    LeaveCriticalSection(&Lock);
    return S_OK;
}

std::vector<TRaisedNotification> TNotificationHandler::Take() {
    EnterCriticalSection(&Lock);
    std::vector<TRaisedNotification> taken;
    // The swap leaves Heard empty, so a notification is handed out once.
    taken.swap(Heard);
    LeaveCriticalSection(&Lock);
    return taken;
}

std::size_t TNotificationHandler::Count() {
    EnterCriticalSection(&Lock);
    const std::size_t count = Heard.size();
    LeaveCriticalSection(&Lock);
    return count;
}

TNotificationSource::TNotificationSource(const TUiaSession& session, TTraceFile& trace) : Trace(trace) {
    IAutomation5* automation5 = nullptr;
    const TBounded bound("UIA: AddNotificationEventHandler", CallBound);
    HRESULT hr = session.Client()->QueryInterface(IidAutomation5, reinterpret_cast<void**>(&automation5));
    if (SUCCEEDED(hr) && automation5) {
        hr = automation5->AddNotificationEventHandler(session.RootElement(), TreeScopeSubtree, nullptr,
                                                      &Handler);
        // No IUIAutomation5 or a refused registration leaves Handled false, and Take then goes by
        // the trace.
        Handled = SUCCEEDED(hr);
    }
    Report().Say(Handled ? "notifications: heard through IUIAutomation5::AddNotificationEventHandler"
                         : "notifications: IUIAutomation5::AddNotificationEventHandler gives " + Hex(hr) +
                               " here, so they are read from Wine's trace of the program's "
                               "UiaRaiseNotificationEvent calls");
}

std::vector<TRaisedNotification> TNotificationSource::Take(std::size_t due) {
    if (Handled) {
        // A missing one is reported with what did come, not as a hang.
        const auto until = std::chrono::steady_clock::now() + DeliveryBound;
        // With due 2 and one event in, this polls every 20 ms for up to 60 s, then the one is
        // returned. With due 0 it does not wait at all.
        while (Handler.Count() < due && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return Handler.Take();
    }
    std::vector<TRaisedNotification> raised;
    for (const std::string& line : Trace.NewLines()) {
        try {
            // Lines that hold no notification are passed over; due plays no part on this path.
            if (auto one = RaisedNotification(line)) raised.push_back(std::move(*one));
        } catch (const std::runtime_error& error) {
            Stop(error.what());
        }
    }
    return raised;
}

} // namespace klaverin::uia
