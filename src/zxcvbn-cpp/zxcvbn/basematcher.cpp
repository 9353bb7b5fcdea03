#include "basematcher.h"

#include "matchbuffers.h"

#include <algorithm>
#include <iterator>
#include <vector>

MatchList &BaseMatcher::sortMatches(MatchList &matches)
{
    const auto before = [](const std::shared_ptr<Match> &a, const std::shared_ptr<Match> &b) {
        if (a->i != b->i)
            return a->i < b->i;
        return a->j < b->j;
    };
    // The lists to sort are mostly a few sorted runs (the omnibus list is
    // the matchers' sorted lists one after another, some of them long), so
    // the runs are merged; merging neighbours with the left one first gives
    // exactly the order of a stable sort.
    std::vector<size_t> runs{0};
    for (size_t k = 1; k < matches.size(); ++k) {
        if (before(matches[k], matches[k - 1]))
            runs.push_back(k);
    }
    if (runs.size() == 1)
        return matches;
    if (runs.size() > 64) {
        std::stable_sort(matches.begin(), matches.end(), before);
        return matches;
    }
    runs.push_back(matches.size());
    // Neighbouring runs are merged through the estimator's kept scratch
    // list rather than a temporary buffer of the sort's own.
    MatchList &buffer = MatchBuffers::scratch();
    buffer.reserve(matches.size());
    while (runs.size() > 2) {
        std::vector<size_t> merged{0};
        for (size_t r = 0; r + 1 < runs.size(); r += 2) {
            if (r + 2 < runs.size()) {
                const auto first = matches.begin() + static_cast<std::ptrdiff_t>(runs[r]);
                const auto middle = matches.begin() + static_cast<std::ptrdiff_t>(runs[r + 1]);
                const auto last = matches.begin() + static_cast<std::ptrdiff_t>(runs[r + 2]);
                buffer.clear();
                std::merge(std::make_move_iterator(first), std::make_move_iterator(middle),
                           std::make_move_iterator(middle), std::make_move_iterator(last),
                           std::back_inserter(buffer), before);
                std::move(buffer.begin(), buffer.end(), first);
                merged.push_back(runs[r + 2]);
            } else {
                merged.push_back(runs[r + 1]);
            }
        }
        runs = std::move(merged);
    }
    MatchBuffers::releaseScratch();
    return matches;
}

std::string BaseMatcher::translate(std::string text, const std::map<char, char> &charMap)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto mapped = charMap.find(c);
        result += mapped != charMap.end() ? mapped->second : c;
    }
    return result;
}

MatchList &BaseMatcher::appendMatches(MatchList &target, const MatchList &source)
{
    target.insert(target.end(), source.begin(), source.end());
    return target;
}
