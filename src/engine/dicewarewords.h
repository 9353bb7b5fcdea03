#ifndef DICEWAREWORDS_H
#define DICEWAREWORDS_H

// The published English Diceware word list, built into the program for the
// password generator: 7,776 entries in dice order. Five dice d1 to d5, each
// 0 to 5, address the entry d1 x 1296 + d2 x 216 + d3 x 36 + d4 x 6 + d5.
// The build writes the table from data/diceware_wordlist.txt
// (tools/make-diceware-table.py), the same list the estimator reads.
constexpr int dicewareWordCount = 7776;
extern const char *const dicewareWords[dicewareWordCount];

#endif
