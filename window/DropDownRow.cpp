#include "window/DropDownRow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>

namespace klaverin::window {
namespace {

class TDropDownRow : public QObject {
public:
    explicit TDropDownRow(QComboBox& list) : QObject(&list), List(list), View(*list.view()) {
        View.window()->installEventFilter(this);
        connect(View.selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& row) {
                    if (row.isValid() && !View.isVisible()) ClearCurrentLater();
                });
    }

    // The drop-down's Show comes before it is drawn or scrolled to its current row.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            View.selectionModel()->setCurrentIndex(ListRow(), SelectOnly());
        } else if (event->type() == QEvent::Hide) {
            ClearCurrentLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    [[nodiscard]] QModelIndex ListRow() const {
        return List.model()->index(List.currentIndex(), List.modelColumn(), List.rootModelIndex());
    }
    [[nodiscard]] QItemSelectionModel::SelectionFlags SelectOnly() const {
        QItemSelectionModel::SelectionFlags select = QItemSelectionModel::ClearAndSelect;
        if (View.selectionBehavior() == QAbstractItemView::SelectRows) select |= QItemSelectionModel::Rows;
        return select;
    }

    // Once the event that closed it, or moved its row, is through: the toolkit still reads
    // the current row right after (the pick when the drop-down closes, a typed search).
    // The closed drop-down's selection is the list's row too: a row a reader selected in
    // the open drop-down without picking it must not stay selected.
    void ClearCurrentLater() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (View.isVisible()) return;
                QItemSelectionModel& rows = *View.selectionModel();
                const QModelIndex row = ListRow();
                const QModelIndexList selected = rows.selectedIndexes();
                if (selected.size() != (row.isValid() ? 1 : 0) || (row.isValid() && selected.front() != row))
                    rows.select(row, SelectOnly());
                if (rows.currentIndex().isValid()) rows.setCurrentIndex({}, QItemSelectionModel::NoUpdate);
            },
            Qt::QueuedConnection);
    }

    QComboBox& List;
    QAbstractItemView& View;
};

} // namespace

void KeepDropDownRow(QComboBox& list) {
    new TDropDownRow(list);
}

} // namespace klaverin::window
