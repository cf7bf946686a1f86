#pragma once
// The environment a child is started with.
#include "plateforme/processus.h"
#include "plateforme/resultat.h"

#include <string>

// This process's environment block with the variables added, those of the same names left
// out: the form CreateProcessW takes with CREATE_UNICODE_ENVIRONMENT.
Resultat<std::wstring> blocEnvironnement(const VariablesEnvironnement& variables);
