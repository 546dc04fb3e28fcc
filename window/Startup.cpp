#include "window/Startup.h"

#include <QApplication>

#include <cstdio>

#include "window/Platform.h"
#include "window/Unit1.h"

int klaverin::window::RunProgram(int& argc, char** argv, const std::function<void(TForm1&)>& shown) {
    platform::LoadSystemLibrariesFromSystemOnly();
    if (const std::string_view message = platform::NoDisplayMessage(); !message.empty()) {
        std::fwrite(message.data(), 1, message.size(), stderr);
        return 1;
    }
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
