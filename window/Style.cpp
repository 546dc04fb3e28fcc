/*
 * Applies the platform's named style to the application, then readies the platform for it.
 */
#include "window/Style.h"

#include <QApplication>
#include <QString>
#include <QStyle>

#include "window/Platform.h"

namespace klaverin::window {

QString WindowStyleName() {
    const std::string_view name = platform::StyleName();
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void UseWindowStyle() {
    const QString name = WindowStyleName();
    // A style already in use, whatever its name's case, is not replaced.
    if (!name.isEmpty() && QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(name);
    platform::PrepareStyle();
}

} // namespace klaverin::window
