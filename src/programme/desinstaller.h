#pragma once
// The program's own uninstall, which Settings › Apps starts through "--desinstaller".
#include <string>
#include <vector>

// Only an exact first argument counts, as for the logon start.
bool estDesinstallation(const std::vector<std::string>& arguments);
// The confirmation dialog; on yes, everything the program changed goes back, then its task,
// shortcuts and uninstall entry go.
void proposerDesinstallation();
// After the full close: once the uninstall ran, the program's files go when the process has
// ended; the data file with them only when every undo succeeded.
void finirDesinstallation();
