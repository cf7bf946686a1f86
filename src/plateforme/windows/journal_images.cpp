#include "plateforme/windows/journal_images.h"

#include <windows.h>

#include <cstdio>

namespace {
// Under Wine the system time is the host's: the script's clock.
double secondesDepuis1970() {
    FILETIME t{};
    GetSystemTimePreciseAsFileTime(&t);
    ULARGE_INTEGER u{};
    u.LowPart = t.dwLowDateTime;
    u.HighPart = t.dwHighDateTime;
    constexpr unsigned long long de1601a1970 = 116444736000000000ULL;
    return static_cast<double>(u.QuadPart - de1601a1970) / 1e7;
}
}  // namespace

JournalImages::JournalImages() {
    wchar_t chemin[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"VELLUMTIDE_JOURNAL_IMAGES", chemin, MAX_PATH);
    if (n > 0 && n < MAX_PATH) fichier_.assign(chemin, n);
}

void JournalImages::image() {
    if (!fichier_.empty()) instants_.push_back(secondesDepuis1970());
}

void JournalImages::ecrire() const {
    if (fichier_.empty()) return;
    FILE* f = _wfopen(fichier_.c_str(), L"w");
    if (!f) return;
    for (const double t : instants_) std::fprintf(f, "%.6f\n", t);
    std::fclose(f);
}
