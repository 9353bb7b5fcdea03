#ifndef STRENGTHMETER_H
#define STRENGTHMETER_H

#include "zxcvbn/zxcvbn.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

// One rating as the user sees it.
struct StrengthMeterResult
{
    // 0 to 4.
    int score = 0;
    // The translated warning; empty when there is none.
    QString warning;
    // The translated suggestions, in the estimator's order.
    QStringList suggestions;
    // The translated name of the score.
    QString label;
    // The colour of the score, "#RRGGBB".
    QString color;
};

// The only door to the password strength estimator: one process-wide object
// that owns the estimator, tells it where its data files lie before it is
// first built, and turns its verdict into a score, a label, a colour and
// translated feedback.
//
// The estimator keeps process-wide tables and is not reentrant, so building
// the meter and every estimate run under one process-wide mutex. The mutex
// is not recursive: nothing called during an estimate may call the meter.
class StrengthMeter : public QObject
{
    Q_OBJECT
public:
    // The meter, built on first use: the feedback texts are translated into
    // the language installed then, and the estimator loads its data from the
    // bundle's Resources/data folder. Never destroyed.
    static StrengthMeter *instance();

    // Rates the password (only its first maximumLength UTF-16 code units);
    // the user inputs are words the estimator treats as guessable.
    std::unique_ptr<StrengthMeterResult> estimate(const QString &password, const QStringList &userInputs);
    // How many estimates the meter has made since it was built.
    int estimateCount() const;
    // Rates the password by a character-set entropy instead of the
    // estimator; no warning and no suggestions.
    std::unique_ptr<StrengthMeterResult> scoreFromEntropy(const QString &password);

    // Longer passwords are rated by their first 200 code units, which bounds
    // the cost of an estimate.
    static constexpr int maximumLength = 200;

    // The data folder for an executable folder: the folder beside it named
    // Resources, then data, with a trailing separator (in a bundle,
    // Contents/Resources/data/ for Contents/MacOS).
    static QString dataFolderFor(const QString &executableFolder);
    // The score of an entropy in bits: below 20 is 0, up to 40 is 1, up to
    // 60 is 2, up to 80 is 3, above is 4.
    static int scoreForEntropy(double entropy);

private:
    StrengthMeter();

    void loadFeedbackTexts();
    static void setDataPaths();
    static StrengthMeterResult *applyScoreLabel(StrengthMeterResult *result);
    static std::string toStdString(const QString &text);
    QString feedbackText(const std::string &key) const;

    Zxcvbn *m_estimator = nullptr;
    QMap<QString, QString> m_feedbackTexts;
    // Guarded by the meter mutex.
    int m_estimateCount = 0;
};

#endif
