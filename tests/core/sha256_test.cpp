// SHA-256 by the published test vectors, fed whole and in pieces that straddle the blocks.
#include "core/sha256.h"

#include <gtest/gtest.h>

namespace {
struct vecteurSha {
    std::string message;
    const char* empreinte;
};

const vecteurSha vecteursSha[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    // 55, 56 and 64 bytes: the padding's edges.
    {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
    {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
    {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
};
}  // namespace

TEST(Sha256, VecteursEntiersEtEnMorceaux) {
    for (const auto& v : vecteursSha) {
        EXPECT_EQ(hexaMinuscule(sha256(v.message)), v.empreinte) << v.message.size();
        for (const std::size_t morceau : {1U, 63U, 64U, 65U, 1000U}) {
            Sha256 s;
            for (std::size_t i = 0; i < v.message.size(); i += morceau) {
                s.ajouter(std::string_view(v.message).substr(i, morceau));
            }
            EXPECT_EQ(hexaMinuscule(s.fin()), v.empreinte) << v.message.size() << "/" << morceau;
        }
    }
}
