#pragma once
// The queue through which workers hand closures to the interface thread. Bounded: a
// producer waits while it is full, so nothing is dropped while the window lives.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

class FileUI {
  public:
    explicit FileUI(std::size_t capacite = 256) : capacite_(capacite) {}

    // False when the closure was dropped: the queue is closed and full.
    bool deposer(std::function<void()> fermeture);
    // Takes the oldest closure without waiting; false when the queue is empty.
    bool prendre(std::function<void()>& fermeture);
    // Runs, in arrival order, every closure queued so far and any queued meanwhile; an empty
    // one is skipped.
    void vider();
    // Nobody may drain the queue any more (the program is closing): from now on a producer
    // never waits, and a closure that finds the queue full is dropped. `rouvrir` undoes it.
    void fermer();
    void rouvrir();

  private:
    const std::size_t capacite_;
    std::mutex verrou_;
    std::condition_variable place_;
    std::deque<std::function<void()>> file_;
    bool fermee_ = false;
};
