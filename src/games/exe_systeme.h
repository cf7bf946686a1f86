#pragma once
// Windows' own executables. A file of the same name anywhere else is never taken for a game:
// any program of the user can plant one, and the elevated process would write its settings
// under that name (IFEO keys on the file name alone) and game mode would take every copy of
// the real one for a game.
#include <string_view>

// `nomFichier`: a file name without folder, in any case.
bool exeSysteme(std::string_view nomFichier);
