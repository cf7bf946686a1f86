#pragma once
// What the PC is made of, as far as some settings care: the processor's kind, a battery,
// a Wi-Fi adapter. Each is detected once per process.
#include <string>

struct infosProcesseur {
    std::string Nom;
    bool X3D = false;
    bool MultiCache = false;
    bool Hybride = false;
    bool Portable = false;

    // Why settings that need the processor's power features are discouraged; empty if not.
    std::string Raison() const;
};

// The detections themselves, run on every call.
infosProcesseur detecterProcesseur();
bool detecterWifi();
// The logical processors of every processor group.
int processeursLogiques();

// Detected on first use and kept; concurrent first callers wait for one detection.
const infosProcesseur& processeur();
bool aWifi();
