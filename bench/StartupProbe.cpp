// The program's own start-up, unchanged, ended once its window is first painted:
// what `klaverin_startup_runner` measures against the bare baseline.
#include "bench/FirstShown.h"
#include "window/Startup.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
    return klaverin::window::RunProgram(argc, argv,
                                        [](TForm1& form) { klaverin::bench::EndAfterFirstPaint(form); });
}
