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

#include <memory>

#include "ShownDifferences.h"
#include "WindowDriver.h"
#include "catalogue/Catalogue.h"
#include "catalogue/ResetAssembly.h"

using namespace klaverin;
using namespace klaverin::test;

class TStartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowDriver> Driver;

    // Everything that the default assembly shows, wherever the player looks: the tests'
    // own default sheet (INSIDE and EXTENSION unequipped, their lines empty; nothing
    // ticked), which is also what the engine holds; the warnings drawn silver.
    void VerifyDefaultWindow() {
        QStringList found = ShownDifferences(*Driver, DefaultWindow());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("against the default sheet: ") + Listed(found)));
        TAssembly engine;
        const TSpecSheet sheet = ResetAssembly(engine);
        found = EngineDifferences(*Driver, engine, sheet);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("against the engine: ") + Listed(found)));
        for (const TExpectedWarning& warning : DefaultWindow().Warnings) {
            QLabel* label = Driver->Label(QString::fromStdString(warning.Label));
            QVERIFY2(IsDrawnIn(label, Silver), warning.Label.c_str());
            QVERIFY2(!IsDrawnIn(label, Red), warning.Label.c_str());
        }
        for (TSlotKind slot : AllSlots) {
            QComboBox* list = Driver->List(slot);
            QVERIFY2(list->isVisible(), list->objectName().toUtf8());
            QCOMPARE(list->count(), static_cast<int>(CatalogueOf(slot).size()));
        }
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
        for (const TExpectedWarning& warning : DefaultWindow().Warnings) {
            const QFont warningFont = Driver->Label(QString::fromStdString(warning.Label))->font();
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
