#pragma once

#include <QProxyStyle>

namespace klaverin::window {

// Two things the fixed layout assumes of the controls it places, on top of the window's
// style (Style.h). (A style sheet would say the same at a far higher cost at start-up.)
// - A list drops down a plain list of at most maxVisibleItems rows, not the style's
//   menu-like popup, which shows every row at once and ignores that limit.
// - A group box's frame runs through the middle of its title, with the title set into
//   a gap of the line; the first row of every box is placed just below that line.
class TLayoutStyle : public QProxyStyle {
public:
    TLayoutStyle();
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace klaverin::window
