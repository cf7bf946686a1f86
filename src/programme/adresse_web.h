#pragma once
// The outside addresses the program opens in the browser: each a build setting an environment
// variable can override.
#include <string>

// The variable's address when it is a web page, else the build's.
std::string adresseWeb(const char* variable, const char* construite);
// The community's invite page (VELLUMTIDE_DISCORD).
std::string adresseCommunaute();
