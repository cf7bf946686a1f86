#include "plateforme/windows/liaison.h"
#include "plateforme/windows/plateforme_windows.h"

#include <mutex>

namespace {
class NvidiaWindows final : public ServiceNvidia {
  public:
    RequeteNvidia pointEntree() override {
        std::call_once(chargee_, [this] { requete_ = charger(); });
        return requete_;
    }

  private:
    // Null without an NVIDIA driver. The library is never freed: workers that are never joined
    // may still be inside the driver while the process ends.
    static RequeteNvidia charger() {
        Liaison nvapi(L"nvapi64.dll");
        RequeteNvidia requete = nullptr;
        nvapi.lier(requete, "nvapi_QueryInterface");
        return requete;
    }

    std::once_flag chargee_;
    RequeteNvidia requete_ = nullptr;
};
}  // namespace

std::unique_ptr<ServiceNvidia> nvidiaWindows() { return std::make_unique<NvidiaWindows>(); }
