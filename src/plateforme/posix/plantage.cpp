#include "plateforme/plantage.h"

#include "plateforme/valeur_plantage.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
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

namespace {
void (*actionFaute)() = nullptr;
constexpr int signauxFaute[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};

void surFaute(int signal) {
    if (actionFaute) actionFaute();
    // Ends the process as the fault would have.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
}  // namespace

void armerSecoursFaute(void (*action)()) {
    actionFaute = action;
    struct sigaction reaction {};
    reaction.sa_handler = surFaute;
    sigemptyset(&reaction.sa_mask);
    for (const int signal : signauxFaute) sigaction(signal, &reaction, nullptr);
}

void armerJournalPlantage(const std::string& chemin) {
    cheminJournal = chemin;
    std::set_terminate(surPlantage);
}
