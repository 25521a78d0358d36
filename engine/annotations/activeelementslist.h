#ifndef QUIBBET_ACTIVEELEMENTSLIST_H
#define QUIBBET_ACTIVEELEMENTSLIST_H

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>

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
// Entries are kept in registration order and never dropped, so that a tag taken off its page
// by a cut or an undo comes back in its place on redo. A row is shown only for a tag that is
// still alive, still on the page it was registered with, and whose page is open in a tab: a
// cut, undone, erased or deleted tag and the tags of a closed tab leave the rows at once.
class ActiveElementsList : public QDialog
{
    Q_OBJECT
public:
    explicit ActiveElementsList(QWidget* parent = nullptr);

    // Registers a tag of a page and rebuilds the rows; null tags or pages are ignored.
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

private:
    void addListItem(ActiveElement* element);
    bool isListable(const ActiveElementEntry& entry) const;
    // The pages open in a tab, or null when every page counts as open (no main window).
    QSet<const Page*> openPages() const;
    bool passes(const ActiveElementEntry& entry, const QSet<const Page*>& open, Page* current, int filter) const;
    // The entries the rows should show now, by the filter, the box and what is still listable.
    // False when "only current page" is on and there is no current page.
    QList<int> wantedRows() const;
    void fillRows(const QList<int>& rows);
    // Rebuilds the rows only when the set of listable tags has changed: cheap enough to run on
    // every edit of a watched page.
    void refreshRows();
    void watchPage(Page* page);

    QList<ActiveElementEntry> m_entries;
    QList<int> m_rowMap;
    QListWidget* m_listWidget = nullptr;
    QComboBox* m_filterBox = nullptr;
    QLabel* m_showLabel = nullptr;
    QCheckBox* m_currentPageBox = nullptr;
    Tavrin* m_mainWindow = nullptr;
    // Pages whose undo stack is watched already.
    QList<QPointer<Page>> m_watchedPages;
    // Deleted tags are taken out together, once the deleting is over.
    QTimer* m_refreshTimer = nullptr;
    // The current page the rows were last made for, while "only current page" is on.
    mutable QPointer<Page> m_rowsPage;
};

#endif
