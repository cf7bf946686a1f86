#pragma once
// The row the cleanup and startup pages are made of: a click zone over the whole row, its fill
// and outline lit by the hover. Answers the hover.
#include "interface/dessin.h"

#include <functional>
#include <string>

float rangeeOutil(dessin& d, const std::string& id, std::function<void()> action, float y);
