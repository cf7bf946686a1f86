#include "plateforme/plantage.h"

#include "plateforme/valeur_plantage.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

namespace {
std::string cheminJournal;

std::string pile() {
    void* adresses[64];
    const int n = backtrace(adresses, 64);
    char** symboles = backtrace_symbols(adresses, n);
    std::string texte;
    for (int i = 0; symboles && i < n; ++i) texte += std::string(symboles[i]) + "\n";
    std::free(symboles);
    return texte;
}

[[noreturn]] void surPlantage() {
    const auto texte = textePlantage(valeurExceptionCourante(), pile());
    const int fd = open(cheminJournal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        (void)!write(fd, texte.data(), texte.size());
        close(fd);
    }
    std::abort();
}
}  // namespace

void armerJournalPlantage(const std::string& chemin) {
    cheminJournal = chemin;
    std::set_terminate(surPlantage);
}
