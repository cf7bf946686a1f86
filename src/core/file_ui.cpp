#include "core/file_ui.h"

void FileUI::deposer(std::function<void()> fermeture) {
    std::unique_lock verrou(verrou_);
    place_.wait(verrou, [this] { return file_.size() < capacite_; });
    file_.push_back(std::move(fermeture));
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
