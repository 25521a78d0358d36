/*
 * Runs the life of an open document's tab from lookup through saving to closing. Lookups go from a
 * tab index to its view and from the view's scene to its page, giving null when any step fails.
 * The closing slots first pass each tab through one check, which may lead into saving and from
 * there into the file dialog; a false result anywhere on that path keeps the tab. After tabs are
 * removed, the grey look, window title and full-screen mode are brought in line with the tab
 * count.
 */
#include "pages/pagestack.h"

#include "pages/iosystem.h"
#include "core/logger.h"
#include "pages/page.h"
#include "pages/pageview.h"
#include "core/prompt.h"
#include "core/savename.h"
#include "tavrin.h"  // reaches up: main window above the engine: its services and data folders

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>

namespace {
const char* const EmptyStyleSheet = "background-color: rgb(231, 231, 231);";
}

PageStack::PageStack(Tavrin* mainWindow)
    : QTabWidget(mainWindow)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("PageStack"));

    m_closeFileAction = new QAction(this);
    m_closeAllFilesAction = new QAction(this);
    m_closeOtherFilesAction = new QAction(this);
    connect(m_closeFileAction, &QAction::triggered, this, &PageStack::closeCurrentTab);
    connect(m_closeAllFilesAction, &QAction::triggered, this, &PageStack::closeAllTabs);
    connect(m_closeOtherFilesAction, &QAction::triggered, this, &PageStack::closeOtherTabs);

    m_tabMenu = new QMenu(this);
    m_tabMenu->addAction(m_closeFileAction);
    m_tabMenu->addAction(m_closeAllFilesAction);
    m_tabMenu->addAction(m_closeOtherFilesAction);

    // Must be read before the grey sheet is set: updateEmptyState() puts this value back once a
    // tab exists, and would otherwise restore the grey.
    m_savedStyleSheet = styleSheet();
    setStyleSheet(QLatin1String(EmptyStyleSheet));

    retranslate();
}

void PageStack::retranslate()
{
    m_closeFileAction->setText(tr("Close File"));
    m_closeAllFilesAction->setText(tr("Close All Files"));
    m_closeOtherFilesAction->setText(tr("Close Other Files"));
}

PageView* PageStack::viewAt(int index) const
{
    // An index outside the tabs, -1 included, makes widget() return null, which the cast passes
    // on; callers need no range check but must test the result.
    return qobject_cast<PageView*>(widget(index));
}

Page* PageStack::pageAt(int index) const
{
    PageView* view = viewAt(index);
    return view ? qobject_cast<Page*>(view->scene()) : nullptr;
}

Page* PageStack::currentPage() const
{
    return pageAt(currentIndex());
}

Page* PageStack::pageFor(int index) const
{
    return index == -1 ? currentPage() : pageAt(index);
}

int PageStack::indexOfFile(const QString& fileName) const
{
    for (int i = 0; i < count(); ++i) {
        Page* page = pageAt(i);
        // Plain string equality: two spellings of one path count as different files.
        if (page && page->fileName() == fileName)
            return i;
    }
    return -1;
}

// Adding a tab does not trigger this, so code that adds one calls it to lose the grey look.
void PageStack::updateEmptyState()
{
    if (count() == 0) {
        setStyleSheet(QLatin1String(EmptyStyleSheet));
        if (m_mainWindow) {
            m_mainWindow->setWindowTitle(m_mainWindow->baseTitle());
            if (m_mainWindow->isFullScreenMode())
                m_mainWindow->toggleFullScreenMode();
        }
    } else {
        setStyleSheet(m_savedStyleSheet);
    }
}

QString PageStack::saveFilters()
{
    // With the formats png and jpg the middle filter reads "Image Files (*.png *.jpg)"; ";;"
    // separates one filter from the next.
    QStringList patterns;
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    for (const QByteArray& format : formats)
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // "*.*" would hide every file without a dot on this platform.
    return tr("Quibbet7 Files (*.znl);;") + tr("Image Files (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(");;")
        + tr("All Files (*);;");
}

bool PageStack::savePage(int index)
{
    Page* page = pageFor(index);
    if (!page)
        return false;
    // A page without a file, or one whose image format can be read but not written, needs a name.
    if (page->fileName().isEmpty() || page->fileName() == QLatin1String("noname")
        || !IoSystem::canWrite(page->fileName()))
        return savePageAs(index);
    // The empty name stands for the page's own file here, while savePageAs() passes the chosen
    // one.
    if (!page->save(QString(), false))
        return false;
    if (m_mainWindow) {
        m_mainWindow->updateMenus();
        m_mainWindow->setCurrentFile(page->fileName());
    }
    return true;
}

bool PageStack::savePageAs(int index)
{
    Page* page = pageFor(index);
    if (!page)
        return false;
    const QString caption = tr("Save As File");
    const QString chosen = Prompt::getSaveFileName(m_mainWindow, caption,
                                                   m_mainWindow ? m_mainWindow->lastDirectory() : QString(), saveFilters());
    // A name without a suffix becomes a ZNL document; replacing one of that name is asked first.
    const QString fileName = SaveName::withSuffix(m_mainWindow, caption, chosen, QStringLiteral("znl"));
    // Without a name nothing is written, and maybeCloseTab() then keeps the tab open.
    if (fileName.isEmpty())
        return false;
    if (!page->save(fileName, false))
        return false;
    if (m_mainWindow) {
        m_mainWindow->updateMenus();
        m_mainWindow->setCurrentFile(fileName);
    }
    return true;
}

bool PageStack::maybeCloseTab(int index)
{
    // Unlike in savePage(), -1 is not the current tab here: it finds no page, so there is nothing
    // to ask about.
    Page* page = pageAt(index);
    if (!page || !page->isModified())
        return true;
    const QMessageBox::StandardButton answer = Prompt::warning(
        m_mainWindow, QStringLiteral("Quibbet 7"),
        tr("Document [%1] has been modified.\nDo you want to save changes?").arg(page->fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    switch (answer) {
    case QMessageBox::Save:
        // Closing depends on the save: a failed write or an abandoned Save As returns false.
        return savePage(index);
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Cancel:
        return false;
    default:
        return true;
    }
}

bool PageStack::closeCurrentTab()
{
    const int index = currentIndex();
    if (!maybeCloseTab(index))
        return false;
    removeTab(index);
    updateEmptyState();
    return true;
}

bool PageStack::closeAllTabs()
{
    // The count is taken once because it shrinks with each removal. Tested against count() itself,
    // three tabs would end the loop after two removals.
    const int tabs = count();
    for (int i = 0; i < tabs; ++i) {
        // The next tab always slides to index 0. On a cancel, those already removed stay removed.
        if (!maybeCloseTab(0))
            return false;
        removeTab(0);
    }
    updateEmptyState();
    return true;
}

bool PageStack::closeOtherTabs()
{
    const int current = currentIndex();
    const int tabs = count();
    // With five tabs and index 2 current, this loop removes index 0 twice; the next one runs 5 - 2
    // - 1 = 2 times on index 1. With no tabs, current is -1 and neither loop runs.
    for (int i = 0; i < current; ++i) {
        if (!maybeCloseTab(0))
            return false;
        removeTab(0);
    }
    // The tab that was current is now the first one.
    for (int i = 0; i < tabs - current - 1; ++i) {
        if (!maybeCloseTab(1))
            return false;
        removeTab(1);
    }
    updateEmptyState();
    return true;
}

void PageStack::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && m_mainWindow)
        m_mainWindow->toggleFullScreenMode();
    // Every other key stops here: the tab bar does not page through tabs by keyboard.
    event->accept();
}

void PageStack::contextMenuEvent(QContextMenuEvent* event)
{
    if (count() > 0)
        m_tabMenu->popup(mapToGlobal(event->pos()));
    event->accept();
}

void PageStack::changeEvent(QEvent* event)
{
    // The action texts hold the translation of the moment they were set, so a new language needs
    // them set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTabWidget::changeEvent(event);
}
