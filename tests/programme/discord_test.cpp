// The chat presence against a simulated peer: the frames, the activity, the worker's retries.
#include "programme/discord.h"

#include "core/globales.h"
#include "interface/langue.h"
#include "programme/trame_discord.h"
#include "test_pc.h"

#include <chrono>
#include <thread>

namespace {
using namespace std::chrono_literals;

const std::string tubeDiscord = "\\\\.\\pipe\\discord-ipc-";

std::string entete(std::uint32_t opcode, std::uint32_t longueur) {
    std::string octets;
    for (const auto mot : {opcode, longueur}) {
        for (int d = 0; d < 32; d += 8) octets.push_back(static_cast<char>((mot >> d) & 0xFF));
    }
    return octets;
}

std::uint32_t mot(const std::string& octets, std::size_t decalage) {
    std::uint32_t m = 0;
    for (int i = 3; i >= 0; --i) {
        m = (m << 8) | static_cast<unsigned char>(octets[decalage + static_cast<std::size_t>(i)]);
    }
    return m;
}

struct TrameRecue {
    std::uint32_t opcode = 0;
    std::string charge;
};

std::optional<TrameRecue> recevoir(PairSimule& pair, std::chrono::milliseconds delai = 5s) {
    const auto tete = pair.lire(8, delai);
    if (!tete) return std::nullopt;
    auto charge = pair.lire(mot(*tete, 4), delai);
    if (!charge) return std::nullopt;
    return TrameRecue{mot(*tete, 0), *charge};
}

void repondre(PairSimule& pair, const std::string& charge = "{}") {
    pair.ecrire(entete(1, static_cast<std::uint32_t>(charge.size())) + charge);
}

// Every object's members in ascending key order, as written.
bool clesCroissantes(const nlohmann::ordered_json& valeur) {
    if (valeur.is_array()) {
        return std::all_of(valeur.begin(), valeur.end(), clesCroissantes);
    }
    if (!valeur.is_object()) return true;
    std::string precedente;
    for (const auto& [cle, membre] : valeur.items()) {
        if (cle < precedente || !clesCroissantes(membre)) return false;
        precedente = cle;
    }
    return true;
}

// A pipe that records how much each read asks for.
class TubeCompte : public Tube {
  public:
    explicit TubeCompte(Tube& cible) : cible_(cible) {}
    Statut ecrire(std::string_view octets, std::uint32_t delaiMs) override {
        return cible_.ecrire(octets, delaiMs);
    }
    Resultat<std::size_t> lire(char* tampon, std::size_t taille, std::uint32_t delaiMs) override {
        plusGrandeDemande = std::max(plusGrandeDemande, taille);
        return cible_.lire(tampon, taille, delaiMs);
    }
    std::size_t plusGrandeDemande = 0;

  private:
    Tube& cible_;
};

class PresenceDiscord : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        choisirLangue("fr");
    }
    // A client end on a fresh instance, with its peer.
    std::pair<std::shared_ptr<PairSimule>, std::unique_ptr<Tube>> relie() {
        auto pair = pc().tubes().servir(tubeDiscord + "9");
        auto tube = pc().tubes().ouvrir(tubeDiscord + "9");
        EXPECT_TRUE(tube);
        return {pair, tube ? std::move(*tube) : nullptr};
    }
};
}  // namespace

TEST_F(PresenceDiscord, TramesEcrites) {
    auto [pair, tube] = relie();
    ASSERT_FALSE(ecrireTrame(*tube, 0, {{"v", 1}, {"client_id", "1318273645546372819"}}));
    const std::string charge = R"({"client_id":"1318273645546372819","v":1})";
    EXPECT_EQ(pair->lire(8 + charge.size(), 1s), entete(0, charge.size()) + charge);
    // A text that is no UTF-8 does not serialise: the frame goes with an empty payload.
    ASSERT_FALSE(ecrireTrame(*tube, 1, {{"details", "\xC3("}}));
    EXPECT_EQ(pair->lire(8, 1s), entete(1, 0));
}

// What the peer answers, and whether the read takes it and leaves the next header in place.
TEST_F(PresenceDiscord, TramesLuesBorneesEtEntieres) {
    enum Issue { entiere, tropLongue, perdue };
    const struct {
        const char* cas;
        std::string reponse;
        bool fermer;
        Issue issue;
    } cas[] = {
        {"small reply", entete(1, 2) + "{}", false, entiere},
        {"empty payload", entete(1, 0), false, entiere},
        {"64 KiB, the bound", entete(1, 65536) + std::string(65536, 'a'), false, entiere},
        // Refused from the header alone: nothing follows it.
        {"1 MiB announced", entete(1, 1 << 20), false, tropLongue},
        {"64 KiB and one", entete(1, 65537), false, tropLongue},
        {"cut in the header", std::string("\x01\x00\x00", 3), true, perdue},
        {"cut in the payload", entete(1, 10) + "{}", true, perdue},
        {"silent", "", false, perdue},
        {"header then silence", entete(1, 4) + "{", false, perdue},
    };
    for (const auto& c : cas) {
        auto [pair, tube] = relie();
        TubeCompte compte(*tube);
        pair->ecrire(c.reponse + (c.issue == entiere ? entete(7, 0) : ""));
        if (c.fermer) pair->fermer();
        const auto statut = lireTrame(compte, c.issue == entiere ? 5000 : 300);
        EXPECT_EQ(!statut, c.issue == entiere) << c.cas;
        EXPECT_LE(compte.plusGrandeDemande, 4096U) << c.cas << ": discarded in small reads";
        if (c.issue == entiere) {
            char suite[8];
            ASSERT_TRUE(compte.lire(suite, sizeof suite, 1000)) << c.cas;
            EXPECT_EQ(std::string(suite, 8), entete(7, 0)) << c.cas;
        }
        if (c.issue == tropLongue) {
            // Not a time-out while waiting for bytes that never come.
            EXPECT_EQ(statut->texte, "réponse de Discord trop longue") << c.cas;
        }
    }
}

// A peer that trickles a byte at a time still has one time limit for the whole frame.
TEST_F(PresenceDiscord, UnPairQuiEgoutteAtteintLaLimiteDeLaTrame) {
    auto [pair, tube] = relie();
    std::thread goutte([p = pair] {
        const auto trame = entete(1, 40) + std::string(40, 'x');
        for (const char c : trame) {
            if (p->clientFerme()) return;
            p->ecrire(std::string(1, c));
            std::this_thread::sleep_for(20ms);
        }
    });
    // 48 bytes over about a second: each read comes in time, the frame does not.
    const auto statut = lireTrame(*tube, 300);
    tube.reset();
    goutte.join();
    EXPECT_TRUE(statut);
}

TEST_F(PresenceDiscord, ActiviteTrieeEtTraduite) {
    globales.heureDebut = 1'798'859'040;
    for (const auto& [langue, details, bouton] :
         {std::tuple{"fr", "Optimisation en cours…", "Nous rejoindre"},
          std::tuple{"en", "Optimizing…", "Join us"}}) {
        choisirLangue(langue);
        const auto avant = std::chrono::system_clock::now().time_since_epoch();
        const auto texte = activite().dump();
        const auto apres = std::chrono::system_clock::now().time_since_epoch();
        const auto lue = nlohmann::ordered_json::parse(texte);
        EXPECT_TRUE(clesCroissantes(lue)) << texte;
        EXPECT_EQ(lue["cmd"], "SET_ACTIVITY");
        EXPECT_EQ(lue["args"]["pid"], 4242);
        const auto& a = lue["args"]["activity"];
        EXPECT_EQ(a["details"], details);
        EXPECT_EQ(a["timestamps"]["start"], 1'798'859'040);
        EXPECT_EQ(a["assets"]["large_image"], VELLUMTIDE_DISCORD_LOGO);
        EXPECT_EQ(a["assets"]["large_text"], "Vellumtide");
        ASSERT_EQ(a["buttons"].size(), 1U);
        EXPECT_EQ(a["buttons"][0]["label"], bouton);
        EXPECT_EQ(a["buttons"][0]["url"], VELLUMTIDE_DISCORD);
        const auto nonce = std::stoll(lue["nonce"].get<std::string>());
        EXPECT_GE(nonce, std::chrono::duration_cast<std::chrono::nanoseconds>(avant).count());
        EXPECT_LE(nonce, std::chrono::duration_cast<std::chrono::nanoseconds>(apres).count());
    }
    // The environment's addresses count only as web pages.
    pc().systeme().definirVariable("VELLUMTIDE_DISCORD_LOGO", "http://127.0.0.1:9/logo.png?v=3");
    EXPECT_EQ(activite()["args"]["activity"]["assets"]["large_image"],
              "http://127.0.0.1:9/logo.png?v=3");
    pc().systeme().definirVariable("VELLUMTIDE_DISCORD_LOGO", "C:\\logo.png");
    EXPECT_EQ(activite()["args"]["activity"]["assets"]["large_image"], VELLUMTIDE_DISCORD_LOGO);
}

TEST_F(PresenceDiscord, SansDiscordLaSessionEssaieLesDixTubesUneFois) {
    const auto statut = sessionDiscord();
    ASSERT_TRUE(statut);
    std::vector<std::string> attendus;
    for (int i = 0; i < 10; ++i) attendus.push_back(tubeDiscord + std::to_string(i));
    EXPECT_EQ(pc().tubes().ouvertures(), attendus);
}

// The worker's whole life against one peer on pipe 3, started after the program: the
// handshake, the activity, a language switch at once, a reply too long, the retry.
TEST_F(PresenceDiscord, LeTravailleurSuitLePair) {
    pc().systeme().definirVariable("VELLUMTIDE_DISCORD_REPRISE_S", "1");
    lancerDiscord();
    std::this_thread::sleep_for(300ms);
    // No busy loop without Discord: one attempt, ten names, then the pause.
    EXPECT_EQ(pc().tubes().ouvertures().size(), 10U);
    auto pair = pc().tubes().servir(tubeDiscord + "3");

    const auto poignee = recevoir(*pair);
    ASSERT_TRUE(poignee) << "the retry found the peer";
    EXPECT_EQ(poignee->opcode, 0U);
    EXPECT_EQ(poignee->charge,
              std::string(R"({"client_id":")") + VELLUMTIDE_DISCORD_APPLICATION + R"(","v":1})");
    const auto noms = pc().tubes().ouvertures();
    EXPECT_EQ(std::vector(noms.end() - 4, noms.end()),
              (std::vector<std::string>{tubeDiscord + "0", tubeDiscord + "1", tubeDiscord + "2",
                                        tubeDiscord + "3"}));
    repondre(*pair);
    const auto premiere = recevoir(*pair);
    ASSERT_TRUE(premiere);
    EXPECT_EQ(premiere->opcode, 1U);
    EXPECT_EQ(nlohmann::json::parse(premiere->charge)["args"]["activity"]["details"],
              "Optimisation en cours…");
    repondre(*pair);

    changerLangue();
    const auto traduite = recevoir(*pair, 3s);
    ASSERT_TRUE(traduite) << "the switch did not wait for the 30 s refresh";
    EXPECT_EQ(nlohmann::json::parse(traduite->charge)["args"]["activity"]["details"],
              "Optimizing…");

    pair->ecrire(entete(1, 1 << 20));
    for (int i = 0; i < 200 && !pair->clientFerme(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(pair->clientFerme()) << "a reply too long ends the session";
    auto suivant = pc().tubes().servir(tubeDiscord + "3");
    const auto reprise = recevoir(*suivant);
    ASSERT_TRUE(reprise) << "the worker tried again";
    EXPECT_EQ(reprise->opcode, 0U);
    suivant->fermer();
    arreterDiscord();
    choisirLangue("fr");
}
