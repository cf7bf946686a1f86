#include "plateforme/windows/liaison.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/utf16.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <iphlpapi.h>

#include <icmpapi.h>

#include <cstring>

namespace {
// The reply record: status at offset 4, round-trip time in ms at offset 8.
constexpr std::size_t tailleReponse = 256;
constexpr std::size_t decalageStatut = 4;
constexpr std::size_t decalageDuree = 8;

struct FonctionsIcmp {
    decltype(&::IcmpCreateFile) creer = nullptr;
    decltype(&::IcmpSendEcho) envoyer = nullptr;
    decltype(&::IcmpCloseHandle) fermer = nullptr;
};

// Null members when the library is missing: opening then fails like a refused handle.
const FonctionsIcmp& icmp() {
    static const FonctionsIcmp table = [] {
        Liaison iphlpapi(L"iphlpapi.dll");
        FonctionsIcmp lues;
        iphlpapi.lier(lues.creer, "IcmpCreateFile");
        iphlpapi.lier(lues.envoyer, "IcmpSendEcho");
        iphlpapi.lier(lues.fermer, "IcmpCloseHandle");
        return iphlpapi.fin(lues) ? lues : FonctionsIcmp{};
    }();
    return table;
}

BOOL fermerIcmp(HANDLE h) { return icmp().fermer(h); }

// Winsock is bound when a name is first resolved, not at start: most runs never ping, and
// the library brings the DNS ones with it.
struct FonctionsSockets {
    decltype(&::GetAddrInfoW) resoudre = nullptr;
    decltype(&::FreeAddrInfoW) liberer = nullptr;
};

// Started once for the whole run and never cleaned up; null members when the library is
// missing or does not start.
const FonctionsSockets& sockets() {
    static const FonctionsSockets table = [] {
        Liaison ws2(L"ws2_32.dll");
        FonctionsSockets lues;
        decltype(&::WSAStartup) demarrer = nullptr;
        ws2.lier(demarrer, "WSAStartup");
        ws2.lier(lues.resoudre, "GetAddrInfoW");
        ws2.lier(lues.liberer, "FreeAddrInfoW");
        WSADATA donnees{};
        if (!ws2.fin(lues) || !demarrer || demarrer(MAKEWORD(2, 2), &donnees) != 0) {
            return FonctionsSockets{};
        }
        return lues;
    }();
    return table;
}

std::uint32_t lire32(const unsigned char* octets) {
    std::uint32_t valeur = 0;
    std::memcpy(&valeur, octets, sizeof valeur);
    return valeur;
}

class SessionPingWindows final : public SessionPing {
  public:
    explicit SessionPingWindows(HANDLE h) : poignee_(h) {}

    std::optional<std::uint32_t> echo(const AdresseIPv4& adresse, const std::string& donnees,
                                      std::uint32_t delaiMs) override {
        IPAddr destination = 0;
        std::memcpy(&destination, adresse.data(), sizeof destination);
        std::string requete = donnees;
        alignas(8) unsigned char reponse[tailleReponse] = {};
        const DWORD nombre = icmp().envoyer(poignee_.get(), destination, requete.data(),
                                            static_cast<WORD>(requete.size()), nullptr, reponse,
                                            tailleReponse, delaiMs);
        if (nombre == 0 || lire32(reponse + decalageStatut) != 0) return std::nullopt;
        return lire32(reponse + decalageDuree);
    }

  private:
    Poignee<HANDLE, fermerIcmp> poignee_;
};

void libererAdresses(ADDRINFOW* liste) { sockets().liberer(liste); }

std::optional<AdresseIPv4> premiereIPv4(const ADDRINFOW* liste) {
    for (auto* a = liste; a; a = a->ai_next) {
        AdresseIPv4 adresse{};
        if (a->ai_family == AF_INET && a->ai_addrlen >= sizeof(sockaddr_in)) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            std::memcpy(adresse.data(), &v4->sin_addr, 4);
            return adresse;
        }
        if (a->ai_family == AF_INET6 && a->ai_addrlen >= sizeof(sockaddr_in6)) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
            if (IN6_IS_ADDR_V4MAPPED(&v6->sin6_addr)) {
                std::memcpy(adresse.data(), v6->sin6_addr.s6_addr + 12, 4);
                return adresse;
            }
        }
    }
    return std::nullopt;
}

class ReseauWindows final : public ServiceReseau {
  public:
    std::optional<AdresseIPv4> resoudreIPv4(const std::string& hote) override {
        const auto nom = versUtf16(hote);
        if (!nom || !sockets().resoudre) return std::nullopt;
        ADDRINFOW indices{};
        indices.ai_family = AF_UNSPEC;
        Poignee<ADDRINFOW*, libererAdresses> liste;
        if (sockets().resoudre(nom->c_str(), nullptr, &indices, liste.recevoir()) != 0) {
            return std::nullopt;
        }
        return premiereIPv4(liste.get());
    }

    std::unique_ptr<SessionPing> ouvrirPing() override {
        if (!icmp().creer) return nullptr;
        const HANDLE h = icmp().creer();
        if (h == nullptr || h == INVALID_HANDLE_VALUE) return nullptr;
        return std::make_unique<SessionPingWindows>(h);
    }
};
}  // namespace

std::unique_ptr<ServiceReseau> reseauWindows() { return std::make_unique<ReseauWindows>(); }
