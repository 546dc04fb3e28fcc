// The program: one window, started into the default assembly; closing it ends the program.
#include "window/Startup.h"

int main(int argc, char* argv[]) {
    return klaverin::window::RunProgram(argc, argv);
}
