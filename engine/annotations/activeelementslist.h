#ifndef QUIBBET_ACTIVEELEMENTSLIST_H
#define QUIBBET_ACTIVEELEMENTSLIST_H

#include <QDialog>
#include <QList>
#include <QPointer>

class ActiveElement;
class Page;
class Tavrin;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTimer;

// One registered tag and the page it was registered on. Both are guarded: the list owns
// neither, and a tag deleted with its page's annotations reads as null here.
struct ActiveElementEntry
{
    QPointer<ActiveElement> element;
    QPointer<Page> page;
};

// The window that lists the active tags registered during the run, across all pages, with a
// filter by category and an "only current page" box. Choosing a row brings its tag into view
// through the main window.
//
// Entries are kept in registration order and never dropped. A tag that is cut, undone or erased
// stays listed, and so does a tag of a closed tab: the item is still alive. Only an entry whose
// tag or page has been deleted (Remove All deletes the tags of its page) is neither shown nor
// reached; its row goes at the next turn of the event loop.
class ActiveElementsList : public QDialog
{
    Q_OBJECT
public:
    explicit ActiveElementsList(QWidget* parent = nullptr);

    // Registers a tag of a page and adds its row; null tags or pages are ignored.
    void addElement(ActiveElement* element, Page* page);

    const QList<ActiveElementEntry>& entries() const { return m_entries; }
    // For each row, the index of its entry.
    const QList<int>& rowMap() const { return m_rowMap; }
    QListWidget* listWidget() const { return m_listWidget; }
    QComboBox* filterBox() const { return m_filterBox; }
    QCheckBox* currentPageBox() const { return m_currentPageBox; }
    QLabel* showLabel() const { return m_showLabel; }

    // The one-line text of a row: the simplified description, cut to 40 characters and "...".
    static QString rowText(const QString& description);

signals:
    // The window was shown or hidden (also by its own close button).
    void visibilityChanged(bool visible);

public slots:
    void updateListWidget();
    void gotoElement(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addListItem(ActiveElement* element);
    // The window's own texts, set at construction and again on a language change.
    void retranslate();
    // False for an entry whose tag or page has been deleted.
    static bool isAlive(const ActiveElementEntry& entry);
    bool passes(const ActiveElementEntry& entry, Page* current, int filter) const;
    // The entries that pass the filter, on the given page only unless it is null.
    QList<int> rowsFor(Page* current) const;
    // The entries a rebuild shows now, by the filter and the box.
    QList<int> wantedRows() const;
    void fillRows(const QList<int>& rows);
    // Rebuilds the rows when they no longer show what a rebuild would: a deleted tag, or a
    // description edited since the rows were made.
    void refreshRows();

    QList<ActiveElementEntry> m_entries;
    QList<int> m_rowMap;
    QListWidget* m_listWidget = nullptr;
    QComboBox* m_filterBox = nullptr;
    QLabel* m_showLabel = nullptr;
    QCheckBox* m_currentPageBox = nullptr;
    Tavrin* m_mainWindow = nullptr;
    // Rows are checked together, once the event loop turns: after a burst of registrations (a
    // file load) or of deletions (Remove All).
    QTimer* m_refreshTimer = nullptr;
    // The current page the rows were last made for, while "only current page" is on.
    mutable QPointer<Page> m_rowsPage;
};

#endif
