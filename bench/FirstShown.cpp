#include "bench/FirstShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

#include "bench/Platform.h"

namespace klaverin::bench {
namespace {

class TFirstPaint : public QObject {
public:
    explicit TFirstPaint(QWidget& window) : QObject(&window), Window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &Window && event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            // The filter runs before the paint; a zero timer fires once the whole
            // first frame has been painted and handed to the window system.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf(
                    "first-shown %lld\npeak-kib %ld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    OwnPeakKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget& Window;
    bool Seen = false;
};

} // namespace

void EndAfterFirstPaint(QWidget& window) {
    new TFirstPaint(window); // owned by the window
}

} // namespace klaverin::bench
