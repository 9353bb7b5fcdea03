#include "datematcher.h"

#include "textpatterns.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The year that dates without separators are judged against: of the
// readings of one digit run, the one nearest to it wins.
const int referenceYearForReadings = 2016;

int toInt(const std::string &digits)
{
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

std::map<int, std::vector<std::pair<int, int>>> DateMatcher::dateSplits;

void DateMatcher::fillDateSplits()
{
    dateSplits.clear();
    dateSplits[4] = {{1, 2}, {2, 3}};
    dateSplits[5] = {{1, 3}, {2, 3}};
    dateSplits[6] = {{1, 2}, {2, 4}, {4, 5}};
    dateSplits[7] = {{1, 3}, {2, 3}, {4, 5}, {4, 6}};
    dateSplits[8] = {{2, 4}, {4, 6}};
}

bool containsDigit(const std::string &text)
{
    return std::any_of(text.begin(), text.end(), TextPatterns::isDigit);
}

DateMatcher::DateMatcher()
    : maxYear(2050)
    , minYear(1000)
    , noSeparatorPattern("^\\d{4,8}$")
    , separatorPattern("^(\\d{1,4})([\\s/\\\\_.-])(\\d{1,2})\\2(\\d{1,4})$")
{
}

MatchList DateMatcher::match(std::string password)
{
    MatchList matches;
    if (!containsDigit(password))
        return matches;
    const auto n = static_cast<int32_t>(password.size());

    // Dates without separators: 4 to 8 digits.
    for (int32_t i = 0; i + 4 <= n; ++i) {
        for (int32_t j = i + 3; j <= i + 7 && j < n; ++j) {
            const std::string token = password.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(j - i + 1));
            if (!TextPatterns::isDigits(token, 4, 8))
                continue;
            const auto splits = dateSplits.find(static_cast<int>(token.size()));
            if (splits == dateSplits.end())
                continue;
            std::shared_ptr<Dmy> best;
            for (const auto &split : splits->second) {
                const int k = split.first, l = split.second;
                const std::vector<int> ints = {toInt(token.substr(0, k)), toInt(token.substr(k, l - k)),
                                               toInt(token.substr(l))};
                auto dmy = mapIntsToDmy(ints);
                if (!dmy)
                    continue;
                if (!best || std::abs(dmy->year - referenceYearForReadings) < std::abs(best->year - referenceYearForReadings))
                    best = dmy;
            }
            if (best)
                matches.push_back(createDateMatch(i, j, token, "none", best->year, best->month, best->day));
        }
    }

    // Dates with separators: 6 to 10 bytes.
    for (int32_t i = 0; i + 6 <= n; ++i) {
        for (int32_t j = i + 5; j <= i + 9 && j < n; ++j) {
            const std::string token = password.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(j - i + 1));
            std::string first, second, third;
            char separator = 0;
            if (!TextPatterns::matchSeparatedDate(token, first, separator, second, third))
                continue;
            auto dmy = mapIntsToDmy({toInt(first), toInt(second), toInt(third)});
            if (!dmy)
                continue;
            matches.push_back(createDateMatch(i, j, token, std::string(1, separator), dmy->year, dmy->month, dmy->day));
        }
    }

    // Drop the dates that lie within another date found here. A date is at
    // most 10 bytes long, so only dates starting up to 9 bytes earlier can
    // hold it.
    std::vector<std::vector<std::size_t>> byStart(static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < matches.size(); ++k)
        byStart[static_cast<std::size_t>(matches[k]->i)].push_back(k);
    MatchList kept;
    for (std::size_t k = 0; k < matches.size(); ++k) {
        const Match &candidate = *matches[k];
        bool inside = false;
        for (int32_t start = std::max(0, candidate.i - 9); start <= candidate.i && !inside; ++start) {
            for (std::size_t other : byStart[static_cast<std::size_t>(start)]) {
                if (other != k && matches[other]->j >= candidate.j) {
                    inside = true;
                    break;
                }
            }
        }
        if (!inside)
            kept.push_back(matches[k]);
    }
    return sortMatches(kept);
}

std::shared_ptr<DateMatcher::Dmy> DateMatcher::mapIntsToDmy(const std::vector<int> &ints) const
{
    if (ints.size() < 3)
        return nullptr;
    const int a = ints[0], b = ints[1], c = ints[2];
    if (b > 31 || b <= 0)
        return nullptr;
    int over12 = 0, over31 = 0, under1 = 0;
    for (int value : {a, b, c}) {
        if ((value >= 100 && value < minYear) || value > maxYear)
            return nullptr;
        if (value > 31)
            ++over31;
        if (value > 12)
            ++over12;
        if (value <= 0)
            ++under1;
    }
    if (over31 >= 2 || over12 == 3 || under1 >= 2)
        return nullptr;

    // Year last, then year first; walked in ascending order of the year.
    std::map<int, std::vector<int>> readings;
    readings.emplace(c, std::vector<int>{a, b});
    readings.emplace(a, std::vector<int>{b, c});

    for (const auto &reading : readings) {
        const int year = reading.first;
        if (year >= minYear && year <= maxYear) {
            auto dm = mapIntsToDm(reading.second);
            if (!dm)
                return nullptr;
            return std::make_shared<Dmy>(Dmy{dm->day, dm->month, year});
        }
    }
    for (const auto &reading : readings) {
        auto dm = mapIntsToDm(reading.second);
        if (!dm)
            continue;
        const int year = reading.first;
        const int fullYear = year > 50 ? year + 1900 : year + 2000;
        return std::make_shared<Dmy>(Dmy{dm->day, dm->month, fullYear});
    }
    return nullptr;
}

std::shared_ptr<DateMatcher::Dm> DateMatcher::mapIntsToDm(const std::vector<int> &ints) const
{
    if (ints.size() < 2)
        return nullptr;
    const std::pair<int, int> orders[] = {{ints[0], ints[1]}, {ints[1], ints[0]}};
    for (const auto &order : orders) {
        if (order.first >= 1 && order.first <= 31 && order.second >= 1 && order.second <= 12)
            return std::make_shared<Dm>(Dm{order.first, order.second});
    }
    return nullptr;
}
