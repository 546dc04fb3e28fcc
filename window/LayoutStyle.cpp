/*
 * Wraps the window's style and changes only the combo box popup hint and how group box frames are
 * placed and drawn; the rest passes through. For a titled group box, drawComplexControl draws the
 * frame with the title's area clipped out, then the other parts unclipped. While drawing, the base
 * style calls back through this proxy, so the frame takes its rectangle from subControlRect and
 * its line from drawPrimitive.
 */
#include "window/LayoutStyle.h"

#include <QPainter>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

#include "window/Style.h"

namespace klaverin::window {

TLayoutStyle::TLayoutStyle() : QProxyStyle(WindowStyleName()) {}

int TLayoutStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returned) const {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

QRect TLayoutStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_GroupBox && part == SC_GroupBoxFrame) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        const int middle =
            box && !box->text.isEmpty()
                ? QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget).center().y()
                : option->fontMetrics.height() / 2;
        // Moves the top edge alone; the bottom stays where the base style put it.
        rect.setTop(option->rect.top() + middle);
    }
    return rect;
}

// The classic etched line, drawn where the frame rectangle says (the toolkit's own
// style would move it down by a title's height once more).
void TLayoutStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameGroupBox) {
        qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TLayoutStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Without a title or a frame to draw there is no gap to cut, so one pass is enough.
    if (control != CC_GroupBox || !box || box->text.isEmpty() || !(box->subControls & SC_GroupBoxFrame)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionGroupBox frame(*box);
    frame.subControls = SC_GroupBoxFrame;
    // Two pixels wider on each side, so the line stops short of the text: a title 50 wide leaves a
    // gap of 54.
    const QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget).adjusted(-2, 0, 2, 0);
    painter->save();
    painter->setClipRegion(QRegion(box->rect).subtracted(title));
    QProxyStyle::drawComplexControl(control, &frame, painter, widget);
    painter->restore();
    QStyleOptionGroupBox rest(*box);
    // The frame is left out here, or this unclipped pass would draw its line through the title.
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

} // namespace klaverin::window
