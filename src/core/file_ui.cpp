#include "core/file_ui.h"

bool FileUI::deposer(std::function<void()> fermeture) {
    std::unique_lock verrou(verrou_);
    place_.wait(verrou, [this] { return fermee_ || file_.size() < capacite_; });
    if (file_.size() >= capacite_) return false;
    file_.push_back(std::move(fermeture));
    return true;
}

bool FileUI::prendre(std::function<void()>& fermeture) {
    {
        std::lock_guard verrou(verrou_);
        if (file_.empty()) return false;
        fermeture = std::move(file_.front());
        file_.pop_front();
    }
    place_.notify_one();
    return true;
}

void FileUI::vider() {
    std::function<void()> fermeture;
    while (prendre(fermeture)) {
        if (fermeture) fermeture();
    }
}

void FileUI::fermer() {
    {
        std::lock_guard verrou(verrou_);
        fermee_ = true;
    }
    place_.notify_all();
}

void FileUI::rouvrir() {
    std::lock_guard verrou(verrou_);
    fermee_ = false;
}
