#include "programme/verifications.h"

#include "core/texte.h"
#include "diagnostics/systeme.h"
#include "interface/format.h"
#include "interface/langue.h"
#include "interface/pages.h"
#include "interface/tache.h"
#include "interface/toast.h"
#include "interface/unites.h"
#include "plateforme/plateforme.h"
#include "programme/actions.h"
#include "programme/demarrage.h"
#include "programme/nettoyage.h"
#include "programme/verifs_analyse.h"
#include "settings/recherche_reglage.h"
#include "settings/reglage_plan.h"
#include "settings/reglages.h"

#include <algorithm>

InfosDiag infosDiag;

namespace {
constexpr int heuresSansRedemarrage = 72;  // longer on, a restart is advised

Verif avecBouton(Verif v, std::string bouton, std::function<void()> action) {
    v.Bouton = std::move(bouton);
    v.Action = std::move(action);
    return v;
}

void verifierEcrans(const InfosDiag& infos, std::vector<Verif>& liste) {
    for (const auto& e : infos.Ecrans) {
        // Windows gives 0 or 1 for the hardware's default rate: the real one is unknown.
        if (e.Hz <= 1) continue;
        const auto cle = "ecran:" + e.Peripherique;
        if (e.Hz < e.HzMax) {
            liste.push_back(avecBouton(
                constat("Écran", cle, formater(tr("%s bridé à %d Hz"), {e.Nom, e.Hz}),
                        formater(tr("Ton écran peut monter à %d Hz en %d×%d. Tu ne vois pas "
                                    "toutes tes images !"),
                                 {e.HzMax, e.Larg, e.Haut}),
                        2),
                formater(tr("Passer à %d Hz"), {e.HzMax}), [e] { changerFrequence(e); }));
        } else {
            liste.push_back(constat("Écran", cle, formater(tr("%s à %d Hz"), {e.Nom, e.Hz}),
                                    "Fréquence maximale utilisée.", 0));
        }
    }
}

void verifierMemoire(const InfosDiag& infos, std::vector<Verif>& liste) {
    if (infos.RAMConfig <= 0) return;
    const int base = infos.RAMType == 26 ? 2666 : infos.RAMType == 34 ? 4800 : 0;
    const auto titre = formater(tr("Mémoire à %d MT/s"), {infos.RAMConfig});
    if (base >= infos.RAMConfig) {
        liste.push_back(constat("Matériel", "ram", titre,
                                "Vitesse de base : le profil XMP / EXPO est sûrement désactivé "
                                "dans le BIOS. L'activer donne souvent +10 % de FPS.",
                                1));
    } else {
        liste.push_back(constat("Matériel", "ram", titre, "Vitesse correcte.", 0));
    }
}

void verifierAlimentation(const entreesVerif& e, std::vector<Verif>& liste) {
    if (e.infos.SurBatterie) {
        liste.push_back(constat("Windows", "batterie", "PC sur batterie",
                                "Windows bride fortement le processeur et la carte graphique. "
                                "Branche le chargeur pour jouer.",
                                2));
    }
    if (e.infos.PlanEco) {
        liste.push_back(avecBouton(
            constat("Windows", "plan-eco", "Plan « Économie d'énergie » actif",
                    "Le processeur est bridé en permanence. Le plan « Utilisation normale » est "
                    "le bon choix pour jouer.",
                    2),
            "Corriger", remettrePlanNormal));
    }
    if (e.gameDvrActif == false) {
        liste.push_back(
            avecBouton(constat("Windows", "game-dvr", "Enregistrement en arrière-plan actif",
                               "La Xbox Game Bar enregistre en continu pendant que tu joues.", 2),
                       "Corriger", [] { activerReglage("game-dvr"); }));
    }
    if (e.infos.HVCI) {
        auto v = constat("Matériel", "hvci", "Intégrité de la mémoire activée",
                         "Sécurité renforcée, mais coûte quelques % de FPS. À toi de choisir "
                         "(mode expert).",
                         1);
        liste.push_back(e.hvciPresent
                            ? avecBouton(std::move(v), "Désactiver", [] { activerReglage("hvci"); })
                            : std::move(v));
    }
}

void ouvrirNettoyage() {
    allerPage(numeroPage::nettoyage);
    analyserNettoyage();
}

void verifierDisque(const entreesVerif& e, std::vector<Verif>& liste) {
    if (e.disqueTotal > 0) {
        const double libre =
            100.0 * static_cast<double>(e.disqueLibre) / static_cast<double>(e.disqueTotal);
        if (libre < 10) {
            liste.push_back(avecBouton(
                constat("Stockage", "disque-systeme",
                        formater(tr("Disque système plein (%.0f %% libre)"), {libre}),
                        "Windows ralentit beaucoup quand le disque est presque plein.", 2),
                "Nettoyer", ouvrirNettoyage));
        } else if (libre < 20) {
            liste.push_back(
                avecBouton(constat("Stockage", "disque-systeme",
                                   formater(tr("Disque système à %.0f %% libre"), {libre}),
                                   "Pense à faire un peu de place.", 1),
                           "Nettoyer", ouvrirNettoyage));
        } else {
            liste.push_back(
                constat("Stockage", "disque-systeme",
                        formater(tr("Disque système : %s libres"), {taille(e.disqueLibre)}),
                        "Assez d'espace.", 0));
        }
    }
    if (egalSansCasse(e.infos.DisqueType, "HDD")) {
        liste.push_back(constat("Stockage", "disque-type", "Windows est sur un disque dur (HDD)",
                                "Un SSD rendrait Windows et tes jeux beaucoup plus rapides à "
                                "charger.",
                                1));
    }
}

void verifierDemarrageEtAllumage(const entreesVerif& e, std::vector<Verif>& liste) {
    if (e.demarrageActifs > 8) {
        liste.push_back(
            avecBouton(constat("Windows", "demarrage",
                               formater(tr("%d programmes au démarrage"), {e.demarrageActifs}),
                               "Ils prennent de la mémoire et du processeur en permanence.", 1),
                       "Gérer", [] { allerPage(numeroPage::demarrage); }));
    }
    if (e.allume > std::chrono::hours(heuresSansRedemarrage)) {
        liste.push_back(
            avecBouton(constat("Windows", "allumage", tr("PC allumé depuis ") + duree(e.allume),
                               "Un redémarrage libère la mémoire et applique les mises à jour.", 1),
                       "Redémarrer", redemarrer));
    }
}

int programmesActifs(const std::vector<ProgrammeDemarrage>& liste) {
    return static_cast<int>(
        std::count_if(liste.begin(), liste.end(), [](const auto& p) { return p.Actif; }));
}

std::string nomEcranSansNom(int numero) { return formater(tr("Écran %d"), {numero}); }

// The displayed state of a setting; none when the list lacks it or is not loaded yet.
std::optional<bool> actifAffiche(const std::string& id) {
    const int i = indexReglage(id);
    if (i < 0 || static_cast<std::size_t>(i) >= infosAffichees.size()) return std::nullopt;
    return infosAffichees[static_cast<std::size_t>(i)].Actif;
}
}  // namespace

InfosDiag collecterDiag() { return collecterDiag(nomEcranSansNom); }

std::vector<Ecran> listerEcrans() { return listerEcrans(nomEcranSansNom); }

std::vector<Verif> verificationsDe(const entreesVerif& entrees) {
    std::vector<Verif> liste;
    verifierEcrans(entrees.infos, liste);
    verifierMemoire(entrees.infos, liste);
    verifierAlimentation(entrees, liste);
    verifierDisque(entrees, liste);
    verifierDemarrageEtAllumage(entrees, liste);
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Verif& a, const Verif& b) { return a.Etat > b.Etat; });
    return liste;
}

std::vector<Verif> verifications() {
    entreesVerif e;
    e.infos = infosDiag;
    e.demarrageActifs = programmesActifs(programmesDemarrage);
    e.disqueLibre = mesures.disqueLibre;
    e.disqueTotal = mesures.disqueTotal;
    e.allume = std::chrono::milliseconds(plateforme().systeme->depuisDemarrage());
    e.gameDvrActif = actifAffiche("game-dvr");
    e.hvciPresent = indexReglage("hvci") >= 0;
    return verificationsDe(e);
}

std::vector<Verif> verifierAvec(InfosDiag infos, std::vector<ProgrammeDemarrage> demarrage) {
    infosDiag = std::move(infos);
    programmesDemarrage = std::move(demarrage);
    return verifications();
}

void remettrePlanNormal() {
    tache("Changement du plan d'alimentation", []() -> etapeResultat {
        const auto erreur = reglagePlanNormal()->Appliquer();
        auto infos = lireInfos();
        return [erreur, infos = std::move(infos)]() mutable {
            infosAffichees = std::move(infos);
            if (erreur) {
                toast("Impossible de changer le plan d'alimentation.", true);
                return;
            }
            infosDiag.PlanEco = false;
            toast("Plan « Utilisation normale » activé.", false);
        };
    });
}
