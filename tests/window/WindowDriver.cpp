#include "WindowDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace klaverin::test {
namespace {

// How long a state the driver waits for may take to come, on a machine at any load.
constexpr int StateBound = 20000;

// The offscreen platform says so on every drop-down it opens, and the windows platform
// under Wine on every window (Wine lacks the call); that is noise here.
void QuietOffscreenNotices() {
    static const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.startsWith(QLatin1String("This plugin does not support"))) return;
            if (message.startsWith(QLatin1String("EnableNonClientDpiScaling() failed"))) return;
            previous(type, context, message);
        });
}

} // namespace

TWindowDriver::TWindowDriver() : Window((QuietOffscreenNotices(), std::make_unique<TForm1>())) {
    // The drop-down's slide-in would keep the rows moving under the pointer.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    Window->show();
    Window->activateWindow();
    if (!QTest::qWaitForWindowExposed(Window.get())) qWarning("the window was never exposed");
    if (!QTest::qWaitForWindowActive(Window.get())) qWarning("the window never became active");
}

TWindowDriver::~TWindowDriver() = default;

QLabel* TWindowDriver::Label(const QString& name) const {
    return Find<QLabel>(name);
}

QString TWindowDriver::TextOf(const QString& label) const {
    const QLabel* found = Label(label);
    return found ? found->text() : QStringLiteral("<no label %1>").arg(label);
}

QComboBox* TWindowDriver::List(TSlotKind slot) const {
    const std::string_view name = InfoOf(slot).ListName;
    return Find<QComboBox>(Utf8(name));
}

QCheckBox* TWindowDriver::Box(int box) const {
    return Find<QCheckBox>(QStringLiteral("CheckBox%1").arg(box));
}

QTabWidget* TWindowDriver::Pages() const {
    return Find<QTabWidget>(QStringLiteral("PageControl1"));
}

bool TWindowDriver::Pick(QComboBox* list, int row) const {
    if (!list || !list->isVisible() || !list->isEnabled() || row < 0 || row >= list->count()) return false;
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, StateBound)) {
        qWarning() << "the drop-down of" << list->objectName() << "did not open";
        return false;
    }
    const QModelIndex index = list->model()->index(row, list->modelColumn(), list->rootModelIndex());
    view->scrollTo(index); // the player's scroll wheel
    // The pointer's moves and the click reach the drop-down's own window, as the platform
    // hands on a player's, so that the toolkit's handling of open drop-downs sees them all.
    // (The real pointer under Wine is left alone: its moves arrive when they will, and the
    // offscreen platform misplaces them at a scale other than 1.)
    QWidget* popup = view->window();
    const QPoint at = view->viewport()->mapTo(popup, view->visualRect(index).center());
    // Onto the row from beside its middle, so that the pointer moves even when it already
    // rests there; the row shows under it as the one a click takes, and is drawn so.
    QTest::mouseMove(popup->windowHandle(), at - QPoint(2, 0));
    QTest::mouseMove(popup->windowHandle(), at);
    if (!QTest::qWaitFor([view, &index] { return !view->isVisible() || view->currentIndex() == index; },
                         StateBound)) {
        qWarning() << "row" << row << "of" << list->objectName() << "never showed under the pointer";
        return false;
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!view->isVisible()) {
        qWarning() << "the drop-down of" << list->objectName() << "closed under the pointer on row" << row;
        return false;
    }
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
    if (!QTest::qWaitFor([view] { return !view->isVisible(); }, StateBound)) {
        qWarning() << "the drop-down of" << list->objectName() << "stayed open after a click on row" << row
                   << "at" << at << "in" << popup->rect();
        return false;
    }
    return list->currentIndex() == row;
}

void TWindowDriver::Click(QAbstractButton* button) const {
    if (!button) return;
    QPoint at = button->rect().center();
    if (qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        at = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void TWindowDriver::ClickBox(int box) const {
    Click(Box(box));
}

void TWindowDriver::ClickReset() const {
    Click(Find<QPushButton>(QStringLiteral("Button1")));
}

void TWindowDriver::ClickTab(int page) const {
    QTabBar* tabs = Pages()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

QMap<QString, QString> TWindowDriver::AllLabelTexts() const {
    QMap<QString, QString> texts;
    for (const QLabel* label : Window->findChildren<QLabel*>())
        texts.insert(label->objectName(), label->text());
    return texts;
}

QStringList FaceToDrawIn() {
    struct TFace {
        const char* Name;
        const char* LocalName;
    };
    static constexpr TFace Faces[] = {{"MS PGothic", "ＭＳ Ｐゴシック"},
                                      {"IPAPGothic", "IPA Pゴシック"},
                                      {"Noto Sans CJK JP", "Noto Sans CJK JP"}};
    const QStringList installed = QFontDatabase::families();
    for (const TFace& face : Faces) {
        QStringList names{QString::fromUtf8(face.Name), QString::fromUtf8(face.LocalName)};
        for (const QString& name : names)
            if (installed.contains(name)) return names;
    }
    return {};
}

bool IsDrawnIn(QLabel* label, const QColor& colour) {
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == wanted) return true;
    }
    return false;
}

} // namespace klaverin::test
