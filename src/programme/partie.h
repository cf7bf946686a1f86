#pragma once
// Game mode's actions: the watch started with the program, the card's switch. Interface thread.

// The card's badge follows the watch's game.
void demarrerModePartie();
void basculerModePartie();
// Switches game mode on; already on, it stays so and says it.
void activerModePartie();
