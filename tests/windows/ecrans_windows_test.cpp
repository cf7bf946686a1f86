#include "contrats/ecrans_contrat.h"
#include "plateforme/windows/plateforme_windows.h"

namespace {
// GDI's displays of the test prefix; nothing here is more than checked.
class EcransWindowsContrat : public ContratEcrans {
  protected:
    ServiceEcrans& ecrans() override { return *gdi_; }

    std::unique_ptr<ServiceEcrans> gdi_ = ecransGdi();
};
CONTRAT_ECRANS(EcransWindowsContrat)
}  // namespace
