#pragma once
// The closing reminder: now and then, at a launch by the user, that closing the program
// switches the overclock and game mode off. Interface thread.

// Counts the launch (not one by the logon task) and shows the reminder at the 2nd, 7th, 12th…
void rappelFermeture();
void modaleRappel();
