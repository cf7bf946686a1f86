// A part drawn alone that draws otherwise than in the full frame (another count of readings,
// a zone) hands over to a full frame at once instead of leaving the picture half drawn.
#include "interface/region_vive.h"
#include "ui_soutien.h"

namespace {
class PartieVive : public TestUI {
  protected:
    // One full frame holding only the part, as a page would draw it.
    void imageEntiere() {
        ui.vivants.clear();
        ui.zones.clear();
        debutImageEntiere();
        dessin d(surface);
        regionVive(d, {200, 200, 100, 100}, [this](dessin& dp) {
            dp.remplir(0xFF16121F, 200, 200, 100, 100);
            for (int i = 0; i < lectures; ++i) vivant([this] { return valeur; });
            if (avecZone)
                zoneClic(
                    "partie", [] {}, 210, 210, 20, 20);
        });
        finImageEntiere();
    }
    int lectures = 1;
    double valeur = 1;
    bool avecZone = false;
};
}  // namespace

TEST_F(PartieVive, QuiChangeDeFormeDonneUneImageEntiere) {
    struct cas {
        const char* nom;
        int lectures;
        bool avecZone;
    };
    for (const cas& c : {cas{"une lecture de plus", 2, false}, cas{"une zone", 1, true}}) {
        SCOPED_TRACE(c.nom);
        lectures = 1;
        avecZone = false;
        imageEntiere();
        valeur += 1;
        seconde();
        ASSERT_TRUE(regionSeuleAPeindre()) << "its own reading moved";
        lectures = c.lectures;
        avecZone = c.avecZone;
        const int avant = pc().fenetre().invalidations();
        peindreRegionSeule(surface);
        EXPECT_EQ(pc().fenetre().invalidations(), avant + 1);
        EXPECT_FALSE(pc().fenetre().pixelsInvalides()) << "the whole window";
        EXPECT_FALSE(regionSeuleAPeindre());
    }
}
