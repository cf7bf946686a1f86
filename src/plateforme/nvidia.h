#pragma once
// The NVIDIA driver library: its one entry point, when the library is present.
#include <cstdint>

// nvapi_QueryInterface: a 32-bit function identifier to that function's address, 0 when the
// driver does not know the identifier.
using RequeteNvidia = std::uintptr_t (*)(std::uint32_t identifiant);

class ServiceNvidia {
  public:
    virtual ~ServiceNvidia() = default;
    // Loads the library on the first call; none without an NVIDIA driver.
    virtual RequeteNvidia pointEntree() = 0;
};
