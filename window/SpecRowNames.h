#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

class QLabel;

namespace klaverin::window {

// The ＳＰＥＣ rows as a screen reader hears them: each row's caption carries the whole
// row as its name ("ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000"); its values (and the "／") have no
// name of their own (see the accessible factory). The caption still labels its first value.
class TSpecRowNames {
public:
    // The row of this caption, made on its first value; a second value joins it.
    std::size_t RowOf(QLabel* caption, QLabel* value);
    // One of the row's values has changed: the row is renamed by the next Rename.
    void ValueChanged(std::size_t row) { Rows[row].Stale = true; }
    // Names every row whose values have changed since it was last named.
    void Rename();

private:
    struct TRow {
        QLabel* Caption = nullptr;
        QString Heading;                 // the caption's own text
        std::array<QLabel*, 2> Values{}; // left to right; the second only with a "／"
        bool Stale = true;               // a value has changed since the name was set
    };
    static void Name(TRow& row);

    std::vector<TRow> Rows; // one per ＳＰＥＣ row with values
};

} // namespace klaverin::window
