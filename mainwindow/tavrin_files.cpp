// Document commands, tabs and recent files of the main window.
#include "tavrin.h"

#include "logger.h"
#include "page.h"
#include "pagestack.h"
#include "pageview.h"
#include "tool.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

void Tavrin::createRecentFileActions()
{
    TVR_STARTUP_TRACE();
}

void Tavrin::updateMenus()
{
    TVR_TRACE();
}

void Tavrin::tabChanged(int index)
{
    TVR_TRACE();
    (void)index;
    // Undo and Redo act on the page in front.
    if (Page* page = currentPage())
        page->activateUndoStack();
}

void Tavrin::setCurrentFile(const QString& fileName)
{
    TVR_TRACE();
    setWindowTitle(fileName.isEmpty() ? m_baseTitle : m_baseTitle + QStringLiteral(" [") + fileName + QLatin1Char(']'));
}

Page* Tavrin::currentPage() const
{
    return m_pageStack ? m_pageStack->currentPage() : nullptr;
}

void Tavrin::showAnnotation(QGraphicsItem* item, Page* page)
{
    TVR_TRACE();
    (void)item;
    (void)page;
}

bool Tavrin::activateIfOpen(const QString& fileName)
{
    TVR_TRACE();
    const int index = m_pageStack->indexOfFile(fileName);
    if (index < 0)
        return false;
    m_pageStack->setCurrentIndex(index);
    return true;
}

bool Tavrin::loadFile(const QString& fileName)
{
    TVR_TRACE();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    auto* page = new Page(this);
    if (!page->loadFile(fileName)) {
        // The page or the file layer has told the user why.
        QApplication::restoreOverrideCursor();
        delete page;
        return false;
    }
    auto* view = new PageView(page);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int index = m_pageStack->addTab(view, QFileInfo(fileName).fileName());
    m_pageStack->setCurrentIndex(index);
    m_pageStack->updateEmptyState();
    setCurrentFile(fileName);
    updateMenus();
    if (m_currentTool)
        view->viewport()->setCursor(m_currentTool->cursor());
    page->setView(view);
    page->setModified(false);
    view->centerOn(1, 1);
    QApplication::restoreOverrideCursor();
    return true;
}

void Tavrin::cleanTemporaryDir()
{
    TVR_TRACE();
    // Only ever empty our own temporary folder: a null path (unknown kind) would otherwise mean
    // the working folder, and a folder not named "ltmp" below "sys" is not ours.
    const QString path = dataPath(QStringLiteral("temporary"));
    if (path.isEmpty())
        return;
    QDir dir(path);
    if (!dir.exists() || dir.dirName() != QLatin1String("ltmp"))
        return;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        QFile::remove(entry.absoluteFilePath());
}
