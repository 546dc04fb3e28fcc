/*
 * Builds the window's fonts from one face name and lists the faces the toolkit tries, in order,
 * where that one is missing.
 */
#include "window/Fonts.h"

#include <QString>
#include <QStringList>

namespace klaverin::window {
namespace {

const QString FontFace = QStringLiteral("ＭＳ Ｐゴシック");

} // namespace

void RegisterFontSubstitutes() {
    static const bool registered = [] {
        QFont::insertSubstitutions(FontFace, {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
                                              QStringLiteral("Noto Sans CJK JP")});
        return true;
    }();
    (void)registered;
}

QFont FaceAt(int pixels, bool bold) {
    QFont font(FontFace);
    // Pixels, not points, keep the height independent of the screen's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace klaverin::window
