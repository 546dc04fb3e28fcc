// Parts that take over other slots, as the player sees it in the lists and on the
// description page; and rows set by the program, which run no handler.
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <memory>

#include "ShownDifferences.h"
#include "WindowDriver.h"
#include "catalogue/Catalogue.h"

using namespace klaverin;
using namespace klaverin::test;

namespace {

// The row must exist in the slot's catalogue: operator[] does not check it, and the cast would
// turn a negative row into a huge index.
QString DescriptionOf(TSlotKind slot, int row) {
    return Utf8(CatalogueOf(slot)[static_cast<std::size_t>(row)].Description);
}

// What a list shows in its unequipped row. The number of that row differs by slot: 7 for the
// booster, 28 and 12 for the right and left arm units, 40 for the back units.
const QString Unequip = QStringLiteral("装備解除");

} // namespace

// Qt Test runs init and cleanup around each data row, so each case starts from a new window, while
// the picks within one case build on each other.
class TTakeoverTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowDriver> Driver;

    // The window shows exactly what its own engine holds.
    void VerifyShowsItsEngine() {
        // Compares the window with its own assembly, so it cannot notice a wrong rule that the
        // window shows faithfully. The tests therefore also state rows and texts outright.
        const QStringList found = OwnEngineDifferences(*Driver);
        QVERIFY2(found.isEmpty(), qPrintable(Listed(found)));
    }

private slots:
    void init() { Driver = std::make_unique<TWindowDriver>(); }
    void cleanup() { Driver.reset(); }

    void legsTakeTheBooster_data() {
        QTest::addColumn<int>("legs");
        // Ten rows, 24 to 33. Row 23, just below, is the ordinary case of
        // ordinaryLegsLeaveTheBooster.
        for (int row = 24; row <= 33; ++row) QTest::addRow("legs row %d", row) << row;
    }
    void legsTakeTheBooster() {
        QFETCH(int, legs);
        QComboBox* booster = Driver->List(TSlotKind::Booster);
        QVERIFY(Driver->Pick(TSlotKind::Legs, legs));
        QVERIFY(booster->isHidden());
        // Taking the slot over also empties it: the hidden list moves to its unequipped row, and
        // its description line, Label59, goes blank.
        QCOMPARE(booster->currentIndex(), 7);
        QCOMPARE(booster->currentText(), Unequip);
        QVERIFY(Driver->Label("Label5")->isVisible()); // the caption stays
        QVERIFY(Driver->TextOf("Label59").isEmpty());
        QCOMPARE(Driver->TextOf("Label58"), DescriptionOf(TSlotKind::Legs, legs));
        QVERIFY(!IsDrawnIn(Driver->Label("Label14"), Red)); // the legs are their own booster
        VerifyShowsItsEngine();

        // Ordinary legs give the list back, still empty: now the booster is missing.
        QVERIFY(Driver->Pick(TSlotKind::Legs, 0));
        QVERIFY(booster->isVisible());
        // Only the list returns; the part fitted before the takeover is not remembered.
        QCOMPARE(booster->currentIndex(), 7);
        QVERIFY(Driver->TextOf("Label59").isEmpty());
        QVERIFY(IsDrawnIn(Driver->Label("Label14"), Red));
        QCOMPARE(Driver->TextOf("Label47"), QStringLiteral("0"));
        VerifyShowsItsEngine();

        // And the player can fit one again.
        QVERIFY(Driver->Pick(booster, 2));
        QCOMPARE(Driver->TextOf("Label59"), DescriptionOf(TSlotKind::Booster, 2));
        QVERIFY(!IsDrawnIn(Driver->Label("Label14"), Red));
        VerifyShowsItsEngine();
    }

    void ordinaryLegsLeaveTheBooster() {
        // Fitted before the legs, and not in the unequipped row 7, so that a booster wrongly
        // emptied by the legs would show.
        QVERIFY(Driver->Pick(TSlotKind::Booster, 4));
        // The last row before those that take the booster, so a limit set one too low fails here.
        QVERIFY(Driver->Pick(TSlotKind::Legs, 23));
        QComboBox* booster = Driver->List(TSlotKind::Booster);
        QVERIFY(booster->isVisible());
        QCOMPARE(booster->currentIndex(), 4);
        QCOMPARE(Driver->TextOf("Label59"), DescriptionOf(TSlotKind::Booster, 4));
        VerifyShowsItsEngine();
    }

    void weaponArmsTakeBothArmUnits_data() {
        QTest::addColumn<int>("arms");
        for (int row = 13; row <= 21; ++row) QTest::addRow("arms row %d", row) << row;
    }
    void weaponArmsTakeBothArmUnits() {
        QFETCH(int, arms);
        QComboBox* right = Driver->List(TSlotKind::ArmUnitR);
        QComboBox* left = Driver->List(TSlotKind::ArmUnitL);
        QVERIFY(Driver->Pick(TSlotKind::Arms, arms));
        QVERIFY(right->isHidden());
        QVERIFY(left->isHidden());
        // One pick empties two slots, each at the unequipped row of its own catalogue, hence the
        // two numbers.
        QCOMPARE(right->currentIndex(), 28);
        QCOMPARE(left->currentIndex(), 12);
        QVERIFY(Driver->Label("Label13")->isVisible());
        QVERIFY(Driver->Label("Label54")->isVisible());
        // Label67 and Label68 are the description lines of the two arm units; the captions checked
        // above stay even though both lists are gone.
        QVERIFY(Driver->TextOf("Label67").isEmpty());
        QVERIFY(Driver->TextOf("Label68").isEmpty());
        QCOMPARE(Driver->TextOf("Label57"), DescriptionOf(TSlotKind::Arms, arms));
        VerifyShowsItsEngine();

        // Ordinary arms show both lists again; the arm units do not come back.
        QVERIFY(Driver->Pick(TSlotKind::Arms, 0));
        QVERIFY(right->isVisible());
        QVERIFY(left->isVisible());
        QCOMPARE(right->currentIndex(), 28);
        QCOMPARE(left->currentIndex(), 12);
        QCOMPARE(right->currentText(), Unequip);
        QCOMPARE(left->currentText(), Unequip);
        QVERIFY(Driver->TextOf("Label67").isEmpty());
        VerifyShowsItsEngine();
    }

    void twoSlotBackUnitFillsBothLists_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("fromRight");
        // Seven rows from two sides make 14 cases. The range ends just before 40, the unequipped
        // row.
        for (int row = 33; row <= 39; ++row) {
            QTest::addRow("row %d from BACK UNIT R", row) << row << true;
            QTest::addRow("row %d from BACK UNIT L", row) << row << false;
        }
    }
    void twoSlotBackUnitFillsBothLists() {
        QFETCH(int, row);
        QFETCH(bool, fromRight);
        QComboBox* right = Driver->List(TSlotKind::BackUnitR);
        QComboBox* left = Driver->List(TSlotKind::BackUnitL);
        // The checks below are written in terms of the list picked from and its opposite, so one
        // body serves both directions.
        QComboBox* used = fromRight ? right : left;
        QComboBox* other = fromRight ? left : right;
        QVERIFY(Driver->Pick(used, row));
        QCOMPARE(right->currentIndex(), row);
        QCOMPARE(left->currentIndex(), row);
        // Unlike the arm units, both lists stay on screen and show the same row.
        QVERIFY(right->isVisible() && left->isVisible());
        const QString description = DescriptionOf(TSlotKind::BackUnitR, row);
        // Without this, a part with no description would let the two comparisons below pass on
        // blank lines.
        QVERIFY(!description.isEmpty());
        QCOMPARE(Driver->TextOf("Label65"), description);
        QCOMPARE(Driver->TextOf("Label66"), description);
        VerifyShowsItsEngine();

        // A one-slot part in the other list ends it and leaves the first list unequipped.
        QVERIFY(Driver->Pick(other, 5));
        // With row 33 picked from the right, picking 5 on the left moves the right list to 40,
        // blanks Label65 and puts the text of row 5 in Label66.
        QCOMPARE(used->currentIndex(), 40);
        QCOMPARE(used->currentText(), Unequip);
        QCOMPARE(other->currentIndex(), 5);
        QCOMPARE(Driver->TextOf(fromRight ? "Label65" : "Label66"), QString());
        QCOMPARE(Driver->TextOf(fromRight ? "Label66" : "Label65"), DescriptionOf(TSlotKind::BackUnitR, 5));
        VerifyShowsItsEngine();
    }

    // Rows set by the program (as the rules and the reset do) raise no change event:
    // the assembly and everything shown stay as they were.
    void rowSetByProgramRunsNoHandler_data() {
        // The slot travels as an int and is cast back below; QFETCH must name the same type as the
        // column.
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("row");
        // Rows 30, 15 and 35 lie in the ranges that take over or fill other slots, so a handler
        // that ran by mistake would change more than its own list.
        QTest::addRow("legs with propulsion") << static_cast<int>(TSlotKind::Legs) << 30;
        QTest::addRow("weapon arms") << static_cast<int>(TSlotKind::Arms) << 15;
        QTest::addRow("two-slot back unit") << static_cast<int>(TSlotKind::BackUnitR) << 35;
        QTest::addRow("head") << static_cast<int>(TSlotKind::Head) << 5;
        QTest::addRow("booster unequipped") << static_cast<int>(TSlotKind::Booster) << 7;
    }
    void rowSetByProgramRunsNoHandler() {
        QFETCH(int, slot);
        QFETCH(int, row);
        // Both snapshots have to be taken before the row is set, as they are what the window is
        // held against afterwards.
        const TAssembly before = Driver->Form().CurrentAssembly();
        const QMap<QString, QString> shown = Driver->AllLabelTexts();
        QComboBox* list = Driver->List(static_cast<TSlotKind>(slot));
        // For a new row QComboBox emits currentIndexChanged here but not activated, which is kept
        // for the user's choice. A handler moved to the first signal would run and break the
        // checks below.
        list->setCurrentIndex(row);
        QCOMPARE(list->currentIndex(), row);
        QVERIFY(Driver->Form().CurrentAssembly() == before);
        QCOMPARE(Driver->AllLabelTexts(), shown);
        // No list may have been hidden, which a takeover by the legs or the arms would do.
        for (TSlotKind other : AllSlots) QVERIFY(Driver->List(other)->isVisible());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TTakeoverTest)
#include "TakeoverTest.moc"
