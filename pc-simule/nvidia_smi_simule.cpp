#include "nvidia_smi_simule.h"

ReponseOutil nvidiaSmiSimule(json& etat, const std::vector<std::string>& arguments,
                             const EffetsOutil&) {
    const auto carte = etat.find("nvidia");
    if (carte == etat.end() || !carte->is_object()) {
        return {
            "NVIDIA-SMI has failed because it couldn't communicate with the NVIDIA driver. "
            "Make sure that the latest NVIDIA driver is installed and running.\r\n",
            9};
    }
    if (arguments != std::vector<std::string>{"-q", "-d", "MEMORY"}) {
        return {"Invalid combination of input arguments.\r\n", 2};
    }
    const auto ligne = [](const char* nom, std::uint64_t mio) {
        return "        " + std::string(nom) + std::string(34 - std::string(nom).size(), ' ') +
               ": " + std::to_string(mio) + " MiB\r\n";
    };
    const auto memoire = carte->value("memoire", std::uint64_t{12282});
    std::string sortie =
        "\r\n==============NVSMI LOG==============\r\n\r\n"
        "Driver Version                            : 552.22\r\n"
        "CUDA Version                              : 12.4\r\n\r\n"
        "Attached GPUs                             : 1\r\n"
        "GPU 00000000:01:00.0\r\n"
        "    FB Memory Usage\r\n" +
        ligne("Total", memoire) + ligne("Reserved", 213) + ligne("Used", 1024) +
        ligne("Free", memoire - 1237);
    if (const auto bar1 = carte->find("bar1"); bar1 != carte->end()) {
        const auto total = bar1->get<std::uint64_t>();
        sortie += "    BAR1 Memory Usage\r\n" + ligne("Total", total) + ligne("Used", 1) +
                  ligne("Free", total - 1);
    }
    return {sortie + "    Conf Compute Protected Memory Usage\r\n" + ligne("Total", 0)};
}
