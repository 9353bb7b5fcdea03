/*
 * Wraps the zxcvbn estimator as one process-wide meter. The first instance() call builds it under
 * a mutex, pointing the estimator's data files at a Resources/data folder in the parent of the
 * executable's folder before the estimator is constructed. estimate() passes the password and user
 * inputs as UTF-8, runs the estimator, maps its feedback keys to translated texts and attaches a
 * label and colour for the score. scoreFromEntropy gives a cruder score from entropy alone,
 * labelled the same way.
 */
#include "strengthmeter.h"

#include "utils.h"
#include "zxcvbn/estimatordata.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

#include <vector>

namespace {

// Guards the creation of the meter and every estimate. Constant-initialised,
// so it exists before any code runs.
QBasicMutex meterMutex;
// Set once by instance() and not freed here, so the returned pointer stays valid.
StrengthMeter *meterInstance = nullptr;

// key is matched against the estimator's feedback keys; text is the untranslated source later
// passed to tr().
struct FeedbackText
{
    const char *key;
    const char *text;
};

// The estimator's feedback keys with their English texts.
const FeedbackText kFeedbackTexts[] = {
    {"feedback.extra.suggestions.addAnotherWord",
     QT_TRANSLATE_NOOP("StrengthMeter", "Add another word or two. Uncommon words are better.")},
    {"feedback.default.suggestions.useFewWords",
     QT_TRANSLATE_NOOP("StrengthMeter", "Use a few words, avoid common phrases.")},
    {"feedback.default.suggestions.noNeedSymbols",
     QT_TRANSLATE_NOOP("StrengthMeter", "No need for symbols, digits, or uppercase letters.")},
    {"feedback.dictionary.warning.passwords.top10",
     QT_TRANSLATE_NOOP("StrengthMeter", "This is a top-10 common password.")},
    {"feedback.dictionary.warning.passwords.top100",
     QT_TRANSLATE_NOOP("StrengthMeter", "This is a top-100 common password.")},
    {"feedback.dictionary.warning.passwords.veryCommon",
     QT_TRANSLATE_NOOP("StrengthMeter", "This is a very common password.")},
    {"feedback.dictionary.warning.passwords.similar",
     QT_TRANSLATE_NOOP("StrengthMeter", "This is similar to a commonly used password.")},
    {"feedback.dictionary.warning.englishWikipedia.itself",
     QT_TRANSLATE_NOOP("StrengthMeter", "A word by itself is easy to guess.")},
    {"feedback.dictionary.warning.etc.namesThemselves",
     QT_TRANSLATE_NOOP("StrengthMeter", "Names and surnames by themselves are easy to guess.")},
    {"feedback.dictionary.warning.etc.namesCommon",
     QT_TRANSLATE_NOOP("StrengthMeter", "Common names and surnames are easy to guess.")},
    {"feedback.dictionary.suggestions.capitalization",
     QT_TRANSLATE_NOOP("StrengthMeter", "Capitalization doesn't help very much.")},
    {"feedback.dictionary.suggestions.allUppercase",
     QT_TRANSLATE_NOOP("StrengthMeter", "All-uppercase is almost as easy to guess as all-lowercase.")},
    {"feedback.dictionary.suggestions.reversed",
     QT_TRANSLATE_NOOP("StrengthMeter", "Reversed words aren't much harder to guess.")},
    {"feedback.dictionary.suggestions.l33t",
     QT_TRANSLATE_NOOP("StrengthMeter", "Predictable substitutions like '@' instead of 'a' don't help very much.")},
    {"feedback.spatial.warning.straightRowsOfKeys",
     QT_TRANSLATE_NOOP("StrengthMeter", "Straight rows of keys are easy to guess.")},
    {"feedback.spatial.warning.shortKeyboardPatterns",
     QT_TRANSLATE_NOOP("StrengthMeter", "Short keyboard patterns are easy to guess.")},
    {"feedback.spatial.suggestions.UseLongerKeyboardPattern",
     QT_TRANSLATE_NOOP("StrengthMeter", "Use a longer keyboard pattern with more turns.")},
    {"feedback.repeat.warning.likeAAA", QT_TRANSLATE_NOOP("StrengthMeter", "Repeats like 'aaa' are easy to guess.")},
    {"feedback.repeat.warning.likeABCABCABC",
     QT_TRANSLATE_NOOP("StrengthMeter", "Repeats like 'abcabcabc' are only slightly harder to guess than 'abc'.")},
    {"feedback.repeat.suggestions.avoidRepeatedWords",
     QT_TRANSLATE_NOOP("StrengthMeter", "Avoid repeated words and characters.")},
    {"feedback.sequence.warning.likeABCor6543",
     QT_TRANSLATE_NOOP("StrengthMeter", "Sequences like abc or 6543 are easy to guess.")},
    {"feedback.sequence.suggestions.avoidSequences", QT_TRANSLATE_NOOP("StrengthMeter", "Avoid sequences.")},
    {"feedback.regex.warning.recentYears", QT_TRANSLATE_NOOP("StrengthMeter", "Recent years are easy to guess.")},
    {"feedback.regex.suggestions.avoidRecentYears",
     QT_TRANSLATE_NOOP("StrengthMeter", "Avoid recent years, avoid years that are associated with you.")},
    {"feedback.date.warning.dates", QT_TRANSLATE_NOOP("StrengthMeter", "Dates are often easy to guess.")},
    {"feedback.date.suggestions.avoidDates",
     QT_TRANSLATE_NOOP("StrengthMeter", "Avoid dates and years that are associated with you.")},
};

struct ScoreLabel
{
    const char *label;
    const char *color;
};

// Indexed by score 0 to 4; applyScoreLabel clamps the score into that range before indexing.
const ScoreLabel kScoreLabels[] = {
    {QT_TRANSLATE_NOOP("StrengthMeter", "Very Weak"), "#B70101"},
    {QT_TRANSLATE_NOOP("StrengthMeter", "Weak"), "#EF4800"},
    {QT_TRANSLATE_NOOP("StrengthMeter", "Fair"), "#F09009"},
    {QT_TRANSLATE_NOOP("StrengthMeter", "Good"), "#6AB014"},
    {QT_TRANSLATE_NOOP("StrengthMeter", "Strong"), "#006C24"},
};

} // namespace

StrengthMeter *StrengthMeter::instance()
{
    // Holding the lock across the check and the construction stops two threads from both building
    // a meter.
    QMutexLocker locker(&meterMutex);
    if (!meterInstance)
        meterInstance = new StrengthMeter();
    return meterInstance;
}

StrengthMeter::StrengthMeter()
    : QObject(nullptr)
{
    // The texts are translated once, with the language in force at construction; a later language
    // change does not reach them.
    loadFeedbackTexts();
    // The first estimator built in the process reads every data file, so
    // the paths come first.
    setDataPaths();
    m_estimator = new Zxcvbn();
}

void StrengthMeter::loadFeedbackTexts()
{
    for (const FeedbackText &entry : kFeedbackTexts)
        m_feedbackTexts.insert(QString::fromLatin1(entry.key), tr(entry.text));
}

// For /opt/app/bin the parts are "", opt, app, bin; dropping bin gives /opt/app/Resources/data/. A
// trailing separator leaves an empty last part, so only that is dropped, and an empty folder
// yields the relative Resources/data/.
QString StrengthMeter::dataFolderFor(const QString &executableFolder)
{
    const QString separator = QDir::separator();
    QStringList parts = QDir::toNativeSeparators(executableFolder).split(separator, Qt::KeepEmptyParts);
    parts.removeLast();
    parts << QStringLiteral("Resources") << QStringLiteral("data");
    return parts.join(separator) + separator;
}

void StrengthMeter::setDataPaths()
{
    const QString folder = dataFolderFor(QCoreApplication::applicationDirPath());
    // Each slot's path is the folder plus that slot's file name, as UTF-8 for the estimator's
    // std::string interface.
    for (int slot = 0; slot < DataFileCount; ++slot)
        dataFilePaths[size_t(slot)] = toStdString(folder + QString::fromLatin1(dataFileNames[size_t(slot)]));
}

std::string StrengthMeter::toStdString(const QString &text)
{
    return text.toUtf8().toStdString();
}

QString StrengthMeter::feedbackText(const std::string &key) const
{
    // An unknown key yields a null QString, so that entry shows as empty text.
    return m_feedbackTexts.value(QString::fromUtf8(key.data(), int(key.size())));
}

std::unique_ptr<StrengthMeterResult> StrengthMeter::estimate(const QString &password, const QStringList &userInputs)
{
    // The estimator object is shared, so estimates from different threads run one at a time.
    QMutexLocker locker(&meterMutex);
    std::vector<std::string> inputs;
    inputs.reserve(size_t(userInputs.size()));
    for (const QString &input : userInputs)
        inputs.push_back(toStdString(input));
    const std::shared_ptr<Strength> strength =
        m_estimator->estimate(toStdString(password.left(maximumLength)), inputs, true);
    // Counted under the same lock as estimateCount() reads it.
    ++m_estimateCount;

    auto result = std::make_unique<StrengthMeterResult>();
    result->score = strength->score;
    // No warning from the estimator leaves the result's warning empty instead of looking up a key.
    if (!strength->feedback.warning.empty())
        result->warning = feedbackText(strength->feedback.warning);
    for (const std::string &key : strength->feedback.suggestions)
        result->suggestions << feedbackText(key);
    applyScoreLabel(result.get());
    return result;
}

int StrengthMeter::estimateCount() const
{
    QMutexLocker locker(&meterMutex);
    return m_estimateCount;
}

int StrengthMeter::scoreForEntropy(double entropy)
{
    // The bands are closed at the top: 20 and 40 both score 1, 40.5 scores 2, and anything above
    // 80 scores 4.
    if (entropy < 20)
        return 0;
    if (entropy <= 40)
        return 1;
    if (entropy <= 60)
        return 2;
    if (entropy <= 80)
        return 3;
    return 4;
}

std::unique_ptr<StrengthMeterResult> StrengthMeter::scoreFromEntropy(const QString &password)
{
    auto result = std::make_unique<StrengthMeterResult>();
    // Only the score and its label are filled in, with no warning or suggestions, and no lock is
    // taken.
    result->score = scoreForEntropy(Utils::calculateEntropy(password));
    applyScoreLabel(result.get());
    return result;
}

StrengthMeterResult *StrengthMeter::applyScoreLabel(StrengthMeterResult *result)
{
    // Clamping keeps a score outside 0 to 4 inside the table: -1 gets Very Weak, 7 gets Strong.
    const ScoreLabel &entry = kScoreLabels[qBound(0, result->score, 4)];
    // Translated at each call, unlike the feedback texts, so the label follows the current
    // language.
    result->label = tr(entry.label);
    result->color = QString::fromLatin1(entry.color);
    return result;
}
