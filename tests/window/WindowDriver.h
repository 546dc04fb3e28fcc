#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

#include "model/SlotKind.h"
#include "window/Unit1.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

namespace klaverin::test {

// The engine's UTF-8 texts as the window shows them.
inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline const QColor Red(255, 0, 0);
inline const QColor Silver(192, 192, 192);

// One main window, shown offscreen and driven only through real input events: mouse
// clicks on list rows, check boxes, the button and the tabs. Nothing here calls a handler.
class TWindowDriver {
public:
    TWindowDriver();
    ~TWindowDriver();

    [[nodiscard]] TForm1& Form() const { return *Window; }

    template <class TControl> [[nodiscard]] TControl* Find(const QString& name) const {
        return Window->findChild<TControl*>(name);
    }
    [[nodiscard]] QLabel* Label(const QString& name) const;
    [[nodiscard]] QString TextOf(const QString& label) const;
    [[nodiscard]] QComboBox* List(TSlotKind slot) const;
    [[nodiscard]] QCheckBox* Box(int box) const;
    [[nodiscard]] QTabWidget* Pages() const;

    // Opens the list's drop-down with its keyboard key, points at the row in it and, once
    // the row shows as the one to take, clicks it, as the player does. False when the list
    // cannot be operated or the pick did not take.
    [[nodiscard]] bool Pick(QComboBox* list, int row) const;
    [[nodiscard]] bool Pick(TSlotKind slot, int row) const { return Pick(List(slot), row); }
    // Clicks a check box on its tick mark, or a push button in its middle.
    void Click(QAbstractButton* button) const;
    void ClickBox(int box) const;
    void ClickReset() const;
    void ClickTab(int page) const;

    // objectName → text of every label of the window.
    [[nodiscard]] QMap<QString, QString> AllLabelTexts() const;

private:
    std::unique_ptr<TForm1> Window;
};

// The names (English and Japanese) of the face the window must be drawn in: MS PGothic
// where the system has it (Windows), else the first of its Japanese proportional Gothic
// stand-ins that is installed (Linux, and Wine, which has no MS PGothic). Empty when
// there is none.
[[nodiscard]] QStringList FaceToDrawIn();

// Whether any pixel of the label as drawn has exactly this colour: text drawn in a
// colour has fully covered pixels of it, anti-aliased edges aside.
[[nodiscard]] bool IsDrawnIn(QLabel* label, const QColor& colour);

} // namespace klaverin::test
