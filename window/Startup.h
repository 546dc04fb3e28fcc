#pragma once

#include <functional>

class TForm1;

namespace klaverin::window {

// The program's whole life: the display check, the application, the one window with
// its default assembly, shown, until it is closed. Returns the exit status.
// `shown` is for measuring tools only: the program itself passes nothing, and it is
// called once, right after the window has been asked to show.
int RunProgram(int& argc, char** argv, const std::function<void(TForm1&)>& shown = {});

} // namespace klaverin::window
