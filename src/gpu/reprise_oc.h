#pragma once
// The overclock at start. After a full close the remembered offsets come back. After a run
// that ended without one (a crash, perhaps the overclock's own doing, or a power cut) they do
// not: the card's own offsets are put back and the user is asked. The question stays open in
// the data file until it is answered: a run that ends without an answer, cleanly or not, leaves
// it for the next start, which puts the card's offsets back and asks again.
enum class repriseOC {
    aucune,     // nothing to do, or it failed (not shown)
    appliquee,  // the remembered offsets are on the card
    restauree,  // the card's own offsets are back; ask before applying the choice again
};

repriseOC reprendreOC(bool finPropre);
