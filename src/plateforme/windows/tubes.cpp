#include "plateforme/windows/erreur_systeme.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <algorithm>
#include <limits>

namespace {
// Overlapped calls: a peer that stops answering costs the time limit, after which the call is
// cancelled and waited for, so the buffer it writes to is never left to it.
class TubeWindows : public Tube {
  public:
    TubeWindows(PoigneeNoyau tube, PoigneeNoyau evenement)
        : tube_(std::move(tube)), evenement_(std::move(evenement)) {}

    Statut ecrire(std::string_view octets, std::uint32_t delaiMs) override {
        while (!octets.empty()) {
            const auto morceau = static_cast<DWORD>(
                std::min<std::size_t>(octets.size(), std::numeric_limits<DWORD>::max()));
            OVERLAPPED ov = chevauchement();
            const BOOL lance = WriteFile(tube_.get(), octets.data(), morceau, nullptr, &ov);
            auto ecrits = terminer(lance, ov, delaiMs);
            if (!ecrits) return ecrits.erreur();
            if (*ecrits == 0) return echec("le canal n'accepte plus rien");
            octets.remove_prefix(*ecrits);
        }
        return {};
    }

    Resultat<std::size_t> lire(char* tampon, std::size_t taille, std::uint32_t delaiMs) override {
        if (taille == 0) return erreurSysteme(ERROR_INVALID_PARAMETER);
        const auto morceau =
            static_cast<DWORD>(std::min<std::size_t>(taille, std::numeric_limits<DWORD>::max()));
        OVERLAPPED ov = chevauchement();
        const BOOL lance = ReadFile(tube_.get(), tampon, morceau, nullptr, &ov);
        auto lus = terminer(lance, ov, delaiMs);
        if (!lus) return lus.erreur();
        if (*lus == 0) return erreurSysteme(ERROR_BROKEN_PIPE);
        return std::size_t{*lus};
    }

  private:
    OVERLAPPED chevauchement() {
        OVERLAPPED ov{};
        ov.hEvent = evenement_.get();
        return ov;
    }

    Resultat<DWORD> terminer(BOOL lance, OVERLAPPED& ov, std::uint32_t delaiMs) {
        if (!lance && GetLastError() != ERROR_IO_PENDING) return derniereErreur();
        DWORD n = 0;
        if (WaitForSingleObject(evenement_.get(), delaiMs) != WAIT_OBJECT_0) {
            CancelIoEx(tube_.get(), &ov);
            GetOverlappedResult(tube_.get(), &ov, &n, TRUE);
            return Erreur{"le correspondant ne répond plus"};
        }
        if (!GetOverlappedResult(tube_.get(), &ov, &n, FALSE)) return derniereErreur();
        return n;
    }

    PoigneeNoyau tube_;
    PoigneeNoyau evenement_;
};

class TubesWindows : public ServiceTubes {
  public:
    Resultat<std::unique_ptr<Tube>> ouvrir(const std::string& nom) override {
        if (auto refus = nomTubeValide(nom)) return *refus;
        const auto large = versUtf16(nom);
        if (!large) return large.erreur();
        // Identification only: a program that served the name first could otherwise take on
        // the elevated program's token.
        PoigneeNoyau tube = fichierOuvert(CreateFileW(
            large->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        if (!tube) return derniereErreur();
        PoigneeNoyau evenement(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        if (!evenement) return derniereErreur();
        return std::unique_ptr<Tube>(
            std::make_unique<TubeWindows>(std::move(tube), std::move(evenement)));
    }
};
}  // namespace

std::unique_ptr<ServiceTubes> tubesWindows() { return std::make_unique<TubesWindows>(); }
