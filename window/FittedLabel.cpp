#include "window/FittedLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace klaverin::window {
namespace {

// Laying out a text to measure it is most of what a pick costs, and a number's width is
// just the sum of its characters' advances.
const QString NumberCharacters = QStringLiteral("0123456789-（）");

// The width a label needs for its text: summed advances for a number on a value
// label (one pixel spare for any kerning), the label's own measure otherwise.
int NeededWidth(const TFittedLabel& fit) {
    const QString text = fit.Label->text();
    if (fit.Padding >= 0) {
        int width = fit.Padding + 1;
        bool number = true;
        for (const QChar c : text) {
            const qsizetype i = NumberCharacters.indexOf(c);
            if (i < 0) {
                number = false;
                break;
            }
            width += fit.Advances[static_cast<std::size_t>(i)];
        }
        if (number) return width;
    }
    return fit.Label->sizeHint().width();
}

} // namespace

TFittedLabel Fitted(QLabel* label) {
    return {label, label->geometry()};
}

TFittedLabel FittedValue(QLabel* label) {
    TFittedLabel fit = Fitted(label);
    const QFontMetrics metrics = label->fontMetrics();
    for (qsizetype i = 0; i < NumberCharacters.size(); ++i) {
        fit.Advances[static_cast<std::size_t>(i)] = metrics.horizontalAdvance(NumberCharacters[i]);
    }
    fit.Padding = label->sizeHint().width() - metrics.horizontalAdvance(label->text());
    return fit;
}

bool ShowText(const TFittedLabel& fit, const QString& text) {
    if (fit.Label->text() == text) return false;
    fit.Label->setText(text);
    FitToText(fit);
    return true;
}

void FitToText(const TFittedLabel& fit) {
    QLabel* label = fit.Label;
    const int width = std::max(fit.Laid.width(), NeededWidth(fit));
    const int left =
        (label->alignment() & Qt::AlignRight) ? fit.Laid.x() + fit.Laid.width() - width : fit.Laid.x();
    const QRect wanted(left, fit.Laid.y(), width, fit.Laid.height());
    if (label->geometry() != wanted) label->setGeometry(wanted);
}

} // namespace klaverin::window
