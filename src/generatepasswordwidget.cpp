#include "generatepasswordwidget.h"

#include "ui_generatepasswordwidget.h"

#include "fontfactory.h"
#include "helperapplication.h"
#include "ostrelsettings.h"
#include "passwordstrengthwidget.h"
#include "uniquesymbolsvalidator.h"
#include "utils.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QIcon>
#include <QRegExp>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

namespace {

// The length control's ranges: characters in the random-characters mode,
// words in the words mode.
const int kMinimumLength = 4;
const int kMaximumLength = 100;
const int kMinimumWords = 2;
const int kMaximumWords = 10;
// The longest separator a passphrase is joined with. A longer one is out
// of range: the words are joined with the default separator instead, as
// the nearest bound stands in for other settings out of range, and the
// stored one stays until the user picks another. So every passphrase is
// short enough to be shown whole.
const int kMaximumSeparatorLength = 100;
const char kDefaultSeparator[] = "-";

struct SeparatorChoice
{
    const char *text;
    const char *separator;
};

const SeparatorChoice kSeparators[] = {
    {QT_TRANSLATE_NOOP("GeneratePasswordWidget", "Underscore"), "_"},
    {QT_TRANSLATE_NOOP("GeneratePasswordWidget", "Hash"), "#"},
    {QT_TRANSLATE_NOOP("GeneratePasswordWidget", "Comma"), ","},
    {QT_TRANSLATE_NOOP("GeneratePasswordWidget", "Hyphen"), "-"},
    {QT_TRANSLATE_NOOP("GeneratePasswordWidget", "Dollar"), "$"},
    {QT_TRANSLATE_NOOP("GeneratePasswordWidget", "Space"), " "},
    {QT_TRANSLATE_NOOP("GeneratePasswordWidget", "Period"), "."},
};

// Shows a value on a switch at once, without animation and without its
// signal.
void showSwitch(DSwitch *widget, bool on)
{
    widget->on = on;
    widget->setupLayers();
}

// The separator the words are joined with for the stored one.
QString separatorInUse(const QString &stored)
{
    return stored.size() > kMaximumSeparatorLength ? QString::fromLatin1(kDefaultSeparator) : stored;
}

} // namespace

GeneratePasswordWidget::GeneratePasswordWidget(bool showRecipe, bool saveMode, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_GeneratePasswordWidget)
    , m_saveMode(saveMode)
    , m_settings(OstrelSettings::instance())
{
    ui->setupUi(this);
    connectFormSlots();
    qApp->installEventFilter(this);

    ui->pswHistoryButton->setIcon(QIcon(QStringLiteral(":/image/../images/Password_history.png")));
    ui->showrecipe->setIcon(QIcon(QStringLiteral(":/image/../images/recipe.png")));

    for (const SeparatorChoice &choice : kSeparators)
        ui->separatorComboBox->addItem(tr(choice.text), QString::fromLatin1(choice.separator));
    // Exact text: a separator that is none of the seven leaves no selection,
    // and the stored one is still used; one out of range shows the default
    // that stands in for it.
    ui->separatorComboBox->setCurrentIndex(ui->separatorComboBox->findData(
        separatorInUse(m_settings->passwordSeparator()), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    connect(ui->separatorComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GeneratePasswordWidget::on_separator_currentIndexChanged);

    // The field holds at most ten characters; its change handler stores the
    // text it kept.
    ui->excludeLineEdit->setText(m_settings->passwordRandomExcludeSymbols());
    ui->excludeLineEdit->setValidator(
        new UniqueSymbolsValidator(QRegExp(QStringLiteral("\\W+"), Qt::CaseSensitive, QRegExp::RegExp), this));

    ui->passwordTextEdit->setFont(passwordFont(true));
    ui->passwordTextEdit->setWordWrapMode(QTextOption::WrapAnywhere);

    showSwitch(ui->pronounceable, m_settings->isPronounceable());
    connect(ui->pronounceable, &DSwitch::onValueChanged, this, &GeneratePasswordWidget::on_ValueChanged);

    loadLengthControl(m_settings->isPronounceable());
    connect(ui->lengthSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GeneratePasswordWidget::on_lengthSpinBox_valueChangedCustom);

    connect(ui->showrecipe, &QPushButton::clicked, this, &GeneratePasswordWidget::recipeClicked);

    showSwitch(ui->digits, m_settings->passwordIncludeDigits());
    connect(ui->digits, &DSwitch::onValueChanged, this, &GeneratePasswordWidget::on_digitsCheckBox_clicked);
    showSwitch(ui->uppercase, m_settings->isMixedCase());
    connect(ui->uppercase, &DSwitch::onValueChanged, this, &GeneratePasswordWidget::on_mixedCaseCheckbox_toggled);

    // The counts' change handlers store what the spin boxes hold. A stored
    // count below 0 leaves the spin box at 0 without a change signal, so the
    // value the range brought is stored here as well.
    const struct {
        QSpinBox *box;
        int stored;
        void (OstrelSettings::*store)(int);
    } counts[] = {
        {ui->uppercaseSpinBox, m_settings->upperCaseLength(), &OstrelSettings::setUpperCaseLength},
        {ui->digitSpinBox, m_settings->digitLength(), &OstrelSettings::setDigitLength},
        {ui->symbolSpinBox, m_settings->symbolLength(), &OstrelSettings::setSymbolLength},
    };
    for (const auto &count : counts) {
        count.box->setValue(count.stored);
        if (count.box->value() != count.stored)
            (m_settings->*count.store)(count.box->value());
    }

    showSwitch(ui->ambiguity, m_settings->isAvoidAmbiguity());
    connect(ui->ambiguity, &DSwitch::onValueChanged, this, &GeneratePasswordWidget::on_AmbiguousCheckbox_toggled);

    const bool excludeEnabled = m_settings->passwordRandomExcludeSymbolEnabled();
    ui->excludeSymbolcheckBox->setChecked(excludeEnabled);
    ui->excludeLineEdit->setEnabled(excludeEnabled);
    ui->excludeSymbolStatusLabel->setEnabled(excludeEnabled);

    ui->non_PronounceableWidget->hide();
    ui->PronounceableWidget->hide();
    ui->passwordTextEdit->viewport()->setAutoFillBackground(false);

    if (m_saveMode) {
        ui->titleLabel->setFont(appFontMinus1(true));
        ui->CopyButton->setText(tr("Save"));
    } else {
        ui->titleLabel->hide();
        const HelperApplication *app = HelperApplication::instance();
        if (app && app->isWindowOnTrayIcon)
            ui->CopyButton->setText(tr("Copy"));
        else
            ui->CopyButton->setText(tr("Fill") + QStringLiteral(" && ") + tr("Copy"));
    }

    if (showRecipe) {
        ui->showrecipe->setToolTip(tr("Hide Recipe"));
        if (m_settings->isPronounceable())
            ui->PronounceableWidget->show();
        else
            ui->non_PronounceableWidget->show();
    }
    ui->showrecipe->setChecked(true);

    HelperApplication *app = HelperApplication::instance();
    if (!app || app->passwordHistory().isEmpty()) {
        delete ui->pswHistoryButton;
        ui->pswHistoryButton = nullptr;
    }

    // The exclusion controls are never shown; the two exclusion settings
    // keep their values and still go back with the others.
    ui->verticalLayout_3->removeWidget(ui->excludeWidget);
    delete ui->excludeWidget;
    ui->excludeWidget = nullptr;
    ui->excludeSymbolcheckBox = nullptr;
    ui->excludeLineEdit = nullptr;
    ui->excludeSymbolStatusLabel = nullptr;

    centerPasswordText(ui->passwordTextEdit);
    m_strength = new PasswordStrengthWidget(this);
    m_strength->setActive(true);
    ui->verticalLayout_8->addWidget(m_strength);
    connect(ui->passwordTextEdit, &QTextBrowser::textChanged, this, &GeneratePasswordWidget::handleTextChanged);
    getPassword();
}

GeneratePasswordWidget::~GeneratePasswordWidget()
{
    disconnect(ui->lengthSpinBox, nullptr, this, nullptr);
    disconnect(ui->separatorComboBox, nullptr, this, nullptr);
    disconnect(ui->passwordTextEdit, nullptr, this, nullptr);
    // The password leaves no copy behind in the form.
    ui->passwordTextEdit->clear();
    Utils::wipeString(m_password);
    m_password.clear();
    delete ui;
}

void GeneratePasswordWidget::connectFormSlots()
{
    // The form's buttons, count spin boxes and exclusion controls, bound as
    // the generated form would bind slots by their names.
    connect(ui->RefreshButton, &QPushButton::clicked, this, &GeneratePasswordWidget::on_RefreshButton_clicked);
    connect(ui->CopyButton, &QPushButton::clicked, this, &GeneratePasswordWidget::on_CopyButton_clicked);
    connect(ui->pswHistoryButton, &QToolButton::clicked, this, &GeneratePasswordWidget::on_pswHistoryButton_clicked);
    connect(ui->digitSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GeneratePasswordWidget::on_digitSpinBox_valueChanged);
    connect(ui->symbolSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GeneratePasswordWidget::on_symbolSpinBox_valueChanged);
    connect(ui->uppercaseSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GeneratePasswordWidget::on_uppercaseSpinBox_valueChanged);
    connect(ui->excludeLineEdit, &QLineEdit::textChanged, this,
            &GeneratePasswordWidget::on_excludeLineEdit_textChanged);
    connect(ui->excludeSymbolcheckBox, &QCheckBox::clicked, this,
            &GeneratePasswordWidget::on_excludeSymbolcheckBox_clicked);
}

void GeneratePasswordWidget::loadLengthControl(bool words)
{
    if (words) {
        ui->lengthSpinBox->setRange(kMinimumWords, kMaximumWords);
        ui->lengthSpinBox->setValue(m_settings->passwordWordsCount());
        ui->lengthLabel->setText(tr("Words"));
    } else {
        ui->lengthSpinBox->setRange(kMinimumLength, kMaximumLength);
        ui->lengthSpinBox->setValue(m_settings->passwordLength());
        ui->lengthLabel->setText(tr("Length"));
    }
}

bool GeneratePasswordWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Show)
        centerPasswordText(ui->passwordTextEdit);
    return QWidget::eventFilter(watched, event);
}

void GeneratePasswordWidget::centerPasswordText(QTextBrowser *browser)
{
    // The margin is no change of the text: the browser says nothing of it,
    // so the password is not rated again for it.
    const QSignalBlocker blocker(browser);
    QTextDocument *document = browser->document();
    const int height = static_cast<int>(document->size().height());
    if (height == 0)
        return;
    QTextFrame *root = document->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const int content = height - static_cast<int>(format.topMargin());
    const int room = browser->height() - content;
    format.setTopMargin(room > 0 ? room / 2 - 2 : 2);
    format.setBorder(0);
    format.setBorderBrush(QBrush(Qt::white, Qt::SolidPattern));
    root->setFrameFormat(format);
}

void GeneratePasswordWidget::toggleRecipePanel()
{
    QWidget *panel = m_settings->isPronounceable() ? ui->PronounceableWidget : ui->non_PronounceableWidget;
    const bool show = panel->isHidden();
    ui->showrecipe->setToolTip(show ? tr("Hide Recipe") : tr("Show Recipe"));
    panel->setHidden(!show);
}

// ---------------------------------------------------------------------------
// Generation

void GeneratePasswordWidget::getPassword()
{
    QString password;
    if (!m_settings->isPronounceable()) {
        const QString excluded = m_settings->passwordRandomExcludeSymbolEnabled()
            ? m_settings->passwordRandomExcludeSymbols()
            : QString();
        password = Utils::GeneratePassword(ui->lengthSpinBox->value(), ui->digitSpinBox->value(),
                                           ui->symbolSpinBox->value(), ui->uppercaseSpinBox->value(),
                                           !m_settings->isAvoidAmbiguity(), excluded);
        ui->password_length->hide();
    } else {
        // A stored count outside the control's range is generated with the
        // nearest bound, the value the control shows; the stored count stays
        // until the user moves the control.
        const int words = qBound(kMinimumWords, m_settings->passwordWordsCount(), kMaximumWords);
        password = generateWordPassword(words, m_settings->passwordIncludeDigits(), m_settings->isMixedCase(),
                                        separatorInUse(m_settings->passwordSeparator()));
        ui->password_length->setText(QString::number(password.size()));
        ui->password_length->show();
    }
    setPassword(password);
    Utils::wipeString(password);
}

void GeneratePasswordWidget::setPassword(const QString &password)
{
    Utils::wipeString(m_password);
    m_password = password;
    // The form's copy is detached from the caller's, so that wiping one
    // leaves the other.
    m_password.detach();
    {
        // The new content, its alignment and its centring are one change of
        // the text, rated once below.
        const QSignalBlocker blocker(ui->passwordTextEdit);
        ui->passwordTextEdit->setHtml(Utils::passwordToHtml(m_password));
        ui->passwordTextEdit->selectAll();
        ui->passwordTextEdit->setAlignment(Qt::AlignCenter);
        QTextCursor cursor = ui->passwordTextEdit->textCursor();
        cursor.clearSelection();
        ui->passwordTextEdit->setTextCursor(cursor);
        centerPasswordText(ui->passwordTextEdit);
    }
    handleTextChanged();
}

void GeneratePasswordWidget::handleTextChanged()
{
    // The password itself is rated, not the browser's text: rich text
    // gives back a no-break space as a blank.
    if (m_strength)
        m_strength->passwordChanged(m_password);
}

// ---------------------------------------------------------------------------
// Options

void GeneratePasswordWidget::on_ValueChanged(bool is_ON)
{
    m_settings->setIsPronounceable(is_ON);
    {
        // Re-ranging moves the value; that is no change by the user.
        const QSignalBlocker blocker(ui->lengthSpinBox);
        loadLengthControl(is_ON);
    }
    emit pronounceableStatusChanged();
}

void GeneratePasswordWidget::on_mixedCaseCheckbox_toggled(bool checked)
{
    m_settings->setIsMixedCase(checked);
    getPassword();
}

void GeneratePasswordWidget::on_AmbiguousCheckbox_toggled(bool checked)
{
    m_settings->setIsAvoidAmbiguity(checked);
    getPassword();
}

void GeneratePasswordWidget::on_digitsCheckBox_clicked(bool checked)
{
    m_settings->setPasswordIncludeDigits(checked);
    getPassword();
}

void GeneratePasswordWidget::on_digitSpinBox_valueChanged(int arg1)
{
    m_settings->setDigitLength(arg1);
    getPassword();
}

void GeneratePasswordWidget::on_symbolSpinBox_valueChanged(int arg1)
{
    m_settings->setSymbolLength(arg1);
    getPassword();
}

void GeneratePasswordWidget::on_uppercaseSpinBox_valueChanged(int arg1)
{
    m_settings->setUpperCaseLength(arg1);
    getPassword();
}

void GeneratePasswordWidget::on_lengthSpinBox_valueChangedCustom(int arg1)
{
    if (m_settings->isPronounceable())
        m_settings->setPasswordWordsCount(arg1);
    else
        m_settings->setPasswordLength(arg1);
    getPassword();
}

void GeneratePasswordWidget::on_separator_currentIndexChanged(int index)
{
    m_settings->setPasswordSeparator(ui->separatorComboBox->itemData(index).toString());
    getPassword();
}

void GeneratePasswordWidget::on_excludeLineEdit_textChanged(const QString &arg1)
{
    m_settings->setPasswordRandomExcludeSymbols(arg1);
    getPassword();
}

void GeneratePasswordWidget::on_excludeSymbolcheckBox_clicked(bool checked)
{
    m_settings->setPasswordRandomExcludeSymbolEnabled(checked);
    getPassword();
    if (ui->excludeLineEdit)
        ui->excludeLineEdit->setEnabled(checked);
    if (ui->excludeSymbolStatusLabel)
        ui->excludeSymbolStatusLabel->setEnabled(checked);
}

void GeneratePasswordWidget::on_RefreshButton_clicked()
{
    getPassword();
}

void GeneratePasswordWidget::on_pswHistoryButton_clicked()
{
    emit showHistoryClicked();
}

void GeneratePasswordWidget::on_CopyButton_clicked()
{
    if (m_saveMode) {
        emit passwordCopied(m_password);
        emit getNewPassword(m_password);
        return;
    }
    if (HelperApplication *app = HelperApplication::instance())
        app->sendTextCopy(m_password);
    emit passwordCopied(m_password);
}
