#include "plateforme/plantage.h"

#include "plateforme/valeur_plantage.h"
#include "plateforme/windows/poignee.h"
#include "plateforme/windows/utf16.h"

#include <windows.h>

#include <cstdio>
#include <exception>

namespace {
std::wstring cheminJournal;

// One line per frame: module base name and offset, enough to find the spot with addr2line.
std::string pile() {
    void* adresses[62];
    const USHORT n = RtlCaptureStackBackTrace(0, 62, adresses, nullptr);
    std::string texte;
    for (USHORT i = 0; i < n; ++i) {
        HMODULE module = nullptr;
        wchar_t nom[MAX_PATH] = L"?";
        GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCWSTR>(adresses[i]), &module);
        if (module) GetModuleFileNameW(module, nom, MAX_PATH);
        char ligne[64];
        std::snprintf(
            ligne, sizeof ligne, "+0x%llx\n",
            static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(adresses[i]) -
                                            reinterpret_cast<std::uintptr_t>(module)));
        std::wstring court(nom);
        texte += depuisUtf16(court.substr(court.find_last_of(L"\\/") + 1)) + ligne;
    }
    return texte;
}

void ecrireJournal(const std::string& valeur) {
    const auto texte = textePlantage(valeur, pile());
    HANDLE brut = CreateFileW(cheminJournal.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (brut == INVALID_HANDLE_VALUE) return;
    Poignee<HANDLE, CloseHandle> fichier(brut);
    DWORD ecrits = 0;
    WriteFile(fichier.get(), texte.data(), static_cast<DWORD>(texte.size()), &ecrits, nullptr);
}

[[noreturn]] void surTerminaison() {
    ecrireJournal(valeurExceptionCourante());
    std::abort();
}

LONG WINAPI surFaute(EXCEPTION_POINTERS* info) {
    char valeur[96];
    std::snprintf(valeur, sizeof valeur, "exception 0x%08lx à l'adresse %p",
                  info->ExceptionRecord->ExceptionCode, info->ExceptionRecord->ExceptionAddress);
    ecrireJournal(valeur);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

namespace {
void (*actionFaute)() = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER filtrePrecedent = nullptr;

LONG WINAPI surFauteSecours(EXCEPTION_POINTERS* info) {
    if (actionFaute) actionFaute();
    if (filtrePrecedent) filtrePrecedent(info);
    TerminateProcess(GetCurrentProcess(), info->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

void armerSecoursFaute(void (*action)()) {
    actionFaute = action;
    const auto avant = SetUnhandledExceptionFilter(surFauteSecours);
    if (avant != surFauteSecours) filtrePrecedent = avant;
}

void armerJournalPlantage(const std::string& chemin) {
    auto large = versUtf16(chemin);
    if (!large) return;
    cheminJournal = *large;
    std::set_terminate(surTerminaison);
    SetUnhandledExceptionFilter(surFaute);
}
