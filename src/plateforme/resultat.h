#pragma once
// Errors are values whose text is the French sentence shown to the user.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

struct Erreur {
    std::string texte;
};

// Outcome of an operation with no value: empty on success.
using Statut = std::optional<Erreur>;

inline Statut echec(std::string texte) { return Erreur{std::move(texte)}; }

// What every backend answers for a text holding a zero character, which the system would
// silently cut there.
Erreur caractereNul();
bool contientNul(std::string_view texte);

template <class T>
class Resultat {
  public:
    Resultat(T valeur) : etat_(std::move(valeur)) {}
    Resultat(Erreur erreur) : etat_(std::move(erreur)) {}

    bool ok() const { return etat_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& valeur() { return std::get<0>(etat_); }
    const T& valeur() const { return std::get<0>(etat_); }
    T* operator->() { return &valeur(); }
    const T* operator->() const { return &valeur(); }
    T& operator*() { return valeur(); }
    const T& operator*() const { return valeur(); }
    const Erreur& erreur() const { return std::get<1>(etat_); }
    Statut statut() const { return ok() ? Statut{} : Statut{erreur()}; }

  private:
    std::variant<T, Erreur> etat_;
};
