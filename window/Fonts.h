#pragma once

#include <QFont>

// The window's fonts: one Japanese proportional Gothic face at two sizes.
namespace klaverin::window {

inline constexpr int FontPixels = 12;        // every text but the warnings
inline constexpr int WarningFontPixels = 19; // the warnings, in bold

// Where the face is missing (anywhere but Windows), a Japanese proportional Gothic
// of the same height stands in. Registered once, before the first font is made.
void RegisterFontSubstitutes();

// The window's face at a pixel size.
QFont FaceAt(int pixels, bool bold);

} // namespace klaverin::window
