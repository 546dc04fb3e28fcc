// What a screen reader gets, through the toolkit's accessible interfaces in process:
// names, states, the events that make a reader speak, and accessibility actions on
// boxes, lists, the button and tabs, each followed by the window against its engine.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <vector>

#include "ShownDifferences.h"
#include "WindowDriver.h"
#include "catalogue/Catalogue.h"
#include "catalogue/OptionParts.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"

using namespace klaverin;
using namespace klaverin::test;

namespace {

QAccessibleInterface* Access(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
QString NameOf(QObject* object) {
    QAccessibleInterface* access = Access(object);
    return access ? access->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The accessible children of a control that have this role.
QList<QAccessibleInterface*> ChildrenOf(QObject* control, QAccessible::Role role) {
    QList<QAccessibleInterface*> found;
    QAccessibleInterface* access = Access(control);
    for (int i = 0; access && i < access->childCount(); ++i)
        if (QAccessibleInterface* child = access->child(i); child && child->role() == role) found << child;
    return found;
}

} // namespace

class TAccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowDriver> Driver;
    TAssembly Expected; // the same actions handed to the engine directly
    TSpecSheet ExpectedSheet;

    // The window shows what the engine holds, to a screen reader too, and the engine
    // holds what the same actions give when handed to it directly.
    void VerifyWindowIsEngine(const char* after = "the last action") {
        const QStringList found = EngineDifferences(*Driver, Expected, ExpectedSheet);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(after, Listed(found))));
    }

    // Offered actions are checked to be offered; a check box's Press is not offered
    // (its Toggle is) but the toolkit still carries it out, as a click.
    static void DoAction(QObject* control, const QString& action) {
        QAccessibleInterface* access = Access(control);
        QVERIFY(access && access->actionInterface());
        if (!(qobject_cast<QCheckBox*>(control) && action == QAccessibleActionInterface::pressAction()))
            QVERIFY2(access->actionInterface()->actionNames().contains(action), qPrintable(action));
        access->actionInterface()->doAction(action);
    }
    // Press clicks after a moment, as the toolkit animates it; what follows checks the
    // state, so a wait that runs out fails there.
    void WaitForEngine() {
        (void)QTest::qWaitFor([this] { return Driver->Form().CurrentAssembly() == Expected; }, 1000);
    }

private slots:
    void init() {
        Driver = std::make_unique<TWindowDriver>();
        Expected = TAssembly{};
        ExpectedSheet = ResetAssembly(Expected);
    }
    void cleanup() { Driver.reset(); }

    // At start every control says the default sheet: each ＳＰＥＣ row whole in its
    // caption's name, its values and "／" by nothing, the page in screen order; each
    // warning by whether it holds; lists and boxes by their captions; each description
    // line by its slot (the 装備解除 row by its name).
    void namesAtStart() {
        const QStringList found = ShownDifferences(*Driver, DefaultWindow());
        QVERIFY2(found.isEmpty(), qPrintable(Listed(found)));
    }

    void warningShowsItsTextAndTellsItsStateInItsName() {
        QVERIFY(Driver->Pick(TSlotKind::Booster, 7)); // 装備解除 with ordinary legs
        ExpectedSheet = SelectPart(Expected, TSlotKind::Booster, 7);
        QCOMPARE(Driver->TextOf("Label14"), QStringLiteral("整備不完全"));
        QCOMPARE(NameOf(Driver->Label("Label14")), QStringLiteral("整備不完全: on"));
        QCOMPARE(NameOf(Driver->Label("Label15")), QStringLiteral("重量過多: off"));
        // Announced through a notification of the warnings' group, one per warning,
        // that a reader speaks when it appears (it appears only while a client listens).
        QStringList notices;
        for (QAccessibleInterface* notice :
             ChildrenOf(Driver->Find<QGroupBox>(QStringLiteral("GroupBox5")), QAccessible::Notification))
            notices << notice->text(QAccessible::Name);
        QCOMPARE(notices,
                 (QStringList{"整備不完全: on", "重量過多: off", "腕部重量過多: off", "出力不足: off"}));
        QVERIFY(Driver->Pick(TSlotKind::Booster, 0));
        ExpectedSheet = SelectPart(Expected, TSlotKind::Booster, 0);
        QCOMPARE(NameOf(Driver->Label("Label14")), QStringLiteral("整備不完全: off"));
        VerifyWindowIsEngine();
    }

    // A row's caption keeps showing only its own text, and its name follows every
    // value of the row: after picks that change some rows and not others, the core type
    // among them, and after a tick (the judge holds each caption to its row).
    void rowsFollowTheirValues() {
        QVERIFY(Driver->Pick(TSlotKind::Head, 11));
        ExpectedSheet = SelectPart(Expected, TSlotKind::Head, 11);
        const QString ap = Driver->TextOf("Label37");
        QVERIFY(ap != QStringLiteral("8320"));
        QCOMPARE(NameOf(Driver->Label("Label18")), QStringLiteral("ＡＰ ") + ap);
        QCOMPARE(Driver->TextOf("Label18"), QStringLiteral("ＡＰ"));
        QCOMPARE(NameOf(Driver->Label("Label37")), QString());
        VerifyWindowIsEngine("a HEAD pick");
        const QString coreType = Driver->TextOf("Label41");
        const int cores = static_cast<int>(CatalogueOf(TSlotKind::Core).size());
        for (int core = 1; core < cores && Driver->TextOf("Label41") == coreType; ++core) {
            QVERIFY(Driver->Pick(TSlotKind::Core, core));
            ExpectedSheet = SelectPart(Expected, TSlotKind::Core, core);
        }
        QVERIFY(Driver->TextOf("Label41") != coreType);
        VerifyWindowIsEngine("a pick of another core type");
        Driver->ClickBox(7);
        ExpectedSheet = SetOption(Expected, 7, true);
        VerifyWindowIsEngine("a tick");
        // The description line follows its slot.
        QCOMPARE(NameOf(Driver->Label("Label55")),
                 QStringLiteral("ＨＥＡＤ: ") + Utf8(Expected.Slot(TSlotKind::Head).Description));
    }

    // A list's current row is its value and its text.
    void listTellsItsCurrentRow() {
        QComboBox* legs = Driver->List(TSlotKind::Legs);
        QAccessibleInterface* access = Access(legs);
        QCOMPARE(access->role(), QAccessible::ComboBox);
        QVERIFY(access->textInterface());
        QCOMPARE(access->textInterface()->text(0, -1), legs->currentText());
        QCOMPARE(access->text(QAccessible::Value), legs->currentText());
        legs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(legs, Qt::Key_Down);
        ExpectedSheet = SelectPart(Expected, TSlotKind::Legs, 1);
        QCOMPARE(access->textInterface()->text(0, -1), legs->itemText(1));
        QCOMPARE(access->textInterface()->characterCount(), legs->itemText(1).size());
        // Shown whole and selected, as a native list's field, which is what makes a
        // reader speak the new row.
        int start = -1;
        int end = -1;
        access->textInterface()->selection(0, &start, &end);
        QCOMPARE(access->textInterface()->selectionCount(), 1);
        QCOMPARE(end - start, legs->itemText(1).size());
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        // And its selection is the drop-down's row of the new part, closed as it is.
        QAccessibleSelectionInterface* selection = access->selectionInterface();
        QVERIFY(selection);
        QCOMPARE(selection->selectedItemCount(), 1);
        QCOMPARE(selection->selectedItem(0)->text(QAccessible::Name), legs->itemText(1));
        QCOMPARE(selection->selectedItem(0)->role(), QAccessible::ListItem);
#endif
        VerifyWindowIsEngine();
    }

    // A row a reader selects in the open drop-down without picking it (its own action)
    // is not left selected once the drop-down closes: the closed drop-down's selection is
    // the list's row, which a reader may read as the list's part.
    void closedDropDownSelectsTheListRow() {
        QComboBox* legs = Driver->List(TSlotKind::Legs);
        QVERIFY(Driver->Pick(TSlotKind::Legs, 2));
        ExpectedSheet = SelectPart(Expected, TSlotKind::Legs, 2);
        DoAction(legs, QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(legs->view()->isVisible());
        QAccessibleInterface* rows = Access(legs->view());
        QVERIFY(rows && rows->tableInterface());
        QAccessibleInterface* row = rows->tableInterface()->cellAt(33, 0);
        QVERIFY(row && row->actionInterface());
        row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        const auto selected = [legs] {
            QList<int> found;
            for (const QModelIndex& index : legs->view()->selectionModel()->selectedIndexes())
                found << index.row();
            return found;
        };
        QCOMPARE(selected(), QList<int>{33}); // what the closed list must not keep
        legs->hidePopup();
        QTRY_COMPARE(selected(), QList<int>{legs->currentIndex()});
        QCOMPARE(legs->currentIndex(), 2);
        VerifyWindowIsEngine();
    }

    // The list's actions: Increase and Decrease are picks, as Down and Up; a take-over
    // through them hides the BOOSTER list as a click would.
    void listActions() {
        QComboBox* legs = Driver->List(TSlotKind::Legs);
        QVERIFY(Driver->Pick(TSlotKind::Legs, 23));
        ExpectedSheet = SelectPart(Expected, TSlotKind::Legs, 23);
        DoAction(legs, QAccessibleActionInterface::increaseAction());
        ExpectedSheet = SelectPart(Expected, TSlotKind::Legs, 24);
        QVERIFY(Driver->List(TSlotKind::Booster)->isHidden());
        VerifyWindowIsEngine();
        DoAction(legs, QAccessibleActionInterface::decreaseAction());
        ExpectedSheet = SelectPart(Expected, TSlotKind::Legs, 23);
        QVERIFY(!Driver->List(TSlotKind::Booster)->isHidden());
        VerifyWindowIsEngine();
        // At the last row there is nowhere to go: nothing changes.
        QVERIFY(Driver->Pick(TSlotKind::Legs, 33));
        ExpectedSheet = SelectPart(Expected, TSlotKind::Legs, 33);
        DoAction(legs, QAccessibleActionInterface::increaseAction());
        VerifyWindowIsEngine();
        // A hidden list takes no action.
        DoAction(Driver->List(TSlotKind::Booster), QAccessibleActionInterface::decreaseAction());
        VerifyWindowIsEngine();
        // Press opens the drop-down and picks nothing.
        DoAction(legs, QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(legs->view()->isVisible());
        QVERIFY(Access(legs)->state().expanded);
        DoAction(legs, QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!legs->view()->isVisible());
        VerifyWindowIsEngine();
    }

    // At either end of a list, Increase and Decrease have nowhere to go: no pick and no
    // change of row on the way, which a reader would hear as the row announced again
    // (a row is announced on every change of the list's current row).
    void listEndsStayPut() {
        for (TSlotKind slot : AllSlots) {
            QComboBox* list = Driver->List(slot);
            const int last = list->count() - 1;
            for (const auto& [row, action] : {std::pair{last, QAccessibleActionInterface::increaseAction()},
                                              std::pair{0, QAccessibleActionInterface::decreaseAction()}}) {
                QVERIFY2(Driver->Pick(list, row), qPrintable(list->objectName()));
                ExpectedSheet = SelectPart(Expected, slot, row);
                const QSignalSpy changed(list, &QComboBox::currentIndexChanged);
                const QSignalSpy activated(list, &QComboBox::activated);
                DoAction(list, action);
                QCoreApplication::processEvents();
                const QString where =
                    QStringLiteral("%1 on %2 at row %3").arg(action, list->objectName()).arg(row);
                QVERIFY2(changed.isEmpty() && activated.isEmpty(),
                         qPrintable(QStringLiteral("%1: %2 row change(s), %3 pick(s)")
                                        .arg(where)
                                        .arg(changed.count())
                                        .arg(activated.count())));
                VerifyWindowIsEngine();
            }
        }
    }

    void boxActions_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
    }
    void boxActions() {
        QFETCH(QString, action);
        const auto act = [&](int box) {
            DoAction(Driver->Box(box), action);
            ExpectedSheet = SetOption(Expected, box, !Expected.Options.IsTicked(box));
            WaitForEngine();
        };
        act(7); // ＯＰ－ＢＡＬＡＮＣ: its price and stability count
        QCOMPARE(Driver->TextOf("Label40"), QStringLiteral("245400"));
        QCOMPARE(Driver->TextOf("Label44"), QStringLiteral("3507"));
        VerifyWindowIsEngine();
        Driver->ClickBox(5); // a real click, then the exclusive box through its action
        ExpectedSheet = SetOption(Expected, 5, true);
        act(20);
        QCOMPARE(Driver->TextOf("Label40"), QStringLiteral("222400"));
        VerifyWindowIsEngine();
        QVERIFY(!Driver->Box(5)->isChecked() && !Driver->Box(7)->isChecked());
        act(12); // an ordinary box clears the exclusive one
        QVERIFY(!Driver->Box(20)->isChecked());
        VerifyWindowIsEngine();
        act(12);
        VerifyWindowIsEngine();
        // The next pick keeps the ticks.
        QVERIFY(Driver->Pick(TSlotKind::Head, 3));
        ExpectedSheet = SelectPart(Expected, TSlotKind::Head, 3);
        VerifyWindowIsEngine();
    }

    void buttonAndTabActions() {
        Driver->ClickBox(9);
        QVERIFY(Driver->Pick(TSlotKind::Arms, 14));
        QVERIFY(!(Driver->Form().CurrentAssembly() == Expected));
        DoAction(Driver->Find<QPushButton>(QStringLiteral("Button1")),
                 QAccessibleActionInterface::pressAction());
        ExpectedSheet = ResetAssembly(Expected);
        WaitForEngine();
        VerifyWindowIsEngine();
        QAccessibleInterface* tabs = Access(Driver->Pages()->tabBar());
        QCOMPARE(tabs->childCount(), 2);
        QAccessibleInterface* descriptions = tabs->child(0);
        QCOMPARE(descriptions->text(QAccessible::Name), QStringLiteral("パーツ紹介"));
        QCOMPARE(tabs->indexOfChild(descriptions), 0);
        descriptions->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Driver->Pages()->currentIndex(), 0);
        QVERIFY(descriptions->state().selected);
        QVERIFY(!tabs->child(1)->state().selected);
    }

    // At start the HEAD list alone has the focus; the front tab is the selected one.
    void focusAndSelectedAtStart() {
        QWidget* window = &Driver->Form();
        QAccessibleInterface* root = Access(window);
        QStringList focused;
        std::vector<QAccessibleInterface*> pending{root};
        while (!pending.empty()) {
            QAccessibleInterface* node = pending.back();
            pending.pop_back();
            if (node->state().focused)
                focused << node->text(QAccessible::Name) + "/" + QString::number(node->role());
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface* child = node->child(i)) pending.push_back(child);
        }
        QCOMPARE(focused, QStringList{QStringLiteral("ＨＥＡＤ/%1").arg(QAccessible::ComboBox)});
        QAccessibleInterface* tabs = Access(Driver->Pages()->tabBar());
        QVERIFY(tabs->child(1)->state().selected);
        QVERIFY(!tabs->child(0)->state().selected);
        QVERIFY(!tabs->child(1)->state().focused);
        // With the focus on the tab bar, the front tab is focused too.
        Driver->Pages()->tabBar()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tabs->child(1)->state().focused);
        QVERIFY(!tabs->child(0)->state().focused);
    }
};

QTEST_MAIN(TAccessibilityTest)
#include "AccessibilityTest.moc"
