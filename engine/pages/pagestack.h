#ifndef QUIBBET_PAGESTACK_H
#define QUIBBET_PAGESTACK_H

#include <QTabWidget>

class Page;
class PageView;
class Tavrin;
class QAction;
class QMenu;

// The tab widget of open pages: one PageView per open document. It finds pages by tab or file,
// saves them (Save As when a page has no file yet), asks before a modified page is closed, and
// turns grey when no document is open. Closing a tab never destroys its view or page.
class PageStack : public QTabWidget
{
    Q_OBJECT
public:
    explicit PageStack(Tavrin* mainWindow);

    Page* currentPage() const;
    Page* pageAt(int index) const;
    PageView* viewAt(int index) const;
    // The first tab whose page's file name is exactly the path, or -1.
    int indexOfFile(const QString& fileName) const;

    // Index -1 means the current tab.
    bool savePage(int index);
    bool savePageAs(int index);

    // The filters of the Save As dialog.
    static QString saveFilters();

    void updateEmptyState();
    void retranslate();

    QMenu* tabMenu() const { return m_tabMenu; }
    QAction* closeFileAction() const { return m_closeFileAction; }
    QAction* closeAllFilesAction() const { return m_closeAllFilesAction; }
    QAction* closeOtherFilesAction() const { return m_closeOtherFilesAction; }

public slots:
    // True when the tab may close (its page is unmodified, was saved, or the user discarded it).
    bool maybeCloseTab(int index);
    bool closeCurrentTab();
    // Closes every tab in turn; a modified page asks Save, Discard or Cancel.
    // False when the user cancelled: the tabs not yet closed stay open.
    bool closeAllTabs();
    bool closeOtherTabs();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Page* pageFor(int index) const;
    static bool isWritableFormat(const QString& fileName);

    Tavrin* m_mainWindow;
    QAction* m_closeFileAction = nullptr;
    QAction* m_closeAllFilesAction = nullptr;
    QAction* m_closeOtherFilesAction = nullptr;
    QMenu* m_tabMenu = nullptr;
    QString m_savedStyleSheet;
};

#endif
