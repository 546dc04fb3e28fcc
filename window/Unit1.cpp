#include "window/Unit1.h"

#include "ui_Unit1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "catalogue/Catalogue.h"
#include "catalogue/OptionParts.h"
#include "catalogue/ResetAssembly.h"
#include "catalogue/SelectPart.h"
#include "model/EvaluateSpecSheet.h"
#include "window/Accessible.h"
#include "window/DropDownRow.h"
#include "window/FittedLabel.h"
#include "window/Fonts.h"
#include "window/LayoutStyle.h"
#include "window/SpecRowNames.h"
#include "window/Style.h"

using namespace klaverin;

TForm1* Form1 = nullptr;

namespace {

const QColor WarningOn(255, 0, 0);
const QColor WarningOff(192, 192, 192);

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class TControl> TControl* Named(const QWidget* form, std::string_view name) {
    auto* control = form->findChild<TControl*>(Text(name));
    Q_ASSERT_X(control, "TForm1", "a control named in the tables is missing from the form");
    return control;
}

// A value as its label shows it, "1592" or "（1592）", made in one allocation.
QString ValueText(std::int32_t value, window::TValueForm form) {
    std::array<char16_t, 13> text{}; // "-2147483648" in brackets at most
    std::size_t start = text.size();
    const bool parenthesised = form == window::TValueForm::Parenthesised;
    if (parenthesised) text[--start] = u'）';
    auto magnitude = value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        text[--start] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0) text[--start] = u'-';
    if (parenthesised) text[--start] = u'（';
    return QStringView(text.data() + start, static_cast<qsizetype>(text.size() - start)).toString();
}

// A warning holds when its label is red; a screen reader hears it in the label's name,
// and a change is announced at once, wherever the focus is.
QString WarningName(const QLabel* label, bool on) {
    return label->text() + (on ? QStringLiteral(": on") : QStringLiteral(": off"));
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), Controls(std::make_unique<Ui::Form1>()), ListStyle(new window::TLayoutStyle) {
    window::UseWindowStyle();
    ListStyle->setParent(this);
    window::RegisterFontSubstitutes();
    window::InstallAccessibleFactory();
    Controls->setupUi(this);

    // The window font reaches the lists' drop-down popups too, which are windows of their own.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(window::FaceAt(window::FontPixels, false));
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);
    setFixedSize(759, 437);
    move(190, 106);

    for (QGroupBox* box : findChildren<QGroupBox*>()) box->setStyle(ListStyle);
    for (TSlotKind slot : AllSlots) {
        const TSlotInfo& info = InfoOf(slot);
        auto* list = Named<QComboBox>(this, info.ListName);
        for (const TPartRow& row : CatalogueOf(slot)) list->addItem(Text(row.DisplayName));
        list->setCurrentIndex(-1);
        list->setAccessibleName(Text(info.Caption));
        list->setStyle(ListStyle);
        // The drop-down was made under the menu-like popup, which scrolls by arrows that
        // never show on a plain list; a scroll bar tells that more rows exist.
        list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        window::KeepDropDownRow(*list);
        // A reader hears the focused list's new row as the text of its field.
        connect(list, &QComboBox::currentIndexChanged, list, [list] { window::AnnounceListRow(list); });
        Lists[Index(slot)] = list;
        // A description line has its page's whole width, so a new text is never measured.
        auto* description = Named<QLabel>(this, info.DescriptionLabel);
        description->resize(Controls->PageControl1->width() - 2 * description->x(), description->height());
        Descriptions[Index(slot)] = description;
        DescriptionNames[Index(slot)] = Text(info.Caption) + QStringLiteral(": ");
    }

    for (const TOptionPart& part : OptionParts) {
        auto* box = Named<QCheckBox>(this, "CheckBox" + std::to_string(part.Box));
        box->setText(Text(part.Caption));
        box->setAccessibleName(box->text());
        Boxes[static_cast<std::size_t>(part.Box - FirstOrdinaryBox)] = box;
    }

    const QFont warningFont = window::FaceAt(window::WarningFontPixels, true);
    for (const window::TWarningLabel& warning : window::WarningLabels) {
        auto* label = Named<QLabel>(this, warning.Label);
        label->setFont(warningFont);
        TWarningView& view = Warnings[static_cast<std::size_t>(warning.Warning)];
        view.Label = label;
        for (const bool on : {false, true}) {
            QPalette look = label->palette();
            look.setColor(QPalette::WindowText, on ? WarningOn : WarningOff);
            view.Looks[on] = look;
            view.Names[on] = WarningName(label, on);
        }
        ShowWarning(view, false);
        view.Notice = new window::TNotice(label->parentWidget());
        view.Notice->setAccessibleName(label->accessibleName());
    }

    // A reader hears each ＳＰＥＣ row whole in its caption's name; its values and "／" are
    // not presented apart from it. The caption still labels its first value.
    for (std::size_t i = 0; i < Values.size(); ++i) {
        const window::TSpecValue& row = window::SpecValues[i];
        auto* label = Named<QLabel>(this, row.Label);
        Values[i] = {window::FittedValue(label),
                     &row,
                     RowNames.RowOf(Named<QLabel>(this, row.CaptionLabel), label),
                     {},
                     0};
    }
    auto* coreType = Named<QLabel>(this, window::CoreTypeRow.Label);
    CoreType = window::FittedValue(coreType);
    CoreTypeRowName = RowNames.RowOf(Named<QLabel>(this, window::CoreTypeRow.CaptionLabel), coreType);
    auto* grade = Named<QLabel>(this, window::GradeRow.Label);
    Grade = window::FittedValue(grade);
    GradeRowName = RowNames.RowOf(Named<QLabel>(this, window::GradeRow.CaptionLabel), grade);

    // Every other label sizes itself to its text; the ones above have kept their boxes.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (std::find(Descriptions.begin(), Descriptions.end(), label) == Descriptions.end()) {
            window::FitToText(window::Fitted(label));
        }
    }

    // Only the player's own picks and clicks run handlers: rows and ticks set by the
    // program (the rules, the reset) must not.
    using Handler = void (TForm1::*)();
    static constexpr std::array<Handler, SlotCount> ListHandlers{
        &TForm1::ComboBox1Change,  &TForm1::ComboBox2Change,  &TForm1::ComboBox3Change,
        &TForm1::ComboBox4Change,  &TForm1::ComboBox5Change,  &TForm1::ComboBox6Change,
        &TForm1::ComboBox7Change,  &TForm1::ComboBox8Change,  &TForm1::ComboBox9Change,
        &TForm1::ComboBox10Change, &TForm1::ComboBox11Change, &TForm1::ComboBox12Change,
        &TForm1::ComboBox13Change, &TForm1::ComboBox14Change,
    };
    for (std::size_t i = 0; i < SlotCount; ++i)
        connect(Lists[i], &QComboBox::activated, this, ListHandlers[i]);
    // A box's tick changes from outside in several ways (a click, Space, an assistive
    // toggle, which emits no `clicked`); every one of them emits `toggled`.
    for (int box = FirstOrdinaryBox; box <= LastOrdinaryBox; ++box)
        connect(Box(box), &QCheckBox::toggled, this, &TForm1::CheckBox19Click);
    connect(Box(ExclusiveBox), &QCheckBox::toggled, this, &TForm1::CheckBox20Click);
    connect(Controls->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    ShowAssembly(ResetAssembly(Assembly));
    // Lines left empty by the reset are named too.
    for (TSlotKind slot : AllSlots)
        if (Assembly.Slot(slot).Description.empty()) ShowDescription(slot);
}
void TForm1::Button1Click() {
    ShowAssembly(ResetAssembly(Assembly));
}

void TForm1::ComboBox1Change() {
    SelectSlot(TSlotKind::Head);
}
void TForm1::ComboBox2Change() {
    SelectSlot(TSlotKind::Core);
}
void TForm1::ComboBox3Change() {
    SelectSlot(TSlotKind::Arms);
}
void TForm1::ComboBox4Change() {
    SelectSlot(TSlotKind::Legs);
}
void TForm1::ComboBox5Change() {
    SelectSlot(TSlotKind::Radiator);
}
void TForm1::ComboBox6Change() {
    SelectSlot(TSlotKind::Fcs);
}
void TForm1::ComboBox7Change() {
    SelectSlot(TSlotKind::Generator);
}
void TForm1::ComboBox8Change() {
    SelectSlot(TSlotKind::Booster);
}
void TForm1::ComboBox9Change() {
    SelectSlot(TSlotKind::Inside);
}
void TForm1::ComboBox10Change() {
    SelectSlot(TSlotKind::Extension);
}
void TForm1::ComboBox11Change() {
    SelectSlot(TSlotKind::BackUnitR);
}
void TForm1::ComboBox12Change() {
    SelectSlot(TSlotKind::BackUnitL);
}
void TForm1::ComboBox13Change() {
    SelectSlot(TSlotKind::ArmUnitR);
}
void TForm1::ComboBox14Change() {
    SelectSlot(TSlotKind::ArmUnitL);
}

void TForm1::SelectSlot(TSlotKind slot) {
    ShowAssembly(SelectPart(Assembly, slot, Lists[Index(slot)]->currentIndex()));
}

void TForm1::CheckBox19Click() {
    // Whichever ordinary box was clicked, it is the one whose tick the engine does not
    // hold yet; the engine then unticks the exclusive box itself.
    std::optional<TSpecSheet> sheet;
    for (int box = FirstOrdinaryBox; box <= LastOrdinaryBox; ++box) {
        const bool ticked = Box(box)->isChecked();
        if (ticked != Assembly.Options.IsTicked(box)) sheet = SetOption(Assembly, box, ticked);
    }
    ShowAssembly(sheet ? *sheet : EvaluateSpecSheet(Assembly));
}

void TForm1::CheckBox20Click() {
    ShowAssembly(SetOption(Assembly, ExclusiveBox, Box(ExclusiveBox)->isChecked()));
}

QCheckBox* TForm1::Box(int box) const noexcept {
    return Boxes[static_cast<std::size_t>(box - FirstOrdinaryBox)];
}

// The whole state of the engine, written only where it differs from what is shown.
void TForm1::ShowAssembly(const TSpecSheet& sheet) {
    for (TSlotKind slot : AllSlots) {
        const TSlotState& state = Assembly.Slot(slot);
        QComboBox* list = Lists[Index(slot)];
        // Neither call emits `activated`, so no handler runs from here.
        if (list->currentIndex() != state.SelectedRow) list->setCurrentIndex(state.SelectedRow);
        if (list->isHidden() == state.ListShown) list->setVisible(state.ListShown);
        // Compared as the engine holds them, so an unchanged line costs no conversion.
        if (ShownDescriptions[Index(slot)] != state.Description) {
            ShownDescriptions[Index(slot)] = state.Description;
            ShowDescription(slot);
        }
    }
    for (int box = FirstOrdinaryBox; box <= ExclusiveBox; ++box) {
        // Ticks set here are the engine's, not the player's: no handler runs for them.
        const bool ticked = Assembly.Options.IsTicked(box);
        if (Box(box)->isChecked() != ticked) {
            const QSignalBlocker quiet(Box(box));
            Box(box)->setChecked(ticked);
        }
    }
    for (TValueLabel& value : Values) {
        // A label that still holds the very text last written into it shows the number it
        // was written from: an unchanged value costs no text, and a changed one is not
        // compared. A label that holds any other text is compared as text.
        const std::int32_t number = sheet.*value.Row->Field;
        const bool holdsWritten =
            !value.Written.isNull() && value.Fit.Label->text().constData() == value.Written.constData();
        if (holdsWritten && number == value.WrittenNumber) continue;
        QString text = ValueText(number, value.Row->Form);
        if (holdsWritten) {
            window::ReplaceText(value.Fit, text);
            RowNames.ValueChanged(value.RowName);
        } else if (window::ShowText(value.Fit, text)) {
            RowNames.ValueChanged(value.RowName);
        }
        value.Written = std::move(text);
        value.WrittenNumber = number;
    }
    if (window::ShowText(CoreType, CoreTypeText.Of(Assembly.CoreType)))
        RowNames.ValueChanged(CoreTypeRowName);
    if (window::ShowText(Grade, GradeText.Of(sheet.Grade))) RowNames.ValueChanged(GradeRowName);
    RowNames.Rename();
    for (const window::TWarningLabel& warning : window::WarningLabels) {
        const TWarningView& view = Warnings[static_cast<std::size_t>(warning.Warning)];
        if (ShowWarning(view, sheet.IsOn(warning.Warning)))
            view.Notice->Announce(view.Label->accessibleName());
    }
}

const QString& TForm1::TConvertedText::Of(std::string_view text) {
    if (Converted.isNull() || text != From) {
        From = text;
        Converted = Text(text);
    }
    return Converted;
}

// Returns whether the warning has changed.
bool TForm1::ShowWarning(const TWarningView& warning, bool on) {
    const QPalette& look = warning.Looks[on];
    if (warning.Label->palette().color(QPalette::WindowText) == look.color(QPalette::WindowText))
        return false;
    warning.Label->setPalette(look);
    warning.Label->setAccessibleName(warning.Names[on]);
    return true;
}

// A description line is named after its slot; the 装備解除 row has no description, and
// its line is named after the row.
void TForm1::ShowDescription(TSlotKind slot) {
    const TSlotState& state = Assembly.Slot(slot);
    QLabel* label = Descriptions[Index(slot)];
    const QString text = Text(state.Description);
    label->setText(text);
    const QString what =
        text.isEmpty() && state.SelectedRow >= 0
            ? Text(CatalogueOf(slot)[static_cast<std::size_t>(state.SelectedRow)].DisplayName)
            : text;
    label->setAccessibleName(DescriptionNames[Index(slot)] + what);
}
