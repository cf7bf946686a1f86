#include "plateforme/windows/liaison.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <winhttp.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {
constexpr DWORD tailleLecture = 64 * 1024;

struct FonctionsWinHttp {
    decltype(&::WinHttpOpen) ouvrir = nullptr;
    decltype(&::WinHttpConnect) connecter = nullptr;
    decltype(&::WinHttpOpenRequest) requete = nullptr;
    decltype(&::WinHttpSetOption) option = nullptr;
    decltype(&::WinHttpSetTimeouts) delais = nullptr;
    decltype(&::WinHttpSendRequest) envoyer = nullptr;
    decltype(&::WinHttpReceiveResponse) recevoir = nullptr;
    decltype(&::WinHttpQueryHeaders) entete = nullptr;
    decltype(&::WinHttpReadData) lire = nullptr;
    decltype(&::WinHttpCloseHandle) fermer = nullptr;
};

// winhttp.dll is not on the system's known list: bound from the system folder only.
const Resultat<FonctionsWinHttp>& winhttp() {
    static const Resultat<FonctionsWinHttp> table = [] {
        Liaison bibliotheque(L"winhttp.dll");
        FonctionsWinHttp f;
        bibliotheque.lier(f.ouvrir, "WinHttpOpen");
        bibliotheque.lier(f.connecter, "WinHttpConnect");
        bibliotheque.lier(f.requete, "WinHttpOpenRequest");
        bibliotheque.lier(f.option, "WinHttpSetOption");
        bibliotheque.lier(f.delais, "WinHttpSetTimeouts");
        bibliotheque.lier(f.envoyer, "WinHttpSendRequest");
        bibliotheque.lier(f.recevoir, "WinHttpReceiveResponse");
        bibliotheque.lier(f.entete, "WinHttpQueryHeaders");
        bibliotheque.lier(f.lire, "WinHttpReadData");
        bibliotheque.lier(f.fermer, "WinHttpCloseHandle");
        return bibliotheque.fin(f);
    }();
    return table;
}

BOOL fermerInternet(HINTERNET h) { return winhttp()->fermer(h); }
using PoigneeInternet = Poignee<HINTERNET, fermerInternet>;

const Erreur erreurDelai{"le serveur d'images n'a pas répondu à temps"};
const Erreur erreurServeur{"le serveur d'images ne répond pas"};

// The time left before the whole exchange's deadline, in ms; 0 once it has passed.
class Echeance {
  public:
    explicit Echeance(std::uint32_t delaiMs) : fin_(GetTickCount64() + delaiMs) {}
    int restant() const {
        const auto maintenant = GetTickCount64();
        return maintenant >= fin_ ? 0 : static_cast<int>(fin_ - maintenant);
    }

  private:
    ULONGLONG fin_;
};

bool nombreEntete(HINTERNET requete, DWORD quoi, DWORD& valeur) {
    DWORD taille = sizeof valeur;
    return winhttp()->entete(requete, quoi | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &valeur, &taille,
                             WINHTTP_NO_HEADER_INDEX);
}

// Every step's wait is bounded by what is left of the whole exchange's time.
bool borner(HINTERNET h, const Echeance& echeance) {
    const int reste = echeance.restant();
    return reste > 0 && winhttp()->delais(h, reste, reste, reste, reste);
}

Resultat<ReponseHttp> lireReponse(HINTERNET requete, const RequeteHttp& r,
                                  const Echeance& echeance) {
    ReponseHttp reponse;
    DWORD statut = 0;
    if (!nombreEntete(requete, WINHTTP_QUERY_STATUS_CODE, statut)) return erreurServeur;
    reponse.statut = static_cast<int>(statut);
    if (r.accepter && !r.accepter(reponse.statut)) return reponse;
    std::vector<char> tampon(tailleLecture);
    std::size_t recus = 0;
    while (true) {
        if (!borner(requete, echeance)) return erreurDelai;
        DWORD lu = 0;
        if (!winhttp()->lire(requete, tampon.data(), tailleLecture, &lu)) {
            return echeance.restant() == 0 ? erreurDelai : erreurServeur;
        }
        if (lu == 0) break;
        const auto garde = std::min<std::size_t>(lu, r.maxOctets - recus);
        const std::string_view morceau(tampon.data(), garde);
        if (r.recevoir) {
            if (!r.recevoir(morceau)) return reponse;
        } else {
            reponse.corps.append(morceau);
        }
        recus += garde;
        if (garde < lu) return reponse;  // cut: not complete
    }
    DWORD annoncee = 0;
    reponse.complet =
        !nombreEntete(requete, WINHTTP_QUERY_CONTENT_LENGTH, annoncee) || annoncee == recus;
    return reponse;
}

class HttpWindows final : public ServiceHttp {
  public:
    Resultat<ReponseHttp> obtenir(const RequeteHttp& r) override {
        lierCryptographie();
        if (!winhttp()) return winhttp().erreur();
        const auto hote = versUtf16(r.hote);
        const auto chemin = versUtf16(r.chemin);
        const auto methode = versUtf16(r.methode);
        if (!hote) return hote.erreur();
        if (!chemin) return chemin.erreur();
        if (!methode) return methode.erreur();
        const Echeance echeance(r.delaiMs);
        // Plain HTTP goes only to a loopback address: no proxy may stand between.
        PoigneeInternet session(winhttp()->ouvrir(
            L"Vellumtide",
            r.securise ? WINHTTP_ACCESS_TYPE_DEFAULT_PROXY : WINHTTP_ACCESS_TYPE_NO_PROXY,
            WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
        if (!session) return erreurServeur;
        // A redirection could lead anywhere, HTTPS to HTTP included: it is the answer.
        DWORD politique = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
        winhttp()->option(session.get(), WINHTTP_OPTION_REDIRECT_POLICY, &politique,
                          sizeof politique);
        PoigneeInternet connexion(winhttp()->connecter(session.get(), hote->c_str(), r.port, 0));
        if (!connexion) return erreurServeur;
        // The certificate checks stay as Windows does them: no flag lowers them.
        PoigneeInternet requete(winhttp()->requete(
            connexion.get(), methode->c_str(), chemin->c_str(), nullptr, WINHTTP_NO_REFERER,
            WINHTTP_DEFAULT_ACCEPT_TYPES, r.securise ? WINHTTP_FLAG_SECURE : 0));
        if (!requete) return erreurServeur;
        if (!borner(requete.get(), echeance)) return erreurDelai;
        const bool poste = r.methode == "POST";
        const wchar_t* entetes = poste ? L"Content-Type: application/json\r\n" : nullptr;
        auto envoi = r.envoi;
        if (!winhttp()->envoyer(requete.get(), entetes, poste ? static_cast<DWORD>(-1L) : 0,
                                poste ? envoi.data() : WINHTTP_NO_REQUEST_DATA,
                                static_cast<DWORD>(envoi.size()), static_cast<DWORD>(envoi.size()),
                                0) ||
            !winhttp()->recevoir(requete.get(), nullptr)) {
            return echeance.restant() == 0 ? erreurDelai : erreurServeur;
        }
        return lireReponse(requete.get(), r, echeance);
    }
};
}  // namespace

std::unique_ptr<ServiceHttp> httpWindows() { return std::make_unique<HttpWindows>(); }
