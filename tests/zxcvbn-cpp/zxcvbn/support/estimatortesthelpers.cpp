#include "estimatortesthelpers.h"

std::string fixtureDataFolder()
{
    return std::string(OSTREL_TEST_DIR) + "/fixtures/data";
}

QByteArray describeSequence(const MatchList &sequence)
{
    QByteArray text;
    for (const auto &match : sequence) {
        if (!text.isEmpty())
            text += ' ';
        text += QByteArray::number(match->pattern);
        if (match->pattern == DictionaryPattern) {
            text += '/';
            text += QByteArray::fromStdString(match->dictionaryName);
            if (match->reversed)
                text += '~';
        }
        text += ':' + QByteArray::number(match->i) + '-' + QByteArray::number(match->j);
    }
    return text;
}
