#ifndef ITEMDETAILPAGE_H
#define ITEMDETAILPAGE_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QRgb>
#include <QString>
#include <QtGlobal>

class OstrelRequest;
class QEvent;
class QJsonDocument;
class QJsonObject;
class QLabel;
class QLineEdit;
class QRoundProgressBar;
class QScrollArea;
class QShortcut;
class QStackedWidget;
class QTimer;
class QToolButton;
class QUrl;
class detailfieldvalue;

// The popup's item detail page: the title line, one row per field of the
// item (caption, value cell, eye, one-time-code ring, copy button) and the
// note, the highlight moved over the rows by the arrow keys, the item
// shortcuts, the live one-time codes and the links of the value cells.
// Every action is a request to the main application. It works on the
// detail page of the popup's form; the popup owns it and routes the
// record, the page's events and its lock to it.
class ItemDetailPage : public QObject
{
    Q_OBJECT
public:
    // The widgets of the popup's form that the page works on.
    struct Widgets
    {
        QStackedWidget *innerPages = nullptr; // list, empty result, detail
        QWidget *page = nullptr;
        QLabel *titleLabel = nullptr;
        QToolButton *backButton = nullptr;
        QScrollArea *scrollArea = nullptr;
        QWidget *contents = nullptr;
        // The popup's search field: the note takes its width, Tab goes to it.
        QLineEdit *searchField = nullptr;
    };

    ItemDetailPage(const Widgets &widgets, QObject *parent);

    bool isCurrent() const;

    // The title line for the item and the request for its record.
    void requestItem(const QString &title, const QString &uuid);
    // Builds the page from the record of a "gotcardwithuuid" request and
    // shows it; an empty or unreadable record shows the list instead.
    void showCardDetail(const OstrelRequest *request);
    // The content, made inside the page's contents, from a parsed item
    // record (null for an empty record); one row of it from a field and
    // the note block, each made in the parent given.
    QWidget *createCardDetailWidget(const QJsonDocument &document);
    QWidget *createFieldRow(const QJsonObject &field, QWidget *parent = nullptr);
    QWidget *createNoteWidget(const QString &note, QWidget *parent = nullptr);
    // Releases the whole content, so that no value of the item stays in a
    // widget: values, codes, rings and the refresh timer.
    void releaseCardDetail();

    // The highlight over the rows (Down, Up) and Return on it.
    void highlightNextField();
    void highlightPreviousField();
    void activateHighlightedField();
    // Gives the focus to the highlighted row; false when there is none.
    bool focusHighlightedRow();
    const QList<QWidget *> &detailRows() const { return fieldRows; }
    int highlightedDetailRow() const { return highlightedRow; }

    // Command+C and the five item shortcuts.
    void handleCopyShortcut();
    void handleShortcutActivated(const QShortcut *shortcut);
    // A link activated in a value cell.
    void onAnchorClicked(detailfieldvalue *cell, const QUrl &url);
    // Refreshes the one-time codes and rings and re-arms the refresh.
    void updateTOTPField();
    // Back to the list page (the back button, a click on the title, Left).
    void handleBackButtonClicked();

    // The page's part of the popup's event filter (the popup unlocked).
    void handleEvent(QObject *watched, QEvent *event);

signals:
    // The popup hides after the delay (a filled URL, a launched address).
    void hideRequested(int msec);

private:
    void createDetailShortcuts();
    void restyleFieldRows();
    void revealHighlightedRow();
    void handleInnerPageChanged();
    void stopTotpTimer();
    // Forgets the rows, the highlight, the code cells and rings, and deletes
    // the refresh timer.
    void resetCardDetailState();

    Widgets ui;
    QLabel *noteLabel = nullptr;
    QMap<QString, QRoundProgressBar *> totpProgressBars;
    QMap<QString, detailfieldvalue *> totpFieldValues;
    QTimer *totpTimer = nullptr;
    QRgb accentColor = 0;
    int highlightedRow = -1;
    QString cardUuid;
    QList<QWidget *> fieldRows;
};

#endif
