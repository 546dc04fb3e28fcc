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
            QItemSelectionModel::SelectionFlags select = QItemSelectionModel::ClearAndSelect;
            if (View.selectionBehavior() == QAbstractItemView::SelectRows)
                select |= QItemSelectionModel::Rows;
            View.selectionModel()->setCurrentIndex(
                List.model()->index(List.currentIndex(), List.modelColumn(), List.rootModelIndex()), select);
        } else if (event->type() == QEvent::Hide) {
            ClearCurrentLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Once the event that closed it, or moved its row, is through: the toolkit still reads
    // the current row right after (the pick when the drop-down closes, a typed search).
    void ClearCurrentLater() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!View.isVisible() && View.selectionModel()->currentIndex().isValid())
                    View.selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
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
