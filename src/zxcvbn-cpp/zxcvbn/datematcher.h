#ifndef ZXCVBN_DATEMATCHER_H
#define ZXCVBN_DATEMATCHER_H

#include "basematcher.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Parts of the password that read as calendar dates: digits only (1387,
// 13041987) or three numbers with one separator repeated (13/04/87,
// 1987-04-13).
class DateMatcher : public BaseMatcher
{
public:
    struct Dmy
    {
        int day = 0;
        int month = 0;
        int year = 0;
    };
    struct Dm
    {
        int day = 0;
        int month = 0;
    };

    DateMatcher();

    // Token length to the split points (k, l) of a digit-only date.
    static std::map<int, std::vector<std::pair<int, int>>> dateSplits;
    // Fills dateSplits (a step of the one-time data loading).
    static void fillDateSplits();
    MatchList match(std::string password) override;

    // The date that three numbers (the first three of ints) can stand for,
    // or null.
    std::shared_ptr<Dmy> mapIntsToDmy(const std::vector<int> &ints) const;
    // Day and month from two numbers, in the order given or reversed, or
    // null.
    std::shared_ptr<Dm> mapIntsToDm(const std::vector<int> &ints) const;
    // mapIntsToDmy and mapIntsToDm on plain numbers: false for null, else
    // the reading is stored.
    bool readDmy(int a, int b, int c, Dmy &dmy) const;
    static bool readDm(int first, int second, Dm &dm);

    int maxYear;
    int minYear;
    // "^\d{4,8}$" and "^(\d{1,4})([\s/\\_.-])(\d{1,2})\2(\d{1,4})$", kept as
    // text; the matcher scans for their shapes directly.
    std::string noSeparatorPattern;
    std::string separatorPattern;
};

// True when the text holds an ASCII digit.
bool containsDigit(const std::string &text);

#endif
