// The simulated pipes: the backend contract.
#include "tubes_simules.h"
#include "contrats/tubes_contrat.h"

namespace {
class PairContratSimule : public PairContrat {
  public:
    explicit PairContratSimule(std::shared_ptr<PairSimule> pair) : pair_(std::move(pair)) {}
    std::optional<std::string> lire(std::size_t n) override {
        return pair_->lire(n, std::chrono::seconds(5));
    }
    void ecrire(const std::string& octets) override { pair_->ecrire(octets); }
    void fermer() override { pair_->fermer(); }

  private:
    std::shared_ptr<PairSimule> pair_;
};

class TubesSimulesContrat : public ContratTubes {
  protected:
    ServiceTubes& tubes() override { return tubes_; }
    std::unique_ptr<PairContrat> servir(const std::string& nom) override {
        return std::make_unique<PairContratSimule>(tubes_.servir(nom));
    }
    std::string nomEssai(const std::string& fin) override { return "\\\\.\\pipe\\essai-" + fin; }

  private:
    TubesSimules tubes_;
};
}  // namespace

CONTRAT_TUBES(TubesSimulesContrat)
