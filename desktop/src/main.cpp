// Program entry. The window, its pages and the self-test come in later; until then
// the program only names itself.
#include <cstdio>

int main() {
    std::printf("VELMOR Discrete Math %s (model discrete_math)\n", VELMOR_VERSION);
    return 0;
}
