#ifndef UNIQUESYMBOLSVALIDATOR_H
#define UNIQUESYMBOLSVALIDATOR_H

#include <QRegExpValidator>

// The validator of the generator's exclude-symbols field: the empty text,
// or a run of the expression's characters in which no character occurs
// twice. Anything else is invalid, never intermediate.
class UniqueSymbolsValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    UniqueSymbolsValidator(const QRegExp &expression, QObject *parent);

    State validate(QString &input, int &pos) const override;
};

#endif
