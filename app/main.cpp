// secondgear: the game. Until the window exists it runs headless.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("Second Gear: engine started, first scene loaded, exiting.");
    return 0;
}
