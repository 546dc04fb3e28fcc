#pragma once

#include <QString>
#include <QWidget>

class QComboBox;

namespace klaverin::window {

// What the toolkit's own accessible interfaces leave out for a screen reader, added
// through a factory the toolkit asks before its own:
// - a list tells its current row as its text (the toolkit's bridge carries no
//   selection for a list, so a reader has nothing else to read it from), and its
//   actions can open it and move its row, as Up and Down do;
// - the tab bar's tabs report the front one `selected`, and `focused` only while the
//   tab bar has the focus.
// - a ＳＰＥＣ value or "／" label has no name: its row's caption carries the whole row
//   as its name ("ＥＰ　ＯＵＴＰＵＴ 4892 ／ 6000"), so a reader presents nothing for it
//   apart. A reader's flat review chains everything of overlapping height across the
//   window into one line, and two rows beside a taller list or box would otherwise
//   come out interleaved. The label keeps its real place and size, for magnifiers.
// Installing it costs nothing until an assistive client asks for an interface.
void InstallAccessibleFactory();

// Tells a screen reader that a list's shown row has changed, as the text a native
// list's field would take (the one change a reader speaks for the focused list).
void AnnounceListRow(QComboBox* list);

// A silent, invisible notice that a screen reader speaks when it appears: a change
// that is shown only by colour is announced through it, wherever the focus is.
class TNotice : public QWidget {
    Q_OBJECT

public:
    explicit TNotice(QWidget* parent);
    // Sets the notice's text and, when an assistive client listens, makes it appear.
    void Announce(const QString& text);
};

} // namespace klaverin::window
