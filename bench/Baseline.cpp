// The floor of start-up: the same form from the same Unit1.ui, in the same fonts,
// size and colours, with no engine behind it (no catalogue in the lists, no reset,
// no handlers). Ends once its window is first painted, like the probe.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "bench/FirstShown.h"
#include "ui_Unit1.h"

namespace {

const QString FontFace = QStringLiteral("ＭＳ Ｐゴシック");

QFont FaceAt(int pixels, bool bold) {
    QFont font(FontFace);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QFont::insertSubstitutions(FontFace, {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                          QStringLiteral("Noto Sans CJK JP")});
    QWidget form;
    Ui::Form1 controls;
    controls.setupUi(&form);
    form.setAttribute(Qt::WA_WindowPropagation);
    form.setFont(FaceAt(12, false));
    QPalette background = form.palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    form.setPalette(background);
    form.setAutoFillBackground(true);
    form.setFixedSize(759, 437);
    form.move(190, 106);
    const QFont warningFont = FaceAt(19, true);
    for (QLabel* warning : {controls.Label14, controls.Label15, controls.Label16, controls.Label17}) {
        warning->setFont(warningFont);
        QPalette silver = warning->palette();
        silver.setColor(QPalette::WindowText, QColor(192, 192, 192));
        warning->setPalette(silver);
    }
    form.show();
    klaverin::bench::EndAfterFirstPaint(form);
    return QApplication::exec();
}
