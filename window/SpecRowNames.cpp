#include "window/SpecRowNames.h"

#include <QLabel>
#include <QStringBuilder>

#include <algorithm>

namespace klaverin::window {

std::size_t TSpecRowNames::RowOf(QLabel* caption, QLabel* value) {
    const auto found =
        std::find_if(Rows.begin(), Rows.end(), [&](const TRow& row) { return row.Caption == caption; });
    if (found != Rows.end()) {
        found->Values[1] = value;
        return static_cast<std::size_t>(found - Rows.begin());
    }
    caption->setBuddy(value);
    Rows.push_back({caption, caption->text(), {value, nullptr}});
    return Rows.size() - 1;
}

void TSpecRowNames::Rename() {
    for (TRow& row : Rows)
        if (row.Stale) Name(row);
}

// Set only when a value has changed: a new name is sent to every listening client.
// Built in one allocation and one pass, since a pick renames up to every row.
void TSpecRowNames::Name(TRow& row) {
    static const QString Between = QStringLiteral(" ／ ");
    const QString first = row.Values[0]->text();
    if (row.Values[1]) {
        row.Caption->setAccessibleName(row.Heading % u' ' % first % Between % row.Values[1]->text());
    } else {
        row.Caption->setAccessibleName(row.Heading % u' ' % first);
    }
    row.Stale = false;
}

} // namespace klaverin::window
