#pragma once
// Work that must not hold its caller past a time limit: a tool that hangs, a driver call that
// never returns.
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// Runs `travail` on a worker of its own and waits for it at most `delai`. None when the time
// ran out: the worker then finishes alone and its result is dropped, so `travail` must own
// what it uses. An exception thrown by the work is thrown again here.
template <class T>
std::optional<T> dansLeDelai(std::function<T()> travail, std::chrono::milliseconds delai) {
    struct Issue {
        std::mutex verrou;
        std::condition_variable pret;
        std::optional<T> valeur;
        std::exception_ptr erreur;
        bool fini = false;
    };
    auto issue = std::make_shared<Issue>();
    std::thread([issue, travail = std::move(travail)] {
        std::optional<T> valeur;
        std::exception_ptr erreur;
        try {
            valeur.emplace(travail());
        } catch (...) {
            erreur = std::current_exception();
        }
        std::lock_guard garde(issue->verrou);
        issue->valeur = std::move(valeur);
        issue->erreur = erreur;
        issue->fini = true;
        issue->pret.notify_one();
    }).detach();
    std::unique_lock verrou(issue->verrou);
    if (!issue->pret.wait_for(verrou, delai, [&] { return issue->fini; })) return std::nullopt;
    if (issue->erreur) std::rethrow_exception(issue->erreur);
    return std::move(issue->valeur);
}
