#include "pages/page.h"

#include "annotations/activeelement.h"  // reaches up into annotations/
#include "annotations/activeelementslist.h"  // reaches up into annotations/
#include "annotations/annotation.h"  // reaches up into annotations/
#include "pages/documentitem.h"
#include "tools/drawingtool.h"  // reaches up into tools/
#include "pages/iosystem.h"
#include "core/logger.h"
#include "pages/pageview.h"
#include "core/prompt.h"
#include "core/savename.h"
#include "syntax/syntaxhighlight.h"
#include "tavrin.h"  // reaches up: main window above the engine: its services and data folders
#include "tools/tool.h"  // reaches up into tools/
#include "annotations/undocommands.h"  // reaches up into annotations/

#include <QClipboard>
#include <cmath>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QSet>
#include <QSettings>
#include <QSyntaxHighlighter>
#include <QTextDocument>
#include <QUndoGroup>
#include <QUndoStack>

Page::Page(Tavrin* mainWindow)
    : QGraphicsScene(nullptr)
    , m_mainWindow(mainWindow)
{
    connect(this, &QGraphicsScene::sceneRectChanged, this, &Page::limitIndexDepth);
    m_document = new DocumentItem(this);
    m_undoStack = new QUndoStack;
    if (m_mainWindow && m_mainWindow->undoGroup())
        m_mainWindow->undoGroup()->addStack(m_undoStack);
    resetSearch();
}

void Page::limitIndexDepth(const QRectF& area)
{
    // The scene's index splits the page in two once per level and files every item in each
    // cell it touches; left to itself it takes a level per doubling of the items. Many items on
    // a small page would then each lie in thousands of tiny cells, and the first paint of a file
    // of a few hundred thousand small annotations took gigabytes and minutes. Cells of 64 by 64
    // units at the smallest (and at most 4096 of them) keep it linear.
    constexpr double SmallestCell = 64.0 * 64.0;
    constexpr int DeepestLevel = 12;
    const double cells = area.width() * area.height() / SmallestCell;
    const int depth = cells >= 2 ? qBound(1, int(std::floor(std::log2(cells))), DeepestLevel) : 1;
    setBspTreeDepth(depth);
}

Page::~Page()
{
    delete m_highlighter;
    m_highlighter = nullptr;
    delete m_document;
    m_document = nullptr;
    delete m_undoStack;
    m_undoStack = nullptr;
}

void Page::setView(PageView* view)
{
    m_view = view;
}

PageView* Page::view() const
{
    return m_view;
}

int Page::mode() const
{
    return m_mainWindow ? m_mainWindow->mode() : int(TextMode);
}

// ---- Document -------------------------------------------------------------------------------

void Page::newDocument()
{
    m_document->clear();
    m_documentType = TextDocument;
    setModified(false);
}

bool Page::loadFile(const QString& fileName)
{
    const QString previousName = m_fileName;
    const QString previousImage = m_imagePath;
    m_annotationsModified = false;
    m_document->setModified(false);
    setFileName(fileName);
    if (!IoSystem::instance()->loadFile(this, fileName)) {
        // The file layer has told the user; the page keeps the name it had.
        setFileName(previousName);
        m_imagePath = previousImage;
        (traceLog << "Page:: Error while loading file!").endLine();
        return false;
    }
    (traceLog << "Page:: File loaded correctly").endLine();
    return true;
}

void Page::setFileName(const QString& fileName)
{
    m_fileName = fileName;
    m_shortFileName = QFileInfo(fileName).fileName();
}


void Page::setTextContents(const QString& fileName, const QString& text, const QString& lineNumberText)
{
    (traceLog << "SetTextContents").endLine();
    setFileName(fileName);
    m_document->setText(text, lineNumberText);
    m_documentType = TextDocument;
    // A new text is stored in the default way until its reader tells otherwise (the text-file
    // reader does, right after this).
    m_textFileFormat = TextFileFormat();
    // The new text went in at the search position and pushed it to the end: a search of the
    // new text starts at its beginning.
    resetSearch();
    if (QSettings().value(QStringLiteral("Syntax/HighlightByDefault"), true).toBool()) {
        const QString syntaxFile = syntaxFilePath();
        if (QFileInfo::exists(syntaxFile))
            attachSyntaxHighlighter(syntaxFile, text);
    }
    (traceLog << " <=>").endLine();
}

bool Page::setImageContents(const QString& fileName, const QString& imagePath)
{
    (traceLog << "SetImageContents").endLine();
    setFileName(fileName);
    m_imageLinkRelative = false;
    m_imagePath = imagePath.isEmpty() ? fileName : imagePath;
    const QPixmap pixmap(m_imagePath);
    if (pixmap.isNull()) {
        Prompt::warning(m_mainWindow, tr("I/O Error"),
                        tr("File %1 not found or its format is currently unsupported!").arg(fileName));
        // An annotated document that links to a picture stays an image page with its link even
        // while the picture is missing, so saving it again does not lose the link.
        if (!imagePath.isEmpty())
            setMissingImage(fileName, imagePath);
        return false;
    }
    m_document->setPixmap(pixmap);
    m_documentType = ImageDocument;
    (traceLog << " <=>").endLine();
    return true;
}

void Page::setMissingImage(const QString& fileName, const QString& imagePath)
{
    setFileName(fileName);
    m_imageLinkRelative = false;
    m_imagePath = imagePath;
    m_documentType = ImageDocument;
}

double Page::largestPictureArea()
{
    // Qt's readers refuse a picture whose pixels would take more than the limit; the pixmap
    // that shows it takes four bytes a pixel. No limit (0) is taken as the toolkit's default.
    constexpr int DefaultLimit = 128; // megabytes
    const int megabytes = QImageReader::allocationLimit() > 0 ? QImageReader::allocationLimit() : DefaultLimit;
    return double(megabytes) * 1024.0 * 1024.0 / 4.0;
}

QSizeF Page::boundedPictureSize(const QSizeF& size)
{
    const double area = size.width() * size.height();
    const double largest = largestPictureArea();
    if (!(area > largest))
        return size;
    const double scale = std::sqrt(largest / area);
    return QSizeF(size.width() * scale, size.height() * scale);
}

QString Page::znlTargetFor(const QString& fileName) const
{
    const QFileInfo info(fileName);
    QString folder = info.absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The base name runs up to the first dot; a name that starts with a dot keeps its whole name.
    QString base = info.baseName();
    if (base.isEmpty())
        base = info.fileName();
    return QDir::toNativeSeparators(folder + base + QStringLiteral(".znl"));
}

bool Page::save(const QString& fileName, bool keepState)
{
    QString target = fileName;
    if (target.isEmpty()) {
        target = m_fileName;
        if (hasAnnotations() && QFileInfo(target).suffix().compare(QLatin1String("znl"), Qt::CaseInsensitive) != 0) {
            const QMessageBox::StandardButton answer = Prompt::warning(
                m_mainWindow, QStringLiteral("Quibbet 7"),
                tr("Document [%1] contains annotations.\nDo you want to save it as an 'Annotated' ZNL file?").arg(m_fileName),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (answer == QMessageBox::Yes) {
                target = znlTargetFor(target);
                // Another document may already carry that name: never replace it unasked.
                if (target != m_fileName && QFileInfo::exists(target)
                    && !SaveName::confirmReplace(m_mainWindow, QStringLiteral("Quibbet 7"), target))
                    return false;
            } else if (answer != QMessageBox::No) {
                return false;
            }
        }
    }

    QString unreported;
    if (!IoSystem::instance()->saveFile(this, target, &unreported)) {
        // The text and ZNL writers tell the user themselves (or the user cancelled); only a
        // failure they left unsaid is reported here, so one failure gives one message.
        if (!unreported.isEmpty())
            Prompt::warning(m_mainWindow, tr("I/O Warning"),
                            tr("Can't save file %1").arg(target) + QLatin1Char('\n') + unreported);
        return false;
    }
    if (!keepState) {
        // The plain-text writer keeps no annotations: while the page shows some that are in no
        // file, it stays modified, so that closing it or the program asks about them again.
        const bool annotationsUnsaved = hasAnnotations() && IoSystem::writerFor(target) == IoSystem::TextFile;
        m_document->setModified(false);
        m_annotationsModified = annotationsUnsaved;
        setFileName(target);
        // The title belongs to the tab in front: a page saved while another tab is current
        // (closing all tabs) leaves it alone.
        if (m_mainWindow && (!m_mainWindow->currentPage() || m_mainWindow->currentPage() == this))
            m_mainWindow->setWindowTitle(m_mainWindow->baseTitle() + QStringLiteral(" [") + m_fileName + QLatin1Char(']')
                                         + (annotationsUnsaved ? QStringLiteral("*") : QString()));
    }
    return true;
}

bool Page::isModified() const
{
    return m_annotationsModified || m_document->isModified();
}

void Page::setModified(bool modified)
{
    m_annotationsModified = modified;
    m_document->setModified(modified);
}

void Page::resetProgress()
{
    if (m_mainWindow && m_mainWindow->progressBar())
        m_mainWindow->progressBar()->reset();
}

void Page::setProgress(int percent)
{
    if (m_mainWindow && m_mainWindow->progressBar())
        m_mainWindow->progressBar()->setValue(percent);
}

// ---- Document access ------------------------------------------------------------------------

QTextDocument* Page::document() const
{
    return m_document->document();
}

QString Page::selectedText() const
{
    return m_document->selectedText();
}

QFont Page::documentFont() const
{
    return m_document->font();
}

void Page::setDocumentFont(const QFont& font)
{
    m_document->setFont(font);
}

void Page::setDocumentTextColor(const QColor& color)
{
    m_document->setTextColor(color);
}

double Page::documentWidth() const
{
    return m_document->textItem()->boundingRect().width();
}

double Page::documentHeight() const
{
    return m_document->textItem()->boundingRect().height();
}

void Page::insertTab()
{
    m_document->insertTabs(1);
}

void Page::setLineNumbersVisible(bool visible)
{
    if (m_documentType == TextDocument)
        m_document->lineNumbersItem()->setVisible(visible);
}

void Page::focusDocument()
{
    m_document->setEditable(true);
    QGraphicsTextItem* text = m_document->textItem();
    text->setSelected(true);
    setFocus(Qt::MouseFocusReason);
    setFocusItem(text, Qt::MouseFocusReason);
    m_document->setCursorPosition(0);
}

void Page::updateMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->updateMenus();
}

// ---- Annotations ----------------------------------------------------------------------------

void Page::addAnnotation(QGraphicsItem* item)
{
    if (!item)
        return;
    m_undoStack->push(new AddAnnotationCommand(this, item));
    setModified(true);
}

void Page::addActiveElement(ActiveElement* tag)
{
    if (!tag)
        return;
    addAnnotation(tag);
    registerActiveElement(tag);
}

void Page::registerActiveElement(ActiveElement* tag)
{
    if (!tag || !m_mainWindow)
        return;
    if (ActiveElementsList* list = m_mainWindow->activeElementsList())
        list->addElement(tag, this);
}

void Page::hideAnnotations(bool hide)
{
    m_annotationsVisible = !hide;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        if (Annotation::fromItem(item))
            item->setVisible(!hide);
    }
}

bool Page::hasAnnotations() const
{
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        if (Annotation::fromItem(item))
            return true;
    }
    return false;
}

bool Page::containsItem(QGraphicsItem* item) const
{
    // Compares pointers only: callers ask about items that may have been deleted meanwhile.
    return item && items().contains(item);
}

QList<QGraphicsItem*> Page::selectedAnnotations() const
{
    // The stacking order (not the selection's own, which has none) keeps pasted and restored
    // items in the order they were drawn.
    QList<QGraphicsItem*> selected;
    if (selectedItems().isEmpty())
        return selected;
    const QList<QGraphicsItem*> all = items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all) {
        if (item->isSelected() && Annotation::fromItem(item))
            selected.append(item);
    }
    return selected;
}

namespace {
// A clone of an annotation that really is an item, or null. The clipboard holds clones one clone
// step away from the copied items; a paste clones those once more, so every paste lands at the
// same place, two steps from the original.
Annotation* itemClone(Annotation* source)
{
    Annotation* copy = source ? source->clone() : nullptr;
    if (copy && !copy->graphicsItem()) {
        delete copy;
        return nullptr;
    }
    return copy;
}
} // namespace

void Page::fillClipboard(const QList<QGraphicsItem*>& items)
{
    m_mainWindow->clearClipboard();
    for (QGraphicsItem* item : items) {
        if (Annotation* copy = itemClone(Annotation::fromItem(item)))
            m_mainWindow->addToClipboard(copy);
    }
}

void Page::cutAnnotations(const QList<QGraphicsItem*>& items)
{
    if (items.isEmpty())
        return;
    if (m_mainWindow)
        fillClipboard(items);
    m_undoStack->push(new CutCommand(this, items));
    setModified(true);
}

void Page::copyCommand()
{
    switch (mode()) {
    case TextMode:
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard);
        break;
    case TransformMode:
    case DrawingMode: {
        // Only a selection holding annotations replaces the clipboard: a selection of the
        // document text alone leaves the copies there for the next paste.
        const QList<QGraphicsItem*> selected = selectedAnnotations();
        if (selected.isEmpty() || !m_mainWindow)
            break;
        fillClipboard(selected);
        break;
    }
    default:
        break;
    }
}

void Page::cutCommand()
{
    switch (mode()) {
    case TextMode: {
        if (m_documentType != TextDocument)
            break;
        const QString text = m_document->cutSelectedText();
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        // A cut of nothing leaves the document as it was, and so its state.
        if (!text.isEmpty())
            setModified(true);
        break;
    }
    case TransformMode:
    case DrawingMode:
        cutAnnotations(selectedAnnotations());
        break;
    default:
        break;
    }
}

void Page::removeCommand()
{
    cutCommand();
}

void Page::pasteCommand()
{
    switch (mode()) {
    case TextMode: {
        if (m_documentType != TextDocument)
            break;
        // An empty clipboard pastes nothing; it must not wipe out a selection either.
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        if (text.isEmpty())
            break;
        m_document->insertText(text);
        setModified(true);
        break;
    }
    case TransformMode:
    case DrawingMode: {
        if (!m_mainWindow)
            break;
        const QList<Annotation*>& clipboard = m_mainWindow->annotationClipboard();
        QList<Annotation*> pasted;
        for (Annotation* source : clipboard) {
            QGraphicsItem* sourceItem = source ? source->graphicsItem() : nullptr;
            if (!sourceItem)
                continue;
            // The clipboard keeps its own copies where they are: each paste adds a new set of
            // clones of them, all at the same places.
            if (Annotation* copy = itemClone(source))
                pasted.append(copy);
        }
        if (pasted.isEmpty())
            break;
        m_undoStack->push(new PasteCommand(this, pasted));
        setModified(true);
        break;
    }
    default:
        break;
    }
}

void Page::activateUndoStack()
{
    m_undoStack->setActive(true);
}

void Page::clearUndoStack()
{
    m_undoStack->clear();
}

// ---- Syntax ---------------------------------------------------------------------------------

QString Page::syntaxFilePath() const
{
    QString suffix = QFileInfo(m_fileName).suffix();
    if (suffix.compare(QLatin1String("znl"), Qt::CaseInsensitive) == 0)
        suffix = m_fileType;
    return Tavrin::dataPath(QStringLiteral("syntax")) + suffix + QStringLiteral(".xml");
}

void Page::highlightSyntax(bool on)
{
    (traceLog << "Highlight syntax").endLine();
    if (m_documentType == TextDocument) {
        if (on) {
            const QString syntaxFile = syntaxFilePath();
            if (QFileInfo::exists(syntaxFile))
                attachSyntaxHighlighter(syntaxFile); // every line is coloured anew as it is shown
        } else {
            removeSyntaxHighlighter();
        }
    }
    (traceLog << " <=>").endLine();
}

bool Page::attachSyntaxHighlighter(const QString& syntaxFile, QStringView text)
{
    // The rules are built once, before the highlighter meets the text; an existing highlighter
    // is reused and gets the definition's rules again. The text's layout colours each line as
    // it is shown, so colouring costs the same for a page of any length.
    auto* highlighter = qobject_cast<SyntaxHighlight*>(m_highlighter);
    if (!highlighter) {
        removeSyntaxHighlighter();
        highlighter = new SyntaxHighlight(this);
        m_highlighter = highlighter;
    }
    const bool loaded = highlighter->loadRules(syntaxFile);
    m_document->setHighlighter(highlighter, text);
    return loaded;
}

void Page::removeSyntaxHighlighter()
{
    m_document->setHighlighter(nullptr);
    delete m_highlighter;
    m_highlighter = nullptr;
}

// ---- Events ---------------------------------------------------------------------------------

void Page::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_lastSceneX = event->scenePos().x();
    m_lastSceneY = event->scenePos().y();
    // Other buttons do nothing here; the context menu comes through contextMenuEvent.
    if (event->button() != Qt::LeftButton)
        return;

    QGraphicsTextItem* text = m_document->textItem();
    m_document->setEditable(false);
    bool toolTookPress = false;
    switch (mode()) {
    case TextMode:
        text->setFlag(QGraphicsItem::ItemIsSelectable, true);
        m_document->setEditable(true);
        break;
    case TransformMode:
        text->setFlag(QGraphicsItem::ItemIsSelectable, false);
        text->setFlag(QGraphicsItem::ItemIsFocusable, false);
        break;
    case DrawingMode:
        text->setFlag(QGraphicsItem::ItemIsSelectable, false);
        text->setFlag(QGraphicsItem::ItemIsFocusable, false);
        if (Tool* tool = m_mainWindow ? m_mainWindow->currentTool() : nullptr) {
            tool->mousePress(event, this);
            toolTookPress = true;
        }
        break;
    default:
        return;
    }
    QGraphicsScene::mousePressEvent(event);
    // The tool has taken the press, also where no item lies: the view keeps it rather than
    // passing it on to the widgets around it.
    if (toolTookPress)
        event->accept();
}

void Page::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    m_lastSceneX = event->scenePos().x();
    m_lastSceneY = event->scenePos().y();
    switch (mode()) {
    case TextMode:
        QGraphicsScene::mouseMoveEvent(event);
        break;
    case TransformMode:
        if (m_view) {
            QGraphicsItem* item = itemAt(event->scenePos(), m_view->transform());
            if (item && Annotation::fromItem(item->topLevelItem())) {
                if (event->buttons() == Qt::LeftButton) {
                    // An annotation is being dragged.
                    m_view->viewport()->setCursor(Qt::ClosedHandCursor);
                    setModified(true);
                    QGraphicsScene::mouseMoveEvent(event);
                    return;
                }
                if (event->buttons() == Qt::NoButton)
                    m_view->viewport()->setCursor(Qt::OpenHandCursor);
            } else {
                m_view->viewport()->setCursor(Qt::ArrowCursor);
            }
        }
        QGraphicsScene::mouseMoveEvent(event);
        break;
    case DrawingMode:
        if (Tool* tool = m_mainWindow ? m_mainWindow->currentTool() : nullptr)
            tool->mouseMove(event, this);
        break;
    default:
        break;
    }
}

void Page::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    switch (mode()) {
    case TextMode:
    case TransformMode:
        QGraphicsScene::mouseReleaseEvent(event);
        break;
    case DrawingMode:
        if (Tool* tool = m_mainWindow ? m_mainWindow->currentTool() : nullptr) {
            tool->mouseRelease(event, nullptr);
            if (auto* drawing = dynamic_cast<DrawingTool*>(tool)) {
                if (Annotation* finished = drawing->takeAnnotation())
                    addAnnotation(finished->graphicsItem());
            }
        }
        QGraphicsScene::mouseReleaseEvent(event);
        break;
    default:
        break;
    }
    updateMainWindow();
}

void Page::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    m_lastSceneX = event->scenePos().x();
    m_lastSceneY = event->scenePos().y();
    if (m_mainWindow && m_mainWindow->popupMenu())
        m_mainWindow->popupMenu()->popup(event->screenPos());
    event->accept();
}

void Page::drawForeground(QPainter* painter, const QRectF& rect)
{
    if (!(rect.width() > 0 && rect.height() > 0))
        return;
    Tool* tool = m_mainWindow ? m_mainWindow->currentTool() : nullptr;
    if (auto* drawing = dynamic_cast<DrawingTool*>(tool)) {
        if (Annotation* inProgress = drawing->annotation()) {
            painter->save();
            inProgress->drawPreview(painter);
            painter->restore();
        }
        return;
    }
    if (tool) {
        if (m_toolOverlay) {
            painter->save();
            tool->paintOverlay(painter);
            painter->restore();
        }
        m_toolOverlay = true;
    }
}

void Page::render(QPainter* painter, const QRectF& target, const QRectF& source, Qt::AspectRatioMode aspectRatioMode)
{
    m_toolOverlay = false;
    QGraphicsScene::render(painter, target, source, aspectRatioMode);
    // Whatever the current tool is, the screen shows its overlay again from the next repaint.
    m_toolOverlay = true;
}
