#include "datematcher.h"

#include "textpatterns.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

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

    // The dates found, as spans and readings; the matches are made only for
    // those that the last step keeps.
    struct Found
    {
        int32_t i;
        int32_t j;
        char separator; // 0: none
        Dmy dmy;
    };
    std::vector<Found> found;

    // The end of the run of digits that each position starts (the position
    // itself when it holds no digit), read from the back.
    std::vector<int32_t> digitsEnd(static_cast<std::size_t>(n) + 1, n);
    for (int32_t k = n - 1; k >= 0; --k)
        digitsEnd[static_cast<std::size_t>(k)] =
            TextPatterns::isDigit(password[static_cast<std::size_t>(k)]) ? digitsEnd[static_cast<std::size_t>(k) + 1] : k;
    const auto number = [&password](int32_t from, int32_t to) {
        int value = 0;
        for (int32_t k = from; k < to; ++k)
            value = value * 10 + (password[static_cast<std::size_t>(k)] - '0');
        return value;
    };

    // Dates without separators: 4 to 8 digits. The splits by token length,
    // looked up once.
    std::array<const std::vector<std::pair<int, int>> *, 9> splitsOf{};
    for (int length = 4; length <= 8; ++length) {
        const auto splits = dateSplits.find(length);
        splitsOf[static_cast<std::size_t>(length)] = splits == dateSplits.end() ? nullptr : &splits->second;
    }
    // A run of digits read already is not read again: the reading depends
    // only on the digits, so it is kept by the digits and their count
    // (held-down keys and typed-again blocks hold the same few runs at
    // every place). The table holds the digits four bits each, with the
    // count above them, and the reading found (or none). It is filled to
    // half its slots at most, so that every lookup ends soon at a free slot;
    // past that, runs not kept are read each time.
    struct Reading
    {
        uint64_t key = 0; // 0: a free slot
        bool any = false;
        Dmy best;
    };
    std::size_t slots = 64;
    while (slots < std::min<std::size_t>(8 * static_cast<std::size_t>(n), 4096))
        slots *= 2;
    std::vector<Reading> readings(slots);
    std::size_t kept = 0;
    const auto readingOf = [&](int32_t i, int32_t j, uint64_t key, bool &any, Dmy &best) {
        std::size_t slot = static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> 40) & (slots - 1);
        while (readings[slot].key != 0 && readings[slot].key != key)
            slot = (slot + 1) & (slots - 1);
        if (readings[slot].key == key) {
            any = readings[slot].any;
            best = readings[slot].best;
            return;
        }
        any = false;
        for (const auto &split : *splitsOf[static_cast<std::size_t>(j - i + 1)]) {
            const int k = split.first, l = split.second;
            Dmy dmy;
            if (!readDmy(number(i, i + k), number(i + k, i + l), number(i + l, j + 1), dmy))
                continue;
            if (!any || std::abs(dmy.year - referenceYearForReadings) < std::abs(best.year - referenceYearForReadings))
                best = dmy;
            any = true;
        }
        if (2 * (kept + 1) <= slots) {
            readings[slot] = Reading{key, any, best};
            ++kept;
        }
    };
    for (int32_t i = 0; i + 4 <= n; ++i) {
        uint64_t digits = 0;
        for (int32_t j = i; j <= i + 7 && j < n; ++j) {
            if (j >= digitsEnd[static_cast<std::size_t>(i)])
                break;
            digits = (digits << 4) | static_cast<uint64_t>(password[static_cast<std::size_t>(j)] - '0');
            if (j < i + 3 || !splitsOf[static_cast<std::size_t>(j - i + 1)])
                continue;
            bool any = false;
            Dmy best;
            readingOf(i, j, (static_cast<uint64_t>(j - i + 1) << 32) | digits, any, best);
            if (any)
                found.push_back(Found{i, j, 0, best});
        }
    }

    // Dates with separators: 6 to 10 bytes. Such a date starts with a digit
    // and ends with one, and its first separator is one of its bytes 2 to 5;
    // only the spans that have all that are read.
    const auto isSeparator = [](char c) {
        return TextPatterns::isSpace(c) || c == '/' || c == '\\' || c == '_' || c == '.' || c == '-';
    };
    for (int32_t i = 0; i + 6 <= n; ++i) {
        if (digitsEnd[static_cast<std::size_t>(i)] == i)
            continue;
        const int32_t firstSeparator = digitsEnd[static_cast<std::size_t>(i)];
        if (firstSeparator > i + 4 || firstSeparator >= n || !isSeparator(password[static_cast<std::size_t>(firstSeparator)]))
            continue;
        for (int32_t j = i + 5; j <= i + 9 && j < n; ++j) {
            if (!TextPatterns::isDigit(password[static_cast<std::size_t>(j)]))
                continue;
            const std::string token = password.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(j - i + 1));
            std::string first, second, third;
            char separator = 0;
            if (!TextPatterns::matchSeparatedDate(token, first, separator, second, third))
                continue;
            Dmy dmy;
            if (!readDmy(toInt(first), toInt(second), toInt(third), dmy))
                continue;
            found.push_back(Found{i, j, separator, dmy});
        }
    }

    // Drop the dates that lie within another date found here. A date is at
    // most 10 bytes long, so only dates starting up to 9 bytes earlier can
    // hold it. No two dates found share a span, so one that starts where
    // the candidate starts holds it when it ends later.
    std::vector<int32_t> lastEnd(static_cast<std::size_t>(n), -1);
    for (const Found &date : found)
        lastEnd[static_cast<std::size_t>(date.i)] = std::max(lastEnd[static_cast<std::size_t>(date.i)], date.j);
    for (const Found &candidate : found) {
        bool inside = lastEnd[static_cast<std::size_t>(candidate.i)] > candidate.j;
        for (int32_t start = std::max(0, candidate.i - 9); start < candidate.i && !inside; ++start)
            inside = lastEnd[static_cast<std::size_t>(start)] >= candidate.j;
        if (inside)
            continue;
        std::string token =
            password.substr(static_cast<std::size_t>(candidate.i), static_cast<std::size_t>(candidate.j - candidate.i + 1));
        matches.push_back(createDateMatch(candidate.i, candidate.j, std::move(token),
                                          candidate.separator ? std::string(1, candidate.separator) : std::string("none"),
                                          candidate.dmy.year, candidate.dmy.month, candidate.dmy.day));
    }
    return sortMatches(matches);
}

bool DateMatcher::readDmy(int a, int b, int c, Dmy &dmy) const
{
    if (b > 31 || b <= 0)
        return false;
    int over12 = 0, over31 = 0, under1 = 0;
    for (int value : {a, b, c}) {
        if ((value >= 100 && value < minYear) || value > maxYear)
            return false;
        if (value > 31)
            ++over31;
        if (value > 12)
            ++over12;
        if (value <= 0)
            ++under1;
    }
    if (over31 >= 2 || over12 == 3 || under1 >= 2)
        return false;

    // Two readings: the year last (c, with a and b) and the year first (a,
    // with b and c), walked in ascending order of the year; when both years
    // are the same number only the year-last reading is made.
    struct Reading
    {
        int year;
        int first;
        int second;
    };
    Reading readings[2] = {{c, a, b}, {a, b, c}};
    int count = 2;
    if (a == c)
        count = 1;
    else if (a < c)
        std::swap(readings[0], readings[1]);

    for (int r = 0; r < count; ++r) {
        const int year = readings[r].year;
        if (year >= minYear && year <= maxYear) {
            Dm dm;
            if (!readDm(readings[r].first, readings[r].second, dm))
                return false;
            dmy = Dmy{dm.day, dm.month, year};
            return true;
        }
    }
    for (int r = 0; r < count; ++r) {
        Dm dm;
        if (!readDm(readings[r].first, readings[r].second, dm))
            continue;
        const int year = readings[r].year;
        const int fullYear = year > 50 ? year + 1900 : year + 2000;
        dmy = Dmy{dm.day, dm.month, fullYear};
        return true;
    }
    return false;
}

bool DateMatcher::readDm(int first, int second, Dm &dm)
{
    const std::pair<int, int> orders[] = {{first, second}, {second, first}};
    for (const auto &order : orders) {
        if (order.first >= 1 && order.first <= 31 && order.second >= 1 && order.second <= 12) {
            dm = Dm{order.first, order.second};
            return true;
        }
    }
    return false;
}

std::shared_ptr<DateMatcher::Dmy> DateMatcher::mapIntsToDmy(const std::vector<int> &ints) const
{
    Dmy dmy;
    if (ints.size() < 3 || !readDmy(ints[0], ints[1], ints[2], dmy))
        return nullptr;
    return std::make_shared<Dmy>(dmy);
}

std::shared_ptr<DateMatcher::Dm> DateMatcher::mapIntsToDm(const std::vector<int> &ints) const
{
    Dm dm;
    if (ints.size() < 2 || !readDm(ints[0], ints[1], dm))
        return nullptr;
    return std::make_shared<Dm>(dm);
}
