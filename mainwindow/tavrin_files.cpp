// Document commands, tabs and recent files of the main window: New, Open, Open Recent, Save,
// Save As and Close, what a new tab and a tab change do, the window title, the recent-file
// menu, the edit commands handed to the current page and the enabled state of the actions.
#include "tavrin.h"

#include "core/fontsizes.h"

#include "annotations/annotation.h"
#include "pages/documentitem.h"
#include "dontdialog.h"
#include "core/logger.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"
#include "core/prompt.h"
#include "tools/tool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QMetaObject>
#include <QSettings>
#include <QUndoGroup>

#include <algorithm>
#include <memory>

namespace {
const char* const RecentFileListKey = "General/RecentFileList";
const char* const MaxRecentFilesKey = "Other/MaxRecentFiles";
const char* const WarnRemoveAllKey = "General/WarnRemoveAllAnnotations";
// The settings panel offers 0 to 99; a store edited by hand must not make the window build
// millions of menu entries.
const int MaxRecentFilesLimit = 99;

// The open dialog's filters, in the order offered; the image filter gets its patterns at run
// time. "*.*" would hide every file without a dot in its name on this platform.
const char* const OpenFilterTexts[] = {
    QT_TRANSLATE_NOOP("Tavrin", "Quibbet 7 Files (*.znl);;"),
    QT_TRANSLATE_NOOP("Tavrin", "Image Files ("),
    QT_TRANSLATE_NOOP("Tavrin", "Text Files (*.txt);;"),
    QT_TRANSLATE_NOOP("Tavrin", "C/C++ Files (*.c *.c++ *.cc *.cpp *.h);;"),
    QT_TRANSLATE_NOOP("Tavrin", "C# Files (*.cs);;"),
    QT_TRANSLATE_NOOP("Tavrin", "Fortran Files (*.f);;"),
    QT_TRANSLATE_NOOP("Tavrin", "Java Files (*.java);;"),
    QT_TRANSLATE_NOOP("Tavrin", "Perl Files (*.pl);;"),
    QT_TRANSLATE_NOOP("Tavrin", "PHP Files (*.php *.phps);;"),
    QT_TRANSLATE_NOOP("Tavrin", "Python Files (*.py);;"),
    QT_TRANSLATE_NOOP("Tavrin", "Ruby Files (*.rb);;"),
    QT_TRANSLATE_NOOP("Tavrin", "All Files (*);;"),
};
constexpr int OpenFilterCount = int(sizeof(OpenFilterTexts) / sizeof(OpenFilterTexts[0]));
constexpr int ImageFilterIndex = 1;

// The open dialog's filters in the current language, each ending in ";;".
QStringList openFilters()
{
    QStringList patterns;
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    for (const QByteArray& format : formats)
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    QStringList filters;
    for (int index = 0; index < OpenFilterCount; ++index) {
        QString filter = Tavrin::tr(OpenFilterTexts[index]);
        if (index == ImageFilterIndex)
            filter += patterns.join(QLatin1Char(' ')) + QStringLiteral(");;");
        filters << filter;
    }
    return filters;
}

// The name filter last chosen in the open dialog, for the whole run of the program. One of the
// dialog's own filters is kept by its place in the list, so that it is offered in the language
// of the moment; any other name is kept as it came. Nothing is kept until the dialog is first
// used, and then the text filter is offered first.
struct LastOpenFilter
{
    int index = -1;
    QString name;
};

LastOpenFilter& lastOpenFilter()
{
    static LastOpenFilter filter;
    return filter;
}

QString lastOpenFilterName()
{
    const LastOpenFilter& last = lastOpenFilter();
    if (last.index >= 0 && last.index < OpenFilterCount) {
        QString name = openFilters().at(last.index);
        name.chop(2);
        return name;
    }
    return last.name.isEmpty() ? Tavrin::tr("Text Files (*.txt)") : last.name;
}

void rememberOpenFilter(const QString& name)
{
    LastOpenFilter& last = lastOpenFilter();
    last.index = openFilters().indexOf(name + QStringLiteral(";;"));
    last.name = last.index < 0 ? name : QString();
}

// The title of a window that shows a document: "Quibbet 7 [path]" and "*" while it is modified.
QString documentTitle(const QString& baseTitle, const QString& path, bool modified)
{
    return baseTitle + QStringLiteral(" [") + path + QLatin1Char(']') + (modified ? QStringLiteral("*") : QString());
}

// Puts the override cursor up for the lifetime of the object, whichever way the scope ends.
class OverrideCursor
{
public:
    explicit OverrideCursor(Qt::CursorShape shape) { QApplication::setOverrideCursor(QCursor(shape)); }
    ~OverrideCursor() { QApplication::restoreOverrideCursor(); }
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;
};

// Runs one of the page's edit slots (copy, cut, paste, remove) by its name.
void runPageCommand(Page* page, const char* slot)
{
    if (!QMetaObject::invokeMethod(page, slot, Qt::DirectConnection))
        (traceLog << "Page command not available: " << slot).endLine();
}
} // namespace

// ---- Accessors ------------------------------------------------------------------------------

Page* Tavrin::currentPage() const
{
    return m_pageStack ? m_pageStack->currentPage() : nullptr;
}

bool Tavrin::canPaste() const
{
    switch (m_mode) {
    case TextMode:
        return !QApplication::clipboard()->text().isEmpty();
    case TransformMode:
    case DrawingMode:
        return !m_clipboard.isEmpty();
    default:
        return false;
    }
}

bool Tavrin::hasSelection() const
{
    Page* page = currentPage();
    if (!page)
        return false;
    switch (m_mode) {
    case TextMode:
        return !page->selectedText().isEmpty();
    case TransformMode:
    case DrawingMode:
        return !page->selectedItems().isEmpty();
    default:
        return false;
    }
}

// ---- Opening documents ----------------------------------------------------------------------

QString Tavrin::fileFilters(const QString& lastFilter)
{
    const QStringList filters = openFilters();
    const QString first = lastFilter + QStringLiteral(";;");
    QString result = first;
    for (const QString& filter : filters) {
        if (filter != first)
            result += filter;
    }
    result.chop(2);
    return result;
}

void Tavrin::openFile()
{
    TVR_TRACE();
    const QString offered = lastOpenFilterName();
    QString chosenFilter = offered;
    const QStringList files = Prompt::getOpenFileNames(this, tr("Open File"), m_lastDirectory,
                                                       fileFilters(offered), &chosenFilter);
    // No file means the dialog was cancelled: the folder and the filter stay as they were.
    if (!files.isEmpty()) {
        rememberOpenFilter(chosenFilter.isEmpty() ? offered : chosenFilter);
        (traceLog << "Total # of files to open: " << double(files.size())).endLine();
        // The dialog hands back the files of the folder it ended in.
        const QDir folder = QFileInfo(files.first()).absoluteDir();
        const QString canonical = folder.canonicalPath();
        m_lastDirectory = canonical.isEmpty() ? folder.absolutePath() : canonical;
        for (const QString& file : files) {
            // A file that does not load has told the user why; the next one is tried.
            if (!activateIfOpen(file))
                loadFile(file);
        }
    }
    updateCurrentState();
}

void Tavrin::openRecentFile()
{
    TVR_TRACE();
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QCursor previous = cursor();
    setCursor(Qt::WaitCursor);
    const QString fileName = action->data().toString();
    // An entry whose file no longer loads stays in the list.
    if (!activateIfOpen(fileName)) {
        loadFile(fileName);
        updateCurrentState();
    }
    setCursor(previous);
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
    OverrideCursor busy(Qt::BusyCursor);

    // Until the page is in a tab it belongs to this function alone: a page that fails to load
    // goes again with its undo stack (which leaves the undo group), before anything else has
    // learnt of it.
    auto page = std::make_unique<Page>(this);
    if (!page->loadFile(fileName)) {
        // The page or the file layer has told the user why.
        return false;
    }

    auto* view = new PageView(page.get());
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Page* loaded = page.release();
    const int index = m_pageStack->addTab(view, QFileInfo(fileName).fileName());
    m_pageStack->setCurrentIndex(index);
    m_pageStack->updateEmptyState();
    setCurrentFile(fileName);
    updateMenus();
    if (m_currentTool)
        view->viewport()->setCursor(m_currentTool->cursor());
    // The page was coloured as it loaded if the settings ask for it. The status bar's switch turns
    // that off, or on.
    if (auto* highlight = findChild<QAbstractButton*>(QStringLiteral("highlightSyntaxButton"))) {
        if (!highlight->isChecked())
            loaded->highlightSyntax(false);
        else if (!loaded->syntaxHighlighter())
            loaded->highlightSyntax(true);
    }
    loaded->setView(view);
    loaded->setModified(false);
    view->centerOn(1, 1);
    return true;
}

void Tavrin::newProject()
{
    TVR_TRACE();
    (traceLog << "Create new project").endLine();
    auto* page = new Page(this);
    page->newDocument();
    addPage(page);
    actionToolTextMode->trigger();
    updateCurrentState();
    setTextMode(true);
    page->focusDocument();
}

void Tavrin::addPage(Page* page)
{
    TVR_TRACE();
    if (!page)
        return;
    auto* view = new PageView(page, m_pageStack);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int index = m_pageStack->addTab(view, page->fileName());
    m_pageStack->setCurrentIndex(index);
    m_pageStack->updateEmptyState();
    if (m_currentTool)
        view->viewport()->setCursor(m_currentTool->cursor());
    view->show();
    view->centerOn(1, 1);
    page->setView(view);
    view->setFocus();
    updateMenus();
}

// ---- Saving and closing ---------------------------------------------------------------------

bool Tavrin::saveFile()
{
    TVR_TRACE();
    if (!currentPage())
        return false;
    return m_pageStack->savePage(-1);
}

bool Tavrin::saveAsFile()
{
    TVR_TRACE();
    if (!currentPage())
        return false;
    return m_pageStack->savePageAs(-1);
}

void Tavrin::closeFile()
{
    TVR_TRACE();
    if (!currentPage())
        return;
    m_pageStack->closeCurrentTab();
}

// ---- Tabs, title and recent files -----------------------------------------------------------

void Tavrin::tabChanged()
{
    TVR_TRACE();
    Page* page = currentPage();
    if (!page) {
        // The last tab was closed. Its page lives on, unseen: Undo, Redo and the edit commands
        // must no longer reach it.
        if (m_undoGroup)
            m_undoGroup->setActiveStack(nullptr);
        updateMenus();
        return;
    }
    (traceLog << "Tab changed").endLine();
    page->activateUndoStack();
    setWindowTitle(documentTitle(m_baseTitle, page->fileName(), page->isModified()));
    updateCursor();
    actionHideAnnotations->setChecked(!page->annotationsVisible());
    updateMenus();
}

void Tavrin::setCurrentFile(const QString& fileName)
{
    TVR_TRACE();
    if (fileName.isEmpty())
        return;
    (traceLog << "Set current file").endLine();

    QSettings settings;
    QStringList files = settings.value(QLatin1String(RecentFileListKey)).toStringList();
    // Exact comparison: on this platform "A.txt" and "a.txt" are two files.
    files.removeAll(fileName);
    files.prepend(fileName);
    while (files.size() > m_maxRecentFiles)
        files.removeLast();
    settings.setValue(QLatin1String(RecentFileListKey), files);
    updateRecentFileActions();

    // The title and the current tab's text belong to the page in front. A page saved while
    // another tab is current (closing all tabs) renames only its own tab.
    Page* current = currentPage();
    if (current && current->fileName() != fileName) {
        const int index = m_pageStack->indexOfFile(fileName);
        if (index >= 0) {
            m_pageStack->setTabText(index, QFileInfo(fileName).fileName());
            return;
        }
    }
    setWindowTitle(documentTitle(m_baseTitle, fileName, current && current->isModified()));
    if (current)
        m_pageStack->setTabText(m_pageStack->currentIndex(), QFileInfo(fileName).fileName());
}

void Tavrin::createRecentFileActions()
{
    TVR_STARTUP_TRACE();
    const int wanted = QSettings().value(QLatin1String(MaxRecentFilesKey), 5).toInt();
    m_maxRecentFiles = std::clamp(wanted, 0, MaxRecentFilesLimit);
    for (int i = 0; i < m_maxRecentFiles; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        m_recentFileActions.append(action);
        recentFilesMenu->addAction(action);
        connect(action, &QAction::triggered, this, &Tavrin::openRecentFile);
    }
    updateRecentFileActions();
}

void Tavrin::updateRecentFileActions()
{
    const QStringList files = QSettings().value(QLatin1String(RecentFileListKey)).toStringList();
    const int shown = std::min<int>(files.size(), m_recentFileActions.size());
    for (int i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* action = m_recentFileActions.at(i);
        if (i < shown) {
            // An ampersand in the name is part of the name, not a mnemonic.
            QString name = QFileInfo(files.at(i)).fileName();
            name.replace(QLatin1Char('&'), QStringLiteral("&&"));
            action->setText(tr("&%1 %2").arg(QString::number(i + 1), name));
            action->setData(files.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

// ---- Edit commands --------------------------------------------------------------------------

void Tavrin::cut()
{
    TVR_TRACE();
    Page* page = currentPage();
    if (!page)
        return;
    runPageCommand(page, "cutCommand");
    actionPaste->setEnabled(canPaste());
}

void Tavrin::copy()
{
    TVR_TRACE();
    Page* page = currentPage();
    if (!page)
        return;
    runPageCommand(page, "copyCommand");
    actionPaste->setEnabled(canPaste());
}

void Tavrin::paste()
{
    TVR_TRACE();
    Page* page = currentPage();
    if (!page)
        return;
    runPageCommand(page, "pasteCommand");
    actionPaste->setEnabled(canPaste());
}

void Tavrin::remove()
{
    TVR_TRACE();
    Page* page = currentPage();
    if (!page)
        return;
    runPageCommand(page, "removeCommand");
}

void Tavrin::removeAllAnnotations()
{
    TVR_TRACE();
    Page* page = currentPage();
    if (!page)
        return;
    DontDialog question(tr("Warning"),
                        tr("All annotations will be removed! There is no way to revert the operation. \n"
                           "Do you want to continue?"),
                        ForwardYesNo, QLatin1String(WarnRemoveAllKey), this);
    if (question.ask() != 1)
        return;

    // Every annotation of the page; an annotation inside another goes with its parent.
    QList<QGraphicsItem*> doomed;
    const QList<QGraphicsItem*> all = page->items();
    for (QGraphicsItem* item : all) {
        if (!Annotation::fromItem(item))
            continue;
        bool insideAnother = false;
        for (QGraphicsItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (Annotation::fromItem(parent)) {
                insideAnother = true;
                break;
            }
        }
        if (!insideAnother)
            doomed.append(item);
    }

    // The commands refer to these items: they go first, so that no undo or redo can ever
    // reach a deleted item; then everything else the window keeps about them.
    page->clearUndoStack();
    forgetAnnotations(doomed);
    for (QGraphicsItem* item : std::as_const(doomed)) {
        page->removeItem(item);
        delete item;
    }
    page->setModified(true);
    page->update();
    updateMenus();
}

void Tavrin::forgetAnnotations(const QList<QGraphicsItem*>& items)
{
    // The clipboard normally holds copies that are in no scene; never let it keep one of these.
    m_clipboard.erase(std::remove_if(m_clipboard.begin(), m_clipboard.end(),
                                     [&items](Annotation* annotation) {
                                         return annotation && items.contains(annotation->graphicsItem());
                                     }),
                      m_clipboard.end());
}

void Tavrin::hideAnnotations(bool hide)
{
    TVR_TRACE();
    Page* page = currentPage();
    if (!page)
        return;
    page->hideAnnotations(hide);
    if (PageView* view = m_pageStack->viewAt(m_pageStack->currentIndex())) {
        view->invalidateScene(page->sceneRect(), QGraphicsScene::AllLayers);
        view->viewport()->update();
    }
}

void Tavrin::updateDocFont(const QString& family, int size)
{
    TVR_TRACE();
    if (Page* page = currentPage())
        page->setDocumentFont(FontSizes::fontOf(family, size));
}

void Tavrin::showAnnotation(QGraphicsItem* item, Page* page)
{
    TVR_TRACE();
    if (!item || !page)
        return;
    // Compared by address only: an item that is no longer on the page is never touched.
    if (!page->containsItem(item))
        return;
    const QList<QGraphicsView*> views = page->views();
    if (views.isEmpty())
        return;
    auto* view = views.first();
    // A closed tab's view is in no tab any more: then nothing visible happens.
    const int index = m_pageStack->indexOf(view);
    if (index < 0)
        return;
    m_pageStack->setCurrentIndex(index);
    view->ensureVisible(item, 200, 200);
    page->focusDocument();
}

// ---- Menus ----------------------------------------------------------------------------------

void Tavrin::updateMenus()
{
    TVR_TRACE();
    (traceLog << "Updating menus").endLine();
    Page* page = currentPage();
    const bool hasPage = page != nullptr;

    for (QAction* action : { actionNewProject, actionOpen, actionSaveAs, actionSendEmail, actionExit })
        action->setEnabled(true);
    actionSave->setEnabled(hasPage && page->isModified());
    for (QAction* action : { actionCloseFile, actionExportToPdf, actionPrintPreview, actionPrint, actionSearch })
        action->setEnabled(hasPage);
    actionUndo->setEnabled(m_undoGroup && m_undoGroup->canUndo());
    actionRedo->setEnabled(m_undoGroup && m_undoGroup->canRedo());
    const bool selection = hasSelection();
    for (QAction* action : { actionCut, actionCopy, actionRemove })
        action->setEnabled(selection);
    actionPaste->setEnabled(canPaste());
    actionRemoveAllAnnotations->setEnabled(hasPage && page->hasAnnotations());

    QAction* const toolActions[] = {
        actionToolPen, actionToolMarker, actionTextBox,
        actionSimpleLine, actionEmptyCirclesLine, actionFilledCirclesLine, actionFilledEmptyCirclesLine,
        actionArrow, actionTwoArrows, actionEmptyCircleArrow, actionFilledCircleArrow,
        actionToolRectangle, actionToolRoundedRectangle, actionToolEllipse,
        actionCurlyBracket, actionRectBracket, actionToolEraser,
        actionThinBlackPen, actionThinRedPen, actionThinGreenPen, actionThinBluePen,
        actionMediumBlackPen, actionMediumRedPen, actionMediumGreenPen, actionMediumBluePen,
        actionRedMarker, actionGreenMarker, actionBlueMarker, actionYellowMarker,
        actionToolTextMode, actionTransformationMode,
    };
    for (QAction* action : toolActions)
        action->setEnabled(hasPage);
    for (QMenu* menu : { menuLines, menuShape, menuBrackets, menuPredefinedPens, menuPredefinedMarkers })
        menu->setEnabled(hasPage);

    for (QAction* action : { actionPrintSettings, actionSyntaxSettings, actionPageViewSettings, actionMainSettings,
                             actionEmailSettings, actionUserGuide, actionGotoHomePage, actionAbout })
        action->setEnabled(true);
    menuShowToolBars->setEnabled(true);
    for (QAction* action : { actionZoomIn, actionZoomOut, actionFullScreen, actionHideAnnotations,
                             actionShowActiveElementsList, actionTakeScreenShot })
        action->setEnabled(hasPage);

    // The language in use; a system locale name checks none and leaves the checks as they are.
    if (m_language == QLatin1String("default"))
        actionDefaultLanguage->setChecked(true);
    else if (m_language == QLatin1String("en"))
        actionEnglish->setChecked(true);
    else if (m_language == QLatin1String("pl"))
        actionPolski->setChecked(true);
    else if (m_language == QLatin1String("fr"))
        actionFrancais->setChecked(true);

    // The zoom box follows the current view: entry z / 25 - 1 for a zoom of z percent.
    if (PageView* view = m_pageStack->viewAt(m_pageStack->currentIndex())) {
        if (auto* zoomBox = findChild<QComboBox*>(QStringLiteral("zoomComboBox"))) {
            const int entry = view->zoom() / 25 - 1;
            if (entry >= 0 && entry < zoomBox->count())
                zoomBox->setCurrentIndex(entry);
        }
    }
}

// ---- Temporary files ------------------------------------------------------------------------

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
