#pragma once
// Written by faire-signatures.py from the test keys: do not edit.
#include <cstdint>

namespace signaturesEssai {
inline constexpr const char* shaCorps =
    "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3";
inline constexpr std::int64_t tailleCorps = 4096;
inline constexpr const char* publiqueEssai =
    "38c9b1ebf3004b0e0743bafc5fad676ee873547cd8410c07065811055ec4d4551973f76b640e68b232ee9718c1822c"
    "a790f94765f660dead1c6c1e0eef7a8d5f";
inline constexpr const char* publiqueAutre =
    "d3533a8288c57235fc630dccb1a273285c5f5eb8fc13bae9def18a321385c25a2ddaba825b39d29b0a88dadb746db9"
    "6efbe110c0cc372575bf9ac7fa06243292";
// The test key's signature, r then s, of SHA-256("contrat").
inline constexpr const char* signatureContrat =
    "5a96d9750daa0a475a03bad7fb42de05a1f401f21cc212525482f388ac2ab22faec953b6b00eea05534b3b4bd90069"
    "299e70c63669960b2f7c6bc1127cbbe16c";

struct reponseSignee {
    const char* nom;
    int build;
    std::int64_t taille;
    const char* sha;
    const char* signature;  // Base64
};
inline constexpr reponseSignee reponses[] = {
    {"bonne", 61, 4096LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "z0jQzucCv7rWjTd//oLm7WESxoEQbPMsUp0re1b9nedVwZViMzgKYeGxnlBJVa8ONPNljuaGdzhtcVVC5UJH+Q=="},
    {"majuscules", 61, 4096LL, "9E684819AD01BB8E4A018DCBD640D7F0172DD37D37682FF717119365E95F17F3",
     "hjGQvBcxMcPwsCBFKnBE+wXNOVtOgDK1jOjdmKsxPLbCgz6132v/nVVF8OOwJ8i69rH4x6jK4ndJcoHzXyGW2w=="},
    {"moinsUn", 61, 4095LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "h4mG+feZ3Bqe57cVKqcrirMkRXtyPLlDV1k+rBSss043KDifrRSl7H2MKL/mXYitbuOuYyhLbaa5q21kvEFHmg=="},
    {"plusUn", 61, 4097LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "s/EBSWLv40ORVSVzjGHE7r50Khai8D/CY4T6ndx0GNy2SKnGGQWBbEcHQ0tT9/XqTCpeJZoBByVJut4Rjhv7Jg=="},
    {"nulle", 61, 0LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "qbihJSf6R7qyf/gkaTD9UVcPdxYxbhOcJxT5YkaueZd87wO9iqbOAt8PW7DCqMEywUHqcaET8TnGcGijO9ITig=="},
    {"negative", 61, -1LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "UofR7eNZyRsLrFncf6AASWwuezWlNKjQZC1iFatADW2Y09qXp2Aw1DfaI+/Pw5R/JVJEU0RRZzfilEoNI+2G0A=="},
    {"tropGrande", 61, 209715201LL,
     "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "6PS7V4Pc1etCJRjahsQHe9zR8DGg1AVMbQQHIyZ8V8JOCpPWFwBDYwQkwW4PqRgY1ziSinagrBYQaPu4OLoyIw=="},
    {"enorme", 61, 4611686018427387904LL,
     "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "HfXhc8Xe+QA4cGK8JsccMxIO7I9F3s0hAxhjrzEEoZlJdvsb2jf4UyMMJUw1M50PKIs+WbZSzmP+RuqMnF4PAA=="},
    {"autreCle", 61, 4096LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "pITt5rDKOqwtwNU7XFeY/ftc5Lr6IroaripbkoikxAamgqGSuSLemPuRdkeM0IQuEG06BT+rUzu6VO0T5/bbhw=="},
    {"autreBuild", 61, 4096LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "b4h4RgNjBbh8we6xQpSvqcC56ZTXSMvtzVD5mybuG9282Wex6BEoQT4XXhPdgu/SBzGyp3nHObYvDKIHwBw9ew=="},
    {"ancienne", 59, 4096LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "Y3wQYb45dDAmQwg3adMPyfDxg+XuhBsXrA6jRN6WA3ROWAKEs8SO4KcfKgDwOxnX7Apq3vHXisSPJBzDgbSdsA=="},
    {"egale", 60, 4096LL, "9e684819ad01bb8e4a018dcbd640d7f0172dd37d37682ff717119365e95f17f3",
     "xkApxDNmmPj6frCXOVENIxuxHRCauRL63cpHo0F2dbXOf9Wl5k+9mDrNLU99DDNx2UUnGixUbnGWbX4yrY1uDw=="},
};
}  // namespace signaturesEssai
