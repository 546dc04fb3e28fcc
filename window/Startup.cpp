#include "window/Startup.h"

#include <QApplication>
#include <QtGlobal>

#include <cstdio>

#include "window/Unit1.h"

int klaverin::window::RunProgram(int& argc, char** argv, const std::function<void(TForm1&)>& shown) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without a display Qt would print a stack of platform-plugin messages and abort;
    // one plain line says what is wrong.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("klaverin: no display to open the window on (DISPLAY is not set)\n", stderr);
        return 1;
    }
#endif
    // Docks match the window to its desktop entry (and so to its icon) by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.klaverin.klaverin"));
    QApplication application(argc, argv);
    TForm1 form; // its creation runs FormCreate, and so the reset, before it is shown
    Form1 = &form;
    form.show();
    if (shown) shown(form);
    const int status = QApplication::exec();
    Form1 = nullptr;
    return status;
}
