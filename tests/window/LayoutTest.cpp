// The fixed layout control by control, the Tab order, labels that grow to the left,
// warning colours as drawn, and texts that are never cut (also run at 125 % to 200 %).
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "WindowDriver.h"
#include "catalogue/Catalogue.h"

using namespace klaverin;
using namespace klaverin::test;

namespace {

// Holds the laid-out window as a table and compares a live window with it through Qt Test. The
// table rows feed a data-driven test that looks each control up by name and checks its class,
// parent, place, caption and rank in the Tab order. Other tests drive the window through the
// shared Driver, picking parts, pressing keys and resetting, then read geometry, style rectangles,
// grabbed pixels or accessibility data. Each run gets a new Driver from init(), so no test depends
// on what another one picked.
constexpr int NotGiven = -1;
constexpr int EveryList = -1; // a row of the drop-down table that stands for all lists

// One expected control. Name is the key for both LayoutOf() and the lookup in the live window, so
// it has to equal the widget's object name.
struct TControl {
    const char* Name;
    // Passed to QObject::inherits(), so a subclass of the named Qt class passes too.
    const char* Kind;
    const char* Parent;
    // Relative to the parent, in device-independent pixels, so the same numbers hold at every
    // scale. A right-aligned label needs a real Width, because controls() adds it to Left to get
    // the edge that must not move.
    int Left, Top, Width, Height; // NotGiven where the layout leaves it to the text
    const char* Caption;          // nullptr: not fixed by the layout
    // Counts among the rows with the same Parent, not over the whole window: ComboBox1 and
    // ComboBox8 both have 0, each being first in its own group box.
    int TabOrder;                 // within the parent; NotGiven for controls without one
};

// Every control of the window as laid out.
constexpr TControl Layout[] = {
    {"GroupBox1", "QGroupBox", "Form1", 8, 24, 353, 121, "外部パーツ", 0},
    {"GroupBox2", "QGroupBox", "Form1", 8, 144, 353, 113, "", 1},
    {"GroupBox3", "QGroupBox", "Form1", 8, 256, 353, 65, "", 2},
    {"GroupBox4", "QGroupBox", "Form1", 8, 320, 353, 113, "", 3},
    {"PageControl1", "QTabWidget", "Form1", 360, 0, 393, 433, nullptr, 4},
    {"Button1", "QPushButton", "Form1", 288, 0, 65, 25, "初期化", 5},
    {"Label1", "QLabel", "GroupBox1", 8, 16, -1, 12, "ＨＥＡＤ", -1},
    {"ComboBox1", "QComboBox", "GroupBox1", 112, 16, 233, 20, nullptr, 0},
    {"Label2", "QLabel", "GroupBox1", 8, 40, -1, 12, "ＣＯＲＥ", -1},
    {"ComboBox2", "QComboBox", "GroupBox1", 112, 40, 233, 20, nullptr, 1},
    {"Label3", "QLabel", "GroupBox1", 8, 64, -1, 12, "ＡＲＭＳ", -1},
    {"ComboBox3", "QComboBox", "GroupBox1", 112, 64, 233, 20, nullptr, 2},
    {"Label4", "QLabel", "GroupBox1", 8, 88, -1, 12, "ＲＥＧＳ", -1},
    {"ComboBox4", "QComboBox", "GroupBox1", 112, 88, 233, 20, nullptr, 3},
    {"Label5", "QLabel", "GroupBox2", 8, 16, -1, 12, "ＢＯＯＳＴＥＲ", -1},
    {"ComboBox8", "QComboBox", "GroupBox2", 112, 13, 233, 20, nullptr, 0},
    {"Label6", "QLabel", "GroupBox2", 8, 37, -1, 12, "ＦＣＳ", -1},
    {"ComboBox6", "QComboBox", "GroupBox2", 112, 37, 233, 20, nullptr, 1},
    {"Label7", "QLabel", "GroupBox2", 8, 61, -1, 12, "ＧＥＮＥＲＡＴＯＲ", -1},
    {"ComboBox7", "QComboBox", "GroupBox2", 112, 61, 233, 20, nullptr, 2},
    {"Label8", "QLabel", "GroupBox2", 8, 85, -1, 12, "ＲＡＤＩＡＴＯＲ", -1},
    {"ComboBox5", "QComboBox", "GroupBox2", 112, 85, 233, 20, nullptr, 3},
    {"Label9", "QLabel", "GroupBox3", 8, 13, -1, 12, "ＩＮＳＩＤＥ", -1},
    {"ComboBox9", "QComboBox", "GroupBox3", 112, 13, 233, 20, nullptr, 0},
    {"Label10", "QLabel", "GroupBox3", 8, 37, -1, 12, "ＥＸＴＥＮＳＩＯＮ", -1},
    {"ComboBox10", "QComboBox", "GroupBox3", 112, 37, 233, 20, nullptr, 1},
    {"Label11", "QLabel", "GroupBox4", 8, 13, -1, 12, "ＢＡＣＫ　ＵＮＩＴ　Ｒ", -1},
    {"ComboBox11", "QComboBox", "GroupBox4", 112, 13, 233, 20, nullptr, 0},
    {"Label12", "QLabel", "GroupBox4", 8, 37, -1, 12, "ＢＡＣＫ　ＵＮＩＴ　Ｌ", -1},
    {"ComboBox12", "QComboBox", "GroupBox4", 112, 37, 233, 20, nullptr, 1},
    {"Label13", "QLabel", "GroupBox4", 8, 61, -1, 12, "ＡＲＭ　ＵＮＩＴ　Ｒ", -1},
    {"ComboBox13", "QComboBox", "GroupBox4", 112, 61, 233, 20, nullptr, 2},
    {"Label54", "QLabel", "GroupBox4", 8, 85, -1, 12, "ＡＲＭ　ＵＮＩＴ　Ｌ", -1},
    {"ComboBox14", "QComboBox", "GroupBox4", 112, 85, 233, 20, nullptr, 3},
    {"TabSheet1", "QWidget", "PageControl1", -1, -1, -1, -1, "パーツ紹介", -1},
    {"TabSheet2", "QWidget", "PageControl1", -1, -1, -1, -1, "ＳＰＥＣ", -1},
    {"Label55", "QLabel", "TabSheet1", 8, 16, -1, -1, nullptr, -1},
    {"Label56", "QLabel", "TabSheet1", 8, 40, -1, -1, nullptr, -1},
    {"Label57", "QLabel", "TabSheet1", 8, 64, -1, -1, nullptr, -1},
    {"Label58", "QLabel", "TabSheet1", 8, 88, -1, -1, nullptr, -1},
    {"Label59", "QLabel", "TabSheet1", 8, 136, -1, -1, nullptr, -1},
    {"Label60", "QLabel", "TabSheet1", 8, 160, -1, -1, nullptr, -1},
    {"Label61", "QLabel", "TabSheet1", 8, 184, -1, -1, nullptr, -1},
    {"Label62", "QLabel", "TabSheet1", 8, 208, -1, -1, nullptr, -1},
    {"Label63", "QLabel", "TabSheet1", 8, 248, -1, -1, nullptr, -1},
    {"Label64", "QLabel", "TabSheet1", 8, 272, -1, -1, nullptr, -1},
    {"Label65", "QLabel", "TabSheet1", 8, 312, -1, -1, nullptr, -1},
    {"Label66", "QLabel", "TabSheet1", 8, 336, -1, -1, nullptr, -1},
    {"Label67", "QLabel", "TabSheet1", 8, 360, -1, -1, nullptr, -1},
    {"Label68", "QLabel", "TabSheet1", 8, 384, -1, -1, nullptr, -1},
    {"GroupBox9", "QGroupBox", "TabSheet2", 0, 0, 137, 289, "ＯＰＴＩＯＮ　ＰＡＲＴＳ", 2},
    {"GroupBox5", "QGroupBox", "TabSheet2", 0, 288, 137, 113, "警告メッセージ", 0},
    {"GroupBox6", "QGroupBox", "TabSheet2", 144, 0, 233, 401, "ＳＰＥＣ", 1},
    {"CheckBox5", "QCheckBox", "GroupBox9", 8, 24, 120, 17, nullptr, 0},
    {"CheckBox6", "QCheckBox", "GroupBox9", 8, 40, 120, 17, nullptr, 1},
    {"CheckBox7", "QCheckBox", "GroupBox9", 8, 56, 120, 17, nullptr, 2},
    {"CheckBox8", "QCheckBox", "GroupBox9", 8, 72, 120, 17, nullptr, 3},
    {"CheckBox12", "QCheckBox", "GroupBox9", 8, 88, 120, 17, nullptr, 4},
    {"CheckBox11", "QCheckBox", "GroupBox9", 8, 104, 120, 17, nullptr, 5},
    {"CheckBox10", "QCheckBox", "GroupBox9", 8, 120, 120, 17, nullptr, 6},
    {"CheckBox9", "QCheckBox", "GroupBox9", 8, 136, 120, 17, nullptr, 7},
    {"CheckBox13", "QCheckBox", "GroupBox9", 8, 152, 120, 17, nullptr, 8},
    {"CheckBox14", "QCheckBox", "GroupBox9", 8, 168, 120, 17, nullptr, 9},
    {"CheckBox15", "QCheckBox", "GroupBox9", 8, 184, 120, 17, nullptr, 10},
    {"CheckBox16", "QCheckBox", "GroupBox9", 8, 200, 120, 17, nullptr, 11},
    {"CheckBox17", "QCheckBox", "GroupBox9", 8, 216, 120, 17, nullptr, 12},
    {"CheckBox18", "QCheckBox", "GroupBox9", 8, 232, 120, 17, nullptr, 13},
    {"CheckBox19", "QCheckBox", "GroupBox9", 8, 248, 120, 17, nullptr, 14},
    {"CheckBox20", "QCheckBox", "GroupBox9", 8, 264, 120, 17, nullptr, 15},
    {"Label14", "QLabel", "GroupBox5", 8, 16, 101, 19, "整備不完全", -1},
    {"Label15", "QLabel", "GroupBox5", 8, 40, 81, 19, "重量過多", -1},
    {"Label16", "QLabel", "GroupBox5", 8, 64, 121, 19, "腕部重量過多", -1},
    {"Label17", "QLabel", "GroupBox5", 8, 88, 81, 19, "出力不足", -1},
    {"Label18", "QLabel", "GroupBox6", 8, 16, -1, -1, "ＡＰ", -1},
    {"Label37", "QLabel", "GroupBox6", 176, 16, 42, -1, nullptr, -1},
    {"Label19", "QLabel", "GroupBox6", 8, 29, -1, -1, "ＷＥＩＧＨＴ", -1},
    {"Label38", "QLabel", "GroupBox6", 177, 29, 42, -1, nullptr, -1},
    {"Label20", "QLabel", "GroupBox6", 8, 42, -1, -1, "ＳＵＲＰＬＵＳ　ＥＰ", -1},
    {"Label39", "QLabel", "GroupBox6", 176, 42, 42, -1, nullptr, -1},
    {"Label71", "QLabel", "GroupBox6", 8, 55, -1, -1, "ＥＰ　ＯＵＴＰＵＴ", -1},
    {"Label79", "QLabel", "GroupBox6", 120, 55, 42, -1, nullptr, -1},
    {"Label82", "QLabel", "GroupBox6", 166, 55, 12, -1, "／", -1},
    {"Label76", "QLabel", "GroupBox6", 176, 55, 42, -1, nullptr, -1},
    {"Label72", "QLabel", "GroupBox6", 8, 68, -1, -1, "ＣＯＲＥ　ＷＰ", -1},
    {"Label80", "QLabel", "GroupBox6", 120, 68, 42, -1, nullptr, -1},
    {"Label83", "QLabel", "GroupBox6", 166, 68, 12, -1, "／", -1},
    {"Label75", "QLabel", "GroupBox6", 176, 68, 42, -1, nullptr, -1},
    {"Label78", "QLabel", "GroupBox6", 8, 81, -1, -1, "ＬＥＧＳ　ＷＰ", -1},
    {"Label81", "QLabel", "GroupBox6", 120, 81, 42, -1, nullptr, -1},
    {"Label84", "QLabel", "GroupBox6", 166, 81, 12, -1, "／", -1},
    {"Label77", "QLabel", "GroupBox6", 176, 81, 42, -1, nullptr, -1},
    {"Label21", "QLabel", "GroupBox6", 8, 94, -1, -1, "ＰＲＩＣＥ", -1},
    {"Label40", "QLabel", "GroupBox6", 176, 94, 42, -1, nullptr, -1},
    {"Label22", "QLabel", "GroupBox6", 8, 120, -1, -1, "ＣＯＲＥ　ＴＹＰＥ", -1},
    {"Label41", "QLabel", "GroupBox6", 176, 120, 42, -1, nullptr, -1},
    {"Label23", "QLabel", "GroupBox6", 8, 137, -1, -1, "ＯＦＦＥＮＳＩＶＥ　ＰＯＩＮＴ", -1},
    {"Label42", "QLabel", "GroupBox6", 176, 137, 42, -1, nullptr, -1},
    {"Label24", "QLabel", "GroupBox6", 8, 150, -1, -1, "ＤＥＦＥＮＳＩＶＥ　ＰＯＩＮＴ", -1},
    {"Label43", "QLabel", "GroupBox6", 176, 150, 42, -1, nullptr, -1},
    {"Label69", "QLabel", "GroupBox6", 16, 163, -1, -1, "ＤＥＦ　ＳＨＥＬＬ", -1},
    {"Label70", "QLabel", "GroupBox6", 176, 163, 42, -1, nullptr, -1},
    {"Label73", "QLabel", "GroupBox6", 16, 176, -1, -1, "ＤＥＦ　ＥＮＥＲＧＹ", -1},
    {"Label74", "QLabel", "GroupBox6", 176, 176, 42, -1, nullptr, -1},
    {"Label25", "QLabel", "GroupBox6", 8, 189, -1, -1, "ＳＴＡＢＩＬＩＴＹ", -1},
    {"Label44", "QLabel", "GroupBox6", 176, 189, 42, -1, nullptr, -1},
    {"Label26", "QLabel", "GroupBox6", 8, 206, -1, -1, "ＭＯＢＩＬＩＴＹ", -1},
    {"Label27", "QLabel", "GroupBox6", 16, 223, -1, -1, "ＭＯＶＩＮＧ　ＡＢＩＬＩＴＹ", -1},
    {"Label45", "QLabel", "GroupBox6", 176, 223, 42, -1, nullptr, -1},
    {"Label28", "QLabel", "GroupBox6", 16, 236, -1, -1, "ＴＵＲＮＩＮＧ　ＡＢＩＬＩＴＹ", -1},
    {"Label46", "QLabel", "GroupBox6", 176, 236, 42, -1, nullptr, -1},
    {"Label29", "QLabel", "GroupBox6", 16, 249, -1, -1, "ＲＩＳＩＮＧ　ＡＢＩＬＩＴＹ", -1},
    {"Label47", "QLabel", "GroupBox6", 176, 249, 42, -1, nullptr, -1},
    {"Label30", "QLabel", "GroupBox6", 8, 266, -1, -1, "ＣＯＯＬＩＮＧ　ＥＦＦＩＣＩＥＮＣＹ", -1},
    {"Label48", "QLabel", "GroupBox6", 176, 266, 42, -1, nullptr, -1},
    {"Label31", "QLabel", "GroupBox6", 8, 291, -1, -1, "ＳＵＰＰＯＲＴ　ＳＹＳＴＥＭ", -1},
    {"Label34", "QLabel", "GroupBox6", 16, 304, -1, -1, "ＲＡＤＡＲ　ＡＢＩＬＩＴＹ", -1},
    {"Label49", "QLabel", "GroupBox6", 176, 304, 42, -1, nullptr, -1},
    {"Label33", "QLabel", "GroupBox6", 16, 317, -1, -1, "ＳＥＮＳＯＲ　ＡＢＩＬＩＴＹ", -1},
    {"Label50", "QLabel", "GroupBox6", 176, 317, 42, -1, nullptr, -1},
    {"Label32", "QLabel", "GroupBox6", 16, 330, -1, -1, "ＦＣＳ　ＰＥＲＦＯＲＭＡＮＣＥ", -1},
    {"Label51", "QLabel", "GroupBox6", 176, 330, 42, -1, nullptr, -1},
    {"Label35", "QLabel", "GroupBox6", 8, 360, -1, -1, "ＯＶＥＲＡＬＬ", -1},
    {"Label52", "QLabel", "GroupBox6", 176, 360, 42, -1, nullptr, -1},
    {"Label36", "QLabel", "GroupBox6", 8, 376, -1, -1, "ＧＲＡＤＥ", -1},
    {"Label53", "QLabel", "GroupBox6", 176, 376, 42, -1, nullptr, -1},
};

// Linear search that returns a pointer into the static table, or nullptr for an unknown name.
// VerifyValueEdges() and controls() use the result without a null check, so each label in
// ValueEdges must also have a row in Layout.
const TControl* LayoutOf(const QString& name) {
    for (const TControl& control : Layout)
        if (name == QLatin1String(control.Name)) return &control;
    return nullptr;
}

// The value labels and the right edge each keeps.
struct TValueEdge {
    // Must name a label that Layout has too, since its smallest width and its left edge are taken
    // from there.
    const char* Label;
    // Left plus Width of the label's row in Layout, one past its last pixel: Label37 gives 176 +
    // 42 = 218, Label38 gives 177 + 42 = 219, Label79 gives 120 + 42 = 162 and Label82 gives 166 +
    // 12 = 178. Move a label in one table and the other has to follow.
    int Right;
};
constexpr TValueEdge ValueEdges[] = {
    {"Label37", 218}, {"Label38", 219}, {"Label39", 218}, {"Label79", 162}, {"Label76", 218},
    {"Label80", 162}, {"Label75", 218}, {"Label81", 162}, {"Label77", 218}, {"Label40", 218},
    {"Label41", 218}, {"Label42", 218}, {"Label43", 218}, {"Label70", 218}, {"Label74", 218},
    {"Label44", 218}, {"Label45", 218}, {"Label46", 218}, {"Label47", 218}, {"Label48", 218},
    {"Label49", 218}, {"Label50", 218}, {"Label51", 218}, {"Label52", 218}, {"Label53", 218},
    {"Label82", 178}, {"Label83", 178}, {"Label84", 178},
};

// Walks up until it meets an ancestor with a name that is not one of Qt's internal "qt_" names.
// For TabSheet1 this steps over the tab widget's page stack and gives PageControl1. The result is
// empty when no such ancestor exists.
QString ParentName(const QWidget* widget) {
    // A page of a tab widget sits in the tab widget's own page stack.
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (!parent->objectName().isEmpty() && !parent->objectName().startsWith(QLatin1String("qt_")))
            return parent->objectName();
    return {};
}

// The types are tried in turn because Qt has no common caption property: a label has text, a group
// box a title. QAbstractButton covers both the push button and the check boxes. Anything else,
// such as a combo box, gives an empty string.
QString CaptionOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

// The widgets that the Tab key visits, in the order it visits them.
QList<QWidget*> TabChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) chain << w;
    return chain;
}

// Where in the Tab order a control comes: its own place, or that of its first child.
int ChainPlace(const QList<QWidget*>& chain, const QWidget* control) {
    for (int i = 0; i < chain.size(); ++i)
        if (chain[i] == control || control->isAncestorOf(chain[i])) return i;
    return std::numeric_limits<int>::max();
}

// The scale the run is set to: QT_SCALE_FACTOR, times the Windows dpi its Wine prefix
// was set to (KLAVERIN_TEST_DPI, by WineDpi.cmake) over Windows' 96.
double ExpectedScale() {
    const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                              : 1.0;
    const double dpi = qEnvironmentVariableIsSet("KLAVERIN_TEST_DPI")
                           ? qEnvironmentVariable("KLAVERIN_TEST_DPI").toDouble()
                           : 96.0;
    return factor * dpi / 96.0;
}

} // namespace

// Qt Test runs the private slots as tests; the functions above them are helpers and are not run by
// themselves. A failed QVERIFY or QCOMPARE inside a helper or lambda returns from that helper
// alone: the test is marked as failed, but its caller goes on with the next line.
class TLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowDriver> Driver;

    // Every value label ends at its right edge, is wide enough for its text, and is
    // no narrower than laid out.
    void VerifyValueEdges() {
        for (const TValueEdge& edge : ValueEdges) {
            const QLabel* label = Driver->Label(edge.Label);
            QVERIFY2(label, edge.Label);
            // Built before the checks so that a failure shows the text with the label's left edge
            // and width, as in "Label39 "-123" at 176+42".
            const QString what = QStringLiteral("%1 \"%2\" at %3+%4")
                                     .arg(edge.Label, label->text())
                                     .arg(label->x())
                                     .arg(label->width());
            // Checks the sum rather than x, since x moves left as the text widens. A label with
            // edge 218 that needs 50 pixels has to sit at 168.
            QVERIFY2(label->x() + label->width() == edge.Right, qPrintable(what));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(what));
            QVERIFY2(label->width() >= LayoutOf(edge.Label)->Width, qPrintable(what));
            // A text that fits the laid-out width must leave the label where the layout put it.
            // With the right edge already checked, this also pins the width, so a label that grew
            // for a long text and did not shrink back is caught here.
            if (label->sizeHint().width() <= LayoutOf(edge.Label)->Width)
                QVERIFY2(label->x() == LayoutOf(edge.Label)->Left, qPrintable(what));
            // Without this flag the text would not sit against the edge that is kept. controls()
            // and textsAreWhole() also tell values from captions by it.
            QVERIFY2(label->alignment() & Qt::AlignRight, qPrintable(what));
        }
    }

    // Why the text would not show whole in the font: drawn in another face than the one
    // expected, or a character without its glyph (a box on screen); empty when it shows.
    static QString MissingGlyph(const QFont& font, const QStringList& face, const QString& text) {
        // Resolves the requested font to the face that is really used for Japanese, which may
        // differ from the family asked for.
        const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Japanese);
        if (!face.contains(raw.familyName()))
            return QStringLiteral("\"%1\" is drawn in %2, not %3").arg(text, raw.familyName(), face.first());
        // UCS-4 keeps a character outside the basic plane as one code point instead of two
        // surrogates. Spaces, the ideographic one included, are left out because they draw nothing
        // even when the face has no glyph for them.
        for (const char32_t c : text.toUcs4())
            if (!QChar::isSpace(c) && !raw.supportsCharacter(c))
                return QStringLiteral("no glyph for U+%1 of \"%2\" in %3")
                    .arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'))
                    .arg(text, raw.familyName());
        return {};
    }

    // Picks the row with the highest energy drain in most slots (keeping the take-over
    // rows out), so that the drain passes the generator's output.
    void PickHungriestParts() {
        struct TRange {
            TSlotKind Slot;
            // Last row to consider, itself included, and it must stay below the catalogue's row
            // count because the rows are indexed without a check. HEAD has 12 rows, so 11 takes
            // them all; BACK UNIT L has 41, so 32 leaves out rows 33 to 40; the booster's 6 stops
            // just short of the "装備解除" row 7.
            int Last;
        };
        const TRange ranges[] = {
            {TSlotKind::Head, 11},      {TSlotKind::Core, 5},       {TSlotKind::Arms, 12},
            {TSlotKind::Legs, 23},      {TSlotKind::Radiator, 6},   {TSlotKind::Fcs, 9},
            {TSlotKind::Booster, 6},    {TSlotKind::Inside, 11},    {TSlotKind::Extension, 16},
            {TSlotKind::BackUnitR, 32}, {TSlotKind::BackUnitL, 32}, {TSlotKind::ArmUnitR, 27},
            {TSlotKind::ArmUnitL, 11}};
        for (const TRange& range : ranges) {
            const auto rows = CatalogueOf(range.Slot);
            // Starts from row 0 and moves on just for a strictly higher drain, so the lowest row
            // wins a tie and the picks are the same on every run.
            int best = 0;
            for (int row = 0; row <= range.Last; ++row)
                if (rows[static_cast<std::size_t>(row)].Values.EpDrain >
                    rows[static_cast<std::size_t>(best)].Values.EpDrain)
                    best = row;
            QVERIFY(Driver->Pick(range.Slot, best));
        }
    }

private slots:
    // Qt Test calls this before each test function and before each data row, so the rows of
    // controls() each look at a newly made window and picks never carry over.
    void init() { Driver = std::make_unique<TWindowDriver>(); }
    // Drops the driver at the end of the run rather than when the next one is assigned, so the old
    // and the new driver never exist side by side.
    void cleanup() { Driver.reset(); }

    // One data row per control, tagged with its name, so a wrong control is reported by name and
    // the others are still checked.
    void controls_data() {
        QTest::addColumn<QString>("name");
        for (const TControl& control : Layout)
            QTest::newRow(control.Name) << QString::fromLatin1(control.Name);
    }
    // Compares a single control with its row: first that it exists with the right class and
    // parent, then geometry and caption, last its Tab rank. The two tab pages take a short path,
    // as the tab widget sets their geometry.
    void controls() {
        QFETCH(QString, name);
        const TControl& laid = *LayoutOf(name);
        auto* widget = Driver->Find<QWidget>(name);
        QVERIFY2(widget, "no such control");
        QVERIFY2(widget->inherits(laid.Kind), widget->metaObject()->className());
        QCOMPARE(ParentName(widget), QString::fromLatin1(laid.Parent));

        if (QLatin1String(laid.Parent) ==
            QLatin1String("PageControl1")) { // a page: its place and tab caption
            QTabWidget* pages = Driver->Pages();
            const int index = pages->indexOf(widget);
            // indexOf() gives -1 for a widget that is not a page, so this also proves that the
            // sheet was added to the tab widget.
            QCOMPARE(index, name == QLatin1String("TabSheet1") ? 0 : 1);
            QCOMPARE(pages->tabText(index), QString::fromUtf8(laid.Caption));
            return;
        }

        const QRect at = widget->geometry();
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label && (label->alignment() & Qt::AlignRight)) { // grows to the left from its right edge
            // For Label53, laid out at 176 with width 42, the sum has to stay 218 even when the
            // text has pushed its left edge below 176.
            QCOMPARE(at.x() + at.width(), laid.Left + laid.Width);
            QVERIFY(at.width() >= laid.Width);
        } else {
            QCOMPARE(at.x(), laid.Left);
            if (laid.Width != NotGiven) QCOMPARE(at.width(), laid.Width);
        }
        QCOMPARE(at.y(), laid.Top);
        if (laid.Height != NotGiven) QCOMPARE(at.height(), laid.Height);
        if (laid.Caption) QCOMPARE(CaptionOf(widget), QString::fromUtf8(laid.Caption));
        // isHidden() tells whether the control itself was hidden. isVisible() would be false for
        // the labels on a tab page that is not in front, though nothing is wrong with them.
        QVERIFY(!widget->isHidden());

        if (laid.TabOrder == NotGiven) {
            // The rows that get here without a Tab place are all labels, which Tab has to pass
            // over.
            QCOMPARE(widget->focusPolicy() & Qt::TabFocus, 0);
            return;
        }
        // Among its siblings that the Tab key reaches, it comes in its place.
        const QList<QWidget*> chain = TabChain(&Driver->Form());
        const int place = ChainPlace(chain, widget);
        // GroupBox5 and GroupBox6 have a TabOrder but hold nothing but labels, so they have no
        // place in the chain to compare.
        if (place == std::numeric_limits<int>::max()) return; // nothing in it takes focus
        // The chain covers the whole window while TabOrder counts within one parent, so ranks
        // among siblings are compared instead of positions. ComboBox5 has TabOrder 3: three lists
        // of GroupBox2 should come before it and three must do so in the chain. The control itself
        // adds to neither count, as both comparisons are strict.
        int expectedRank = 0;
        int rank = 0;
        for (const TControl& sibling : Layout) {
            if (QLatin1String(sibling.Parent) != QLatin1String(laid.Parent) || sibling.TabOrder == NotGiven)
                continue;
            const int siblingPlace =
                ChainPlace(chain, Driver->Find<QWidget>(QString::fromLatin1(sibling.Name)));
            // Unreachable siblings must count on neither side. GroupBox9 has TabOrder 2, but
            // GroupBox5 and GroupBox6 before it cannot be reached, so its expected rank is 0.
            // Without this line it would be 2 against a real rank of 0.
            if (siblingPlace == std::numeric_limits<int>::max()) continue;
            if (sibling.TabOrder < laid.TabOrder) ++expectedRank;
            if (siblingPlace < place) ++rank;
        }
        QCOMPARE(rank, expectedRank);
    }

    // The Tab key, pressed as the player does, walks every list, the tabs, the boxes
    // and the button in the laid-out order, and comes round again.
    void tabKeyOrder() {
        // 33 stops for 32 key presses: fourteen lists, the tabs, sixteen check boxes, the button,
        // and ComboBox1 once more to show that the walk closes. The check boxes follow their place
        // on the page, not their numbers, so 12, 11, 10 and 9 come after 8.
        const QStringList expected{"ComboBox1",  "ComboBox2",  "ComboBox3",  "ComboBox4",  "ComboBox8",
                                   "ComboBox6",  "ComboBox7",  "ComboBox5",  "ComboBox9",  "ComboBox10",
                                   "ComboBox11", "ComboBox12", "ComboBox13", "ComboBox14", "PageControl1",
                                   "CheckBox5",  "CheckBox6",  "CheckBox7",  "CheckBox8",  "CheckBox12",
                                   "CheckBox11", "CheckBox10", "CheckBox9",  "CheckBox13", "CheckBox14",
                                   "CheckBox15", "CheckBox16", "CheckBox17", "CheckBox18", "CheckBox19",
                                   "CheckBox20", "Button1",    "ComboBox1"};
        Driver->List(TSlotKind::Head)->setFocus(Qt::OtherFocusReason);
        // Focus may arrive some time after the request, once the window is active, so this waits
        // for it. Keys sent earlier could go to another widget or to none.
        QTRY_VERIFY(Driver->List(TSlotKind::Head)->hasFocus());
        QStringList visited{"ComboBox1"};
        for (int i = 1; i < expected.size(); ++i) {
            // Each press goes to the widget that has focus now, so one wrong step shifts every
            // later entry of visited.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // The name is read from this pointer next, so a press that leaves no widget focused
            // has to end the test here.
            QVERIFY(focus);
            // The page control takes focus on its tab bar.
            visited << (qobject_cast<QTabBar*>(focus) ? ParentName(focus) : focus->objectName());
        }
        QCOMPARE(visited, expected);
    }

    void valueLabelsKeepTheirRightEdge() {
        // Checks the window as it opens, before any pick, as the base for the two later passes.
        VerifyValueEdges();
        // The grade is wider than its laid-out box and has grown to the left.
        QVERIFY(Driver->Label("Label53")->x() < 176);
        PickHungriestParts();
        // Shows that the picks really made the surplus negative. Otherwise the second pass would
        // check the edges without the longer text it is meant for.
        QVERIFY2(Driver->TextOf("Label39").startsWith(QLatin1Char('-')),
                 qPrintable(Driver->TextOf("Label39")));
        VerifyValueEdges();
        // The reset brings shorter texts back, and the pass after it checks that labels which grew
        // return to their laid-out left edge.
        Driver->ClickReset();
        VerifyValueEdges();
    }

    void warningColoursAsDrawn() {
        // The four flags stand for Label14 to Label17 in that order: incomplete assembly,
        // overweight, arm overweight and output shortage.
        const auto expectWarnings = [this](std::array<bool, 4> on) {
            const char* labels[] = {"Label14", "Label15", "Label16", "Label17"};
            for (int i = 0; i < 4; ++i) {
                QLabel* label = Driver->Label(labels[i]);
                // Looks at the drawn pixels in both directions, the wanted colour present and the
                // other one absent. The palette is compared as well, so a colour that is set but
                // not painted fails, and so does the reverse.
                QVERIFY2(IsDrawnIn(label, on[i] ? Red : Silver), labels[i]);
                QVERIFY2(!IsDrawnIn(label, on[i] ? Silver : Red), labels[i]);
                QCOMPARE(label->palette().color(QPalette::WindowText), on[i] ? Red : Silver);
            }
        };
        expectWarnings({false, false, false, false});
        QVERIFY(Driver->Pick(TSlotKind::Booster, 7)); // "装備解除" with ordinary legs
        expectWarnings({true, false, false, false});
        // Goes back to a normal booster, to see that the warning also goes out when its cause is
        // removed and not just by the reset.
        QVERIFY(Driver->Pick(TSlotKind::Booster, 0));
        expectWarnings({false, false, false, false});
        PickHungriestParts(); // more drain than output
        // The parts were chosen by drain alone, which says nothing about weight, so just the
        // output warning is checked here.
        QVERIFY(IsDrawnIn(Driver->Label("Label17"), Red));
        Driver->ClickReset();
        expectWarnings({false, false, false, false});
    }

    // A run at another scale is really drawn at it: the toolkit's ratio, and the window's
    // size as the window system has it (to the device pixel), so that a run whose scale
    // did not take cannot pass as one at 1.
    void drawnAtItsScale() {
        TForm1& form = Driver->Form();
        const double scale = ExpectedScale();
        // Compares with the scale worked out from the environment, so a setting that the toolkit
        // ignored fails here at every scale but 1.
        QCOMPARE(form.devicePixelRatioF(), scale);
        // The offscreen platform has no window system: its grab keeps the window's
        // device-independent size at every scale.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
        const QSize drawn = form.screen()->grabWindow(form.winId()).size();
        const QString what = QStringLiteral("%1x%2 drawn for %3x%4 at %5")
                                 .arg(drawn.width())
                                 .arg(drawn.height())
                                 .arg(form.width())
                                 .arg(form.height())
                                 .arg(scale);
        // A fractional scale rarely gives whole pixels, and the window system may round either
        // way: a width of 353 at 1.25 is 441.25, and both 441 and 442 pass.
        QVERIFY2(std::abs(drawn.width() - form.width() * scale) < 1, qPrintable(what));
        QVERIFY2(std::abs(drawn.height() - form.height() * scale) < 1, qPrintable(what));
    }

    // No text is cut: labels, boxes, the button, group titles and every row of every list.
    void textsAreWhole() {
        TForm1& form = Driver->Form();
        for (const QLabel* label : form.findChildren<QLabel*>())
            QVERIFY2(label->width() >= label->sizeHint().width(), label->objectName().toUtf8());
        for (const TControl& laid : Layout) {
            // Goes through the table and skips the rows that are not buttons, which leaves Button1
            // and the sixteen check boxes.
            const auto* button = Driver->Find<QAbstractButton>(QString::fromLatin1(laid.Name));
            if (!button) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            // The room for text is the style's contents rectangle, not the widget's width. For a
            // check box, that leaves out the indicator and its gap, so a 120 pixel box has less
            // than 120 for its caption.
            const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button)
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_PushButtonContents;
            const int room = button->style()->subElementRect(contents, &option, button).width();
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room,
                     qPrintable(QStringLiteral("%1: %2 in %3")
                                    .arg(laid.Name)
                                    .arg(button->fontMetrics().horizontalAdvance(button->text()))
                                    .arg(room)));
        }
        // Sixteen pixels are kept free beside the title, so one in the 137 wide GroupBox9 may take
        // at most 121.
        for (const QGroupBox* box : form.findChildren<QGroupBox*>())
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) + 16 <= box->width(),
                     box->objectName().toUtf8());
        for (TSlotKind slot : AllSlots) {
            QComboBox* list = Driver->List(slot);
            QStyleOptionComboBox option;
            option.initFrom(list);
            // The edit field is what remains of the 233 pixels once the frame and the arrow are
            // taken off, and it is where a picked row's text appears.
            const int field =
                list->style()
                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                    .width();
            // Tests the text of each row without picking it, since any of them can end up in the
            // edit field.
            for (int row = 0; row < list->count(); ++row)
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(row)) <= field,
                         qPrintable(list->objectName() + ": " + list->itemText(row)));
        }
        // Every control lies inside its parent.
        for (const TControl& laid : Layout) {
            const QWidget* widget = Driver->Find<QWidget>(QString::fromLatin1(laid.Name));
            if (QLatin1String(laid.Parent) !=
                QLatin1String("PageControl1")) // pages are the tab widget's to size
                QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), laid.Name);
        }
        // On the ＳＰＥＣ page no caption runs into its values, whatever the font.
        const QGroupBox* sheet = Driver->Find<QGroupBox>(QStringLiteral("GroupBox6"));
        // Pairs labels that share the same y. Captions are the ones not aligned to the right; a
        // heading without a value in its row, such as Label26 at 206, is compared with nothing.
        for (const QLabel* caption : sheet->findChildren<QLabel*>()) {
            if (caption->alignment() & Qt::AlignRight) continue;
            for (const QLabel* value : sheet->findChildren<QLabel*>())
                if ((value->alignment() & Qt::AlignRight) && value->y() == caption->y())
                    QVERIFY2(caption->x() + caption->sizeHint().width() <=
                                 value->x() + value->width() - value->sizeHint().width(),
                             qPrintable(caption->objectName() + " / " + value->objectName()));
        }
    }

    // A group box's frame runs through its title's middle and keeps clear of every
    // control in it: no line crosses or touches one. Read from the style's frame and
    // checked in the pixels drawn.
    void frameLinesKeepClearOfControls() {
        for (QGroupBox* box : Driver->Form().findChildren<QGroupBox*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            // initFrom() fills in just the general widget state. The style needs the title and the
            // wanted subcontrols as well to work out where the label goes and how far down the
            // frame starts.
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect frame =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
            // A box without a title has no label rectangle whose middle the frame could run
            // through.
            if (!box->title().isEmpty()) {
                const QRect title =
                    box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
                QCOMPARE(frame.top(), title.center().y());
            }
            // The etched line is two pixels wide; a control keeps a pixel more away.
            const QRect clear = frame.adjusted(3, 3, -3, -3);
            // Direct children only, because their geometry is in the box's own coordinates, the
            // same as the frame's. Deeper widgets, such as the inner parts of a combo box, are
            // measured from another origin.
            for (const QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isHidden()) continue;
                QVERIFY2(clear.contains(control->geometry()),
                         qPrintable(QStringLiteral("%1 in %2: %3,%4 %5x%6, frame from %7")
                                        .arg(control->objectName(), box->objectName())
                                        .arg(control->x())
                                        .arg(control->y())
                                        .arg(control->width())
                                        .arg(control->height())
                                        .arg(frame.top())));
            }
            // The line is drawn there: dark on its top row, right of the title (at a
            // fractional scale on the device pixel nearest to it).
            const QImage drawn = box->grab().toImage();
            // The grabbed image is in device pixels and the frame rectangle is not, so each
            // coordinate is multiplied by this before a pixel is read.
            const qreal ratio = drawn.devicePixelRatio();
            // Eight pixels in from the right keeps the sample clear of the corner and of the
            // title. At a ratio of 1.25, a frame top of 6 lies at 7.5 and is read at row 8.
            const QPoint on(qRound((frame.right() - 8) * ratio), qRound(frame.top() * ratio));
            QCOMPARE(drawn.pixelColor(on).rgb(), box->palette().color(QPalette::Dark).rgb());
            // Two pixels higher the colour must differ, which shows that the line starts at the
            // frame's top and that the first sample did not just hit a dark area.
            const QPoint above(on.x(), qRound((frame.top() - 2) * ratio));
            QVERIFY(drawn.pixelColor(above).rgb() != box->palette().color(QPalette::Dark).rgb());
        }
    }

    // Every text the window can show, the description of every part included, has all
    // its glyphs in the face it is drawn in, whichever font stands in for MS PGothic.
    void everyCharacterHasItsGlyph() {
        // The list must hold at least one face before check() runs, as MissingGlyph() names the
        // first one in its message.
        const QStringList face = FaceToDrawIn();
        QVERIFY2(!face.isEmpty(), "no Japanese proportional Gothic is installed");
        TForm1& form = Driver->Form();
        QStringList missing;
        const auto check = [&missing, &face](const QFont& font, const QString& text) {
            if (QString why = MissingGlyph(font, face, text); !why.isEmpty()) missing << why;
        };
        for (const QLabel* label : form.findChildren<QLabel*>()) check(label->font(), label->text());
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
            check(button->font(), button->text());
        for (const QGroupBox* box : form.findChildren<QGroupBox*>()) check(box->font(), box->title());
        const QTabBar* tabs = Driver->Pages()->tabBar();
        for (int page = 0; page < tabs->count(); ++page) check(tabs->font(), tabs->tabText(page));
        for (TSlotKind slot : AllSlots) {
            const QComboBox* list = Driver->List(slot);
            // The descriptions are not read off the window, which shows just those of the picked
            // parts. They come from the catalogue and are checked in the font of the label that
            // would show them.
            const QFont description = Driver->Label(Utf8(InfoOf(slot).DescriptionLabel))->font();
            for (int row = 0; row < list->count(); ++row) {
                check(list->font(), list->itemText(row));
                // The open list is a view of its own with its own font, so a row can be fine in
                // the closed box and still lack a glyph in the drop-down.
                check(list->view()->font(), list->itemText(row));
            }
            for (const TPartRow& part : CatalogueOf(slot)) check(description, Utf8(part.Description));
        }
        // A row checked in the list's font and again in the view's gives the same message twice
        // when both resolve to one face.
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void dropDownShowsAtMostEightRows_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("rows");
        QTest::addRow("HEAD, 12 rows") << static_cast<int>(TSlotKind::Head) << 8;
        QTest::addRow("CORE, 6 rows") << static_cast<int>(TSlotKind::Core) << 6;
        QTest::addRow("BACK UNIT L, 41 rows") << static_cast<int>(TSlotKind::BackUnitL) << 8;
        // The slot column is an int rather than a TSlotKind so that this row can carry EveryList,
        // which must stay outside the values of the enum.
        QTest::addRow("every list's setting") << EveryList << 8;
    }
    void dropDownShowsAtMostEightRows() {
        QFETCH(int, slot);
        QFETCH(int, rows);
        // Handled before the cast to TSlotKind further down, since EveryList is not a slot.
        if (slot == EveryList) { // the setting that caps the rows above, on all fourteen lists
            for (TSlotKind each : AllSlots) {
                const QComboBox* list = Driver->List(each);
                QVERIFY2(list->maxVisibleItems() == rows,
                         qPrintable(
                             QStringLiteral("%1: %2").arg(list->objectName()).arg(list->maxVisibleItems())));
            }
            return;
        }
        QComboBox* list = Driver->List(static_cast<TSlotKind>(slot));
        // F4 opens the drop-down of a combo box from the keyboard, so no mouse position is
        // involved. The popup may take a moment, hence the wait below.
        QTest::keyClick(list, Qt::Key_F4);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        // Counts the rows that lie wholly inside the viewport. Rows scrolled out of sight or cut
        // at the edge do not count, so a popup with eight and a half rows still gives 8.
        int whole = 0;
        for (int row = 0; row < list->count(); ++row)
            if (view->viewport()->rect().contains(view->visualRect(list->model()->index(row, 0)))) ++whole;
        QCOMPARE(whole, rows);
        // More rows than shown: a scroll bar says so, and a mouse can use it.
        QScrollBar* bar = view->verticalScrollBar();
        // HEAD has 12 rows against 8 shown and needs the bar; CORE has 6 against 6 and must not
        // have one.
        QCOMPARE(bar->isVisible(), list->count() > rows);
        if (bar->isVisible()) {
            // The bar's own position is relative to its parent inside the view, so it is mapped to
            // the view before the two are compared.
            const QRect at(bar->mapTo(view, QPoint(0, 0)), bar->size());
            QVERIFY(bar->width() > 0 && view->rect().contains(at));
            // The bar has to stand beside the rows, not over them, or it would cover the ends of
            // their texts.
            QVERIFY(at.left() > view->viewport()->geometry().right());
            // Holds when the bar moves by whole rows, one value for each possible top row: 12 rows
            // with 8 shown give 5 positions, 41 rows give 34.
            QCOMPARE(bar->maximum() - bar->minimum() + 1, list->count() - rows + 1);
            // Rows still show whole beside it.
            for (int row = 0; row < list->count(); ++row)
                QVERIFY2(view->fontMetrics().horizontalAdvance(list->itemText(row)) <
                             view->viewport()->width(),
                         qPrintable(list->itemText(row)));
        }
        // Closes the popup and waits until it has gone, so that cleanup() does not take the window
        // down with a list still open.
        QTest::keyClick(view, Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
    }

    void accessibleNames() {
        for (TSlotKind slot : AllSlots) {
            QComboBox* list = Driver->List(slot);
            // Set by name because a combo box has no caption of its own; its text is just the row
            // picked at the moment.
            QCOMPARE(list->accessibleName(), Utf8(InfoOf(slot).Caption));
            // Its caption labels it too, as readers that go by relations expect.
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
            // The interface is null for an object without accessibility support, and it is used
            // right after this.
            QVERIFY(access);
            QStringList labelledBy;
            // Asks for the objects that act as a label for the list and gathers their names. The
            // check below needs the caption among them, so further labels do no harm.
            for (const auto& [other, relation] : access->relations(QAccessible::Label))
                labelledBy << other->text(QAccessible::Name);
            QVERIFY2(labelledBy.contains(Utf8(InfoOf(slot).Caption)), qPrintable(labelledBy.join(", ")));
        }
        // The check boxes are numbered 5 to 20, the sixteen in GroupBox9.
        for (int box = 5; box <= 20; ++box) {
            QAccessibleInterface* check = QAccessible::queryAccessibleInterface(Driver->Box(box));
            QVERIFY(check);
            QCOMPARE(check->text(QAccessible::Name), Driver->Box(box)->text());
            // The comparison above would also pass with both texts empty, so the name is checked
            // for content as well.
            QVERIFY(!check->text(QAccessible::Name).isEmpty());
        }
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the tests of the class.
// The moc output is included after it because a class with Q_OBJECT that is defined in a .cpp has
// no header for its meta-object code to include.
QTEST_MAIN(TLayoutTest)
#include "LayoutTest.moc"
