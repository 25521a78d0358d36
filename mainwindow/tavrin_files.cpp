// Document commands, tabs and recent files of the main window.
#include "tavrin.h"

#include "logger.h"
#include "pagestack.h"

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
}

void Tavrin::setCurrentFile(const QString& fileName)
{
    TVR_TRACE();
    setWindowTitle(fileName.isEmpty() ? m_baseTitle : m_baseTitle + QStringLiteral(" [") + fileName + QLatin1Char(']'));
}

Page* Tavrin::currentPage() const
{
    return nullptr;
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
    (void)fileName;
    return false;
}

bool Tavrin::loadFile(const QString& fileName)
{
    TVR_TRACE();
    (void)fileName;
    return false;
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
