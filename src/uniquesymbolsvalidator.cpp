/*
 * Accepts the empty text, or an exact match of the expression in which no character repeats; a set
 * of the characters seen rejects the text at its first repeat.
 */
#include "uniquesymbolsvalidator.h"

#include <QSet>

UniqueSymbolsValidator::UniqueSymbolsValidator(const QRegExp &expression, QObject *parent)
    : QRegExpValidator(expression, parent)
{
}

QValidator::State UniqueSymbolsValidator::validate(QString &input, int &) const
{
    // Empty text passes before the expression is tried, so it is accepted even if the expression
    // would reject it.
    if (input.isEmpty())
        return Acceptable;
    if (!regExp().exactMatch(input))
        return Invalid;
    QSet<QChar> seen;
    for (const QChar c : input) {
        if (seen.contains(c))
            return Invalid;
        seen.insert(c);
    }
    return Acceptable;
}
