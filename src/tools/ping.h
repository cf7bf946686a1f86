#pragma once
// Latency, jitter and loss to the reference servers and to the user's own server, by ICMP
// echo requests.
#include <cstdint>
#include <string>
#include <vector>

struct ResultatPing {
    std::string Nom;
    std::string Hote;
    bool OK = false;
    double Moy = 0;
    double Min = 0;
    double Max = 0;
    double Gigue = 0;
    int Perte = 0;
    std::string Erreur;
};

// A host name or a literal address and nothing else: no space, quote, slash or option.
bool hoteValide(const std::string& texte);
// The figures of a series of `envoyes` requests of which these times came back, in order.
ResultatPing resumerPing(std::string nom, std::string hote, const std::vector<double>& temps,
                         int envoyes);
ResultatPing pingSerie(const std::string& nom, const std::string& hote, int nombre);
// The user's target first when given, then the reference servers; all measured at once.
std::vector<ResultatPing> testerPing(const std::string& hoteUtilisateur);
// The reference servers' addresses: the build's, or VELLUMTIDE_PING_REFERENCES when it names
// three valid hosts separated by commas.
std::vector<std::string> adressesReference();
