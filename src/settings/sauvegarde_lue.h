#pragma once
// Backups are read back from a file any program of the user can write, and undo runs with the
// machine's rights. Every decoder reads its fields through `champsSauvegarde`, which refuses the
// whole record on a field of the wrong JSON type or out of range; undo then reports the backup
// as unreadable and keeps it.
#include "core/donnees.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

// Thrown by a decoder that refuses a record; `lireSauvegarde` takes it as "does not decode".
struct sauvegardeRefusee : std::exception {
    const char* what() const noexcept override { return "sauvegardeRefusee"; }
};

// The fields of one JSON object, each read as one type. A required field that is absent,
// null or of another type refuses the record; an optional one may be absent or null.
class champsSauvegarde {
  public:
    explicit champsSauvegarde(const json& objet);

    std::string texte(const char* cle) const;
    bool booleen(const char* cle) const;
    std::uint32_t entier32(const char* cle) const;
    const json& objet(const char* cle) const;
    std::optional<std::string> texteFacultatif(const char* cle) const;
    std::optional<bool> booleenFacultatif(const char* cle) const;

  private:
    const json* trouver(const char* cle) const;
    const json& present(const char* cle) const;

    const json& objet_;
};

// A JSON integer that fits an unsigned 32-bit value; none for anything else, floats included.
std::optional<std::uint32_t> entier32(const json& j);
// Refuses the record unless the condition holds.
void exiger(bool condition);

// The error of an undo whose backup is there but does not decode: it is kept.
Erreur sauvegardeIllisible();

// What undo finds under an ID: no backup (nothing to undo), the record, or the error above.
template <class T>
Resultat<std::optional<T>> lireSauvegardeVerifiee(const std::string& id) {
    if (!aSauvegarde(id)) return std::optional<T>{};
    T record;
    if (!lireSauvegarde(id, record)) return sauvegardeIllisible();
    return std::optional<T>(std::move(record));
}

// The marker of kinds that need nothing but "applied": exactly the JSON value true.
struct marqueur {};
void to_json(json& j, const marqueur&);
void from_json(const json& j, marqueur&);
