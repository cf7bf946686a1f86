// The pipes' backend under Wine: the contract against a pipe this test serves, and the
// impersonation level the peer is given.
#include "contrats/tubes_contrat.h"
#include "plateforme/windows/plateforme_windows.h"
#include "plateforme/windows/poignees_noyau.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <functional>

namespace {
// One instance, byte mode; the test's reads block, so they are made only once the client wrote.
class PairWindows : public PairContrat {
  public:
    explicit PairWindows(const std::string& nom)
        : tube_(fichierOuvert(CreateNamedPipeW(versUtf16(nom)->c_str(), PIPE_ACCESS_DUPLEX,
                                               PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1,
                                               4096, 4096, 0, nullptr))) {
        EXPECT_TRUE(tube_) << GetLastError();
    }
    std::optional<std::string> lire(std::size_t n) override {
        connecter();
        std::string lus(n, '\0');
        for (std::size_t fait = 0; fait < n;) {
            DWORD venus = 0;
            if (!ReadFile(tube_.get(), lus.data() + fait, static_cast<DWORD>(n - fait), &venus,
                          nullptr) ||
                venus == 0) {
                return std::nullopt;
            }
            fait += venus;
        }
        return lus;
    }
    void ecrire(const std::string& octets) override {
        connecter();
        DWORD ecrits = 0;
        EXPECT_TRUE(WriteFile(tube_.get(), octets.data(), static_cast<DWORD>(octets.size()),
                              &ecrits, nullptr));
    }
    void fermer() override { tube_ = PoigneeNoyau(); }
    HANDLE poignee() {
        connecter();
        return tube_.get();
    }

  private:
    // A client that opened first is already connected.
    void connecter() {
        if (!ConnectNamedPipe(tube_.get(), nullptr)) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PIPE_CONNECTED));
        }
    }
    PoigneeNoyau tube_;
};

class TubesWindowsContrat : public ContratTubes {
  protected:
    ServiceTubes& tubes() override { return *tubes_; }
    std::unique_ptr<PairContrat> servir(const std::string& nom) override {
        return std::make_unique<PairWindows>(nom);
    }
    std::string nomEssai(const std::string& fin) override {
        return "\\\\.\\pipe\\vellumtide-essai-" + std::to_string(GetCurrentProcessId()) + "-" + fin;
    }
    std::unique_ptr<ServiceTubes> tubes_ = tubesWindows();
};
}  // namespace

CONTRAT_TUBES(TubesWindowsContrat)

namespace {
// The level a peer gets by impersonating the client `ouvrir` connects; none when the system
// does not let it be seen.
std::optional<SECURITY_IMPERSONATION_LEVEL> niveauVuParLePair(
    const std::string& nom, const std::function<std::function<void()>()>& ouvrir) {
    PairWindows pair(nom);
    const auto fermer = ouvrir();
    pair.lire(1);
    std::optional<SECURITY_IMPERSONATION_LEVEL> vu;
    if (ImpersonateNamedPipeClient(pair.poignee())) {
        HANDLE jeton = nullptr;
        if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &jeton)) {
            PoigneeNoyau garde(jeton);
            SECURITY_IMPERSONATION_LEVEL niveau{};
            DWORD taille = 0;
            if (GetTokenInformation(jeton, TokenImpersonationLevel, &niveau, sizeof niveau,
                                    &taille)) {
                vu = niveau;
            }
        }
        RevertToSelf();
    }
    fermer();
    return vu;
}
}  // namespace

// A peer that served the name first may learn who the program is, never act as it.
TEST_F(TubesWindowsContrat, LePairNePeutQuIdentifier) {
    // Wine gives the peer full impersonation whatever the client asks: then nothing is seen.
    const auto temoin = niveauVuParLePair(nomEssai("temoin"), [&] {
        auto h = std::make_shared<PoigneeNoyau>(fichierOuvert(CreateFileW(
            versUtf16(nomEssai("temoin"))->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
            OPEN_EXISTING, SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr)));
        DWORD ecrits = 0;
        WriteFile(h->get(), "x", 1, &ecrits, nullptr);
        return std::function<void()>([h] { *h = PoigneeNoyau(); });
    });
    if (temoin != SecurityIdentification) {
        GTEST_SKIP() << "the system does not honour the client's level here";
    }
    const auto vu = niveauVuParLePair(nomEssai("identite"), [&] {
        auto tube = std::make_shared<std::unique_ptr<Tube>>();
        if (auto ouvert = tubes().ouvrir(nomEssai("identite"))) *tube = std::move(*ouvert);
        EXPECT_TRUE(*tube && !(*tube)->ecrire("x", 5000));
        return std::function<void()>([tube] { tube->reset(); });
    });
    EXPECT_EQ(vu, SecurityIdentification);
}
