#pragma once

#include <QRect>
#include <QString>

#include <array>

class QLabel;

namespace klaverin::window {

// A label that sizes itself to its text: a right-aligned one keeps its right edge
// and grows to the left, any other keeps its left edge. Never narrower than laid out.
struct TFittedLabel {
    QLabel* Label = nullptr;
    QRect Laid;
    // Value labels: the advance of each character a number is written with, and
    // what the label adds around its text, so that numbers need no text layout.
    std::array<int, 13> Advances{};
    int Padding = -1; // -1: measure every text
};

// Any label, fitted from the box it was laid out in.
TFittedLabel Fitted(QLabel* label);
// A value label, whose numbers are measured by their characters' advances.
TFittedLabel FittedValue(QLabel* label);

// Shows the text and fits the label to it. Returns whether the text has changed.
bool ShowText(const TFittedLabel& fit, const QString& text);
// The same for a text known to differ from the label's.
void ReplaceText(const TFittedLabel& fit, const QString& text);
// Fits the label to the text it shows.
void FitToText(const TFittedLabel& fit);

} // namespace klaverin::window
