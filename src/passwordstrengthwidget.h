#ifndef PASSWORDSTRENGTHWIDGET_H
#define PASSWORDSTRENGTHWIDGET_H

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

// The strip under a generated password: a thin bar coloured by the
// password's strength and, to its right, the strength label, whose tooltip
// carries the warning and the suggestions. Rates through StrengthMeter each
// time it is told that the password changed, at once or, when debounced,
// after 300 ms without a change.
class PasswordStrengthWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PasswordStrengthWidget(QWidget *parent = nullptr);
    ~PasswordStrengthWidget() override;

    // Password changes are ignored until the widget is made active.
    void setActive(bool active);
    // Words the estimator is to treat as guessable.
    void setUserInputs(const QStringList &userInputs);
    // From now on ratings wait for 300 ms without a change.
    void setDebounced();

    QProgressBar *bar() const { return m_bar; }
    QLabel *label() const { return m_label; }

public slots:
    void passwordChanged(const QString &pass);
    void recalculatePasswordStrength();

private:
    QStringList m_userInputs;
    bool m_active = false;
    QProgressBar *m_bar = nullptr;
    QLabel *m_label = nullptr;
    QTimer m_delayTimer;
    QString m_pendingPassword;
    bool m_debounced = false;
};

#endif
