// The system's signature check, by the shared table: libcrypto on Linux, BCrypt under Wine.
#include "contrats/signature_contrat.h"

CONTRAT_SIGNATURE(SignatureSysteme)
