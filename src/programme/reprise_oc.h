#pragma once
// The overclock taken up again at start, on a worker once the window exists. Interface thread.

// Marks this run as open; after a full close the remembered offsets are applied again, after a
// run that ended without one the card's own offsets are put back and the user decides.
void initOC();
// The question after such an end; its choice applies the offsets again or forgets them.
void modaleFinInattendue();
