/*
 * Builds the strength strip and rates the last text it was given. passwordChanged stores the text
 * as pending, then rates at once or restarts the timer, whose timeout calls
 * recalculatePasswordStrength; that asks StrengthMeter for score, colour, label, warning and
 * suggestions, paints them and clears the pending text.
 */
#include "passwordstrengthwidget.h"

#include "fontfactory.h"
#include "strengthmeter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace {

// The chunk colour fills %1 through arg(); the bar starts white until a rating.
const char kBarStyle[] = "QProgressBar {border: 1px solid #AAA6A2;border-radius: 2px;padding: 1px;}"
                         "QProgressBar::chunk:horizontal {background: %1}";

} // namespace

PasswordStrengthWidget::PasswordStrengthWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 2, 0);

    m_bar = new QProgressBar(this);
    m_bar->setMaximumHeight(6);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setStyleSheet(QString::fromLatin1(kBarStyle).arg(QLatin1String("white")));
    layout->addWidget(m_bar);

    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignRight);
    m_label->setFont(appFontMinus3(false));
    m_label->setMinimumWidth(57);
    layout->addWidget(m_label);

    connect(&m_delayTimer, &QTimer::timeout, this, &PasswordStrengthWidget::recalculatePasswordStrength);
}

PasswordStrengthWidget::~PasswordStrengthWidget() = default;

void PasswordStrengthWidget::setActive(bool active)
{
    m_active = active;
}

void PasswordStrengthWidget::setUserInputs(const QStringList &userInputs)
{
    m_userInputs = userInputs;
}

void PasswordStrengthWidget::setDebounced()
{
    m_debounced = true;
}

void PasswordStrengthWidget::passwordChanged(const QString &pass)
{
    if (!m_active)
        return;
    m_pendingPassword = pass;
    if (m_debounced) {
        m_delayTimer.setSingleShot(true);
        // start() on a running timer restarts it, so changes less than 300 ms apart keep
        // postponing the rating.
        m_delayTimer.start(300);
    } else {
        recalculatePasswordStrength();
    }
}

void PasswordStrengthWidget::recalculatePasswordStrength()
{
    // An empty text empties bar and label but keeps the last colours and tooltip.
    if (m_pendingPassword.isEmpty()) {
        m_bar->setValue(0);
        m_label->setText(QString());
        return;
    }
    const std::unique_ptr<StrengthMeterResult> result =
        StrengthMeter::instance()->estimate(m_pendingPassword, m_userInputs);

    // Each score step is a fifth of the bar: score 0 shows 20, score 2 shows 60, score 4 fills it
    // at 100.
    m_bar->setValue(20 * result->score + 20);
    m_bar->setStyleSheet(QString::fromLatin1(kBarStyle).arg(result->color));
    m_label->setText(result->label);
    m_label->setStyleSheet(QStringLiteral("QLabel{color:%1}").arg(result->color));

    QString tooltip;
    if (!result->warning.isEmpty())
        tooltip += tr("Warning: %1").arg(result->warning) + QLatin1Char('\n');
    if (!result->suggestions.isEmpty()) {
        QString list;
        for (const QString &suggestion : result->suggestions)
            list += suggestion + QLatin1String("\n\t");
        tooltip += tr("Suggestions: %1").arg(list);
    }
    m_label->setToolTip(tooltip);

    // A later call with no new text, such as a direct slot call, then blanks the strip.
    m_pendingPassword.clear();
}
