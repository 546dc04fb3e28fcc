#include "bench/FirstShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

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
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL +
                                                      static_cast<long long>(now.tv_nsec));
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
