// nvidia-smi.exe of the simulated PC: the card's memory report.
#include "substitut_windows.h"

int main() { return principalSubstitut("nvidia-smi"); }
