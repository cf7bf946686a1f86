#!/usr/bin/env python3
"""Writes signatures_essai.h: the updater tests' signed replies, made with the test keys of
tests/cles by libcrypto's command line. Run again after changing a key or a case."""
import base64
import hashlib
import os
import subprocess
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
CLES = os.path.join(ICI, "..", "cles")
ESSAI = os.path.join(CLES, "cle-essai-maj.pem")
AUTRE = os.path.join(CLES, "autre-cle-essai-maj.pem")


def corps_essai():
    # The same bytes as corpsEssai() in the tests: a marker, then a fixed pattern.
    debut = b"MZ VELLUMTIDE-BUILD=0061;"
    return debut + bytes((i * 31 + 7) % 256 for i in range(4096 - len(debut)))


def brute(cle, message):
    """r then s, 32 bytes each, of an ECDSA P-256 signature over SHA-256 of message."""
    with tempfile.NamedTemporaryFile() as f:
        f.write(message)
        f.flush()
        der = subprocess.run(["openssl", "dgst", "-sha256", "-sign", cle, "-binary", f.name],
                             check=True, capture_output=True).stdout
    # SEQUENCE { INTEGER r, INTEGER s }
    assert der[0] == 0x30
    i = 2 if der[1] < 0x80 else 3
    nombres = []
    for _ in range(2):
        assert der[i] == 0x02
        n = der[i + 1]
        nombres.append(int.from_bytes(der[i + 2:i + 2 + n], "big"))
        i += 2 + n
    return b"".join(v.to_bytes(32, "big") for v in nombres)


def publique(cle):
    der = subprocess.run(["openssl", "ec", "-in", cle, "-pubout", "-outform", "DER"],
                         check=True, capture_output=True).stdout
    return der[-64:]


def texte(build, taille, sha):
    return f"Vellumtide maj\nbuild={build}\ntaille={taille}\nsha={sha}\n".encode()


def main():
    sha = hashlib.sha256(corps_essai()).hexdigest()
    taille = len(corps_essai())
    # name, build replied, size, digest, key, build signed
    cas = [
        ("bonne", 61, taille, sha, ESSAI, 61),
        ("majuscules", 61, taille, sha.upper(), ESSAI, 61),
        ("moinsUn", 61, taille - 1, sha, ESSAI, 61),
        ("plusUn", 61, taille + 1, sha, ESSAI, 61),
        ("nulle", 61, 0, sha, ESSAI, 61),
        ("negative", 61, -1, sha, ESSAI, 61),
        ("tropGrande", 61, 200 * 1024 * 1024 + 1, sha, ESSAI, 61),
        ("enorme", 61, 1 << 62, sha, ESSAI, 61),
        ("autreCle", 61, taille, sha, AUTRE, 61),
        ("autreBuild", 61, taille, sha, ESSAI, 62),
        ("ancienne", 59, taille, sha, ESSAI, 59),
        ("egale", 60, taille, sha, ESSAI, 60),
    ]
    lignes = [
        "#pragma once",
        "// Written by faire-signatures.py from the test keys: do not edit.",
        "#include <cstdint>",
        "",
        "namespace signaturesEssai {",
        f'inline constexpr const char* shaCorps = "{sha}";',
        f"inline constexpr std::int64_t tailleCorps = {taille};",
        f'inline constexpr const char* publiqueEssai = "{publique(ESSAI).hex()}";',
        f'inline constexpr const char* publiqueAutre = "{publique(AUTRE).hex()}";',
        "// The test key's signature, r then s, of SHA-256(\"contrat\").",
        f'inline constexpr const char* signatureContrat = "{brute(ESSAI, b"contrat").hex()}";',
        "",
        "struct reponseSignee {",
        "    const char* nom;",
        "    int build;",
        "    std::int64_t taille;",
        "    const char* sha;",
        "    const char* signature;  // Base64",
        "};",
        "inline constexpr reponseSignee reponses[] = {",
    ]
    for nom, build, t, s, cle, signe in cas:
        sig = base64.b64encode(brute(cle, texte(signe, t, s))).decode()
        lignes.append(f'    {{"{nom}", {build}, {t}LL, "{s}", "{sig}"}},')
    lignes += ["};", "}  // namespace signaturesEssai", ""]
    sortie = os.path.join(ICI, "signatures_essai.h")
    with open(sortie, "w") as f:
        f.write("\n".join(lignes))
    subprocess.run(["clang-format", "-i", sortie], check=True)


main()
