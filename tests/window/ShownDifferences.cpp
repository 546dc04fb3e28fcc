/*
 * Compares the controls of a live window with a description of what they must show and collects a
 * sentence for each difference, so one run can report several at once. A judge object walks the
 * description kind by kind and appends to one shared list; a missing control is reported and the
 * checks that need it are skipped. Rows are judged before the page as a whole, since they set the
 * flag that decides whether the reading order is reported. The functions outside the judge build
 * the description from an assembly and its sheet, or compare assemblies and sheets first.
 */
#include "tests/window/ShownDifferences.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <set>

#include "model/EvaluateSpecSheet.h"
#include "tests/shown/EngineState.h"
#include "tests/window/WindowDriver.h"

namespace klaverin::test {
namespace {

// Reads the bytes as UTF-8, so full-width names and texts compare correctly with what the controls
// hold.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString Quoted(const QString& text) {
    return u'\'' + text + u'\'';
}

// Good for one judgement: Found and RowsNamed are not reset between calls, so a second Judge on
// the same object would repeat the first one's differences.
class TJudge {
public:
    explicit TJudge(const TWindowDriver& window) : Window(window) {}

    // Overload resolution picks the check by the element's type. The rows must come before
    // JudgeSheet, which reads the RowsNamed they leave behind.
    QStringList Judge(const TExpectedWindow& expected) {
        for (const TExpectedList& list : expected.Lists) Judge(list);
        for (const TExpectedBox& box : expected.Boxes) Judge(box);
        for (const TExpectedRow& row : expected.Rows) Judge(row);
        // JudgeSheet takes the first row, as JudgeNotices takes the first warning, and front() on
        // an empty vector is undefined; hence both guards.
        if (!expected.Rows.empty()) JudgeSheet(expected);
        for (const TExpectedWarning& warning : expected.Warnings) Judge(warning);
        if (!expected.Warnings.empty()) JudgeNotices(expected);
        return Found;
    }

private:
    // Reports a missing control here, so a caller that gets null just skips its checks and adds no
    // second sentence.
    template <class TControl> TControl* Control(const std::string& name) {
        auto* control = Window.Find<TControl>(Q(name));
        if (!control) Found << QStringLiteral("the window has no %1").arg(Q(name));
        return control;
    }

    static QAccessibleInterface* Access(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    // The placeholder is deliberately not empty: a control without an interface then fails the
    // test for an empty name instead of passing as nameless.
    static QString NameOf(QObject* object) {
        QAccessibleInterface* access = Access(object);
        return access ? access->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
    }

    void Text(const QLabel* label, const QString& want) {
        if (label->text() != want)
            Found << QStringLiteral("%1 shows %2, it must show %3")
                         .arg(label->objectName(), Quoted(label->text()), Quoted(want));
    }
    // Returns whether the name agreed as well as reporting it; the row check uses the answer to
    // decide if the page's order is worth comparing.
    bool Name(QWidget* control, const QString& want) {
        const QString heard = NameOf(control);
        if (heard != want)
            Found << QStringLiteral("%1 tells screen readers %2, it must tell %3")
                         .arg(control->objectName(), Quoted(heard), Quoted(want));
        return heard == want;
    }
    // isHidden() tells of the control's own state. isVisible() would also be false for a control
    // on a page that is not in front, and would report it wrongly.
    void Shown(const QWidget* control) {
        if (control->isHidden()) Found << QStringLiteral("%1 is hidden").arg(control->objectName());
    }
    void Usable(const QWidget* control) {
        if (!control->isEnabled()) Found << QStringLiteral("%1 is disabled").arg(control->objectName());
    }

    void Judge(const TExpectedList& want) {
        auto* list = Control<QComboBox>(want.List);
        if (list) {
            // Row and part are compared separately, because two rows may carry the same text and a
            // row's text may change while the index stays.
            if (list->currentIndex() != want.Row)
                Found << QStringLiteral("%1 shows row %2, it must show row %3")
                             .arg(list->objectName())
                             .arg(list->currentIndex())
                             .arg(want.Row);
            if (list->currentText() != Q(want.Part))
                Found << QStringLiteral("%1 shows the part %2, it must show %3")
                             .arg(list->objectName(), Quoted(list->currentText()), Quoted(Q(want.Part)));
            // Equality is the mismatch here, as one side says hidden and the other shown: hidden
            // (true) with Shown true gives "is hidden, it must be shown".
            if (list->isHidden() == want.Shown)
                Found << QStringLiteral("%1 is %2, it must be %3")
                             .arg(list->objectName(), want.Shown ? "hidden" : "shown",
                                  want.Shown ? "shown" : "hidden");
            Usable(list);
            Name(list, Q(want.Caption));
            // The value a reader hears is checked apart from the text on screen. No interface
            // counts as a difference too, and is quoted as ''.
            if (QAccessibleInterface* access = Access(list);
                !access || access->text(QAccessible::Value) != Q(want.Part))
                Found << QStringLiteral("%1 tells screen readers its part is %2, it must tell %3")
                             .arg(list->objectName(),
                                  Quoted(access ? access->text(QAccessible::Value) : QString()),
                                  Quoted(Q(want.Part)));
        }
        // The caption stays when its list is taken over, and labels it.
        if (auto* caption = Control<QLabel>(want.CaptionLabel)) {
            Text(caption, Q(want.Caption));
            Shown(caption);
            // Without the list there is nothing to compare the buddy with, and its absence has
            // already been reported above.
            if (list && caption->buddy() != list)
                Found << QStringLiteral("%1 labels %2, not %3")
                             .arg(caption->objectName(),
                                  caption->buddy() ? caption->buddy()->objectName()
                                                   : QStringLiteral("nothing"),
                                  list->objectName());
        }
        if (auto* line = Control<QLabel>(want.DescriptionLabel)) {
            Text(line, Q(want.Description));
            Name(line, Q(want.DescriptionName));
            Shown(line);
        }
    }

    void Judge(const TExpectedBox& want) {
        auto* box = Control<QCheckBox>(want.Box);
        if (!box) return;
        // A box ticked against the description reads "is ticked, it must be not ticked"; the empty
        // string or "not " fills each gap.
        if (box->isChecked() != want.Ticked)
            Found << QStringLiteral("%1 is %2ticked, it must be %3ticked")
                         .arg(box->objectName(), box->isChecked() ? "" : "not ", want.Ticked ? "" : "not ");
        if (box->text() != Q(want.Caption))
            Found << QStringLiteral("%1 reads %2, it must read %3")
                         .arg(box->objectName(), Quoted(box->text()), Quoted(Q(want.Caption)));
        Name(box, Q(want.Caption));
        Shown(box);
        Usable(box);
    }

    // A value or "／" label: read only within its row's caption, drawn where it stands.
    void Nameless(QLabel* label) {
        // A label without an interface is already reported here, since the placeholder name is not
        // empty; that is why the null case below returns silently.
        Name(label, QString());
        Shown(label);
        QAccessibleInterface* access = Access(label);
        if (!access) return;
        // While its page is in front, a reader is told where it is drawn.
        const bool told =
            access->role() == QAccessible::StaticText &&
            (label->isVisible() ? !access->state().invisible &&
                                      access->rect() == QRect(label->mapToGlobal(QPoint(0, 0)), label->size())
                                : access->state().invisible);
        // For a visible label, being told takes the static text role, no invisible state and a
        // rectangle equal to the label's own in global coordinates. For one not visible, the role
        // and the invisible state suffice.
        if (!told)
            Found << QStringLiteral("%1 is not told to screen readers as a text where it is drawn")
                         .arg(label->objectName());
    }

    void Judge(const TExpectedRow& want) {
        auto* caption = Control<QLabel>(want.CaptionLabel);
        if (caption) {
            Text(caption, Q(want.Caption));
            // The & does not short-circuit, so each caption's name is checked even after an
            // earlier row has cleared the flag, and one wrong name keeps it false.
            RowsNamed &= Name(caption, Q(want.Name));
            Shown(caption);
        }
        // Labels and values are matched by index, so Values must hold at least as many entries as
        // ValueLabels.
        for (std::size_t i = 0; i < want.ValueLabels.size(); ++i) {
            auto* value = Control<QLabel>(want.ValueLabels[i]);
            if (!value) continue;
            Text(value, Q(want.Values[i]));
            Nameless(value);
            if (i > 0 || !caption) continue; // a second value is tied to the row by its place
            QList<QObject*> labelledBy;
            // Collects the objects on the other end of the Label relations. Without an interface
            // the list stays empty and the value is reported as unlabelled.
            if (QAccessibleInterface* access = Access(value))
                for (const auto& [other, relation] : access->relations(QAccessible::Label))
                    labelledBy << other->object();
            if (!labelledBy.contains(caption))
                Found << QStringLiteral("%1 is not labelled by its row's caption %2")
                             .arg(value->objectName(), caption->objectName());
        }
        if (!want.SeparatorLabel.empty())
            if (auto* separator = Control<QLabel>(want.SeparatorLabel)) {
                Text(separator, QStringLiteral("／"));
                Nameless(separator);
            }
    }

    // Read in screen order, the page says each row once and whole, in its caption; the
    // labels without a name are exactly the values and "／"s.
    void JudgeSheet(const TExpectedWindow& expected) {
        const QLabel* first = Window.Label(Q(expected.Rows.front().CaptionLabel));
        // The search starts from the first caption's parent. If that caption is missing, its row
        // has already been reported, so nothing is added here.
        if (!first || !first->parentWidget()) return;
        // The search is recursive, so labels inside nested holders count as well. Their x() and
        // y() are relative to their own parent, so the sort gives screen order among labels that
        // share one.
        QList<QLabel*> labels = first->parentWidget()->findChildren<QLabel*>();
        // Top to bottom, then left to right at equal y: labels at (120,10), (5,40) and (5,10) sort
        // as (5,10), (120,10), (5,40).
        std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        QStringList lines;
        std::set<std::string> nameless;
        for (QLabel* label : labels) {
            if (const QString name = NameOf(label); !name.isEmpty())
                lines << name;
            else
                nameless.insert(label->objectName().toStdString());
        }
        QStringList want;
        for (const std::string& line : expected.SpecLines()) want << Q(line);
        // A misnamed row is told above; the order, where every row has its name.
        if (lines != want && RowsNamed)
            Found << QStringLiteral(
                         "the ＳＰＥＣ page reads, in screen order:\n    %1\n  it must read:\n    %2")
                         .arg(lines.join(QStringLiteral("\n    ")), want.join(QStringLiteral("\n    ")));
        // The names are compared as sets in both directions. With A and C nameless but A and B
        // wanted, C is reported as extra and B as not nameless; order and duplicates play no part.
        const std::vector<std::string> values = expected.NamelessLabels();
        const std::set<std::string> wanted(values.begin(), values.end());
        QStringList extra;
        QStringList named;
        for (const std::string& name : nameless)
            if (!wanted.contains(name)) extra << Q(name);
        for (const std::string& name : wanted)
            if (!nameless.contains(name)) named << Q(name);
        if (!extra.isEmpty())
            Found << QStringLiteral("the ＳＰＥＣ page has nameless labels that are no value or \"／\": %1")
                         .arg(extra.join(u' '));
        if (!named.isEmpty())
            Found << QStringLiteral("the ＳＰＥＣ page's values or \"／\"s %1 are not nameless")
                         .arg(named.join(u' '));
    }

    void Judge(const TExpectedWarning& want) {
        auto* label = Control<QLabel>(want.Label);
        if (!label) return;
        Text(label, Q(want.Text));
        // Any colour but the wanted one is reported as the opposite state, so a warning that is
        // off and drawn in some third colour is still said to look "on".
        if (label->palette().color(QPalette::WindowText) != (want.On ? Red : Silver))
            Found << QStringLiteral("%1 has the colour of a warning %2, the warning is %3")
                         .arg(label->objectName(), want.On ? "off" : "on", want.On ? "on" : "off");
        Name(label, Q(want.Name));
        Shown(label);
    }

    // Each warning's notice, which a reader speaks when it turns, says the same.
    void JudgeNotices(const TExpectedWindow& expected) {
        const QLabel* first = Window.Label(Q(expected.Warnings.front().Label));
        QAccessibleInterface* group = first ? Access(first->parentWidget()) : nullptr;
        if (!group) return;
        QStringList notices;
        // Other children of the group are passed over by role. The notices are then compared as an
        // ordered list, so they must stand in the order of the warnings.
        for (int i = 0; i < group->childCount(); ++i)
            if (QAccessibleInterface* child = group->child(i);
                child && child->role() == QAccessible::Notification)
                notices << child->text(QAccessible::Name);
        QStringList want;
        for (const TExpectedWarning& warning : expected.Warnings) want << Q(warning.Name);
        if (notices != want)
            Found << QStringLiteral("the warnings' notices say [%1], they must say [%2]")
                         .arg(notices.join(QStringLiteral(", ")), want.join(QStringLiteral(", ")));
    }

    // Not owned: the window must outlive the judge.
    const TWindowDriver& Window;
    QStringList Found;
    bool RowsNamed = true; // every ＳＰＥＣ caption has its row's name
};

} // namespace

QStringList ShownDifferences(const TWindowDriver& window, const TExpectedWindow& expected) {
    return TJudge(window).Judge(expected);
}

QStringList EngineDifferences(const TWindowDriver& window, const TAssembly& engine, const TSpecSheet& sheet) {
    QStringList found;
    const TAssembly& held = window.Form().CurrentAssembly();
    for (TSlotKind slot : AllSlots)
        if (!(held.Slot(slot) == engine.Slot(slot)))
            found << QStringLiteral(
                         "slot %1 of the window's assembly (row %2) differs from the engine driven "
                         "directly (row %3)")
                         .arg(Index(slot))
                         .arg(held.Slot(slot).SelectedRow)
                         .arg(engine.Slot(slot).SelectedRow);
    // Reports a difference that lies outside the slots. Once a slot has been named, the whole is
    // bound to differ too, and a second sentence would say nothing new.
    if (!(held == engine) && found.isEmpty())
        found << QStringLiteral("the window's assembly differs from the engine driven directly");
    if (!(EvaluateSpecSheet(engine) == sheet))
        found << QStringLiteral("the sheet of the last action differs from a fresh evaluation");
    // The window is judged even when the assemblies or sheets differ, so the result holds both
    // kinds of difference.
    return found + ShownDifferences(window, ExpectedOf(engine, sheet));
}

QStringList OwnEngineDifferences(const TWindowDriver& window) {
    const TAssembly& held = window.Form().CurrentAssembly();
    // The assembly is compared with itself here, so what this call really tests is the controls
    // against the window's own state.
    return EngineDifferences(window, held, EvaluateSpecSheet(held));
}

TExpectedWindow ExpectedOf(const TAssembly& engine, const TSpecSheet& sheet) {
    return ExpectedWindow(ShownTable(), ShownStateOf(engine, sheet));
}

// Built once, on the first call, and kept until the program ends, so references into it stay
// valid; the test cases rely on this.
const TExpectedWindow& DefaultWindow() {
    static const TExpectedWindow window = ExpectedWindow(ShownTable(), DefaultState());
    return window;
}

// An empty list gives an empty string. Two differences give "2 difference(s):" and then each on
// its own indented line.
QString Listed(const QStringList& differences) {
    return differences.isEmpty() ? QString()
                                 : QStringLiteral("%1 difference(s):\n  %2")
                                       .arg(differences.size())
                                       .arg(differences.join(QStringLiteral("\n  ")));
}

} // namespace klaverin::test
