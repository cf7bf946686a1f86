// The overclock at start: applied again after a full close, never after a run that ended
// without one, where the card's own offsets come back instead, nor while the question that
// end raised is unanswered.
#include "gpu/reprise_oc.h"
#include "carte_simulee.h"
#include "gpu/gpuoc.h"

TEST_F(CarteNV, RepriseSelonLaFinPrecedente) {
    const std::optional<sauvegardeOC> choix = sauvegardeOC{100, 500};
    const std::optional<sauvegardeOC> nul = sauvegardeOC{0, 0};
    const std::optional<sauvegardeOC> sans;
    const Offsets oc{100'000, 500'000};  // kHz
    const Offsets origine{0, 0};
    using enum repriseOC;
    const struct {
        const char* cas;
        bool finPropre;
        bool enAttente;  // the question of an earlier unclean end is still open
        std::optional<sauvegardeOC> choix;
        bool sauvegarde;  // the card's own 0/0 kept as "gpu-oc"
        Offsets avant;    // kHz
        repriseOC reprise;
        Offsets apres;
        std::optional<sauvegardeOC> choixApres;
        bool sauvegardeApres;
        bool enAttenteApres;
    } cas[] = {
        {"fermeture complète", true, false, choix, false, origine, appliquee, oc, choix, true,
         false},
        {"fin inattendue", false, false, choix, true, oc, restauree, origine, choix, false, true},
        // Closed fully without an answer: the question is asked again, the card left alone.
        {"question, fermeture complète", true, true, choix, false, origine, restauree, origine,
         choix, false, true},
        {"question, fin inattendue", false, true, choix, true, oc, restauree, origine, choix, false,
         true},
        // Undo-all forgot the choice meanwhile: nothing left to ask about.
        {"question, plus rien", true, true, sans, false, origine, aucune, origine, sans, false,
         false},
        // The run ended before the choice was recorded: after a full close the card's offsets
        // become the choice; after an unclean end they do not.
        {"choix perdu, fermeture complète", true, false, sans, true, oc, appliquee, oc, choix, true,
         false},
        {"choix perdu, fin inattendue", false, false, sans, true, oc, restauree, origine, sans,
         false, true},
        {"choix nul", true, false, nul, false, origine, aucune, origine, nul, false, false},
        {"rien, fin inattendue", false, false, sans, false, origine, aucune, origine, sans, false,
         false},
    };
    for (const auto& c : cas) {
        supprimerSauvegarde(cleOC);
        memoriserOC(c.choix);
        memoriserRepriseOCEnAttente(c.enAttente);
        if (c.sauvegarde) {
            ASSERT_FALSE(sauvegarder(cleOC, sauvegardeOC{0, 0})) << c.cas;
        }
        nv().modifierCarte([&](json& carte) {
            auto& horloges = carte["pstates"]["etats"][0]["horloges"];
            horloges[0]["offset"] = c.avant.coeur;
            horloges[1]["offset"] = c.avant.memoire;
        });
        EXPECT_EQ(reprendreOC(c.finPropre), c.reprise) << c.cas;
        EXPECT_EQ(offsetsP0(nv()), c.apres) << c.cas;
        const auto apres = ocChoisi();
        EXPECT_EQ(apres.has_value(), c.choixApres.has_value()) << c.cas;
        if (apres && c.choixApres) {
            EXPECT_EQ((Offsets{apres->Coeur, apres->Memoire}),
                      (Offsets{c.choixApres->Coeur, c.choixApres->Memoire}))
                << c.cas;
        }
        EXPECT_EQ(aSauvegarde(cleOC), c.sauvegardeApres) << c.cas;
        EXPECT_EQ(repriseOCEnAttente(), c.enAttenteApres) << c.cas;
    }
}
