#pragma once
// Sole owner of one operating-system handle: closed exactly once, on every path.
#include <utility>

template <class T, auto fermer>
class Poignee {
  public:
    Poignee() = default;
    explicit Poignee(T valeur) : valeur_(valeur) {}
    ~Poignee() { liberer(); }

    Poignee(const Poignee&) = delete;
    Poignee& operator=(const Poignee&) = delete;
    Poignee(Poignee&& autre) noexcept : valeur_(std::exchange(autre.valeur_, T{})) {}
    Poignee& operator=(Poignee&& autre) noexcept {
        if (this != &autre) {
            liberer();
            valeur_ = std::exchange(autre.valeur_, T{});
        }
        return *this;
    }

    T get() const { return valeur_; }
    explicit operator bool() const { return valeur_ != T{}; }
    // For functions that hand a new handle back through a pointer.
    T* recevoir() {
        liberer();
        return &valeur_;
    }

  private:
    void liberer() {
        if (valeur_ != T{}) static_cast<void>(fermer(std::exchange(valeur_, T{})));
    }

    T valeur_{};
};
