#ifndef ESTIMATORTESTHELPERS_H
#define ESTIMATORTESTHELPERS_H

#include "zxcvbn/match.h"

#include <QByteArray>
#include <QString>

#include <string>

// The fixture data folder of the estimator tests (small word lists that the
// tests' expectations are written for; no keyboards, no Diceware list).
std::string fixtureDataFolder();

// A match sequence as text, one item per match joined by spaces:
// "kind:i-j" and, for dictionary matches, "/dictionary" with "~" when
// reversed, e.g. "1/passwords:0-7 0:8-8".
QByteArray describeSequence(const MatchList &sequence);

// The binomial coefficient C(n, k) by the multiplicative rule in 32-bit
// signed integers, computed from the start: what the guess models' stepped
// coefficients must equal.
int32_t binomialCoefficient(int32_t n, int32_t k);

inline QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

#endif
