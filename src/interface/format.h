#pragma once
// Fills the placeholders of a printf-style format with typed values. Formats are translated at
// run time, so the compiler cannot check them against their values: here a value never meets
// a conversion of the wrong kind, and a placeholder without a value stays as written.
//
// A placeholder is '%', flags among "-+0", a width, a precision (".1"), length modifiers
// ("l", "ll", "z" ...) and one of "diuxXfFs%". A space after '%' is not a flag: French writes
// "10 % du processeur", and that '%' is plain text.
#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class valeurFormat {
  public:
    template <std::integral T>
    valeurFormat(T n) : valeur_(static_cast<long long>(n)) {}
    valeurFormat(double x) : valeur_(x) {}
    valeurFormat(const char* texte) : valeur_(std::string(texte)) {}
    valeurFormat(std::string_view texte) : valeur_(std::string(texte)) {}
    valeurFormat(const std::string& texte) : valeur_(texte) {}

    const std::variant<long long, double, std::string>& valeur() const { return valeur_; }

  private:
    std::variant<long long, double, std::string> valeur_;
};

std::string formater(std::string_view modele, std::span<const valeurFormat> valeurs);

inline std::string formater(std::string_view modele, std::initializer_list<valeurFormat> valeurs) {
    return formater(modele, std::span<const valeurFormat>(valeurs.begin(), valeurs.size()));
}
