#pragma once
// The system's own sentence for an error code, as the error shown to the user.
#include "plateforme/resultat.h"

Erreur erreurSysteme(unsigned long code);
// The calling thread's last error.
Erreur derniereErreur();
