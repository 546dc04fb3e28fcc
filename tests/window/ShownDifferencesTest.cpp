// The window tests' judge itself: the window as it starts agrees with the default sheet,
// and each way the window can differ from what it must show, planted one at a time in
// the window or in what it must show, is named in the judge's differences.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShownDifferences.h"
#include "WindowDriver.h"
#include "model/EvaluateSpecSheet.h"
#include "window/Accessible.h"

using namespace klaverin;
using namespace klaverin::test;

namespace {

// UTF-8 again, since the texts hold full-width characters.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A control the fixture plants a difference in; without it the fixture is wrong.
template <class TControl> TControl& Must(const TWindowDriver& window, const std::string& name) {
    auto* control = window.Find<TControl>(Q(name));
    // qFatal ends the whole run, not just the current case, so the dereference below is reached
    // with a control in hand.
    if (!control) qFatal("the fixture names %s, which the window does not have", name.c_str());
    return *control;
}
QLabel& LabelOf(const TWindowDriver& window, const std::string& name) {
    return Must<QLabel>(window, name);
}
QComboBox& ListOf(const TWindowDriver& window, const std::string& name) {
    return Must<QComboBox>(window, name);
}
QCheckBox& BoxOf(const TWindowDriver& window, const std::string& name) {
    return Must<QCheckBox>(window, name);
}

// Changes the label's own copy of the palette. setColor without a group sets the colour for the
// active, inactive and disabled groups alike, so the judge reads it back whatever state the label
// is in.
void Paint(QLabel& label, const QColor& colour) {
    QPalette look = label.palette();
    look.setColor(QPalette::WindowText, colour);
    label.setPalette(look);
}

// The notices of the warnings, in the warnings' order.
QList<window::TNotice*> Notices(const TWindowDriver& window) {
    // Finds the notices by class, whereas the judge reaches them by their accessible role, so the
    // fixture does not lean on the lookup it is testing.
    return window.Form().findChildren<window::TNotice*>();
}

// One planted difference and the text it must produce. The entries of Found are fragments looked
// for inside the judge's sentences, so a case may cause further differences without failing.
struct TCase {
    // Becomes the tag of the case's data row, so it should be unique for a failure to point at one
    // case.
    QString What;
    // Makes the one difference, in the window or in what it must show.
    std::function<void(const TWindowDriver&, TExpectedWindow&)> Plant;
    QStringList Found; // each in one of the differences
};

// Whole texts against their prefixes both ways, the first and the last of each kind,
// and each of hidden and shown: the faults a judge that compares in part would let by.
std::vector<TCase> Cases() {
    // The lambdas below outlive this function. They may capture head, box and the others by
    // reference because these refer to elements of the static default description; the QString
    // locals die on return and are therefore captured by value.
    const TExpectedWindow& shown = DefaultWindow();
    const TExpectedList& head = shown.Lists.front();
    const TExpectedList& last = shown.Lists.back();
    const TExpectedBox& box = shown.Boxes.front();
    const TExpectedBox& lastBox = shown.Boxes.back();
    const TExpectedRow& top = shown.Rows.front();
    // Needs a second row in the description; operator[] does not check.
    const TExpectedRow& next = shown.Rows[1];
    const TExpectedRow& bottom = shown.Rows.back();
    const TExpectedWarning& warning = shown.Warnings.front();
    const TExpectedWarning& lastWarning = shown.Warnings.back();
    // Rows with a single value have no separator, so the first row that has one serves for the
    // cases about "／" and about a name with two figures.
    const auto two = std::find_if(shown.Rows.begin(), shown.Rows.end(),
                                  [](const TExpectedRow& row) { return !row.SeparatorLabel.empty(); });
    // Checked before the iterator is dereferenced below and before any Plant runs. An empty
    // description, for example, could not be cut short by chopped(1).
    if (two == shown.Rows.end() || head.Description.empty() || top.ValueLabels.empty() ||
        bottom.ValueLabels.empty())
        qFatal("the description lacks what the cases plant in: a row of two values, a described "
               "first list, a value in the first and the last row");
    const TExpectedRow& pair = *two;
    const QString part = Q(head.Part);
    const QString headCaption = Q(head.Caption);
    const QString description = Q(head.Description);
    const QString boxCaption = Q(box.Caption);
    const QString bottomValue = Q(bottom.Values.back());
    // The %1 is left open here and filled with the label's name by the case that uses it.
    const QString red = QStringLiteral("%1 has the colour of a warning on, the warning is off");

    return {
        // -- the lists --------------------------------------------------------------------
        {QStringLiteral("a list on the next row"),
         [&head](const TWindowDriver& w, TExpectedWindow&) {
             // Moves the window and leaves the description alone, so the list must have a row
             // after its default one. With a default of row 2, the sentence reads "shows row 3, it
             // must show row 2".
             ListOf(w, head.List).setCurrentIndex(head.Row + 1);
         },
         {QStringLiteral("%1 shows row %2, it must show row %3")
              .arg(Q(head.List))
              .arg(head.Row + 1)
              .arg(head.Row)}},
        {QStringLiteral("the last list on another row, its part the same"),
         [](const TWindowDriver&, TExpectedWindow& e) { ++e.Lists.back().Row; },
         {QStringLiteral("%1 shows row %2, it must show row %3")
              .arg(Q(last.List))
              .arg(last.Row)
              .arg(last.Row + 1)}},
        {QStringLiteral("a list's part cut short"),
         [&head, part](const TWindowDriver& w, TExpectedWindow&) {
             // Rewrites the current item in place: the index stays right while the text drawn and
             // the value told to readers both change, so two sentences are expected.
             QComboBox& list = ListOf(w, head.List);
             list.setItemText(list.currentIndex(), part.chopped(1));
         },
         {QStringLiteral("%1 shows the part '%2', it must show '%3'")
              .arg(Q(head.List), part.chopped(1), part),
          QStringLiteral("%1 tells screen readers its part is '%2', it must tell '%3'")
              .arg(Q(head.List), part.chopped(1), part)}},
        {QStringLiteral("a list's part and more"),
         [&head, part](const TWindowDriver& w, TExpectedWindow&) {
             QComboBox& list = ListOf(w, head.List);
             // The longer text catches a comparison that accepts any text starting with the right
             // part; the case before catches the reverse.
             list.setItemText(list.currentIndex(), part + u'Ｘ');
         },
         {QStringLiteral("%1 shows the part '%2Ｘ', it must show '%2'").arg(Q(head.List), part),
          QStringLiteral("%1 tells screen readers its part is '%2Ｘ'").arg(Q(head.List), part)}},
        {QStringLiteral("a list hidden that must be shown"),
         [&last](const TWindowDriver& w, TExpectedWindow&) { ListOf(w, last.List).hide(); },
         {QStringLiteral("%1 is hidden, it must be shown").arg(Q(last.List))}},
        {QStringLiteral("a list shown that must be hidden"),
         [](const TWindowDriver&, TExpectedWindow& e) { e.Lists.front().Shown = false; },
         {QStringLiteral("%1 is shown, it must be hidden").arg(Q(head.List))}},
        {QStringLiteral("a list disabled"),
         [&head](const TWindowDriver& w, TExpectedWindow&) { ListOf(w, head.List).setEnabled(false); },
         {QStringLiteral("%1 is disabled").arg(Q(head.List))}},
        {QStringLiteral("a list named by a part of its caption"),
         [&head, headCaption](const TWindowDriver& w, TExpectedWindow&) {
             // Changes what readers hear and leaves the caption label as it was, so it is the name
             // check that has to notice.
             ListOf(w, head.List).setAccessibleName(headCaption.chopped(1));
         },
         {QStringLiteral("%1 tells screen readers '%2', it must tell '%3'")
              .arg(Q(head.List), headCaption.chopped(1), headCaption)}},
        {QStringLiteral("a list's caption and more"),
         [&head, headCaption](const TWindowDriver& w, TExpectedWindow&) {
             // The description still holds the old caption, so the label's text is at odds with
             // it.
             LabelOf(w, head.CaptionLabel).setText(headCaption + u'Ｘ');
         },
         {QStringLiteral("%1 shows '%2Ｘ', it must show '%2'").arg(Q(head.CaptionLabel), headCaption)}},
        {QStringLiteral("a list's caption hidden"),
         [&last](const TWindowDriver& w, TExpectedWindow&) { LabelOf(w, last.CaptionLabel).hide(); },
         {QStringLiteral("%1 is hidden").arg(Q(last.CaptionLabel))}},
        {QStringLiteral("a list's caption labelling nothing"),
         [&head](const TWindowDriver& w, TExpectedWindow&) {
             // Takes the judge's branch for a null buddy, which writes "nothing" where it would
             // otherwise give the buddy's object name.
             LabelOf(w, head.CaptionLabel).setBuddy(nullptr);
         },
         {QStringLiteral("%1 labels nothing, not %2").arg(Q(head.CaptionLabel), Q(head.List))}},
        {QStringLiteral("a description cut short"),
         [&head, description](const TWindowDriver& w, TExpectedWindow&) {
             LabelOf(w, head.DescriptionLabel).setText(description.chopped(1));
         },
         {QStringLiteral("%1 shows '%2', it must show '%3'")
              .arg(Q(head.DescriptionLabel), description.chopped(1), description)}},
        {QStringLiteral("a description line named by a part of its name"),
         [&head](const TWindowDriver& w, TExpectedWindow&) {
             // The line's text is left whole: its text and its name are separate expectations, and
             // a judge that looked at the text alone would miss this.
             LabelOf(w, head.DescriptionLabel).setAccessibleName(Q(head.DescriptionName).chopped(1));
         },
         {QStringLiteral("%1 tells screen readers '%2'")
              .arg(Q(head.DescriptionLabel), Q(head.DescriptionName).chopped(1))}},
        {QStringLiteral("the last description line hidden"),
         [&last](const TWindowDriver& w, TExpectedWindow&) { LabelOf(w, last.DescriptionLabel).hide(); },
         {QStringLiteral("%1 is hidden").arg(Q(last.DescriptionLabel))}},
        {QStringLiteral("a list gone"),
         [&head](const TWindowDriver& w, TExpectedWindow&) {
             // The list stays in the window under another object name. Lookups go by name, so the
             // judge no longer finds it, while Must has already found it under the old one.
             ListOf(w, head.List).setObjectName(QStringLiteral("Gone"));
         },
         {QStringLiteral("the window has no %1").arg(Q(head.List))}},

        // -- the boxes --------------------------------------------------------------------
        {QStringLiteral("the last box not ticked"),
         [](const TWindowDriver&, TExpectedWindow& e) { e.Boxes.back().Ticked = true; },
         {QStringLiteral("%1 is not ticked, it must be ticked").arg(Q(lastBox.Box))}},
        {QStringLiteral("a box ticked"),
         [&box](const TWindowDriver& w, TExpectedWindow&) { BoxOf(w, box.Box).setChecked(true); },
         {QStringLiteral("%1 is ticked, it must be not ticked").arg(Q(box.Box))}},
        {QStringLiteral("a box's caption cut short"),
         [&box, boxCaption](const TWindowDriver& w, TExpectedWindow&) {
             // The caption serves as both the text and the expected name of a box; this case asks
             // for the sentence about the text.
             BoxOf(w, box.Box).setText(boxCaption.chopped(1));
         },
         {QStringLiteral("%1 reads '%2', it must read '%3'")
              .arg(Q(box.Box), boxCaption.chopped(1), boxCaption)}},
        {QStringLiteral("a box named by its caption and more"),
         [&box, boxCaption](const TWindowDriver& w, TExpectedWindow&) {
             // The counterpart: the text stays right and the name alone grows longer.
             BoxOf(w, box.Box).setAccessibleName(boxCaption + u'Ｘ');
         },
         {QStringLiteral("%1 tells screen readers '%2Ｘ', it must tell '%2'").arg(Q(box.Box), boxCaption)}},
        {QStringLiteral("the last box hidden"),
         [&lastBox](const TWindowDriver& w, TExpectedWindow&) { BoxOf(w, lastBox.Box).hide(); },
         {QStringLiteral("%1 is hidden").arg(Q(lastBox.Box))}},
        {QStringLiteral("a box disabled"),
         [&box](const TWindowDriver& w, TExpectedWindow&) { BoxOf(w, box.Box).setEnabled(false); },
         {QStringLiteral("%1 is disabled").arg(Q(box.Box))}},

        // -- the ＳＰＥＣ page --------------------------------------------------------------
        {QStringLiteral("the first row's caption and more"),
         [&top](const TWindowDriver& w, TExpectedWindow&) {
             // The row's name is a separate expectation, so a wrong text on the caption has to be
             // caught by comparing the text itself.
             LabelOf(w, top.CaptionLabel).setText(Q(top.Caption) + u'Ｘ');
         },
         {QStringLiteral("%1 shows '%2Ｘ', it must show '%2'").arg(Q(top.CaptionLabel), Q(top.Caption))}},
        {QStringLiteral("the last row's caption cut short"),
         [&bottom](const TWindowDriver& w, TExpectedWindow&) {
             LabelOf(w, bottom.CaptionLabel).setText(Q(bottom.Caption).chopped(1));
         },
         {QStringLiteral("%1 shows '%2', it must show '%3'")
              .arg(Q(bottom.CaptionLabel), Q(bottom.Caption).chopped(1), Q(bottom.Caption))}},
        {QStringLiteral("the last row's value, its name the same"),
         [&bottom, bottomValue](const TWindowDriver& w, TExpectedWindow&) {
             // A row's value is also spoken in its caption's name, which stays right here. A judge
             // that trusted the name would let the wrong value on screen pass.
             LabelOf(w, bottom.ValueLabels.back()).setText(bottomValue + u'＋');
         },
         {QStringLiteral("%1 shows '%2＋', it must show '%2'")
              .arg(Q(bottom.ValueLabels.back()), bottomValue)}},
        {QStringLiteral("the first row's value, its name the same"),
         [](const TWindowDriver&, TExpectedWindow& e) { e.Rows.front().Values.front() += "0"; },
         {QStringLiteral("%1 shows '%2', it must show '%3'")
              .arg(Q(top.ValueLabels.front()), Q(top.Values.front()), Q(top.Values.front() + "0"))}},
        {QStringLiteral("a row named without its last figure"),
         [&pair](const TWindowDriver& w, TExpectedWindow&) {
             // A wrong row name clears RowsNamed, so the sentence about the page's order is held
             // back and the name itself must be reported.
             LabelOf(w, pair.CaptionLabel).setAccessibleName(Q(pair.Name).chopped(1));
         },
         {QStringLiteral("%1 tells screen readers '%2', it must tell '%3'")
              .arg(Q(pair.CaptionLabel), Q(pair.Name).chopped(1), Q(pair.Name))}},
        {QStringLiteral("the last row named with more"),
         [&bottom](const TWindowDriver& w, TExpectedWindow&) {
             // The longer name on the last row shows that the comparison runs to the end of the
             // name and to the end of the rows.
             LabelOf(w, bottom.CaptionLabel).setAccessibleName(Q(bottom.Name) + u'＋');
         },
         {QStringLiteral("%1 tells screen readers '%2＋', it must tell '%2'")
              .arg(Q(bottom.CaptionLabel), Q(bottom.Name))}},
        {QStringLiteral("the last row's value hidden"),
         [&bottom](const TWindowDriver& w, TExpectedWindow&) {
             // Picks the last value label of the last row, so a loop that stopped early over rows
             // or values would miss it.
             LabelOf(w, bottom.ValueLabels.back()).hide();
         },
         {QStringLiteral("%1 is hidden").arg(Q(bottom.ValueLabels.back()))}},
        {QStringLiteral("the last row's caption hidden"),
         [&bottom](const TWindowDriver& w, TExpectedWindow&) { LabelOf(w, bottom.CaptionLabel).hide(); },
         {QStringLiteral("%1 is hidden").arg(Q(bottom.CaptionLabel))}},
        {QStringLiteral("a \"／\" of another kind"),
         [&pair](const TWindowDriver& w, TExpectedWindow&) {
             // The ASCII slash looks much like the full-width one, but the judge compares
             // characters, not looks.
             LabelOf(w, pair.SeparatorLabel).setText(QStringLiteral("/"));
         },
         {QStringLiteral("%1 shows '/', it must show '／'").arg(Q(pair.SeparatorLabel))}},
        {QStringLiteral("a \"／\" hidden"),
         [&pair](const TWindowDriver& w, TExpectedWindow&) { LabelOf(w, pair.SeparatorLabel).hide(); },
         {QStringLiteral("%1 is hidden").arg(Q(pair.SeparatorLabel))}},
        {QStringLiteral("a row's caption labelling no value"),
         [&bottom](const TWindowDriver& w, TExpectedWindow&) {
             // Cuts the link between caption and value. The judge asks the value for its Label
             // relations and does so for a row's first value, hence front() in the expected
             // sentence.
             LabelOf(w, bottom.CaptionLabel).setBuddy(nullptr);
         },
         {QStringLiteral("%1 is not labelled by its row's caption %2")
              .arg(Q(bottom.ValueLabels.front()), Q(bottom.CaptionLabel))}},
        {QStringLiteral("two rows read in each other's place"),
         [&top, &next](const TWindowDriver& w, TExpectedWindow&) {
             QLabel& first = LabelOf(w, top.CaptionLabel);
             QLabel& second = LabelOf(w, next.CaptionLabel);
             // Saved first, because the next line overwrites the first caption's position.
             const QPoint place = first.pos();
             first.move(second.pos());
             // Both captions keep their texts and names, so RowsNamed stays true and the reading
             // order is what gives the swap away. The expected fragment lists the second row's
             // name before the first's, and its closing line break keeps the latter from matching
             // the start of a longer name.
             second.move(place);
         },
         {QStringLiteral("the ＳＰＥＣ page reads, in screen order:\n    %1\n    %2\n")
              .arg(Q(next.Name), Q(top.Name))}},
        // (Within a holder: a label of the group itself without a text is named after
        // the group's title.)
        {QStringLiteral("a nameless label that is no value"),
         [&top](const TWindowDriver& w, TExpectedWindow&) {
             // The holder belongs to the captions' parent and the label to the holder, so both are
             // deleted with the window. The judge's recursive search still finds the label there.
             auto* stray = new QLabel(new QWidget(LabelOf(w, top.CaptionLabel).parentWidget()));
             // The object name is what the judge prints for a nameless label, so the case needs
             // one it can look for.
             stray->setObjectName(QStringLiteral("Stray"));
         },
         {QStringLiteral("the ＳＰＥＣ page has nameless labels that are no value or \"／\": Stray")}},

        // -- the warnings -----------------------------------------------------------------
        {QStringLiteral("a warning drawn red while off"),
         [&lastWarning](const TWindowDriver& w, TExpectedWindow&) {
             // The warning is off by default and the description stays as it is, so the colour
             // alone is wrong.
             Paint(LabelOf(w, lastWarning.Label), Red);
         },
         {red.arg(Q(lastWarning.Label))}},
        {QStringLiteral("a warning drawn silver while on"),
         [&warning](const TWindowDriver& w, TExpectedWindow& e) {
             // No warning state is faked here: a real pick turns the warning on, so that drawing
             // it silver is a true difference.
             if (!w.Pick(TSlotKind::Booster, 7)) qFatal("the BOOSTER list's 装備解除 could not be picked");
             const TAssembly& held = w.Form().CurrentAssembly();
             // The pick changes more than the warning, so the default description no longer fits.
             // It is replaced by one made from the window's new assembly, which leaves the colour
             // as the one planted difference.
             e = ExpectedOf(held, EvaluateSpecSheet(held));
             // If the warning were still off, silver would be its right colour and the case would
             // plant nothing.
             if (!e.Warnings.front().On)
                 qFatal("装備解除 on the BOOSTER list does not turn %s on", warning.Label.c_str());
             // Painted last, so that whatever the window redraws in answer to the pick cannot undo
             // it.
             Paint(LabelOf(w, warning.Label), Silver);
         },
         {QStringLiteral("%1 has the colour of a warning off, the warning is on").arg(Q(warning.Label))}},
        {QStringLiteral("a warning's text cut short"),
         [&warning](const TWindowDriver& w, TExpectedWindow&) {
             // The colour and the name stay right, so the text has to be compared on its own.
             LabelOf(w, warning.Label).setText(Q(warning.Text).chopped(1));
         },
         {QStringLiteral("%1 shows '%2', it must show '%3'")
              .arg(Q(warning.Label), Q(warning.Text).chopped(1), Q(warning.Text))}},
        {QStringLiteral("a warning named on while off"),
         [&lastWarning](const TWindowDriver& w, TExpectedWindow&) {
             // The state is spoken as a suffix to the text, ": on" or ": off", so a name can be
             // wrong in its suffix alone while the colour is right.
             LabelOf(w, lastWarning.Label).setAccessibleName(Q(lastWarning.Text) + QStringLiteral(": on"));
         },
         {QStringLiteral("%1 tells screen readers '%2: on', it must tell '%2: off'")
              .arg(Q(lastWarning.Label), Q(lastWarning.Text))}},
        {QStringLiteral("the last warning hidden"),
         [&lastWarning](const TWindowDriver& w, TExpectedWindow&) { LabelOf(w, lastWarning.Label).hide(); },
         {QStringLiteral("%1 is hidden").arg(Q(lastWarning.Label))}},
        {QStringLiteral("the last warning's notice saying on while off"),
         [&lastWarning](const TWindowDriver& w, TExpectedWindow&) {
             const QList<window::TNotice*> notices = Notices(w);
             // With one notice for each warning, the last notice belongs to the last warning. With
             // any other count, back() below could pick the wrong one or, on an empty list, be
             // undefined.
             if (notices.size() != static_cast<qsizetype>(DefaultWindow().Warnings.size()))
                 qFatal("the window has %d notices", static_cast<int>(notices.size()));
             // Changes the notice and not the label, so the label's own checks still pass. The
             // bracket in the expected ": on]" shows that it was the last notice in the list that
             // spoke wrongly.
             notices.back()->setAccessibleName(Q(lastWarning.Text) + QStringLiteral(": on"));
         },
         {QStringLiteral("the warnings' notices say ["), Q(lastWarning.Text) + QStringLiteral(": on]")}},
    };
}

} // namespace

// Qt Test runs init and cleanup around each data row as well as each plain test, so a difference
// planted by one case cannot reach the next.
class TShownDifferencesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowDriver> Driver;

private slots:
    void init() { Driver = std::make_unique<TWindowDriver>(); }
    // Destroys the window at once, before init builds the next, so two of them do not live side by
    // side.
    void cleanup() { Driver.reset(); }

    // The ground the other cases stand on: if the untouched window already differed, a fragment
    // could be found there without its Plant having done anything.
    void theWindowAsItStartsAgrees() {
        const QStringList found = ShownDifferences(*Driver, DefaultWindow());
        QVERIFY2(found.isEmpty(), qPrintable(Listed(found)));
    }

    void eachWayTheWindowCanDifferIsNamed_data() {
        // The table carries just an index. The test body calls Cases() again and picks by it, so
        // the list must come out in the same order each time.
        QTest::addColumn<int>("index");
        const std::vector<TCase> cases = Cases();
        for (std::size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].What.toUtf8().constData()) << static_cast<int>(i);
    }
    void eachWayTheWindowCanDifferIsNamed() {
        QFETCH(int, index);
        // Copied out of a temporary vector that is gone after this line; its lambdas stay usable,
        // as they point into the static description.
        const TCase c = Cases()[static_cast<std::size_t>(index)];
        // A copy, since some cases alter the description. Changing the shared one would spoil both
        // the later cases and the references the lambdas hold.
        TExpectedWindow expected = DefaultWindow();
        c.Plant(*Driver, expected);
        // Judged straight after planting, so the window has no chance to lay itself out again and
        // move the swapped captions back.
        const QStringList found = ShownDifferences(*Driver, expected);
        QStringList unnamed;
        // Passes when each fragment occurs in at least one difference. With "A is hidden" and "B
        // is disabled" wanted and just the first found, the failure message names "B is disabled"
        // and lists what the judge did say.
        for (const QString& want : c.Found)
            if (!std::any_of(found.begin(), found.end(),
                             [&](const QString& line) { return line.contains(want); }))
                unnamed << want;
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(QStringLiteral("not named: '%1'; the judge found %2")
                                .arg(unnamed.join(QStringLiteral("', '")),
                                     found.isEmpty() ? QStringLiteral("nothing") : Listed(found))));
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TShownDifferencesTest)
#include "ShownDifferencesTest.moc"
