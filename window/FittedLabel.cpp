#include "window/FittedLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <string_view>
#include <tuple>

namespace klaverin::window {
namespace {

// Laying out a text to measure it is most of what a pick costs, and a number's width is
// just the sum of its characters' advances.
constexpr std::u16string_view NumberCharacters = u"0123456789-（）";

static_assert(NumberCharacters.size() == std::tuple_size_v<decltype(TFittedLabel::Advances)>);

// Where a character stands in NumberCharacters, or -1: a digit by its value.
constexpr int NumberCharacterIndex(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    const std::size_t at = NumberCharacters.find(c, 10);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}
static_assert([] {
    for (std::size_t i = 0; i < NumberCharacters.size(); ++i)
        if (NumberCharacterIndex(NumberCharacters[i]) != static_cast<int>(i)) return false;
    return NumberCharacterIndex(u'+') < 0 && NumberCharacterIndex(u'Ｏ') < 0;
}());

// The width a label needs for its text: summed advances for a number on a value
// label (one pixel spare for any kerning), the label's own measure otherwise.
int NeededWidth(const TFittedLabel& fit, const QString& text) {
    if (fit.Padding >= 0) {
        int width = fit.Padding + 1;
        bool number = true;
        for (const QChar c : text) {
            const int i = NumberCharacterIndex(c.unicode());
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

void FitTo(const TFittedLabel& fit, const QString& text) {
    QLabel* label = fit.Label;
    const int width = std::max(fit.Laid.width(), NeededWidth(fit, text));
    const int left =
        (label->alignment() & Qt::AlignRight) ? fit.Laid.x() + fit.Laid.width() - width : fit.Laid.x();
    const QRect wanted(left, fit.Laid.y(), width, fit.Laid.height());
    if (label->geometry() != wanted) label->setGeometry(wanted);
}

} // namespace

TFittedLabel Fitted(QLabel* label) {
    return {label, label->geometry()};
}

TFittedLabel FittedValue(QLabel* label) {
    TFittedLabel fit = Fitted(label);
    const QFontMetrics metrics = label->fontMetrics();
    for (std::size_t i = 0; i < NumberCharacters.size(); ++i) {
        fit.Advances[i] = metrics.horizontalAdvance(QChar(NumberCharacters[i]));
    }
    fit.Padding = label->sizeHint().width() - metrics.horizontalAdvance(label->text());
    return fit;
}

bool ShowText(const TFittedLabel& fit, const QString& text) {
    if (fit.Label->text() == text) return false;
    ReplaceText(fit, text);
    return true;
}

void ReplaceText(const TFittedLabel& fit, const QString& text) {
    fit.Label->setText(text);
    FitTo(fit, text);
}

void FitToText(const TFittedLabel& fit) {
    FitTo(fit, fit.Label->text());
}

} // namespace klaverin::window
