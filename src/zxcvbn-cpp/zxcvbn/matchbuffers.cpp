#include "matchbuffers.h"

#include <utility>

namespace {

MatchList keptList;
MatchList mergeScratch;

void bound(MatchList &list)
{
    if (list.capacity() > MatchBuffers::maximumKeptEntries)
        MatchList().swap(list);
}

} // namespace

namespace MatchBuffers {

MatchList take(size_t capacity)
{
    MatchList list;
    list.swap(keptList);
    list.clear();
    list.reserve(capacity);
    return list;
}

void keep(MatchList &&list)
{
    list.clear();
    if (list.capacity() > keptList.capacity()) {
        keptList.swap(list);
        bound(keptList);
    }
    // The smaller of the two storages goes.
    MatchList().swap(list);
}

MatchList &scratch()
{
    mergeScratch.clear();
    return mergeScratch;
}

void releaseScratch()
{
    mergeScratch.clear();
    bound(mergeScratch);
}

} // namespace MatchBuffers
