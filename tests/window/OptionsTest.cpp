// The option boxes through real clicks: prices, the stability bonus and the exclusive box.
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <memory>

#include "ShownDifferences.h"
#include "WindowDriver.h"
#include "catalogue/OptionParts.h"

using namespace klaverin;
using namespace klaverin::test;

namespace {

// What a freshly opened window shows. Expected values below are written as these plus a
// difference, so a change in the default selection is corrected here alone.
constexpr int DefaultPrice = 222400;
constexpr int DefaultStability = 2007;
constexpr int DefaultOverall = 16608;

} // namespace

// Clicks go through the driver and results are read back from the labels and tick marks, so a test
// sees only what a user would. The numeric checks pin down fixed amounts, while
// VerifyShowsItsEngine compares the window with its own engine.
class TOptionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowDriver> Driver;

    // The window shows exactly what its own engine holds.
    void VerifyShowsItsEngine() {
        // A failed QVERIFY2 marks the test as failed but by default returns only from this helper,
        // so the calling test runs on.
        const QStringList found = OwnEngineDifferences(*Driver);
        QVERIFY2(found.isEmpty(), qPrintable(Listed(found)));
    }

    // Text that is not a plain integer, such as an empty label or one with digit separators, gives
    // -999999, which matches none of the expected values.
    [[nodiscard]] int Shown(const char* label) const {
        bool ok = false;
        const int value = Driver->TextOf(label).toInt(&ok);
        return ok ? value : -999999;
    }
    [[nodiscard]] int Price() const { return Shown("Label40"); }
    [[nodiscard]] int Stability() const { return Shown("Label44"); }
    [[nodiscard]] int Overall() const { return Shown("Label52"); }
    // The list is in ascending box order whatever the order of the clicks, so expected lists must
    // be ascending too.
    [[nodiscard]] QList<int> Ticked() const {
        QList<int> ticked;
        for (int box = 5; box <= 20; ++box)
            if (Driver->Box(box)->isChecked()) ticked << box;
        return ticked;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so ticks never carry over and
    // the default numbers hold at every start.
    void init() { Driver = std::make_unique<TWindowDriver>(); }
    void cleanup() { Driver.reset(); }

    void captionsAreTheOptionParts() {
        for (const TOptionPart& part : OptionParts)
            QCOMPARE(Driver->Box(part.Box)->text(), Utf8(part.Caption));
    }

    void ordinaryBoxTicksAndUnticks_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("stability");
        const int prices[] = {24000, 28000, 23000, 21000, 19000, 26000, 24000, 30000,
                              41000, 38000, 74000, 45000, 45000, 45000, 10000};
        // Box 5 takes prices[0] and box 19 takes prices[14]. Box 7 gets 23000 and is the one row
        // that expects a stability bonus.
        for (int box = 5; box <= 19; ++box)
            QTest::addRow("CheckBox%d", box) << box << prices[box - 5] << (box == 7 ? 1500 : 0);
    }
    void ordinaryBoxTicksAndUnticks() {
        QFETCH(int, box);
        QFETCH(int, price);
        QFETCH(int, stability);
        Driver->ClickBox(box);
        QCOMPARE(Ticked(), QList<int>{box});
        QCOMPARE(Price(), DefaultPrice + price);
        QCOMPARE(Stability(), DefaultStability + stability);
        // The bonus enters the overall value one for one: box 7 gives 16608 + 1500 = 18108.
        QCOMPARE(Overall(), DefaultOverall + stability);
        VerifyShowsItsEngine();
        Driver->ClickBox(box);
        QCOMPARE(Ticked(), QList<int>{});
        QCOMPARE(Price(), DefaultPrice);
        QCOMPARE(Stability(), DefaultStability);
        QCOMPARE(Overall(), DefaultOverall);
    }

    void allFifteenTogether() {
        for (int box = 5; box <= 19; ++box) Driver->ClickBox(box);
        QCOMPARE(Ticked().size(), 15);
        QVERIFY(!Driver->Box(20)->isChecked());
        // 493000 is the sum of the fifteen prices in the data table above.
        QCOMPARE(Price(), DefaultPrice + 493000);
        QCOMPARE(Stability(), DefaultStability + 1500);
        VerifyShowsItsEngine();
        // Unticking one takes only its own price away.
        Driver->ClickBox(15);
        QCOMPARE(Price(), DefaultPrice + 493000 - 74000);
        QCOMPARE(Stability(), DefaultStability + 1500);
    }

    void exclusiveBoxClearsSeveral() {
        for (int box : {7, 9, 15}) Driver->ClickBox(box);
        // The parentheses keep the preprocessor from splitting the braced list at its commas into
        // extra macro arguments.
        QCOMPARE(Ticked(), (QList<int>{7, 9, 15}));
        // 23000 + 19000 + 74000 for boxes 7, 9 and 15.
        QCOMPARE(Price(), DefaultPrice + 116000);
        QCOMPARE(Stability(), DefaultStability + 1500);
        Driver->ClickBox(20);
        QCOMPARE(Ticked(), QList<int>{20});
        QCOMPARE(Price(), DefaultPrice);
        QCOMPARE(Stability(), DefaultStability);
        VerifyShowsItsEngine();
        QCOMPARE(Overall(), DefaultOverall);
    }

    void exclusiveBoxAloneChangesNoNumber() {
        const QMap<QString, QString> before = Driver->AllLabelTexts();
        Driver->ClickBox(20);
        QCOMPARE(Ticked(), QList<int>{20});
        QCOMPARE(Driver->AllLabelTexts(), before);
        VerifyShowsItsEngine();
        Driver->ClickBox(20); // and unticking it changes nothing else
        QCOMPARE(Ticked(), QList<int>{});
        QCOMPARE(Driver->AllLabelTexts(), before);
    }

    void ordinaryBoxWhileExclusiveIsTicked() {
        Driver->ClickBox(20);
        Driver->ClickBox(12);
        // Clicking an ordinary box also unticks box 20, so the exclusion works in both directions.
        QCOMPARE(Ticked(), QList<int>{12});
        QCOMPARE(Price(), DefaultPrice + 30000);
        // The option numbers keep following the ticks through further clicks.
        Driver->ClickBox(7);
        // 30000 for box 12 plus 23000 for box 7.
        QCOMPARE(Price(), DefaultPrice + 53000);
        VerifyShowsItsEngine();
        QCOMPARE(Stability(), DefaultStability + 1500);
        Driver->ClickBox(20);
        QCOMPARE(Ticked(), QList<int>{20});
        QCOMPARE(Price(), DefaultPrice);
    }

    void resetUnticksTheBoxes() {
        // Box 7 is included so that the reset has a stability bonus to remove as well as prices.
        for (int box : {6, 7, 18}) Driver->ClickBox(box);
        Driver->ClickReset();
        QCOMPARE(Ticked(), QList<int>{});
        QCOMPARE(Price(), DefaultPrice);
        QCOMPARE(Stability(), DefaultStability);
        VerifyShowsItsEngine();
        // A click after the reset counts only the box clicked.
        Driver->ClickBox(19);
        // A tick surviving in the engine would show here as a price above 232400.
        QCOMPARE(Price(), DefaultPrice + 10000);
    }
};

QTEST_MAIN(TOptionsTest)
#include "OptionsTest.moc"
