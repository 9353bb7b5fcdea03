#include "commonutils.h"

#include "fontfactory.h"
#include "ostrelsettings.h"
#include "passwordhistorylabel.h"
#include "rowbutton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

void CommonUtils::addPasswordHistoryRow(QFormLayout *layout, const QString &text, const QString &password,
                                        bool showEye)
{
    // The site comes from the main application's messages: it is escaped
    // before it goes into the label's rich text.
    auto *label = new QLabel(QStringLiteral("<span>%1</span>").arg(text.toHtmlEscaped()));
    label->setMargin(0);
    label->setFont(appFontMinus2Normal());
    label->setStyleSheet(QStringLiteral("color: #55000000;"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 10, 6);

    auto *column = new QWidget(row);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(0);
    columnLayout->setContentsMargins(8, 0, 0, 0);
    columnLayout->addWidget(label);
    auto *passwordLabel = new PasswordHistoryLabel(password, column);
    passwordLabel->setFont(passwordFont(false));
    columnLayout->addWidget(passwordLabel);
    rowLayout->addWidget(column);

    QToolButton *copy = makeRowButton(row, RowButton::copy, tr("Copy"));
    connect(copy, &QToolButton::clicked, passwordLabel, &PasswordHistoryLabel::handlePasswordCopy);

    if (showEye) {
        // The eye keeps the tool button's own focus policy.
        QToolButton *eye = makeRowButton(row, RowButton::eye, tr("Show/Hide"), Qt::TabFocus);
        eye->setCheckable(true);
        connect(eye, &QToolButton::toggled, passwordLabel, &PasswordHistoryLabel::toggleMask);
        // The eye always shows the row's state: checked while the password
        // is shown.
        eye->setChecked(!OstrelSettings::instance()->isHidePassword());
        passwordLabel->toggleMask(eye->isChecked());
        rowLayout->addWidget(eye);
    }

    rowLayout->addWidget(copy);
    layout->addRow(row);
    layout->setLabelAlignment(Qt::AlignLeft);
}
