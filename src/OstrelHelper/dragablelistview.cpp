/*
 * A list view with drag enabled, and type-ahead that matches the typed text against the start of
 * each item's title. Typed text builds up into one search string while keys follow within the
 * application's keyboard input interval. A longer pause starts a new search. Only an enabled match
 * becomes the current item.
 */
#include "dragablelistview.h"

#include "extensionlistviewmodel.h"

#include <QApplication>

DragableListView::DragableListView(QWidget *parent)
    : QListView(parent)
    , m_keyboardInputTime(QTime::currentTime())
{
    setDragEnabled(true);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
}

void DragableListView::keyboardSearch(const QString &search)
{
    QAbstractItemModel *itemModel = model();
    const QModelIndex root = rootIndex();
    if (!itemModel || !itemModel->rowCount(root) || !itemModel->columnCount(root))
        return;

    // The search starts at the current item, or at the first row when there is none.
    QModelIndex start = currentIndex().isValid() ? currentIndex() : itemModel->index(0, 0, root);

    // The milliseconds since the last typed text; a clock that passed
    // midnight still counts forward.
    const bool timeWasValid = m_keyboardInputTime.isValid();
    const QTime now = QTime::currentTime();
    int elapsed = timeWasValid ? m_keyboardInputTime.msecsTo(now) : 0;
    // Example: last key at 23:59:59.900, this one at 00:00:00.100; msecsTo gives -86399800, plus a
    // day gives 200.
    if (elapsed < 0)
        elapsed += 24 * 60 * 60 * 1000;
    m_keyboardInputTime = now;

    bool skipRow = false;
    if (search.isEmpty() || !timeWasValid || elapsed > QApplication::keyboardInputInterval()) {
        m_keyboardInput = search;
        // A fresh search starts at the row after the current item, so the current item is not
        // found again.
        skipRow = currentIndex().isValid();
    } else {
        m_keyboardInput += search;
    }

    // The same key typed again ("aa") steps on to the next item that starts
    // with it.
    if (m_keyboardInput.length() > 1) {
        const QChar last = m_keyboardInput.at(m_keyboardInput.length() - 1);
        // "bbb" is made only of its last character, so it steps on instead of looking for a title
        // starting with "bbb".
        if (m_keyboardInput.count(last) == m_keyboardInput.length())
            skipRow = true;
    }

    if (skipRow) {
        const QModelIndex parent = start.parent();
        // Past the last row the search wraps to row 0.
        const int newRow = start.row() < itemModel->rowCount(parent) - 1 ? start.row() + 1 : 0;
        start = itemModel->index(newRow, start.column(), parent);
    }

    QModelIndex current = start;
    QModelIndexList previous;
    QModelIndex firstMatch;
    QModelIndex startMatch;
    do {
        // Finds at most one match from `current`, wrapping past the end of the list.
        const QModelIndexList match = itemModel->match(current, ExtensionListViewModel::TitleRole, m_keyboardInput, 1,
                                                       Qt::MatchStartsWith | Qt::MatchWrap);
        // The same result as the last pass means nothing new can be found.
        if (match == previous)
            break;
        firstMatch = match.value(0);
        previous = match;
        if (firstMatch.isValid()) {
            if (firstMatch.flags() & Qt::ItemIsEnabled) {
                setCurrentIndex(firstMatch);
                break;
            }
            // Tries again from the row after a disabled match, wrapping to row 0.
            int row = firstMatch.row() + 1;
            if (row >= itemModel->rowCount(firstMatch.parent()))
                row = 0;
            current = firstMatch.sibling(row, firstMatch.column());
            // All matching items disabled: stop when the first comes back.
            if (!startMatch.isValid())
                startMatch = firstMatch;
            else if (startMatch == firstMatch)
                break;
        }
    } while (current != start && firstMatch.isValid());
}
