#include "plateforme/windows/plateforme_windows.h"

#include <windows.h>

#include <mutex>

namespace {
class NvidiaWindows final : public ServiceNvidia {
  public:
    RequeteNvidia pointEntree() override {
        std::call_once(chargee_, [this] { requete_ = charger(); });
        return requete_;
    }

  private:
    // Only the system folder: a copy planted beside the program or in the current folder
    // would run with the program's rights. The library is never freed: workers that are never
    // joined may still be inside the driver while the process ends.
    static RequeteNvidia charger() {
        HMODULE bibliotheque =
            LoadLibraryExW(L"nvapi64.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!bibliotheque) return nullptr;
        const auto adresse = GetProcAddress(bibliotheque, "nvapi_QueryInterface");
        return reinterpret_cast<RequeteNvidia>(reinterpret_cast<void (*)()>(adresse));
    }

    std::once_flag chargee_;
    RequeteNvidia requete_ = nullptr;
};
}  // namespace

std::unique_ptr<ServiceNvidia> nvidiaWindows() { return std::make_unique<NvidiaWindows>(); }
