#pragma once
#include <string>

// The running executable's full path, empty if the system cannot tell.
std::wstring cheminExecutableW();
