#ifndef ZXCVBN_MATCHBUFFERS_H
#define ZXCVBN_MATCHBUFFERS_H

#include "match.h"

#include <cstddef>

// The scratch list through which the matchers' sort merges its runs, kept
// from one estimate to the next.
//
// A password full of look-alikes makes the l33t matcher report hundreds of
// thousands of entries (one per substitution map that reads a word), which
// are sorted by merging runs. A freshly allocated merge buffer of that size
// is handed back to the system when freed and has every page faulted in
// again on the next estimate, so the estimator keeps the one buffer, up to
// a bound, instead of tuning the process's allocator. The match lists
// themselves are made for each estimate.
//
// Like the rest of the estimator's state this is process-wide and not
// locked: estimates are serialised by their caller.
namespace MatchBuffers {

// The scratch list the sort merges through; empty, with the capacity of
// earlier merges. Return it with releaseScratch() once done.
MatchList &scratch();
// Empties the scratch list; storage beyond the bound is released, so that
// one very long input does not keep its memory for the life of the process.
void releaseScratch();

// How many entries the kept scratch list may hold (16 bytes each).
constexpr size_t maximumKeptEntries = size_t(1) << 20;

} // namespace MatchBuffers

#endif
