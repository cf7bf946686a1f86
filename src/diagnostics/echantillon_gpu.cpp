#include "diagnostics/echantillon_gpu.h"

EchantillonneurGPU::~EchantillonneurGPU() {
    {
        std::lock_guard garde(verrou_);
        arret_ = true;
    }
    reveil_.notify_all();
    if (fil_.joinable()) fil_.join();
}

std::optional<double> EchantillonneurGPU::releve() {
    std::optional<double> resultat;
    {
        std::lock_guard garde(verrou_);
        // A reading still running answers nothing: the last one is not shown again.
        if (servies_ == demandes_) resultat = lecture_;
        ++demandes_;
        if (!actif_) {
            // One that ended on its own is past its last use of the state: joining is quick.
            if (fil_.joinable()) fil_.join();
            actif_ = true;
            fil_ = std::thread([this] { boucle(); });
        }
    }
    reveil_.notify_one();
    return resultat;
}

void EchantillonneurGPU::boucle() {
    std::unique_lock garde(verrou_);
    for (;;) {
        const bool demande =
            reveil_.wait_for(garde, reposMax_, [this] { return arret_ || servies_ != demandes_; });
        if (arret_ || !demande) {
            actif_ = false;
            return;
        }
        const auto numero = demandes_;
        garde.unlock();
        const auto lecture = utilisationGPU(memoire_);
        garde.lock();
        lecture_ = lecture.disponible ? std::optional(lecture.pourcent) : std::nullopt;
        servies_ = numero;
    }
}

bool EchantillonneurGPU::actif() {
    std::lock_guard garde(verrou_);
    return actif_;
}
