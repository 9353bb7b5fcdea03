#ifndef GENERATEPASSWORDWIDGET_H
#define GENERATEPASSWORDWIDGET_H

#include <QString>
#include <QWidget>

class OstrelSettings;
class PasswordStrengthWidget;
class QTextBrowser;
class Ui_GeneratePasswordWidget;

// The form inside the generator menu: one generated password in colour with
// its strength, the length or word-count control, the switch between random
// characters and Diceware words and, with the recipe open, the options of
// the current mode. Every option change is stored in OstrelSettings at once
// and produces a new password; the menu sends the settings back when it
// closes. The copy button asks the main application to copy the password
// and tells the menu, which may also have it filled into the page.
class GeneratePasswordWidget : public QWidget
{
    Q_OBJECT
public:
    // Builds the form and its first password. showRecipe opens the options
    // of the current mode; saveMode gives the variant with a title and a
    // "Save" button (the generator menu uses saveMode false).
    GeneratePasswordWidget(bool showRecipe, bool saveMode, QWidget *parent);
    ~GeneratePasswordWidget() override;

    // Watches the form's own show event to centre the password; never
    // consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Centres the text of the browser vertically by the top margin of its
    // document's root frame.
    static void centerPasswordText(QTextBrowser *browser);
    // Shows or hides the option panel of the current mode.
    void toggleRecipePanel();

    // The password shown last (empty before the first generation).
    QString password() const { return m_password; }
    PasswordStrengthWidget *strengthWidget() const { return m_strength; }

signals:
    void recipeClicked();
    void getNewPassword(QString);
    void pronounceableStatusChanged();
    void passwordCopied(QString password);
    void showHistoryClicked();

public slots:
    // Generates a new password from the current options and shows it.
    void getPassword();
    void handleTextChanged();
    void on_ValueChanged(bool is_ON);
    void on_mixedCaseCheckbox_toggled(bool checked);
    void on_CopyButton_clicked();
    void on_RefreshButton_clicked();
    void on_AmbiguousCheckbox_toggled(bool checked);
    void on_digitSpinBox_valueChanged(int arg1);
    void on_symbolSpinBox_valueChanged(int arg1);
    void on_uppercaseSpinBox_valueChanged(int arg1);
    void on_lengthSpinBox_valueChangedCustom(int arg1);
    void on_digitsCheckBox_clicked(bool checked);
    void on_pswHistoryButton_clicked();
    void on_separator_currentIndexChanged(int index);
    void on_excludeLineEdit_textChanged(const QString &arg1);
    void on_excludeSymbolcheckBox_clicked(bool checked);

private:
    void connectFormSlots();
    void loadLengthControl(bool words);
    void setPassword(const QString &password);

    Ui_GeneratePasswordWidget *ui = nullptr;
    QString m_password;
    bool m_saveMode = false;
    PasswordStrengthWidget *m_strength = nullptr;
    OstrelSettings *m_settings = nullptr;
};

#endif
