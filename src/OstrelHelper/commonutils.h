#ifndef COMMONUTILS_H
#define COMMONUTILS_H

#include <QObject>
#include <QString>

class QFormLayout;

// Builds the rows of the password-history page. Nothing creates an instance;
// the class gives the rows' texts their translation context.
class CommonUtils : public QObject
{
    Q_OBJECT
public:
    // Appends one row to the layout: the text (the site and the time) above
    // the password, then, with showEye, a show/hide button, and a copy
    // button. The text is shown as plain text, whatever it holds. A row
    // starts masked when the user keeps passwords hidden ("IsHidePassword"),
    // shown otherwise; its eye button is checked exactly while the password
    // is shown.
    static void addPasswordHistoryRow(QFormLayout *layout, const QString &text, const QString &password,
                                      bool showEye);

private:
    CommonUtils() = delete;
};

#endif
