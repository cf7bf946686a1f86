// ipconfig.exe of the simulated PC: the DNS flush Wine's own tool lacks.
#include "substitut_windows.h"

int main() { return principalSubstitut("ipconfig"); }
