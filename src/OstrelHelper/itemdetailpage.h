#ifndef ITEMDETAILPAGE_H
#define ITEMDETAILPAGE_H

#include <QList>
#include <QMap>
#include <QObject>
#include <QRgb>
#include <QString>
#include <QVector>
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
class QVBoxLayout;
class detailfieldvalue;

// The popup's item detail page: the title line, one row per field of the
// item (caption, value cell, eye, one-time-code ring, copy button) and the
// note, the highlight moved over the rows by the arrow keys, the item
// shortcuts, the live one-time codes and the links of the value cells.
// Every action is a request to the main application. It works on the
// detail page of the popup's form; the popup owns it and routes the
// record, the page's events and its lock to it.
//
// A record may hold thousands of fields, and a row of widgets costs far
// more than the field it shows. So a row is built only when it comes near
// the part of the page in view, and a row that has gone far out of it is
// released again; until then a blank of the row's height holds its place,
// so that the page is as long as with every row built. The highlighted row
// is always built. The one-time codes that are refreshed are those of the
// rows built.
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
    // record (null for an empty record): the first rows are built with it,
    // the others as the page is scrolled to them. One row from a field
    // (added to the page's rows at their end, not put into the content)
    // and the note block, each made in the parent given.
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
    // The rows in display order, one for each field shown; a row that is
    // not built (far out of view) is null.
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
    // A field the page shows: what its row is built from, and what the row
    // changed of it (its eye pressed), which a row built again shows.
    struct ShownField
    {
        QString label;
        QString value; // the value as the row holds it (a choice's option)
        QString type;
        QString uid;
        bool sensitive = false;
        bool revealed = false;
        // The height of its place while the row is not built: the height
        // estimated for it, or the one it had when it was released.
        int height = 0;
    };
    static ShownField shownFieldOf(const QJsonObject &field);

    void createDetailShortcuts();
    // The row's widgets for the shown field at the index.
    QWidget *makeFieldRow(int index, QWidget *parent);
    // The row at the index built into the content, in its place in a
    // blank; and released again, leaving a blank of its height.
    QWidget *buildRow(int index);
    void releaseRow(int index);
    // The row at the index, built when it is not; null for no row.
    QWidget *builtRow(int index);
    // The height a row of the field takes before it is built.
    int estimatedRowHeight(const ShownField &field) const;
    // The height of the blank of the rows first to last, spaces included.
    int blankHeight(int first, int last) const;
    // The layout item where the place of the row at the index begins: the
    // row, or the blank of the run of rows not built that holds it.
    int layoutItemOf(int index) const;
    // The run of rows not built around the index, the index included.
    void runAround(int index, int &first, int &last) const;
    // Builds the rows near the part of the page in view and releases those
    // far from it (the pass runs once the events at hand are handled).
    void scheduleRowPass();
    void buildRowsInView();
    // Lays the content out now, so that the rows' places are known.
    void settleLayout();
    // Lays the row's column and the row out now; true when either changed.
    static bool settleRowLayouts(QWidget *row);
    QString rowStyleSheet(int index) const;
    void restyleFieldRows(int previous);
    void revealHighlightedRow();
    // The codes' refresh timer, made when there is none.
    QTimer *codeRefreshTimer();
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
    QVector<ShownField> shownFields;
    // The content's layout: each row built followed by its space, each run
    // of rows not built by one blank; then the note and a stretch.
    QVBoxLayout *rowsLayout = nullptr;
    // The shown fields whose rows are in rowsLayout (a row made by
    // createFieldRow alone is not).
    int placedRows = 0;
    // The rows of rowsLayout that are built.
    int builtRows = 0;
    // The single-line heights of a row, by the font of its value cell.
    struct RowHeights
    {
        bool masking = false; // sensitive values are masked
        int masked = 0;
        int password = 0;
        int plain = 0;
    } rowHeights;
    // Set once the highlight first moved: from then on every row built
    // carries the highlight's style or the plain one.
    bool rowsRestyled = false;
    QTimer *rowTimer = nullptr;
};

#endif
