/*
 * Plays winget's install command on a JSON state. The arguments are read into a request, the
 * request is matched against a small Store catalogue, and the reply pairs console text with an
 * exit code. What cannot be read gives the invalid-argument code; later refusals carry their own.
 * The state changes on one path alone, once the source, the id, the agreements and the installed
 * check have all passed.
 */
#include "winget_simule.h"

#include "core/texte.h"
#include "paquets_simule.h"

#include <optional>
#include <string_view>

namespace {
struct PaquetStore {
    std::string_view id;
    std::string_view nom;
    std::string_view paquet;  // the system package it installs
};

constexpr PaquetStore catalogueStore[] = {
    {"9MSSGKG348SP", "Windows Web Experience Pack", "MicrosoftWindows.Client.WebExperience"},
};

// winget's own exit codes: APPINSTALLER_CLI_ERROR_INVALID_CL_ARGUMENTS, _NO_APPLICATIONS_FOUND
// and _UPDATE_NOT_APPLICABLE (installed already, nothing newer).
constexpr std::uint32_t argumentsInvalides = 0x8A150002;
constexpr std::uint32_t aucunPaquet = 0x8A150014;
constexpr std::uint32_t dejaAJour = 0x8A15002B;

const std::string paquetIntrouvable = "No package found matching input criteria.\r\n";

// An empty `source` means none was named, which installer treats as the Store.
struct Demande {
    std::string id;
    std::string source;
    bool exact = false;
    bool accordsPaquet = false;
    bool accordsSource = false;
};

// Starts at 1, the verb being already checked by the caller. When none is returned, `refus` holds
// the text to show. "--silent" and "-h" are accepted and change nothing.
std::optional<Demande> lireDemande(const std::vector<std::string>& a, std::string& refus) {
    Demande d;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const auto& option = a[i];
        // As the last argument, such an option has no value to take, falls through the other
        // branches and is refused as unrecognized: "install --id" complains about '--id'.
        const bool avecValeur = option == "--id" || option == "--source" || option == "-s";
        if (avecValeur && i + 1 < a.size()) {
            (option == "--id" ? d.id : d.source) = a[++i];
        } else if (option == "-e" || option == "--exact") {
            d.exact = true;
        } else if (option == "--accept-package-agreements") {
            d.accordsPaquet = true;
        } else if (option == "--accept-source-agreements") {
            d.accordsSource = true;
        } else if (option != "--silent" && option != "-h") {
            refus =
                "Argument name was not recognized for the current command: '" + option + "'\r\n";
            return std::nullopt;
        }
    }
    if (d.id.empty()) {
        refus = "Required argument not provided: 'query'\r\n";
        return std::nullopt;
    }
    return d;
}

// An exact request must equal the whole id, case included. Otherwise any part of it will do, in
// any case: "9mssg" finds 9MSSGKG348SP, but not with "-e".
bool memeId(const Demande& d, std::string_view id) {
    if (d.exact) return d.id == id;
    return minuscules(id).find(minuscules(d.id)) != std::string::npos;
}

ReponseOutil installer(json& etat, const Demande& d) {
    const bool store = d.source.empty() || egalSansCasse(d.source, "msstore");
    if (!store) return {paquetIntrouvable, aucunPaquet};
    // A state without this key counts as a working source; it takes an explicit false to make the
    // search fail.
    if (!etat.value(json::json_pointer("/outils/winget/msstore"), true)) {
        return {"Failed when searching source; results will not be included: msstore\r\n" +
                    paquetIntrouvable,
                aucunPaquet};
    }
    for (const auto& p : catalogueStore) {
        if (!memeId(d, p.id)) continue;
        const std::string nom(p.nom), id(p.id), paquet(p.paquet);
        // Nobody answers the agreement prompts of a hidden child: the install cannot go on.
        if (!d.accordsPaquet || !d.accordsSource) {
            return {"Package agreements were not agreed to. Operation cancelled.\r\n", 1};
        }
        // Comes after the agreements, so a request lacking them ends with code 1 even when the
        // package is already there.
        if (paquetInstalle(etat, paquet)) {
            return {
                "Found an existing package already installed. Trying to upgrade the installed "
                "package...\r\nNo available upgrade found.\r\n",
                dejaAJour};
        }
        installerPaquet(etat, paquet);
        return {"Found " + nom + " [" + id + "] Version Unknown\r\n" +
                    "This package is provided through Microsoft Store. winget may need to "
                    "acquire the package from Microsoft Store on behalf of the current user.\r\n"
                    "Starting package install...\r\nSuccessfully installed\r\n",
                0};
    }
    return {paquetIntrouvable, aucunPaquet};
}
}  // namespace

ReponseOutil wingetSimule(json& etat, const std::vector<std::string>& arguments,
                          const EffetsOutil&) {
    // The empty list is tested first because arguments[0] needs an element. The verb is compared
    // as written, so "Install" is not recognized.
    if (arguments.empty() || (arguments[0] != "install" && arguments[0] != "add")) {
        return {"Unrecognized command\r\n", argumentsInvalides};
    }
    std::string refus;
    const auto demande = lireDemande(arguments, refus);
    if (!demande) return {refus, argumentsInvalides};
    return installer(etat, *demande);
}
