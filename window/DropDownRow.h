#pragma once

class QComboBox;

namespace klaverin::window {

// Keeps a list's drop-down row as a player and a screen reader take it, where Qt 6.8 no
// longer does:
// - the drop-down opens on the list's own row; 6.8 reopens it on whatever row was
//   highlighted when it last closed unpicked (left with Escape or a click outside), so
//   Return or an arrow key went on from a row the list does not show;
// - a closed drop-down has no current row, only its selected one (the list's row, which a
//   reader may read there); 6.8 makes the list's row the current one of the closed
//   drop-down too, which the accessibility bridges report as focused, so every list's
//   row claimed the keyboard focus beside the focused list.
void KeepDropDownRow(QComboBox& list);

} // namespace klaverin::window
