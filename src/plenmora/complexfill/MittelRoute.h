#pragma once
// Free steps of the centre-line underlay route (the route itself is built
// by members of the parameter object).

#include <cstdint>

class CAnfahrPunktArray;
class CSubBlockOutl;

// Takes back one pass of X at pair edge seite (2, else 0); never below 0.
void VermindereMittelDurchgangAnKante(CSubBlockOutl* X, int16_t seite);
// Whether B's neighbour at (c1, s1) reaches its neighbour at (c2, s2)
// through the neighbour links without passing B.
bool SindEckenNachbarnVerbunden(CSubBlockOutl* B, int16_t c1, int16_t s1, int16_t c2, int16_t s2);
// The side branch that adjoins the whole cross edge q of B and is not
// reached round B's ends, with its side in n; null without one.
CSubBlockOutl* GetMittelSeitenzweig(CSubBlockOutl* B, int16_t q, int16_t& n);
// Removes there-and-back pairs and merges turn pairs in one sub-block where
// the pair edges keep at least K + 2 passes without them.
void BereinigeMittelWeg(CAnfahrPunktArray& A, int16_t K);
