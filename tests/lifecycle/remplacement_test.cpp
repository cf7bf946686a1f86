// The updater's defences: every tampered reply of the service is refused before the running
// executable is touched, and a failure at any step of the swap leaves it in place.
#include "lifecycle/remplacement.h"

#include "core/globales.h"
#include "fichiers_relais.h"
#include "lifecycle/soutien_maj.h"
#include "plateforme/plateforme.h"
#include "programme/maj.h"

#include <atomic>
#include <filesystem>
#include <functional>

namespace {
// These three strings are defined above the table because it keeps their c_str() pointers: objects
// of one source file are initialised in order, and these live as long as the table does.
const std::string abime = "fichier reçu abîmé, réessaie";
const std::string plusDisponible = "la mise à jour n'est plus disponible";
const std::string interrompu = "téléchargement interrompu, réessaie";

// One false reply of the service. `servir` programs the simulated HTTP answers, and `erreur` is
// the exact text the download must then end with.
struct casFalsifie {
    const char* nom;
    std::function<void(PCSimule&)> servir;
    // None: no update is offered at all.
    const char* erreur;
};

// The offer is taken by value, so the caller's one stays intact. The signature is not computed
// again: changing a signed field leaves the old signature on new content.
json avec(json j, const char* cle, json valeur) {
    j[cle] = std::move(valeur);
    return j;
}

json sans(json j, const char* cle) {
    j.erase(cle);
    return j;
}

// Sends the body as it stands, which allows replies that are not JSON at all or come with another
// status than 200.
void versionBrute(PCSimule& pc, int statut, std::string corps, bool complet = true) {
    pc.http().definirReponse(hoteMaj + "/version", reponseMaj(statut, std::move(corps), complet));
}

// A valid signed offer, then this download.
std::function<void(PCSimule&)> telechargement(ReponseHttp r,
                                              std::size_t coupure = std::string::npos) {
    // The reply and the cut are captured by value because the lambda runs inside the test, long
    // after the table's temporaries are gone. A cut of npos means the connection holds to the end.
    return [r, coupure](PCSimule& pc) {
        servirVersionMaj(pc, versionSigneeMaj("bonne"));
        pc.http().definirReponse(hoteMaj + "/telecharger", r);
        if (coupure != std::string::npos) pc.http().couperApres(hoteMaj + "/telecharger", coupure);
    };
}

std::function<void(PCSimule&)> version(json j) {
    return [j](PCSimule& pc) {
        servirVersionMaj(pc, j);
        // The download behind these offers is the good file, so a refusal can only come from the
        // offer.
        pc.http().definirReponse(hoteMaj + "/telecharger", reponseMaj(200, corpsMaj()));
    };
}

// Flips a single bit and keeps the length, so a size check cannot notice the change.
std::string basculer(std::string s, std::size_t i) {
    s[i] = static_cast<char>(s[i] ^ 0x10);
    return s;
}

// Rows with a null error must be stopped by demanderMaj() and never reach a download; the others
// pass it and must fail in telechargerEtRemplacer(). The two signed sizes that are off by one
// belong to the second group, since their signature holds and only the received bytes contradict
// them. Three texts tell the failures apart: wrong content, a status other than 200, and a
// connection that breaks off.
const casFalsifie casFalsifies[] = {
    // "/version" itself
    {"PasJson", [](PCSimule& pc) { versionBrute(pc, 200, "<html>ok</html>"); }, nullptr},
    {"Tableau", [](PCSimule& pc) { versionBrute(pc, 200, "[1,2,3]"); }, nullptr},
    {"TresImbrique", [](PCSimule& pc) { versionBrute(pc, 200, std::string(100000, '[')); },
     nullptr},
    {"CinqMio",
     [](PCSimule& pc) {
         // Dropping the first "{" of the signed offer lets the padding join the same object. The
         // result is well-formed JSON with a valid offer in it, so its length of more than 5 MiB
         // is the one reason left to refuse it.
         versionBrute(pc, 200,
                      R"({"pad":")" + std::string(5 << 20, 'a') + "\"," +
                          versionSigneeMaj("bonne").dump().substr(1));
     },
     nullptr},
    {"Statut403", [](PCSimule& pc) { versionBrute(pc, 403, versionSigneeMaj("bonne").dump()); },
     nullptr},
    {"RedirectionVersion", [](PCSimule& pc) { versionBrute(pc, 302, ""); }, nullptr},
    {"ServiceAbsent", [](PCSimule&) {}, nullptr},
    {"OkFaux", version(avec(versionSigneeMaj("bonne"), "ok", false)), nullptr},
    // the signature
    {"SansSignature", version(sans(versionSigneeMaj("bonne"), "signature")), nullptr},
    {"SignatureVide", version(avec(versionSigneeMaj("bonne"), "signature", "")), nullptr},
    {"SignatureIllisible", version(avec(versionSigneeMaj("bonne"), "signature", "!!!!")), nullptr},
    {"SignatureCourte",
     version(avec(versionSigneeMaj("bonne"), "signature",
                  std::string(signeeMaj("bonne").signature).substr(0, 84) + "==")),
     nullptr},
    {"SignatureBasculee",
     version(
         avec(versionSigneeMaj("bonne"), "signature", basculer(signeeMaj("bonne").signature, 10))),
     nullptr},
    {"AutreCle", version(versionSigneeMaj("autreCle")), nullptr},
    {"SigneePourUnAutreBuild", version(versionSigneeMaj("autreBuild")), nullptr},
    {"AncienneSignee", version(versionSigneeMaj("ancienne")), nullptr},
    {"EgaleSignee", version(versionSigneeMaj("egale")), nullptr},
    {"ShaAutreQueSigne", version(avec(versionSigneeMaj("bonne"), "sha", std::string(64, 'a'))),
     nullptr},
    // the fields' forms, even signed
    {"ShaMajuscules", version(versionSigneeMaj("majuscules")), nullptr},
    {"ShaCourt",
     version(
         avec(versionSigneeMaj("bonne"), "sha", std::string(signaturesEssai::shaCorps).substr(1))),
     nullptr},
    {"TailleNulle", version(versionSigneeMaj("nulle")), nullptr},
    {"TailleNegative", version(versionSigneeMaj("negative")), nullptr},
    {"TailleAuDelaDe200Mio", version(versionSigneeMaj("tropGrande")), nullptr},
    {"TailleEnorme", version(versionSigneeMaj("enorme")), nullptr},
    {"TailleFlottante", version(avec(versionSigneeMaj("bonne"), "taille", 4096.0)), nullptr},
    {"TailleHorsDe64Bits",
     version(avec(versionSigneeMaj("bonne"), "taille", 18446744073709551615ULL)), nullptr},
    {"BuildEnTexte", version(avec(versionSigneeMaj("bonne"), "build", "61")), nullptr},
    // a signed size that is not the file's
    {"TailleSigneeUnDeMoins", version(versionSigneeMaj("moinsUn")), abime.c_str()},
    {"TailleSigneeUnDePlus", version(versionSigneeMaj("plusUn")), abime.c_str()},
    // the download
    {"UnOctetDeMoins", telechargement(reponseMaj(200, corpsMaj().substr(1))), abime.c_str()},
    {"UnOctetDePlus", telechargement(reponseMaj(200, corpsMaj() + "x")), abime.c_str()},
    {"Tronque", telechargement(reponseMaj(200, corpsMaj().substr(0, 2048), false)), abime.c_str()},
    {"OctetBascule", telechargement(reponseMaj(200, basculer(corpsMaj(), 3000))), abime.c_str()},
    {"OctetsAjoutes", telechargement(reponseMaj(200, corpsMaj() + std::string(1 << 20, 'z'))),
     abime.c_str()},
    {"Html200", telechargement(reponseMaj(200, "<html>" + std::string(4090, ' ') + "</html>")),
     abime.c_str()},
    {"Html403", telechargement(reponseMaj(403, "<html>interdit</html>")), plusDisponible.c_str()},
    {"Html404", telechargement(reponseMaj(404, "<html>absent</html>")), plusDisponible.c_str()},
    {"RedirectionAilleurs", telechargement(reponseMaj(302, "")), plusDisponible.c_str()},
    {"CoupureEnCours", telechargement(reponseMaj(200, corpsMaj()), 2000), interrompu.c_str()},
    {"FiletPasseLeDelai", telechargement(reponseMaj(200, corpsMaj()), 10), interrompu.c_str()},
};

// Each row runs as a test of its own on a newly prepared PC, so no reply or file carries over from
// one row to the next.
class Falsification : public TestPC, public ::testing::WithParamInterface<casFalsifie> {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        preparerPCMaj(pc());
    }
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the type. Without it
// a failure would print the raw bytes of the struct.
void PrintTo(const casFalsifie& c, std::ostream* os) { *os << c.nom; }

// GoogleTest puts this name into the test's name, so each `nom` must be unique in its table and
// use letters and digits without spaces.
std::string nomCas(const ::testing::TestParamInfo<casFalsifie>& info) { return info.param.nom; }
}  // namespace

TEST_P(Falsification, RefuseeSansToucherAuProgramme) {
    const auto& c = GetParam();
    c.servir(pc());
    const auto info = demanderMaj();
    // The two ways to refuse: no offer comes out at all, or the offer is accepted and the download
    // ends with the row's error.
    if (c.erreur == nullptr) {
        EXPECT_FALSE(info) << "aucun écran de mise à jour";
    } else {
        ASSERT_TRUE(info);
        std::atomic<std::int64_t> recus{0};
        const auto erreur = telechargerEtRemplacer(*info, recus);
        ASSERT_TRUE(erreur);
        EXPECT_EQ(erreur->texte, c.erreur);
        // One byte too many is enough to know that the file is too long. With "OctetsAjoutes" a
        // further 1 MiB is on offer, and the count must still stop at Taille + 1.
        EXPECT_LE(recus.load(), info->Taille + 1) << "rien n'est lu au-delà de Taille + 1";
    }
    // Holds for both branches: the executable keeps its bytes, no partial download stays behind,
    // and a missing ".old" shows that the executable was not left moved aside.
    EXPECT_EQ(contenuFichier(pc(), exeMaj), octetsCourantsMaj);
    EXPECT_FALSE(pc().fichiers().existe(exeMaj + ".new"));
    EXPECT_FALSE(pc().fichiers().existe(exeMaj + ".old"));
}

// The tests are named after their row, for example
// Corpus/Falsification.RefuseeSansToucherAuProgramme/PasJson.
INSTANTIATE_TEST_SUITE_P(Corpus, Falsification, ::testing::ValuesIn(casFalsifies), nomCas);

namespace {
// Each file operation of the swap, made to fail in turn.
enum class etapeSwap { creation, ecriture, vidage, ancienSupprime, cibleRenommee, nouveauRenomme };

// Wraps a file that was really created and fails at its write or its final flush. A file therefore
// exists when the error comes, and the swap has to clean it up.
class EcritEnPanne final : public FichierEcrit {
  public:
    EcritEnPanne(std::unique_ptr<FichierEcrit> vrai, etapeSwap panne)
        : vrai_(std::move(vrai)), panne_(panne) {}
    Statut ecrire(std::string_view octets) override {
        if (panne_ == etapeSwap::ecriture) return Erreur{"disque plein"};
        return vrai_->ecrire(octets);
    }
    Statut terminer() override {
        // The wrapped file is not told to finish, so it stays as an interrupted flush would leave
        // it until vrai_ is destroyed.
        if (panne_ == etapeSwap::vidage) return Erreur{"disque plein"};
        return vrai_->terminer();
    }

  private:
    std::unique_ptr<FichierEcrit> vrai_;
    etapeSwap panne_;
};

// Makes one chosen step fail and hands the other operations to the service it wraps. It holds that
// service by reference, so the service must outlive it.
class FichiersEnPanne final : public FichiersRelais {
  public:
    FichiersEnPanne(ServiceFichiers& vrai, etapeSwap panne) : FichiersRelais(vrai), panne_(panne) {}
    Resultat<std::unique_ptr<FichierEcrit>> creerEcrit(const std::string& chemin) override {
        if (panne_ == etapeSwap::creation) return Erreur{"accès refusé"};
        auto vrai = FichiersRelais::creerEcrit(chemin);
        if (!vrai) return vrai;
        // The step is passed on to the writer, which ignores it unless it is the write or the
        // flush. The explicit base pointer gives the return value the type its Resultat holds.
        return std::unique_ptr<FichierEcrit>(
            std::make_unique<EcritEnPanne>(std::move(*vrai), panne_));
    }
    Statut supprimer(const std::string& chemin) override {
        // Limited to ".old", so that deleting a ".new" left by a failed swap still works.
        if (panne_ == etapeSwap::ancienSupprime && chemin.ends_with(".old")) {
            return Erreur{"fichier utilisé"};
        }
        return FichiersRelais::supprimer(chemin);
    }
    Statut renommer(const std::string& de, const std::string& vers) override {
        ++renommages;
        // The first rename moves the executable to ".old" and the second puts the ".new" in its
        // place. The tests use == and not >=, so when the second fails, a later rename that brings
        // the executable back goes through.
        if ((panne_ == etapeSwap::cibleRenommee && renommages == 1) ||
            (panne_ == etapeSwap::nouveauRenomme && renommages == 2)) {
            return Erreur{"accès refusé"};
        }
        return FichiersRelais::renommer(de, vers);
    }
    int renommages = 0;

  private:
    etapeSwap panne_;
};

// One failing step and the text the user must see for it; the simulated reasons such as "disque
// plein" are not the ones expected.
struct casPanne {
    const char* nom;
    etapeSwap etape;
    const char* erreur;  // none: the swap succeeds all the same
};

// The write and the flush share the text of a broken download, and the two renames share another.
// Creation has its own, since it points at the folder and not at the connection.
const casPanne casPannes[] = {
    {"Creation", etapeSwap::creation, "impossible d'écrire dans le dossier de Vellumtide"},
    {"Ecriture", etapeSwap::ecriture, "téléchargement interrompu, réessaie"},
    {"Vidage", etapeSwap::vidage, "téléchargement interrompu, réessaie"},
    {"CibleRenommee", etapeSwap::cibleRenommee, "impossible de remplacer Vellumtide"},
    {"NouveauRenomme", etapeSwap::nouveauRenomme, "impossible de remplacer Vellumtide"},
    // A stale old file that cannot go is replaced by the rename.
    {"AncienIndelebile", etapeSwap::ancienSupprime, nullptr},
};

class PanneSwap : public TestPC, public ::testing::WithParamInterface<casPanne> {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        preparerPCMaj(pc());
        servirVersionMaj(pc(), versionSigneeMaj("bonne"));
        pc().http().definirReponse(hoteMaj + "/telecharger", reponseMaj(200, corpsMaj()));
        // Each case starts with an ".old" from an earlier swap. This gives the swap something to
        // delete or overwrite, and "AncienIndelebile" something to refuse.
        ASSERT_FALSE(pc().fichiers().ecrireNouveau(exeMaj + ".old", "un ancien build"));
    }
};

void PrintTo(const casPanne& c, std::ostream* os) { *os << c.nom; }

std::string nomPanne(const ::testing::TestParamInfo<casPanne>& info) { return info.param.nom; }
}  // namespace

TEST_P(PanneSwap, LeProgrammeResteLancable) {
    const auto& c = GetParam();
    const auto info = demanderMaj();
    ASSERT_TRUE(info);
    // The offer is obtained before the failing service goes in, so the failures concern the swap
    // alone. Between here and the restoring below there must be no ASSERT: it would return early,
    // destroy `vrai` and leave the platform with a relay to a dead object.
    auto vrai = std::move(plateforme().fichiers);
    plateforme().fichiers = std::make_unique<FichiersEnPanne>(*vrai, c.etape);
    std::atomic<std::int64_t> recus{0};
    const auto erreur = telechargerEtRemplacer(*info, recus);
    plateforme().fichiers = std::move(vrai);
    // Expected whatever the outcome: a successful swap renames the ".new" away, and a failed one
    // has to delete it.
    EXPECT_FALSE(pc().fichiers().existe(exeMaj + ".new"));
    if (c.erreur == nullptr) {
        EXPECT_FALSE(erreur);
        EXPECT_EQ(contenuFichier(pc(), exeMaj), corpsMaj());
        // The previous executable has taken the place of "un ancien build", although deleting that
        // file was refused.
        EXPECT_EQ(contenuFichier(pc(), exeMaj + ".old"), octetsCourantsMaj);
        return;
    }
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->texte, c.erreur);
    EXPECT_EQ(contenuFichier(pc(), exeMaj), octetsCourantsMaj);
    // No error means that the start was accepted, so the file is back under its own name and not
    // just intact under another.
    EXPECT_FALSE(pc().installation().demarrerDetache(exeMaj, {}, "C:\\Vellumtide"))
        << "toujours lançable";
}

INSTANTIATE_TEST_SUITE_P(Etapes, PanneSwap, ::testing::ValuesIn(casPannes), nomPanne);

namespace {
// The accepted path and the start-up cleaning, on a PC whose executable holds octetsCourantsMaj.
class Remplacement : public TestPC {
  protected:
    void SetUp() override {
        TestPC::SetUp();
        preparerPCMaj(pc());
    }
    // The good build offered and served; the swap's result.
    Statut installerBonneMaj(std::atomic<std::int64_t>& recus) {
        servirVersionMaj(pc(), versionSigneeMaj("bonne"));
        pc().http().definirReponse(hoteMaj + "/telecharger", reponseMaj(200, corpsMaj()));
        const auto info = demanderMaj();
        // The fatal GoogleTest assertions need a function returning void, so a missing offer is
        // returned as an error and fails the caller's check.
        if (!info) return Erreur{"mise à jour non offerte"};
        return telechargerEtRemplacer(*info, recus);
    }
};
}  // namespace

TEST_F(Remplacement, LeBonBuildPrendLaPlaceEtLAncienDevientOld) {
    std::atomic<std::int64_t> recus{0};
    EXPECT_FALSE(installerBonneMaj(recus));
    // The counter ends at the signed size, which shows that the extra byte allowed by the reading
    // limit was not there.
    EXPECT_EQ(recus.load(), signaturesEssai::tailleCorps);
    EXPECT_EQ(contenuFichier(pc(), exeMaj), corpsMaj());
    EXPECT_EQ(contenuFichier(pc(), exeMaj + ".old"), octetsCourantsMaj);
    EXPECT_FALSE(pc().fichiers().existe(exeMaj + ".new"));
    // Both calls are POSTs of "{}" to the service's base, its trailing "/" dropped; the
    // download reads one byte past the signed size at most.
    const auto requetes = pc().http().requetes();
    // Stops the test before the indexing below if a request is missing.
    ASSERT_EQ(requetes.size(), 2U);
    for (const auto& r : requetes) {
        EXPECT_EQ(r.methode, "POST");
        EXPECT_EQ(r.envoi, "{}");
        EXPECT_FALSE(r.securise);
        EXPECT_EQ(r.port, 8765);
    }
    EXPECT_EQ(requetes[0].chemin, "/maj/version");
    EXPECT_EQ(requetes[0].delaiMs, 15'000U);
    EXPECT_EQ(requetes[1].chemin, "/maj/telecharger");
    EXPECT_EQ(requetes[1].delaiMs, 600'000U);
    EXPECT_EQ(requetes[1].maxOctets, static_cast<std::size_t>(signaturesEssai::tailleCorps + 1));
}

#ifndef _WIN32
// MinGW's library cannot make links under Wine. Started through a link, the swap replaces
// what the link names and the link stays: moved aside, it would leave a link to nothing.
TEST_F(Remplacement, DemarreParUnLienLaCibleEstRemplacee) {
    const std::string lien = R"(C:\Raccourcis\Vellumtide.exe)";
    const auto natif = std::filesystem::path(pc().fichiers().local(lien));
    std::filesystem::create_directories(natif.parent_path());
    // Both paths are in the host's form because the standard library makes the link; the program
    // is then declared as started from the simulated path of the link.
    std::filesystem::create_symlink(pc().fichiers().local(exeMaj), natif);
    pc().systeme().definirCheminExecutable(lien);
    std::atomic<std::int64_t> recus{0};
    ASSERT_FALSE(installerBonneMaj(recus));
    // The target is the file behind the link, so the ".new" and ".old" are made beside that file
    // and not beside the link, as the last check confirms.
    EXPECT_EQ(cheminsDeMaj().valeur().cible, exeMaj);
    EXPECT_EQ(contenuFichier(pc(), exeMaj), corpsMaj());
    EXPECT_EQ(contenuFichier(pc(), exeMaj + ".old"), octetsCourantsMaj);
    EXPECT_TRUE(std::filesystem::is_symlink(natif));
    EXPECT_FALSE(pc().fichiers().existe(lien + ".old"));
}
#endif

TEST_F(Remplacement, AdresseHorsHttpsOuBouclageJamaisDemandee) {
    for (const char* adresse : {"http://exemple.fr/maj", "http://10.0.0.1:8765", "ftp://127.0.0.1",
                                "http://127.0.0.1.exemple.fr"}) {
        pc().systeme().definirVariable("VELLUMTIDE_MAJ", adresse);
        EXPECT_FALSE(demanderMaj()) << adresse;
    }
    // An absent offer could also come from a failed request; an empty list shows that nothing was
    // sent.
    EXPECT_TRUE(pc().http().requetes().empty());
    pc().systeme().definirVariable("VELLUMTIDE_MAJ", "https://maj.exemple.fr");
    // No reply is prepared for this host, so the result says nothing and is dropped. What counts
    // is that one https request went out.
    static_cast<void>(demanderMaj());
    ASSERT_EQ(pc().http().requetes().size(), 1U);
    EXPECT_TRUE(pc().http().requetes()[0].securise);
}

TEST_F(Remplacement, AuDemarrageNewOublieEtOldVerrouilleRetires) {
    ASSERT_FALSE(pc().fichiers().ecrireNouveau(exeMaj + ".new", "moitié d'un téléchargement"));
    ASSERT_FALSE(pc().fichiers().ecrireNouveau(exeMaj + ".old", "le build d'avant"));
    // The previous copy is still ending: its file is held for the first tries.
    pc().fichiers().verrouiller(exeMaj + ".old");
    // Frees the file just before the third deletion is passed on: tries 1 and 2 fail and the third
    // succeeds. It keeps its own FichiersPosix reference to call deverrouiller() on.
    class LibereAuTroisieme final : public FichiersRelais {
      public:
        LibereAuTroisieme(FichiersPosix& vrai) : FichiersRelais(vrai), vrai_(vrai) {}
        Statut supprimer(const std::string& chemin) override {
            // The && counts a try only when the path ends with ".old", so deleting the ".new" does
            // not shift the count.
            if (chemin.ends_with(".old") && ++essais == 3) vrai_.deverrouiller(chemin);
            return FichiersRelais::supprimer(chemin);
        }
        int essais = 0;

      private:
        FichiersPosix& vrai_;
    };
    auto vrai = std::move(plateforme().fichiers);
    auto relais = std::make_unique<LibereAuTroisieme>(pc().fichiers());
    // The platform takes ownership of the relay, so a plain pointer is kept to read its counter.
    // That reading must come before the original service is put back, which destroys the relay.
    auto* suivi = relais.get();
    plateforme().fichiers = std::move(relais);
    retirerAncienExe();
    const int essais = suivi->essais;
    plateforme().fichiers = std::move(vrai);
    EXPECT_EQ(essais, 3);
    EXPECT_FALSE(pc().fichiers().existe(exeMaj + ".new"));
    EXPECT_FALSE(pc().fichiers().existe(exeMaj + ".old"));
    EXPECT_EQ(contenuFichier(pc(), exeMaj), octetsCourantsMaj);
}

TEST_F(Remplacement, OldToujoursTenuAbandonneApresVingtEssais) {
    ASSERT_FALSE(pc().fichiers().ecrireNouveau(exeMaj + ".old", "le build d'avant"));
    pc().fichiers().verrouiller(exeMaj + ".old");
    // The simulated system adds up the waits asked of it. Taking the difference leaves out what
    // was waited before the call, and the 20 seconds are counted without a lock that is ever
    // released.
    const auto avant = pc().systeme().tempsPatiente();
    retirerAncienExe();
    EXPECT_EQ(pc().systeme().tempsPatiente() - avant, std::chrono::seconds(20));
    EXPECT_TRUE(pc().fichiers().existe(exeMaj + ".old"));
}

#ifdef _WIN32
#include "plateforme/windows/plateforme_windows.h"

#include <windows.h>

#include <filesystem>

// The swap on Wine's real files: a previous copy still running holds the old file, so the
// running executable cannot move there; once it has ended, the swap goes through and the next
// start removes the old file.
TEST_F(Remplacement, SurLeVraiDisqueUnOldTenuPuisLibere) {
    // The process id in the name keeps two runs at the same time from sharing the folder.
    const auto dossier = std::filesystem::temp_directory_path() /
                         ("vellumtide-maj-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(dossier);
    const auto cible = (dossier / "Vellumtide.exe").string();
    // From here the files are on the disk, while the HTTP replies and the executable's path remain
    // simulated. The simulated service is set aside to be put back at the end.
    auto simules = std::move(plateforme().fichiers);
    plateforme().fichiers = fichiersWindows();
    auto& f = *plateforme().fichiers;
    ASSERT_FALSE(f.ecrireNouveau(cible, octetsCourantsMaj));
    ASSERT_FALSE(f.ecrireNouveau(cible + ".old", "le build d'avant, qui tourne encore"));
    pc().systeme().definirCheminExecutable(cible);
    servirVersionMaj(pc(), versionSigneeMaj("bonne"));
    pc().http().definirReponse(hoteMaj + "/telecharger", reponseMaj(200, corpsMaj()));
    const auto info = demanderMaj();
    ASSERT_TRUE(info);
    std::atomic<std::int64_t> recus{0};
    // Sharing is granted for reading but not for deletion, so Windows refuses to delete, rename or
    // replace the file while this handle is open, much as it does for a running program.
    HANDLE tenu = CreateFileA((cible + ".old").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(tenu, INVALID_HANDLE_VALUE);
    const auto erreur = telechargerEtRemplacer(*info, recus);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->texte, "impossible de remplacer Vellumtide");
    // The move to ".old" was refused, so the executable still has its first bytes under its own
    // name.
    EXPECT_EQ(f.lire(cible).valeur(), octetsCourantsMaj);
    EXPECT_FALSE(f.existe(cible + ".new"));
    CloseHandle(tenu);
    // The same offer serves again: the failed swap left neither a ".new" nor a changed executable
    // in the way.
    EXPECT_FALSE(telechargerEtRemplacer(*info, recus));
    EXPECT_EQ(f.lire(cible).valeur(), corpsMaj());
    EXPECT_EQ(f.lire(cible + ".old").valeur(), octetsCourantsMaj);
    retirerAncienExe();
    EXPECT_FALSE(f.existe(cible + ".old"));
    plateforme().fichiers = std::move(simules);
    std::filesystem::remove_all(dossier);
}
#endif
