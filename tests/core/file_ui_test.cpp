#include "core/file_ui.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(FileUI, OrdreDArriveeEtVidage) {
    FileUI file;
    std::vector<int> vus;
    for (int i = 0; i < 5; ++i) file.deposer([&vus, i] { vus.push_back(i); });
    file.vider();
    EXPECT_EQ(vus, (std::vector<int>{0, 1, 2, 3, 4}));
    std::function<void()> f;
    EXPECT_FALSE(file.prendre(f));
}

// A worker that has no result step must not make the window procedure call nothing.
TEST(FileUI, UneFermetureVideEstSautee) {
    FileUI file;
    int suivante = 0;
    file.deposer({});
    file.deposer([&] { ++suivante; });
    EXPECT_NO_THROW(file.vider());
    EXPECT_EQ(suivante, 1);
}

// Eight producers against a small queue: nothing lost, each producer's order kept,
// producers blocked while the queue is full.
TEST(FileUI, ProducteursSousPression) {
    constexpr int producteurs = 8;
    constexpr int parProducteur = 10000;
    FileUI file(256);
    std::vector<std::vector<int>> recus(producteurs);
    std::vector<std::thread> threads;
    for (int p = 0; p < producteurs; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < parProducteur; ++i)
                file.deposer([&recus, p, i] { recus[p].push_back(i); });
        });
    }
    std::atomic<bool> fini = false;
    std::thread attente([&] {
        for (auto& t : threads) t.join();
        fini = true;
    });
    while (!fini) file.vider();
    attente.join();
    file.vider();
    for (int p = 0; p < producteurs; ++p) {
        ASSERT_EQ(recus[p].size(), static_cast<std::size_t>(parProducteur));
        for (int i = 0; i < parProducteur; ++i) ASSERT_EQ(recus[p][i], i);
    }
}

TEST(FileUI, UnProducteurAttendQuandLaFileEstPleine) {
    FileUI file(2);
    file.deposer([] {});
    file.deposer([] {});
    std::atomic<bool> depose = false;
    std::thread producteur([&] {
        file.deposer([] {});
        depose = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(depose);
    std::function<void()> f;
    ASSERT_TRUE(file.prendre(f));
    producteur.join();
    EXPECT_TRUE(depose);
}

// Once the program is closing nobody drains the queue: a producer waiting for room is let go
// with its closure dropped, and later ones never wait.
TEST(FileUI, FermeeUnProducteurNAttendPlus) {
    FileUI file(1);
    file.deposer([] {});
    std::atomic<bool> depose = true;
    std::thread producteur([&] { depose = file.deposer([] {}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    file.fermer();
    producteur.join();
    EXPECT_FALSE(depose);
    EXPECT_FALSE(file.deposer([] {}));
    std::function<void()> f;
    ASSERT_TRUE(file.prendre(f));
    EXPECT_TRUE(file.deposer([] {})) << "room left: the closure is kept";
}
