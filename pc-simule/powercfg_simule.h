#pragma once
// powercfg as the program runs it: plans, the active plan, AC/DC indexes of the settings and
// hibernation, kept under "outils" > "powercfg" in the tools' state, printed in the real
// tool's shape (CRLF lines). Only the forms the program uses are understood; anything else is
// refused as the real tool refuses bad parameters.
//
// State: "actif" (GUID), "plans": [{"guid", "nom", "cache", "valeurs": {setting GUID in lower
// case: {"ac", "dc"}}}], "parametresCaches": [setting GUID] (listed by /qh only), "qh" (false:
// an older Windows without /qh), "hibernation" (bool), "copies" (plans made by
// -duplicatescheme, which numbers the new GUIDs). A setting missing from a plan's "valeurs"
// does not exist on the PC.
#include "outil_simule.h"

#include <string>
#include <vector>

ReponseOutil powercfgSimule(json& etat, const std::vector<std::string>& arguments,
                            const EffetsOutil& effets);
