#pragma once
// A web service's base address, from the build or the environment.
#include "plateforme/http.h"

#include <optional>
#include <string>

// "https://host[:port][/prefix]" as a request to complete, the prefix without trailing "/";
// plain "http://" only to a literal 127.0.0.0/8 address. None for anything else.
std::optional<RequeteHttp> adresseServeur(const std::string& adresse);
