#pragma once
// The first load of what the pages show, on a worker; returns at once.
void chargerTout();
