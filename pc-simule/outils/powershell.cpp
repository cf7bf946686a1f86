// powershell.exe of the simulated PC.
#include "substitut_windows.h"

int main() { return principalSubstitut("powershell"); }
