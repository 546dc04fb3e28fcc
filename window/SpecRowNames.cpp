#include "window/SpecRowNames.h"

#include <QLabel>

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
// Built in one allocation, since a pick renames up to every row.
void TSpecRowNames::Name(TRow& row) {
    static const QString Between = QStringLiteral(" ／ ");
    const QString first = row.Values[0]->text();
    const QString second = row.Values[1] ? row.Values[1]->text() : QString();
    QString name;
    name.reserve(row.Heading.size() + 1 + first.size() +
                 (row.Values[1] ? Between.size() + second.size() : 0));
    name.append(row.Heading).append(u' ').append(first);
    if (row.Values[1]) name.append(Between).append(second);
    row.Caption->setAccessibleName(name);
    row.Stale = false;
}

} // namespace klaverin::window
