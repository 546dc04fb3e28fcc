// The window's costs, offscreen, end to end: a player's pick from the list's
// `activated` (or the real key event) until every label is rewritten, against the floor
// of writing the same texts with no logic at all; a pick that changes nothing; the
// reset button; the exclusive option over fifteen ticked boxes. Before timing, checks
// that a pick repaints only labels whose text changed.
// Usage: klaverin_window_bench [samples]   (default 4000 per case)
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/Assembly.h"
#include "window/Accessible.h"
#include "window/Unit1.h"

namespace {

using namespace klaverin;
using Clock = std::chrono::steady_clock;

// The take-over pick measured: legs with their own propulsion and back, which hides and
// shows the BOOSTER list and changes a dozen values.
constexpr int OrdinaryLegs = 0;
constexpr int PropulsionLegs = 33;

struct TResult {
    double MedianUs;
    double P90Us;
};

// Counts what happens to every label: repaints, and moves or resizes.
class TLabelWatch : public QObject {
public:
    explicit TLabelWatch(const QWidget& form) {
        for (QLabel* label : form.findChildren<QLabel*>()) label->installEventFilter(this);
    }
    struct TTouched {
        int Paints = 0;
        int Geometry = 0;
    };
    std::map<QString, TTouched> Touched;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint) ++Touched[watched->objectName()].Paints;
        if (type == QEvent::Move || type == QEvent::Resize) ++Touched[watched->objectName()].Geometry;
        return false;
    }
};

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// `samples` timed runs of `timed`, each after `prepare` and with the window settled
// (pending repaints done) on both sides, so no run pays for the one before.
TResult Measure(int samples, const std::function<void()>& prepare, const std::function<void()>& timed) {
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(samples));
    const int warmup = std::max(50, samples / 20);
    for (int i = 0; i < warmup + samples; ++i) {
        prepare();
        Settle();
        const Clock::time_point start = Clock::now();
        timed();
        const Clock::time_point end = Clock::now();
        Settle();
        if (i < warmup) continue;
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 9 / 10]};
}

// Two cases timed in alternation, sample by sample, so that whatever else the machine
// is doing falls on both alike; the ratio of their medians is then a fair one.
// `prepare` runs untimed before `first`.
std::pair<TResult, TResult> MeasureAlternately(int samples, const std::function<void()>& prepare,
                                               const std::function<void()>& first,
                                               const std::function<void()>& second) {
    std::vector<double> us[2];
    const int warmup = std::max(50, samples / 20);
    for (int i = 0; i < warmup + samples; ++i)
        for (int which = 0; which < 2; ++which) {
            if (which == 0) prepare();
            Settle();
            const Clock::time_point start = Clock::now();
            (which == 0 ? first : second)();
            const Clock::time_point end = Clock::now();
            Settle();
            if (i >= warmup)
                us[which].push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    const auto result = [](std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        return TResult{times[times.size() / 2], times[times.size() * 9 / 10]};
    };
    return {result(us[0]), result(us[1])};
}

// What the player's mouse delivers to a button: a press and a release on it.
void ClickAt(QAbstractButton* button) {
    QPoint at = button->rect().center();
    if (qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        at = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    }
    const QPointF global = button->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

void Key(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// What a label shows and where: text, colour and place.
struct TShown {
    QString Text;
    QRgb Colour;
    QRect Place; // in the window's coordinates

    friend bool operator==(const TShown&, const TShown&) = default;
};
using TSnapshot = std::map<QString, TShown>;

TSnapshot SnapshotOf(const QWidget& form) {
    TSnapshot shown;
    for (const QLabel* label : form.findChildren<QLabel*>())
        shown[label->objectName()] = {label->text(), label->palette().color(QPalette::WindowText).rgb(),
                                      QRect(label->mapTo(&form, QPoint(0, 0)), label->size())};
    return shown;
}

// The labels touched between the two states although they show the same: none may be
// moved or resized, and a repaint is allowed only where a changed label overlaps.
std::string Untouched(const TLabelWatch& watch, const TSnapshot& from, const TSnapshot& to) {
    std::string extra;
    for (const auto& [name, touched] : watch.Touched) {
        if (!(from.at(name) == to.at(name))) continue;
        bool overlapped = false;
        for (const auto& [other, shown] : to)
            if (!(from.at(other) == shown))
                overlapped |= shown.Place.intersects(to.at(name).Place) ||
                              from.at(other).Place.intersects(to.at(name).Place);
        if (touched.Geometry > 0 || !overlapped) {
            // Appended piece by piece: GCC 12 at -O3 warns falsely on " " + temporary.
            extra += ' ';
            extra += name.toStdString();
            extra += touched.Geometry > 0 ? " (moved)" : " (repainted)";
        }
    }
    return extra.empty() ? extra : ", also" + extra;
}

// Everything a pick changes that a player (or a screen reader) can see: each label's
// text, place, colour and accessible name, each list's row and visibility, and the
// warnings' notices. The whole-change floor applies the difference of two of these
// directly, with no engine and no comparing of texts.
struct TVisibleState {
    struct TLabelState {
        QLabel* Label;
        QString Text;
        QRect Geometry;
        QPalette Palette;
        QString Name;
    };
    struct TListState {
        QComboBox* List;
        int Row;
        bool Shown;
    };
    std::vector<TLabelState> Labels;
    std::vector<TListState> Lists;
    std::vector<std::pair<window::TNotice*, QString>> Notices;
};

TVisibleState VisibleStateOf(const QWidget& form) {
    TVisibleState state;
    for (QLabel* label : form.findChildren<QLabel*>())
        state.Labels.push_back(
            {label, label->text(), label->geometry(), label->palette(), label->accessibleName()});
    for (QComboBox* list : form.findChildren<QComboBox*>())
        state.Lists.push_back({list, list->currentIndex(), !list->isHidden()});
    for (window::TNotice* notice : form.findChildren<window::TNotice*>())
        state.Notices.emplace_back(notice, notice->accessibleName());
    return state;
}

// What changes from one state to the other, as the calls that change it.
std::vector<std::function<void()>> ChangesBetween(const TVisibleState& from, const TVisibleState& to) {
    std::vector<std::function<void()>> changes;
    for (std::size_t i = 0; i < to.Labels.size(); ++i) {
        const TVisibleState::TLabelState& was = from.Labels[i];
        const TVisibleState::TLabelState& is = to.Labels[i];
        QLabel* label = is.Label;
        if (was.Text != is.Text) changes.emplace_back([label, text = is.Text] { label->setText(text); });
        if (was.Geometry != is.Geometry)
            changes.emplace_back([label, place = is.Geometry] { label->setGeometry(place); });
        if (was.Palette.color(QPalette::WindowText) != is.Palette.color(QPalette::WindowText))
            changes.emplace_back([label, palette = is.Palette] { label->setPalette(palette); });
        if (was.Name != is.Name)
            changes.emplace_back([label, name = is.Name] { label->setAccessibleName(name); });
    }
    for (std::size_t i = 0; i < to.Lists.size(); ++i) {
        QComboBox* list = to.Lists[i].List;
        if (from.Lists[i].Row != to.Lists[i].Row)
            changes.emplace_back([list, row = to.Lists[i].Row] { list->setCurrentIndex(row); });
        if (from.Lists[i].Shown != to.Lists[i].Shown)
            changes.emplace_back([list, shown = to.Lists[i].Shown] { list->setVisible(shown); });
    }
    for (std::size_t i = 0; i < to.Notices.size(); ++i)
        if (from.Notices[i].second != to.Notices[i].second)
            changes.emplace_back(
                [notice = to.Notices[i].first, name = to.Notices[i].second] { notice->Announce(name); });
    return changes;
}

// What the drop-down does when the player picks a row: sets the row, then reports the pick.
void Pick(QComboBox* list, int row) {
    list->setCurrentIndex(row);
    emit list->activated(row);
}

// The two sides of the fair ratio, out of line under names of their own, so that a
// profiler can count each alone (valgrind --tool=callgrind --toggle-collect=...).
[[gnu::noinline]] void AlternatingPick(QComboBox* list, int row) {
    Pick(list, row);
}
[[gnu::noinline]] void AlternatingFloor(const std::vector<std::function<void()>>& changes) {
    for (const auto& change : changes) change();
}

int failures = 0;
void Check(bool ok, const char* what, const std::string& where = {}, const std::string& detail = {}) {
    std::printf("check: %s%s: %s%s\n", what, where.c_str(), ok ? "ok" : "FAILED", detail.c_str());
    if (!ok) ++failures;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int samples = argc > 1 ? std::max(100, std::atoi(argv[1])) : 4000;
    QApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    TForm1 form;
    Form1 = &form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("the window was never exposed\n", stderr);
        return 1;
    }
    auto* legs = form.findChild<QComboBox*>(QStringLiteral("ComboBox4"));
    auto* booster = form.findChild<QComboBox*>(QStringLiteral("ComboBox8"));
    auto* head = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* reset = form.findChild<QPushButton*>(QStringLiteral("Button1"));
    std::vector<QCheckBox*> boxes;
    for (int box = FirstOrdinaryBox; box <= ExclusiveBox; ++box)
        boxes.push_back(form.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(box)));
    QCheckBox* exclusive = boxes.back();

    const auto pick = Pick;

    // The states the pick alternates between: ordinary legs (which give the BOOSTER
    // list back unequipped) and legs with propulsion; and the default the reset returns to.
    Settle();
    const TSnapshot standard = SnapshotOf(form);
    const TAssembly standardAssembly = form.CurrentAssembly();
    pick(legs, PropulsionLegs);
    pick(legs, OrdinaryLegs);
    Settle();
    const TSnapshot ordinary = SnapshotOf(form);
    pick(legs, PropulsionLegs);
    Settle();
    const TSnapshot propulsion = SnapshotOf(form);
    Check(booster->isHidden(), "legs with propulsion hide the BOOSTER list");
    pick(legs, OrdinaryLegs);
    Settle();
    Check(SnapshotOf(form) == ordinary, "picking the ordinary legs back restores every label");

    // Which labels the pick rewrites, and the texts the floor writes.
    std::vector<std::pair<QLabel*, QString>> toPropulsion;
    std::vector<std::pair<QLabel*, QString>> toOrdinary;
    for (const auto& [name, shown] : propulsion)
        if (ordinary.at(name).Text != shown.Text) {
            auto* label = form.findChild<QLabel*>(name);
            toPropulsion.emplace_back(label, shown.Text);
            toOrdinary.emplace_back(label, ordinary.at(name).Text);
        }
    const auto differing = [](const TSnapshot& from, const TSnapshot& to) {
        return std::count_if(from.begin(), from.end(), [&to](const auto& label) {
            return to.at(label.first).Text != label.second.Text;
        });
    };
    std::printf("the pick rewrites %zu of %zu labels, the reset after it %td\n", toPropulsion.size(),
                ordinary.size(), differing(propulsion, standard));

    // Labels that stay as they were must not be touched at all, neither by a pick that
    // changes other labels, nor by the reset, nor by a pick that changes nothing. Only
    // the page in front is painted, so this runs once with each page in front.
    auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        Settle();
        const std::string on = " (page " + std::to_string(page) + " in front)";
        TLabelWatch watch(form);
        pick(legs, PropulsionLegs);
        Settle();
        std::string extra = Untouched(watch, ordinary, propulsion);
        Check(extra.empty(), "the take-over pick touches only labels that change", on, extra);
        watch.Touched.clear();
        pick(head, head->currentIndex());
        Settle();
        Check(watch.Touched.empty(), "a pick that changes nothing touches no label", on);
        watch.Touched.clear();
        ClickAt(reset);
        Settle();
        extra = Untouched(watch, propulsion, standard);
        Check(SnapshotOf(form) == standard && extra.empty(), "the reset touches only labels that change", on,
              extra);
        pick(legs, PropulsionLegs);
        pick(legs, OrdinaryLegs);
        Settle();
    }
    pages->setCurrentIndex(1);
    Settle();

    bool toggle = false;
    // Picks the legs the other way, so every timed pick changes the same labels.
    const auto flipLegs = [&] {
        toggle = !toggle;
        pick(legs, toggle ? PropulsionLegs : OrdinaryLegs);
    };
    const auto flipTexts = [&] {
        toggle = !toggle;
        for (const auto& [label, text] : toggle ? toPropulsion : toOrdinary) label->setText(text);
    };
    // The floor leaves labels and engine apart; this brings them together again.
    const auto resynchronise = [&] {
        pick(legs, toggle ? PropulsionLegs : OrdinaryLegs);
        if (toggle) pick(legs, OrdinaryLegs);
        toggle = false;
        Settle();
    };
    const auto none = [] {};

    // The whole visible change of the same pick, applied directly.
    pick(legs, PropulsionLegs);
    Settle();
    const TVisibleState propulsionState = VisibleStateOf(form);
    pick(legs, OrdinaryLegs);
    Settle();
    const TVisibleState ordinaryState = VisibleStateOf(form);
    const std::vector<std::function<void()>> changeToPropulsion =
        ChangesBetween(ordinaryState, propulsionState);
    const std::vector<std::function<void()>> changeToOrdinary =
        ChangesBetween(propulsionState, ordinaryState);
    const auto flipWhole = [&] {
        toggle = !toggle;
        for (const auto& change : toggle ? changeToPropulsion : changeToOrdinary) change();
    };
    std::printf("the whole change of the pick is %zu calls\n", changeToPropulsion.size());
    std::printf("accessibility %s\n", QAccessible::isActive() ? "on (an assistive client listens)" : "off");

    std::printf("\n%d samples per case, in microseconds\n", samples);
    std::printf("%-62s %9s %9s\n", "case", "median", "p90");
    auto report = [](const char* name, const TResult& r) {
        std::printf("%-62s %9.2f %9.2f\n", name, r.MedianUs, r.P90Us);
    };

    const TResult pickSignal = Measure(samples, none, flipLegs);
    report("pick legs 0 <-> 33 (activated) to labels rewritten", pickSignal);
    const TResult pickKey = Measure(samples, none, [&] {
        toggle = !toggle;
        Key(legs, toggle ? Qt::Key_End : Qt::Key_Home);
    });
    report("pick legs 0 <-> 33 (End/Home key event) to labels rewritten", pickKey);
    Check(SnapshotOf(form) == (toggle ? propulsion : ordinary),
          "after the key picks the labels show the legs picked");
    resynchronise();
    const TResult floor = Measure(samples, none, flipTexts);
    report("floor: the same texts written into the same labels", floor);
    resynchronise();
    Check(SnapshotOf(form) == ordinary, "after the floor the window shows the engine again");

    const TResult whole = Measure(samples, none, flipWhole);
    report("floor: the whole visible change written directly", whole);
    Check(SnapshotOf(form) == (toggle ? propulsion : ordinary) && booster->isHidden() == toggle,
          "the whole-change floor shows what the pick shows");
    resynchronise();
    // The pick and the whole-change floor, in alternation: each pick goes one way and the
    // floor brings the window back, so both always change the same labels. Every other
    // pair starts from the other legs, so that each side makes both changes equally often
    // (hiding the BOOSTER list costs more than showing it, and the warning goes off one
    // way and on the other).
    bool propulsionShown = false;
    bool startFromPropulsion = false;
    const auto pickOver = [&] {
        propulsionShown = !propulsionShown;
        AlternatingPick(legs, propulsionShown ? PropulsionLegs : OrdinaryLegs);
    };
    const auto wholeBack = [&] {
        AlternatingFloor(propulsionShown ? changeToOrdinary : changeToPropulsion);
        propulsionShown = !propulsionShown;
    };
    // The floor leaves the engine behind: before each pick, untimed, real picks of the
    // other legs and then of the pair's starting legs bring engine and window together
    // (a single pick would leave lines the window knows it wrote, the descriptions, as
    // the floor left them).
    const auto startPair = [&] {
        startFromPropulsion = !startFromPropulsion;
        propulsionShown = startFromPropulsion;
        pick(legs, propulsionShown ? OrdinaryLegs : PropulsionLegs);
        pick(legs, propulsionShown ? PropulsionLegs : OrdinaryLegs);
    };
    const auto [pickAlternating, wholeAlternating] =
        MeasureAlternately(samples, startPair, pickOver, wholeBack);
    report("  in alternation: pick", pickAlternating);
    report("  in alternation: the whole-change floor", wholeAlternating);
    resynchronise();

    const TResult pickPainted = Measure(samples, none, [&] {
        flipLegs();
        Settle();
    });
    report("pick legs 0 <-> 33 (activated) to repainted", pickPainted);
    resynchronise();
    const TResult floorPainted = Measure(samples, none, [&] {
        flipTexts();
        Settle();
    });
    report("floor, to repainted", floorPainted);
    resynchronise();
    const TResult wholePainted = Measure(samples, none, [&] {
        flipWhole();
        Settle();
    });
    report("whole-change floor, to repainted", wholePainted);
    resynchronise();

    const TResult noChange = Measure(samples, none, [&] { pick(head, head->currentIndex()); });
    report("pick the HEAD row already selected (nothing changes)", noChange);

    const auto afterLegs = [&] { pick(legs, PropulsionLegs); };
    const TResult resetClicked = Measure(samples, afterLegs, [&] { reset->click(); });
    report("reset after the legs pick (clicked) to labels rewritten", resetClicked);
    const TResult resetMouse = Measure(samples, afterLegs, [&] { ClickAt(reset); });
    report("reset after the legs pick (mouse press and release)", resetMouse);
    Check(SnapshotOf(form) == standard && form.CurrentAssembly() == standardAssembly,
          "the reset restores the default");

    const auto tickFifteen = [&] {
        for (std::size_t i = 0; i + 1 < boxes.size(); ++i) boxes[i]->click();
    };
    const TResult cascadeClicked = Measure(samples, tickFifteen, [&] { exclusive->click(); });
    report("CheckBox20 over fifteen ticked boxes (clicked)", cascadeClicked);
    const TResult cascadeMouse = Measure(samples, tickFifteen, [&] { ClickAt(exclusive); });
    report("CheckBox20 over fifteen ticked boxes (mouse press and release)", cascadeMouse);
    Check(exclusive->isChecked() &&
              std::none_of(boxes.begin(), boxes.end() - 1, [](QCheckBox* b) { return b->isChecked(); }),
          "the exclusive box leaves itself alone ticked");
    exclusive->click();
    Settle();
    Check(SnapshotOf(form) == standard && form.CurrentAssembly() == standardAssembly,
          "unticking it restores the default");

    const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    const double pickUs = pickSignal.MedianUs; // one pick: its floor plus its logic
    std::printf("\npick / floor: %.2f (activated), %.2f (key event); target <= 1.5: %s\n",
                pickUs / floor.MedianUs, pickKey.MedianUs / floor.MedianUs,
                verdict(pickUs <= 1.5 * floor.MedianUs));
    std::printf("to repainted, pick / floor: %.2f\n", pickPainted.MedianUs / floorPainted.MedianUs);
    std::printf(
        "pick / whole-change floor: %.2f (labels rewritten), %.2f (to repainted); target <= 1.2: %s\n",
        pickUs / whole.MedianUs, pickPainted.MedianUs / wholePainted.MedianUs,
        verdict(pickUs <= 1.2 * whole.MedianUs && pickPainted.MedianUs <= 1.2 * wholePainted.MedianUs));
    std::printf("the same in alternation, labels rewritten: %.2f; target <= 1.2: %s\n",
                pickAlternating.MedianUs / wholeAlternating.MedianUs,
                verdict(pickAlternating.MedianUs <= 1.2 * wholeAlternating.MedianUs));
    std::printf("nothing-changes pick / floor: %.2f\n", noChange.MedianUs / floor.MedianUs);
    std::printf("reset / one pick: %.2f (clicked), %.2f (mouse); target < 1: %s\n",
                resetClicked.MedianUs / pickUs, resetMouse.MedianUs / pickUs,
                verdict(resetClicked.MedianUs < pickUs));
    std::printf("option cascade / one pick: %.2f (clicked), %.2f (mouse); target < 1: %s\n",
                cascadeClicked.MedianUs / pickUs, cascadeMouse.MedianUs / pickUs,
                verdict(cascadeClicked.MedianUs < pickUs));
    Form1 = nullptr;
    if (failures) std::printf("%d check(s) FAILED\n", failures);
    return failures ? 1 : 0;
}
