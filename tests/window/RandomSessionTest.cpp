// Long seeded sessions of real input: picks through the drop-down (mouse and keyboard)
// and on the closed list, abandoned drop-downs, clicks and Space on the option boxes,
// the reset button and the tabs, and the accessibility actions a screen reader or
// another assistive client can take: Toggle and Press on the boxes, Increase and
// Decrease on the lists, Press on the button. After every event the window must show exactly what
// its engine holds, and the engine must hold what the same actions give when handed
// to it directly.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>

#include "ShownDifferences.h"
#include "WindowDriver.h"
#include "catalogue/Catalogue.h"
#include "catalogue/OptionParts.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"

using namespace klaverin;
using namespace klaverin::test;

namespace {

// Bounds of one run: whichever is reached first. Sanitizer and valgrind builds are
// many times slower, so the time bound is what ends them; the environment can lower
// both (scripts/memcheck does).
constexpr int DefaultEvents = 6000;
constexpr int DefaultSeconds = 60;

int FromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

enum class TEvent : std::uint8_t {
    PopupClick,    // F4, then a click on a row of the drop-down
    PopupKeys,     // F4, arrow keys, Home/End, Return
    PopupAbandon,  // F4, arrow keys, Escape: nothing is picked
    ClosedListKey, // Up, Down, Home or End on the closed list
    BoxClick,      // a click on the tick mark
    BoxSpace,      // Space on the box
    Reset,         // a click on 初期化
    Tab,           // a click on a tab
    BoxToggle,     // the accessible Toggle action on a box
    ListStep,      // the accessible Increase or Decrease action on a list
    Press,         // the accessible Press action on a box or the button (clicks after a moment)
};
constexpr std::size_t EventKinds = 11;
constexpr std::array<const char*, EventKinds> EventNames{
    "popup click", "popup keys", "popup abandoned", "key on closed list",     "box click",   "box Space",
    "reset",       "tab",        "box Toggle",      "list Increase/Decrease", "Press action"};
// Relative frequencies, in TEvent order. Press waits for the toolkit's animated click,
// so it is kept rare.
constexpr std::array<int, EventKinds> EventWeights{52, 28, 8, 32, 34, 10, 8, 12, 10, 8, 1};

// Carries out an accessible action as an assistive client does.
bool DoAction(QObject* control, const QString& action) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
    if (!access || !access->actionInterface()) return false;
    access->actionInterface()->doAction(action);
    return true;
}

} // namespace

class TRandomSessionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowDriver> Driver;
    std::mt19937 Random;
    // The same actions, handed to the engine directly.
    TAssembly Expected;
    TSpecSheet ExpectedSheet;
    int Page = 1;

    std::array<int, EventKinds> Done{};
    std::array<bool, WarningCount> WarningSeen{};
    bool BoosterTaken = false, ArmUnitsTaken = false, TwoSlotBack = false, SameRowPicked = false;
    std::array<bool, WarningCount> WarningDrawn{}; // as last checked in pixels
    // FNV-1a over everything shown after each event, so that two builds (Linux and
    // Windows) can show that the same seed gave them the same windows all along.
    std::uint64_t Digest = 0;

    void Fold(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            Digest ^= (value >> (8 * byte)) & 0xFFU;
            Digest *= 0x100000001B3ULL;
        }
    }
    void Fold(const QString& text) {
        for (const QChar c : text) Fold(c.unicode());
        Fold(0xFFFFU); // ends the text, so that "ab","c" and "a","bc" differ
    }
    void FoldShown() {
        const QMap<QString, QString> labels = Driver->AllLabelTexts();
        for (auto label = labels.cbegin(); label != labels.cend(); ++label) {
            Fold(label.key());
            Fold(label.value());
        }
        for (TSlotKind slot : AllSlots) {
            const QComboBox* list = Driver->List(slot);
            Fold(static_cast<std::uint64_t>(list->currentIndex()));
            Fold(list->isHidden() ? 1U : 0U);
        }
        for (int box = FirstOrdinaryBox; box <= ExclusiveBox; ++box)
            Fold(Driver->Box(box)->isChecked() ? 1U : 0U);
        Fold(static_cast<std::uint64_t>(Driver->Pages()->currentIndex()));
    }

    int Uniform(int below) { return std::uniform_int_distribution<int>(0, below - 1)(Random); }

    void Apply(const TSpecSheet& sheet) { ExpectedSheet = sheet; }

    // Picks a shown list and a row in it; now and then the row already selected.
    std::pair<TSlotKind, int> PickTarget() {
        std::array<TSlotKind, SlotCount> shown{};
        std::size_t count = 0;
        for (TSlotKind slot : AllSlots)
            if (Expected.Slot(slot).ListShown) shown[count++] = slot;
        const TSlotKind slot = shown[static_cast<std::size_t>(Uniform(static_cast<int>(count)))];
        const int row = Uniform(6) == 0 ? Expected.Slot(slot).SelectedRow : Uniform(InfoOf(slot).Rows);
        return {slot, row};
    }

    // Walks the open drop-down's current row to `row` as a player does with the keys.
    static void KeysTo(QAbstractItemView* view, int from, int row, int rows) {
        if (row < from - row) {
            QTest::keyClick(view, Qt::Key_Home);
            from = 0;
        } else if (rows - 1 - row < row - from) {
            QTest::keyClick(view, Qt::Key_End);
            from = rows - 1;
        }
        for (; from < row; ++from) QTest::keyClick(view, Qt::Key_Down);
        for (; from > row; --from) QTest::keyClick(view, Qt::Key_Up);
    }

    // One event; returns what it was, for the failure message.
    QString Step() {
        int roll = Uniform(std::accumulate(EventWeights.begin(), EventWeights.end(), 0));
        std::size_t kind = 0;
        while (roll >= EventWeights[kind]) roll -= EventWeights[kind++];
        ++Done[kind];

        switch (static_cast<TEvent>(kind)) {
        case TEvent::PopupClick: {
            const auto [slot, row] = PickTarget();
            SameRowPicked |= row == Expected.Slot(slot).SelectedRow;
            if (!Driver->Pick(slot, row))
                return QStringLiteral("FAILED pick of row %1 in %2").arg(row).arg(Index(slot));
            Apply(SelectPart(Expected, slot, row));
            return QStringLiteral("popup click on row %1 of ComboBox%2").arg(row).arg(Index(slot) + 1);
        }
        case TEvent::PopupKeys:
        case TEvent::PopupAbandon: {
            const auto [slot, row] = PickTarget();
            const bool abandon = static_cast<TEvent>(kind) == TEvent::PopupAbandon;
            QComboBox* list = Driver->List(slot);
            QAbstractItemView* view = list->view();
            QTest::keyClick(list, Qt::Key_F4);
            if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000))
                return QStringLiteral("FAILED to open ComboBox%1").arg(Index(slot) + 1);
            KeysTo(view, list->currentIndex(), row, list->count());
            QTest::keyClick(view, abandon ? Qt::Key_Escape : Qt::Key_Return);
            if (!QTest::qWaitFor([view] { return !view->isVisible(); }, 2000))
                return QStringLiteral("FAILED: ComboBox%1 stayed open").arg(Index(slot) + 1);
            if (!abandon) {
                SameRowPicked |= row == Expected.Slot(slot).SelectedRow;
                Apply(SelectPart(Expected, slot, row));
            }
            return QStringLiteral("popup keys to row %1 of ComboBox%2%3")
                .arg(row)
                .arg(Index(slot) + 1)
                .arg(abandon ? QStringLiteral(", then Escape") : QStringLiteral(", then Return"));
        }
        case TEvent::ClosedListKey: {
            const TSlotKind slot = PickTarget().first;
            static constexpr std::array<Qt::Key, 4> keys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = keys[static_cast<std::size_t>(Uniform(4))];
            const int rows = InfoOf(slot).Rows;
            const int from = Expected.Slot(slot).SelectedRow;
            const int row = key == Qt::Key_Up     ? std::max(from - 1, 0)
                            : key == Qt::Key_Down ? std::min(from + 1, rows - 1)
                            : key == Qt::Key_Home ? 0
                                                  : rows - 1;
            QComboBox* list = Driver->List(slot);
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, key);
            // The closed list reports a pick only when its row moves.
            if (row != from) Apply(SelectPart(Expected, slot, row));
            return QStringLiteral("key %1 on closed ComboBox%2 (row %3 to %4)")
                .arg(QKeySequence(key).toString())
                .arg(Index(slot) + 1)
                .arg(from)
                .arg(row);
        }
        case TEvent::BoxClick:
        case TEvent::BoxSpace: {
            const int box = FirstOrdinaryBox + Uniform(static_cast<int>(OptionBoxCount));
            if (static_cast<TEvent>(kind) == TEvent::BoxClick) {
                Driver->ClickBox(box);
            } else {
                Driver->Box(box)->setFocus(Qt::TabFocusReason);
                QTest::keyClick(Driver->Box(box), Qt::Key_Space);
            }
            Apply(SetOption(Expected, box, !Expected.Options.IsTicked(box)));
            return QStringLiteral("%1 on CheckBox%2").arg(EventNames[kind]).arg(box);
        }
        case TEvent::Reset:
            Driver->ClickReset();
            Apply(ResetAssembly(Expected));
            return QStringLiteral("reset");
        case TEvent::Tab:
            Page = Uniform(2);
            Driver->ClickTab(Page);
            return QStringLiteral("click on tab %1").arg(Page);
        case TEvent::BoxToggle: {
            const int box = FirstOrdinaryBox + Uniform(static_cast<int>(OptionBoxCount));
            if (!DoAction(Driver->Box(box), QAccessibleActionInterface::toggleAction()))
                return QStringLiteral("FAILED: no actions on CheckBox%1").arg(box);
            Apply(SetOption(Expected, box, !Expected.Options.IsTicked(box)));
            return QStringLiteral("Toggle action on CheckBox%1").arg(box);
        }
        case TEvent::ListStep: {
            const TSlotKind slot = PickTarget().first;
            const bool up = Uniform(2) == 0;
            const int from = Expected.Slot(slot).SelectedRow;
            const int row = up ? from - 1 : from + 1;
            if (!DoAction(Driver->List(slot), up ? QAccessibleActionInterface::decreaseAction()
                                                 : QAccessibleActionInterface::increaseAction()))
                return QStringLiteral("FAILED: no actions on ComboBox%1").arg(Index(slot) + 1);
            // At either end there is no row to move to, and nothing is picked.
            if (row >= 0 && row < InfoOf(slot).Rows) Apply(SelectPart(Expected, slot, row));
            return QStringLiteral("%1 action on ComboBox%2 (row %3)")
                .arg(up ? "Decrease" : "Increase")
                .arg(Index(slot) + 1)
                .arg(from);
        }
        case TEvent::Press: {
            const int target = Uniform(static_cast<int>(OptionBoxCount) + 1);
            QAbstractButton* button =
                target < static_cast<int>(OptionBoxCount)
                    ? static_cast<QAbstractButton*>(Driver->Box(FirstOrdinaryBox + target))
                    : Driver->Find<QPushButton>(QStringLiteral("Button1"));
            const QSignalSpy clicked(button, &QAbstractButton::clicked);
            if (!DoAction(button, QAccessibleActionInterface::pressAction()))
                return QStringLiteral("FAILED: no actions on %1").arg(button->objectName());
            if (!QTest::qWaitFor([&clicked] { return !clicked.isEmpty(); }, 2000))
                return QStringLiteral("FAILED: Press on %1 never clicked").arg(button->objectName());
            if (target < static_cast<int>(OptionBoxCount)) {
                const int box = FirstOrdinaryBox + target;
                Apply(SetOption(Expected, box, !Expected.Options.IsTicked(box)));
            } else {
                Apply(ResetAssembly(Expected));
            }
            return QStringLiteral("Press action on %1").arg(button->objectName());
        }
        }
        return QStringLiteral("no event");
    }

    // Where each text label stood at start: a right-aligned one keeps its right edge
    // whatever it shows, any other its left edge; top and height never move.
    struct TLaid {
        int Edge;
        int Top;
        int Height;
    };
    QHash<const QLabel*, TLaid> Laid;

    static TLaid PlacementOf(const QLabel* label) {
        const QRect at = label->geometry();
        return {(label->alignment() & Qt::AlignRight) ? at.right() : at.left(), at.top(), at.height()};
    }

    // The labels whose texts change: the description lines and the ＳＰＥＣ values.
    void RecordPlacements() {
        Laid.clear();
        for (const TExpectedList& list : DefaultWindow().Lists) {
            const QLabel* label = Driver->Label(QString::fromStdString(list.DescriptionLabel));
            Laid.insert(label, PlacementOf(label));
        }
        for (const TExpectedRow& row : DefaultWindow().Rows)
            for (const std::string& name : row.ValueLabels) {
                const QLabel* label = Driver->Label(QString::fromStdString(name));
                Laid.insert(label, PlacementOf(label));
            }
    }

    // Whether the label shows its whole text where it was laid out.
    QString Misplaced(const QLabel* label) const {
        if (label->width() < label->sizeHint().width())
            return QStringLiteral("%1 is cut: %2 wide for \"%3\"")
                .arg(label->objectName())
                .arg(label->width())
                .arg(label->text());
        const TLaid at = PlacementOf(label);
        const TLaid laid = Laid.value(label);
        if (at.Edge != laid.Edge || at.Top != laid.Top || at.Height != laid.Height)
            return QStringLiteral("%1 has moved: %2 instead of edge %3, top %4, height %5 for \"%6\"")
                .arg(label->objectName())
                .arg(QStringLiteral("%1,%2,%3").arg(at.Edge).arg(at.Top).arg(at.Height))
                .arg(laid.Edge)
                .arg(laid.Top)
                .arg(laid.Height)
                .arg(label->text());
        return {};
    }

    // The differences between what the window shows and what its engine holds (the
    // judge's, then where the labels stand and how the warnings are drawn), or an empty
    // text.
    QString Mismatch() {
        if (const QStringList found = EngineDifferences(*Driver, Expected, ExpectedSheet); !found.isEmpty())
            return Listed(found);
        for (auto laid = Laid.cbegin(); laid != Laid.cend(); ++laid)
            if (QString misplaced = Misplaced(laid.key()); !misplaced.isEmpty()) return misplaced;

        const TExpectedWindow shown = ExpectedOf(Expected, ExpectedSheet);
        for (std::size_t i = 0; i < shown.Warnings.size() && i < WarningCount; ++i) {
            const TExpectedWarning& warning = shown.Warnings[i];
            WarningSeen[i] |= warning.On;
            // Drawing is slow; the pixels are checked where the colour has just changed.
            if (WarningDrawn[i] != warning.On) {
                QLabel* label = Driver->Label(QString::fromStdString(warning.Label));
                if (!IsDrawnIn(label, warning.On ? Red : Silver) ||
                    IsDrawnIn(label, warning.On ? Silver : Red))
                    return QStringLiteral("%1 is not drawn %2")
                        .arg(label->objectName(), warning.On ? "red" : "silver");
                WarningDrawn[i] = warning.On;
            }
        }

        if (Driver->Pages()->currentIndex() != Page)
            return QStringLiteral("page %1 is in front, the player chose %2")
                .arg(Driver->Pages()->currentIndex())
                .arg(Page);

        const TAssembly& held = Expected;
        BoosterTaken |= !held.Slot(TSlotKind::Booster).ListShown;
        ArmUnitsTaken |= !held.Slot(TSlotKind::ArmUnitR).ListShown;
        TwoSlotBack |=
            held.Slot(TSlotKind::BackUnitR).SelectedRow >= 33 &&
            held.Slot(TSlotKind::BackUnitR).SelectedRow == held.Slot(TSlotKind::BackUnitL).SelectedRow &&
            held.Slot(TSlotKind::BackUnitR).SelectedRow != InfoOf(TSlotKind::BackUnitR).UnequipRow;
        return {};
    }

private slots:
    void session_data() {
        QTest::addColumn<unsigned>("seed");
        const auto fixed = static_cast<unsigned>(FromEnvironment("KLAVERIN_SESSION_SEED", 0));
        if (fixed != 0) {
            QTest::addRow("seed %u", fixed) << fixed;
            return;
        }
        for (unsigned seed : {20240917U, 7U, 31337U}) QTest::addRow("seed %u", seed) << seed;
    }

    void session() {
        QFETCH(unsigned, seed);
        Random.seed(seed);
        Driver = std::make_unique<TWindowDriver>();
        Expected = TAssembly{};
        Apply(ResetAssembly(Expected));
        Page = 1;
        Done = {};
        WarningSeen = {};
        WarningDrawn = {};
        BoosterTaken = ArmUnitsTaken = TwoSlotBack = SameRowPicked = false;
        Digest = 0xCBF29CE484222325ULL;
        RecordPlacements();
        QVERIFY2(Mismatch().isEmpty(), qPrintable(QStringLiteral("at start: ") + Mismatch()));
        FoldShown();

        // The three sessions share the bounds.
        const int events = FromEnvironment("KLAVERIN_SESSION_EVENTS", DefaultEvents) / 3 + 1;
        const qint64 limit = FromEnvironment("KLAVERIN_SESSION_SECONDS", DefaultSeconds) * 1000LL / 3;
        QElapsedTimer clock;
        clock.start();
        QStringList recent; // the last few events, for the failure message
        int done = 0;
        for (; done < events && clock.elapsed() < limit; ++done) {
            const QString event = Step();
            recent << QStringLiteral("%1: %2").arg(done).arg(event);
            if (recent.size() > 8) recent.removeFirst();
            const QString mismatch = event.startsWith(QLatin1String("FAILED")) ? event : Mismatch();
            QVERIFY2(mismatch.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, after event %2: %3\nlast events:\n  %4")
                                    .arg(seed)
                                    .arg(done)
                                    .arg(mismatch, recent.join(QStringLiteral("\n  ")))));
            FoldShown();
        }
        QStringList kinds;
        for (std::size_t i = 0; i < EventKinds; ++i)
            kinds << QStringLiteral("%1 %2").arg(Done[i]).arg(EventNames[i]);
        qInfo("%d events in %.1f s: %s; warnings seen on: %d %d %d %d", done,
              static_cast<double>(clock.elapsed()) / 1000.0, qPrintable(kinds.join(QStringLiteral(", "))),
              WarningSeen[0], WarningSeen[1], WarningSeen[2], WarningSeen[3]);
        if (done < events) qInfo("stopped by the time bound before %d events", events);
        // The line scripts/windows compares between the Linux and the Windows build.
        qInfo("seed %u: %d events, shown-state digest %016llx", seed, done,
              static_cast<unsigned long long>(Digest));

        // A long enough session must have gone through every kind of event and every
        // take-over; otherwise it proved less than it seems to.
        if (done >= 500) {
            for (std::size_t i = 0; i < EventKinds; ++i) QVERIFY2(Done[i] > 0, EventNames[i]);
            QVERIFY(BoosterTaken);
            QVERIFY(ArmUnitsTaken);
            QVERIFY(TwoSlotBack);
            QVERIFY(SameRowPicked);
        }
        Driver.reset();
    }
};

QTEST_MAIN(TRandomSessionTest)
#include "RandomSessionTest.moc"
