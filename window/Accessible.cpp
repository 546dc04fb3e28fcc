#include "window/Accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QPointer>
#include <QTabBar>

#include <algorithm>

#include "window/Platform.h"
#include "window/SpecRows.h"

namespace klaverin::window {
namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
using TSelectionBase = QAccessibleSelectionInterface;
#else
class TSelectionBase {}; // the toolkit has no selection interface before Qt 6.5
#endif

// A pick-only list: its current row is its value, its text and, where the toolkit has
// the interface, its selection.
class TListAccess : public QAccessibleWidget, public QAccessibleTextInterface, public TSelectionBase {
public:
    explicit TListAccess(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    [[nodiscard]] QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (void* selection = SelectionCast(type)) return selection;
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return List()->currentText();
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Popup() && Popup()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    // The open drop-down, once the list has made one.
    [[nodiscard]] QAbstractItemView* Popup() const { return List()->findChild<QAbstractItemView*>(); }
    [[nodiscard]] int childCount() const override { return Popup() ? 1 : 0; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return index == 0 && Popup() ? QAccessible::queryAccessibleInterface(Popup()) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child && Popup() && child->object() == Popup() ? 0 : -1;
    }

    // Press opens or closes the drop-down; Increase and Decrease move the row as Down
    // and Up on the closed list do, and are the player's pick like them.
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction(), showMenuAction(), increaseAction(), decreaseAction()} +
               QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        QComboBox* list = List();
        if (action == pressAction() || action == showMenuAction()) {
            if (Popup() && Popup()->isVisible())
                list->hidePopup();
            else
                list->showPopup();
        } else if (action == increaseAction() || action == decreaseAction()) {
            const int row = list->currentIndex() + (action == increaseAction() ? 1 : -1);
            if (!list->isEnabled() || !list->isVisible() || row < 0 || row >= list->count()) return;
            list->setCurrentIndex(row);
            emit list->activated(row);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override {
        if (action == increaseAction()) return {QStringLiteral("Down")};
        if (action == decreaseAction()) return {QStringLiteral("Up")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // The text: the current row, shown whole and selected, as a native list's field.
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    [[nodiscard]] int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    [[nodiscard]] QString text(int start, int end) const override {
        const QString shown = List()->currentText();
        if (end < 0 || end > shown.size()) end = static_cast<int>(shown.size());
        start = std::clamp(start, 0, end);
        return shown.mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override {
        return static_cast<int>(List()->currentText().size());
    }
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return rect(); }
    [[nodiscard]] int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    [[nodiscard]] QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The drop-down's row of the current part, open or not.
    [[nodiscard]] QAccessibleInterface* CurrentRow() const {
        QAbstractItemView* popup = Popup();
        QAccessibleInterface* view = popup ? QAccessible::queryAccessibleInterface(popup) : nullptr;
        QAccessibleTableInterface* rows = view ? view->tableInterface() : nullptr;
        const int row = List()->currentIndex();
        return rows && row >= 0 ? rows->cellAt(row, List()->modelColumn()) : nullptr;
    }

    // The selection: the current row. Orca 48 reads a closed list's new part from the
    // selection change the toolkit sends with each new row, and no more from its text.
    // Picking goes through the actions above, which the program counts as the player's
    // pick; selecting through this interface picks nothing.
    [[nodiscard]] int selectedItemCount() const override {
        return CurrentRow() ? 1 : 0;
    }
    [[nodiscard]] QList<QAccessibleInterface*> selectedItems() const override {
        QAccessibleInterface* row = CurrentRow();
        return row ? QList<QAccessibleInterface*>{row} : QList<QAccessibleInterface*>{};
    }
    bool select(QAccessibleInterface* /*childItem*/) override {
        return false;
    }
    bool unselect(QAccessibleInterface* /*childItem*/) override {
        return false;
    }
    bool selectAll() override {
        return false;
    }
    bool clear() override {
        return false;
    }
    void* SelectionCast(QAccessible::InterfaceType type) {
        return type == QAccessible::SelectionInterface ? static_cast<QAccessibleSelectionInterface*>(this)
                                                       : nullptr;
    }
#else
    void* SelectionCast(QAccessible::InterfaceType /*type*/) {
        return nullptr;
    }
#endif
};

// Known by its name, which the form sets right after making the label and before the
// first text, the first moment a listening client's bridge asks for its interface.
bool IsReadWithinRow(const QObject* label) {
    const QString name = label->objectName();
    const auto is = [&](std::string_view table) {
        return name == QLatin1String(table.data(), static_cast<qsizetype>(table.size()));
    };
    return std::any_of(SpecValues.begin(), SpecValues.end(),
                       [&](const TSpecValue& v) { return is(v.Label); }) ||
           std::any_of(RowSeparators.begin(), RowSeparators.end(),
                       [&](const TRowSeparator& s) { return is(s.Label); }) ||
           is(CoreTypeRow.Label) || is(GradeRow.Label);
}

// A label heard in its row's caption: nameless, so a reader skips it (Orca presents
// no label that has neither a name nor a text), everything else the toolkit's own.
class TWithinRowAccess : public QAccessibleWidget {
public:
    explicit TWithinRowAccess(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return {};
        return QAccessibleWidget::text(kind);
    }
};

class TTabBarAccess;

// One tab of the tab bar: the toolkit's own reports the front tab `focused` and never
// `selected`.
class TTabAccess : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TTabAccess(QTabBar* tabs, int index) : Tabs(tabs), Index(index) {}

    [[nodiscard]] bool isValid() const override { return Tabs && Index < Tabs->count(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Tabs.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        if (kind == QAccessible::Name) return Tabs->tabText(Index);
        if (kind == QAccessible::Description) return Tabs->tabToolTip(Index);
        return {};
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::PageTab; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        const bool front = Tabs->currentIndex() == Index;
        state.selected = front;
        state.focused = front && Tabs->hasFocus();
        state.disabled = !Tabs->isTabEnabled(Index);
        state.invisible = !Tabs->isVisible() || !Tabs->isTabVisible(Index);
        return state;
    }
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) return {};
        const QRect tab = Tabs->tabRect(Index);
        return {Tabs->mapToGlobal(tab.topLeft()), tab.size()};
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (isValid() && action == pressAction()) Tabs->setCurrentIndex(Index);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

private:
    QPointer<QTabBar> Tabs;
    int Index;
};

class TTabBarAccess : public QAccessibleWidget {
public:
    explicit TTabBarAccess(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~TTabBarAccess() override {
        for (const QAccessible::Id id : std::as_const(Children)) QAccessible::deleteAccessibleInterface(id);
    }
    TTabBarAccess(const TTabBarAccess&) = delete;
    TTabBarAccess& operator=(const TTabBarAccess&) = delete;

    [[nodiscard]] QTabBar* Tabs() const { return static_cast<QTabBar*>(widget()); }

    [[nodiscard]] int childCount() const override { return Tabs()->count(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Tabs()->count()) return nullptr;
        if (const auto found = Children.constFind(index); found != Children.cend())
            return QAccessible::accessibleInterface(*found);
        auto* tab = new TTabAccess(Tabs(), index);
        Children.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = Children.cbegin(); it != Children.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        const int index = Tabs()->tabAt(Tabs()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && accessibleNameIsUnset())
            return Tabs()->tabText(Tabs()->currentIndex());
        return QAccessibleWidget::text(kind);
    }

private:
    [[nodiscard]] bool accessibleNameIsUnset() const { return Tabs()->accessibleName().isEmpty(); }
    mutable QHash<int, QAccessible::Id> Children;
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    if (key == QLatin1String("QComboBox")) {
        auto* list = qobject_cast<QComboBox*>(object);
        if (list && !list->isEditable()) return new TListAccess(list);
    } else if (key == QLatin1String("QTabBar")) {
        if (auto* tabs = qobject_cast<QTabBar*>(object)) return new TTabBarAccess(tabs);
    } else if (key == QLatin1String("QLabel")) {
        if (IsReadWithinRow(object)) return new TWithinRowAccess(static_cast<QWidget*>(object));
    } else if (key == QLatin1String("klaverin::window::TNotice")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

// Only the insertion is sent: a reader speaks the removal of a selected text as
// "Selection deleted" before the new row. Orca 43 speaks the insertion; Orca 48 skips it
// (the field cannot be edited) and takes the new row from the selection change that the
// toolkit sends itself with the new current row (see TListAccess), so neither hears it twice.
void AnnounceListRow(QComboBox* list) {
    if (!QAccessible::isActive()) return;
    QAccessibleTextInsertEvent event(list, 0, list->currentText());
    QAccessible::updateAccessibility(&event);
}

TNotice::TNotice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void TNotice::Announce(const QString& text) {
    setAccessibleName(text);
    // Where the toolkit's bridge does not carry the notice's appearing (Windows), the
    // platform says it itself.
    platform::Announce(*this, text);
    if (!QAccessible::isActive()) return;
    // Appearing is what a reader presents; the notice stays up, empty and of no size,
    // until the next one, so the reader can still read it when the event arrives.
    hide();
    show();
}

} // namespace klaverin::window
