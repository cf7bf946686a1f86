#pragma once
// Page 5: the installed applications, their search, and each one's uninstall button.
#include "interface/dessin.h"

void pageApplications(dessin& d);
