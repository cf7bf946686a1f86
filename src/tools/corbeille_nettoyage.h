#pragma once
// The recycle bins of all drives as a cleanup category.
#include "tools/parcours_nettoyage.h"

// What they hold; when `vider`, what emptying them really freed, measured after it: a failed
// empty frees nothing.
resultatAnalyse traiterCorbeille(bool vider);
