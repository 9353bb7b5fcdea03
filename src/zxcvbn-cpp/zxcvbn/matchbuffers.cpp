/*
 * Holds one process-wide merge list: scratch() hands it out emptied, releaseScratch() empties it
 * and drops oversized storage.
 */
#include "matchbuffers.h"

namespace {

MatchList mergeScratch;

} // namespace

namespace MatchBuffers {

MatchList &scratch()
{
    mergeScratch.clear();
    return mergeScratch;
}

void releaseScratch()
{
    mergeScratch.clear();
    if (mergeScratch.capacity() > maximumKeptEntries)
        MatchList().swap(mergeScratch);
}

} // namespace MatchBuffers
