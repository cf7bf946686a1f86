// shutdown.exe of the simulated PC: records the request and shuts nothing down.
#include "substitut_windows.h"

int main() { return principalSubstitut("shutdown"); }
