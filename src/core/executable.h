#pragma once
#include <string>

// The running executable as the file system finally names it: through a link, the link's
// target, which is what a swap must replace and a start must run. As the system reports it
// when the links cannot be followed; "" when the system gives no path.
std::string executableResolu();
