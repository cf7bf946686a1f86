#pragma once
// A reversible system setting: it describes itself, tells whether it is in force, applies
// itself after recording the previous state once, and puts that state back.
#include "plateforme/resultat.h"

#include <string>
#include <utility>

struct InfoReglage {
    std::string ID;
    std::string Nom;
    std::string Description;
    std::string Categorie;
    bool Redemarrage = false;
    bool Recommande = false;
    bool Actif = false;
    bool Annulable = false;
};

class Reglage {
  public:
    virtual ~Reglage() = default;
    // Nothing recorded is success and changes nothing.
    virtual Statut Annuler() = 0;
    virtual Statut Appliquer() = 0;
    virtual bool EstActif() = 0;
    virtual InfoReglage Info() = 0;
};

// A setting whose description is fixed when it is made.
class reglageDecrit : public Reglage {
  public:
    explicit reglageDecrit(InfoReglage info) : info_(std::move(info)) {}
    InfoReglage Info() override { return info_; }

  protected:
    const InfoReglage& info() const { return info_; }

  private:
    InfoReglage info_;
};
