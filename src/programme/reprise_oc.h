#pragma once
// The overclock taken up again at start, on a worker once the window exists. Interface thread.

// After a full close the remembered offsets are applied again; after a run that ended without
// one, or while the question it raised is unanswered, the card's own offsets are put back and
// the user decides.
void initOC(bool finPropre);
// The question after such an end; either answer closes it.
void modaleFinInattendue();
// The answer that applies the remembered offsets again; without any, a toast says so.
void remettreOC();
