#ifndef ZXCVBN_MATCHBUFFERS_H
#define ZXCVBN_MATCHBUFFERS_H

#include "match.h"

#include <cstddef>

// Storage for the estimator's large match lists, kept from one estimate to
// the next.
//
// A password full of look-alikes makes the l33t matcher report hundreds of
// thousands of entries (one per substitution map that reads a word), which
// the omnibus matcher merges and sorts. Freshly allocated blocks of that
// size are handed back to the system when freed and have every page faulted
// in again on the next estimate, which costs more than the matching. So the
// estimator keeps the storage of its largest list and the merge scratch of
// the sort itself, up to a bound, instead of tuning the process's allocator.
//
// Like the rest of the estimator's state this is process-wide and not
// locked: estimates are serialised by their caller.
namespace MatchBuffers {

// An empty list with room for at least capacity entries; the kept storage
// when there is one, else a new list.
MatchList take(size_t capacity);
// Hands a list's storage back for the next take(); its entries are released
// now. Storage beyond the bound is released too, so that one very long
// input does not keep its memory for the life of the process.
void keep(MatchList &&list);

// The scratch list the sort merges through; empty, with the capacity of
// earlier merges. Return it with releaseScratch() once done.
MatchList &scratch();
void releaseScratch();

// How many entries a kept list may hold (16 bytes each).
constexpr size_t maximumKeptEntries = size_t(1) << 20;

} // namespace MatchBuffers

#endif
