#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "model/Assembly.h"
#include "model/SlotKind.h"
#include "model/SpecSheet.h"
#include "window/FittedLabel.h"
#include "window/SpecRowNames.h"
#include "window/SpecRows.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QStyle;

namespace Ui {
class Form1;
}
namespace klaverin::window {
class TNotice;
}

// The main window. It owns the one assembly; every handler hands the player's action
// to the engine and then shows the engine's whole state. The window keeps no numbers
// of its own.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    [[nodiscard]] const klaverin::TAssembly& CurrentAssembly() const noexcept { return Assembly; }

public slots:
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void ComboBox5Change();
    void ComboBox6Change();
    void ComboBox7Change();
    void ComboBox8Change();
    void ComboBox9Change();
    void ComboBox10Change();
    void ComboBox11Change();
    void ComboBox12Change();
    void ComboBox13Change();
    void ComboBox14Change();
    void CheckBox19Click();
    void CheckBox20Click();
    void Button1Click();

private:
    struct TValueLabel {
        klaverin::window::TFittedLabel Fit;
        const klaverin::window::TSpecValue* Row = nullptr;
        std::size_t RowName = 0; // its row in RowNames
        // The last text written into the label, and the number it was written from.
        QString Written;
        std::int32_t WrittenNumber = 0;
    };

    // A text of the engine's as the window shows it, converted only when it changes.
    struct TConvertedText {
        std::string_view From;
        QString Converted;
        const QString& Of(std::string_view text);
    };
    // A warning's label and notice, and its two looks, made once.
    struct TWarningView {
        QLabel* Label = nullptr;
        klaverin::window::TNotice* Notice = nullptr; // owned by the form
        std::array<QPalette, 2> Looks;               // off (silver), on (red)
        std::array<QString, 2> Names;                // "重量過多: off", "重量過多: on"
    };

    void SelectSlot(klaverin::TSlotKind slot);
    void ShowAssembly(const klaverin::TSpecSheet& sheet);
    void ShowDescription(klaverin::TSlotKind slot);
    [[nodiscard]] QCheckBox* Box(int box) const noexcept;
    static bool ShowWarning(const TWarningView& warning, bool on);

    std::unique_ptr<Ui::Form1> Controls;
    QStyle* ListStyle; // owned by the form, shared by the fourteen lists and the group boxes
    klaverin::TAssembly Assembly;

    std::array<QComboBox*, klaverin::SlotCount> Lists{};
    std::array<QLabel*, klaverin::SlotCount> Descriptions{};
    std::array<std::string_view, klaverin::SlotCount> ShownDescriptions{}; // what they show
    std::array<QString, klaverin::SlotCount> DescriptionNames{};           // "ＨＥＡＤ: "
    std::array<QCheckBox*, klaverin::OptionBoxCount> Boxes{};
    std::array<TValueLabel, klaverin::window::SpecValues.size()> Values{};
    klaverin::window::TFittedLabel CoreType;
    klaverin::window::TFittedLabel Grade;
    std::size_t CoreTypeRowName = 0;
    std::size_t GradeRowName = 0;
    TConvertedText CoreTypeText;
    TConvertedText GradeText;
    klaverin::window::TSpecRowNames RowNames;
    std::array<TWarningView, klaverin::WarningCount> Warnings{};
};

// The one main window, created by the program's entry point.
extern TForm1* Form1;
