#include "core/json_externe.h"

template class nlohmann::basic_json<nlohmann::ordered_map>;
