// The window as the player first sees it, and the reset button bringing it back.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <memory>

#include "WindowDriver.h"
#include "catalogue/Catalogue.h"

using namespace klaverin;
using namespace klaverin::test;

namespace {

struct TShown {
    const char* Label;
    const char* Caption; // the row, for the failure message
    const char* Text;
};

// The ＳＰＥＣ page of the default assembly.
constexpr std::array<TShown, 25> DefaultSpec{{
    {"Label37", "AP", "8320"},
    {"Label38", "WEIGHT", "5877"},
    {"Label39", "SURPLUS EP", "1108"},
    {"Label79", "EP OUTPUT used", "4892"},
    {"Label76", "EP OUTPUT limit", "6000"},
    {"Label80", "CORE WP used", "1755"},
    {"Label75", "CORE WP limit", "3558"},
    {"Label81", "LEGS WP used", "3989"},
    {"Label77", "LEGS WP limit", "4905"},
    {"Label40", "PRICE", "222400"},
    {"Label41", "CORE TYPE", "ＯＢ"},
    {"Label42", "OFFENSIVE POINT", "1777"},
    {"Label43", "DEFENSIVE POINT", "3082"},
    {"Label70", "DEF SHELL", "（1592）"},
    {"Label74", "DEF ENERGY", "（1490）"},
    {"Label44", "STABILITY", "2007"},
    {"Label45", "MOVING ABILITY", "814"},
    {"Label46", "TURNING ABILITY", "118"},
    {"Label47", "RISING ABILITY", "1840"},
    {"Label48", "COOLING EFFICIENCY", "4251"},
    {"Label49", "RADAR ABILITY", "1400"},
    {"Label50", "SENSOR ABILITY", "250"},
    {"Label51", "FCS PERFORMANCE", "1069"},
    {"Label52", "OVERALL", "16608"},
    {"Label53", "GRADE", "ＧＯＯＤ（T_T）"},
}};

constexpr std::array<const char*, 4> WarningLabels{"Label14", "Label15", "Label16", "Label17"};

} // namespace

class TStartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowDriver> Driver;

    // Everything that the default assembly shows, wherever the player looks.
    void VerifyDefaultWindow() {
        for (const TShown& shown : DefaultSpec)
            QVERIFY2(Driver->TextOf(shown.Label) == QString::fromUtf8(shown.Text),
                     qPrintable(QStringLiteral("%1 (%2) shows \"%3\", expected \"%4\"")
                                    .arg(shown.Caption, shown.Label, Driver->TextOf(shown.Label),
                                         QString::fromUtf8(shown.Text))));
        for (const char* warning : WarningLabels) {
            QVERIFY2(IsDrawnIn(Driver->Label(warning), Silver), warning);
            QVERIFY2(!IsDrawnIn(Driver->Label(warning), Red), warning);
        }
        for (TSlotKind slot : AllSlots) {
            const TSlotInfo& info = InfoOf(slot);
            QComboBox* list = Driver->List(slot);
            QVERIFY2(list->isVisible(), list->objectName().toUtf8());
            QCOMPARE(list->currentIndex(), info.DefaultRow);
            const auto rows = CatalogueOf(slot);
            QCOMPARE(list->count(), static_cast<int>(rows.size()));
            QCOMPARE(Driver->TextOf(Utf8(info.DescriptionLabel)),
                     Utf8(rows[static_cast<std::size_t>(info.DefaultRow)].Description));
        }
        // INSIDE and EXTENSION start unequipped, so their description lines are empty.
        QVERIFY(Driver->TextOf("Label63").isEmpty());
        QVERIFY(Driver->TextOf("Label64").isEmpty());
        for (int box = 5; box <= 20; ++box)
            QVERIFY2(!Driver->Box(box)->isChecked(), qPrintable(QString::number(box)));
    }

private slots:
    void init() { Driver = std::make_unique<TWindowDriver>(); }
    void cleanup() { Driver.reset(); }

    void showsTheDefaultAssembly() { VerifyDefaultWindow(); }

    void leavesNoPlaceholder() {
        for (const QLabel* label : Driver->Form().findChildren<QLabel*>())
            QVERIFY2(label->text() != QStringLiteral("0000000"), label->objectName().toUtf8());
    }

    void startsOnTheSpecPage() {
        QCOMPARE(Driver->Pages()->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        QCOMPARE(Driver->Pages()->currentIndex(), 1);
    }

    void windowFrame() {
        TForm1& form = Driver->Form();
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("ＫＬＡＶＥＲＩＮ　－ＺＯＬＴＡＭＥ－ Ver0.91β"));
        QCOMPARE(form.pos(), QPoint(190, 106));
        QCOMPARE(form.size(), QSize(759, 437));
        QCOMPARE(form.minimumSize(), QSize(759, 437));
        QCOMPARE(form.maximumSize(), QSize(759, 437));
        QVERIFY(form.autoFillBackground());
        QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
    }

    void japaneseGothicFonts() {
        const QFont font = Driver->Form().font();
        QCOMPARE(font.family(), QStringLiteral("ＭＳ Ｐゴシック"));
        QCOMPARE(font.pixelSize(), 12);
        QVERIFY(!font.bold());
        // What is actually drawn with, here and in a list's drop-down: the face itself
        // where the system has it, else the stand-in the system has.
        const QStringList face = FaceToDrawIn();
        QVERIFY2(!face.isEmpty(), "no Japanese proportional Gothic is installed");
        const QFontInfo drawn(Driver->Label("Label37")->font());
        QVERIFY2(face.contains(drawn.family()), qPrintable(drawn.family() + " instead of " + face.first()));
        QCOMPARE(drawn.pixelSize(), 12);
        const QFontInfo dropDown(Driver->List(TSlotKind::Head)->view()->font());
        QVERIFY2(face.contains(dropDown.family()), qPrintable(dropDown.family()));
        QCOMPARE(dropDown.pixelSize(), 12);
        for (const char* warning : WarningLabels) {
            const QFont warningFont = Driver->Label(warning)->font();
            QCOMPARE(warningFont.family(), QStringLiteral("ＭＳ Ｐゴシック"));
            QCOMPARE(warningFont.pixelSize(), 19);
            QVERIFY(warningFont.bold());
            QVERIFY2(face.contains(QFontInfo(warningFont).family()),
                     qPrintable(QFontInfo(warningFont).family()));
        }
    }

    // A long sequence touching every kind of rule, then the reset button: the window
    // is as it was at start-up, the page in front included.
    void resetUndoesEverything() {
        const QMap<QString, QString> atStart = Driver->AllLabelTexts();
        QVERIFY(Driver->Pick(TSlotKind::Head, 11));
        QVERIFY(Driver->Pick(TSlotKind::Core, 3));
        QVERIFY(Driver->Pick(TSlotKind::Arms, 15)); // takes both arm units
        QVERIFY(Driver->Pick(TSlotKind::Legs, 27)); // takes the booster
        QVERIFY(Driver->Pick(TSlotKind::Radiator, 6));
        QVERIFY(Driver->Pick(TSlotKind::Fcs, 9));
        QVERIFY(Driver->Pick(TSlotKind::Generator, 6));
        QVERIFY(Driver->Pick(TSlotKind::Inside, 0));
        QVERIFY(Driver->Pick(TSlotKind::Extension, 3));
        QVERIFY(Driver->Pick(TSlotKind::BackUnitL, 36)); // two-slot, fills both lists
        Driver->ClickBox(7);
        Driver->ClickBox(15);
        Driver->ClickBox(19);
        QVERIFY(Driver->Box(19)->isChecked());
        QVERIFY(!Driver->List(TSlotKind::Booster)->isVisible());
        QVERIFY(Driver->AllLabelTexts() != atStart);

        Driver->ClickTab(0);
        QCOMPARE(Driver->Pages()->currentIndex(), 0);
        Driver->ClickReset();
        QCOMPARE(Driver->Pages()->currentIndex(), 0); // the reset leaves the page alone
        Driver->ClickTab(1);

        VerifyDefaultWindow();
        QCOMPARE(Driver->AllLabelTexts(), atStart);
        QCOMPARE(Driver->Form().pos(), QPoint(190, 106));
    }

    // Resetting the default assembly changes nothing at all.
    void resetAtStartIsNoChange() {
        const QMap<QString, QString> atStart = Driver->AllLabelTexts();
        const TAssembly before = Driver->Form().CurrentAssembly();
        Driver->ClickReset();
        QCOMPARE(Driver->AllLabelTexts(), atStart);
        QVERIFY(Driver->Form().CurrentAssembly() == before);
    }
};

QTEST_MAIN(TStartupTest)
#include "StartupTest.moc"
