// The ZNL reader and writer of the file layer: an annotated page as one XML document holding the
// page's text (or the link to its image), its font, the type of the file it came from and one
// element per annotation. Each annotation class writes and reads its own element; this file
// keeps the envelope around them.
#include "pages/iosystem.h"

#include "annotations/activeelement.h"
#include "annotations/annotation.h"
#include "annotations/annotationsupport.h"
#include "annotations/bracketann.h"
#include "annotations/ellipseann.h"
#include "annotations/lineann.h"
#include "core/logger.h"
#include "annotations/markerline.h"
#include "pages/page.h"
#include "annotations/penline.h"
#include "core/prompt.h"
#include "core/savefile.h"
#include "annotations/rectangleann.h"
#include "annotations/strokeitem.h"
#include "annotations/textboxann.h"
#include "annotations/textitemlimits.h"
#include "znl/znlattributes.h"
#include "znl/znlbackgroundparse.h"
#include "znl/znlstream.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomComment>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QGraphicsItem>
#include <QList>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>
#include <utility>
#include <vector>

namespace {

// File markers. Stored documents are recognised by them: never change them.
const QString DocumentTypeName = QStringLiteral("Folion_2008");
const QString RootName = QStringLiteral("Folion-xml");
const QString TypeAttribute = QStringLiteral("folion_type");
const QString TypeValue = QStringLiteral("v12042008");
const QString NoTypeValue = QStringLiteral("not_folion_type");
const QString FileComment = QStringLiteral("This file was generated automatically. Do not modify it!");
const QString TextContents = QStringLiteral("text_contents");
const QString ImageContents = QStringLiteral("img_contents");
const QString ImageLink = QStringLiteral("img_file_link");
const QString NoImageLink = QStringLiteral("[NULL]");
const QString NoFileType = QStringLiteral("[null_type]");

// The page's file type becomes part of the path of its syntax definition: a value that would
// lead out of the syntax folder is no suffix.
QString fileTypeFrom(const QDomElement& root)
{
    const QString type = Znl::readString(root, QStringLiteral("file_type"), NoFileType);
    if (type.contains(QLatin1Char('/')) || type.contains(QLatin1Char('\\')) || type.contains(QChar(0))
        || type.startsWith(QLatin1String("..")))
        return NoFileType;
    return type;
}

// The picture a link names. A relative link starts at the folder of the ZNL file that holds it,
// not at the working folder, so a document and its picture can move together. The page keeps
// the resulting path, and a save writes it relative to the saved file again (imageLinkFor).
QString imageLinkFrom(const QString& link, const QString& znlFile)
{
    if (link.isEmpty() || !QFileInfo(link).isRelative())
        return link;
    return QDir::cleanPath(QFileInfo(znlFile).absoluteDir().filePath(link));
}

// The whole file as text, built in memory before anything is written. False when something on
// the page cannot be put into XML that reads back. The elements go straight into the text as
// the items write them: no DOM is built, except for an item that can only write itself into one.
// The link a save writes: a picture that came from a relative link gets one again, relative to
// the folder of the file being written; any other picture keeps its path as it is.
QString imageLinkFor(const Page* page, const QString& znlFile)
{
    const QString path = page->imagePath();
    if (!page->imageLinkRelative() || path.isEmpty() || znlFile.isEmpty())
        return path;
    return QDir(QFileInfo(znlFile).absolutePath()).relativeFilePath(QFileInfo(path).absoluteFilePath());
}

bool writeDocument(Page* page, const QString& fileName, QByteArray* bytes, QString* error)
{
    Znl::DocumentWriter writer;
    writer.writeDocumentType(DocumentTypeName);
    {
        Znl::StreamedElement root(writer, 0);
        root.start(RootName);
        root.attribute(TypeAttribute, TypeValue);
        if (page->documentType() == TextDocument) {
            Znl::writeCoordinate(root, QStringLiteral("width"), page->documentWidth());
            Znl::writeCoordinate(root, QStringLiteral("height"), page->documentHeight());
            Znl::writeFont(root, QStringLiteral("font_family"), QStringLiteral("font_size"), page->documentFont());
        } else {
            const QRectF area = page->sceneRect();
            Znl::writeCoordinate(root, QStringLiteral("width"), area.width());
            Znl::writeCoordinate(root, QStringLiteral("height"), area.height());
        }
        Znl::writeString(root, QStringLiteral("file_type"), page->fileType());
        root.open();
    }
    writer.writeComment(FileComment, 1);
    if (page->documentType() == TextDocument) {
        writer.writeTextElement(TextContents, AnnotationSupport::plainText(page->document()), Znl::TextForm::Cdata, 1);
    } else {
        Znl::StreamedElement image(writer, 1);
        image.start(ImageContents);
        Znl::writeString(image, ImageLink, imageLinkFor(page, fileName));
        image.finish();
    }

    // Bottom to top: the reader adds them in file order, each new one above the last, so the
    // reloaded page stacks them as they were. Hidden annotations are written like the others.
    QDomDocument document;
    const QList<QGraphicsItem*> items = page->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (item->parentItem())
            continue; // parts of another item are written by their owner
        Annotation* annotation = Annotation::fromItem(item);
        if (!annotation)
            continue;
        Znl::StreamedElement element(writer, 1);
        if (annotation->writeElement(element)) {
            element.finish();
            continue;
        }
        // An item that writes itself into a DOM alone: its element is made in a holder of its
        // own and written out at once.
        QDomElement holder = document.createElement(QStringLiteral("holder"));
        annotation->saveToXml(document, holder);
        for (QDomNode node = holder.firstChild(); !node.isNull(); node = node.nextSibling())
            writer.writeNode(node, 1);
    }
    (traceLog << " all annotations saved").endLine();
    writer.closeElement(RootName, 0);

    if (!writer.ok()) {
        *error = writer.error();
        return false;
    }
    *bytes = writer.toUtf8();
    return true;
}

// A new annotation item for an element name of the format, or null for any other name.
QGraphicsItem* createItem(const QString& name)
{
    if (name == QLatin1String("pen_line"))
        return new PenLine;
    if (name == QLatin1String("marker_line"))
        return new MarkerLine;
    if (name == QLatin1String("bracket"))
        return new BracketAnn;
    if (name == QLatin1String("line"))
        return new LineAnn;
    if (name == QLatin1String("ellipse"))
        return new EllipseAnn;
    if (name == QLatin1String("rectangle"))
        return new RectangleAnn;
    if (name == QLatin1String("text_box"))
        return new TextBoxAnn;
    if (name == QLatin1String("active_tag"))
        return new ActiveElement;
    return nullptr;
}

// Sets a new item from its element, with the attributes that the parse read in one pass. False
// for a text box or tag whose text is more than it may hold.
bool loadItem(QGraphicsItem* item, const Znl::ParsedDocument::Child& child, const QPointF& margins)
{
    const Znl::Attributes attributes(child.attributes);
    const QDomElement& element = child.element;
    Annotation* annotation = Annotation::fromItem(item);
    if (child.isStroke)
        static_cast<StrokeItem*>(annotation)->loadFromXml(element, child.points, attributes);
    else if (auto* rectangle = dynamic_cast<RectangleAnn*>(annotation))
        rectangle->loadFromXml(element, attributes);
    else if (auto* ellipse = dynamic_cast<EllipseAnn*>(annotation))
        ellipse->loadFromXml(element, attributes);
    else if (auto* line = dynamic_cast<LineAnn*>(annotation))
        line->loadFromXml(element, attributes);
    else if (auto* bracket = dynamic_cast<BracketAnn*>(annotation))
        bracket->loadFromXml(element, attributes);
    else if (auto* textBox = dynamic_cast<TextBoxAnn*>(annotation))
        return textBox->loadFromXml(element, attributes);
    else if (auto* tag = dynamic_cast<ActiveElement*>(annotation))
        return tag->loadFromXml(element, attributes);
    else
        annotation->loadFromXml(element, margins);
    return true;
}

// The page's progress bar, moved only when the shown percentage changes.
class Progress
{
public:
    explicit Progress(Page* page) : m_page(page) {}
    void set(int percent)
    {
        if (percent != m_shown) {
            m_shown = percent;
            m_page->setProgress(percent);
        }
    }

private:
    Page* m_page;
    int m_shown = -1;
};

// The message for a document whose text boxes and tags hold more than the program can show,
// one of them or all of them together; false.
bool refuseTooLargeTextItems(const QString& fileName, bool together)
{
    const QString reason = together
        ? QCoreApplication::translate("IoSystem", "Cannot open file %1!\nIts text boxes and tags hold more text than a page can show.")
        : QCoreApplication::translate("IoSystem", "Cannot open file %1!\nA text box or tag in it holds more text than it can show.");
    Prompt::warning(nullptr, QCoreApplication::translate("IoSystem", "Quibbet 7 I/O Error"),
                    reason.arg(fileName) + QLatin1Char('\n')
                        + (together ? TextItemLimits::pageLimitsText() : TextItemLimits::itemLimitsText()));
    (traceLog << " text box or tag too large for the layout").endLine();
    return false;
}

} // namespace

bool IoSystem::saveZnlFile(Page* page, const QString& fileName)
{
    (traceLog << "Save ZNL file").endLine();
    if (!page)
        return false;

    // What is written must open again: a page text over the reader's limits is not written at all,
    // and the old file stays as it was.
    if (page->documentType() == TextDocument) {
        if (const TextLimit limit = textLimit(AnnotationSupport::plainText(page->document())); limit != WithinLimits)
            return refuseUnreadableZnl(fileName, limit);
    }

    // Nor are text boxes and tags past the reader's limits.
    const TextItemLimits::Excess excess = TextItemLimits::excessOf(*page);
    if (excess != TextItemLimits::Excess::None) {
        const bool together = excess == TextItemLimits::Excess::Page;
        Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608005"),
                        (together ? tr("Can't save file %1.\nIts text boxes and tags hold more text than a page can show.")
                                  : tr("Can't save file %1.\nA text box or tag holds more text than it can show."))
                                .arg(fileName)
                            + QLatin1Char('\n')
                            + (together ? TextItemLimits::pageLimitsText() : TextItemLimits::itemLimitsText()));
        (traceLog << " text box or tag too large to be read back").endLine();
        return false;
    }

    QByteArray bytes;
    QString error;
    if (!writeDocument(page, fileName, &bytes, &error)) {
        // Never expected: every text goes through encodings that XML can hold. Should it happen,
        // the old file stays as it was rather than being replaced by one that cannot be opened.
        Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608005"),
                        tr("Can't save file %1.\nThe document could not be written in a form that reads back.")
                            .arg(fileName));
        (traceLog << " ZNL document would not read back: " << error.toUtf8()).endLine();
        return false;
    }
    if (bytes.size() > MaxTextFileSize)
        return refuseUnreadableZnl(fileName, TooManyCharacters);

    // Written beside the old file and renamed over it once every byte is out, so a full disk or
    // a failed write leaves the old file whole.
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Text)
                         && file.write(bytes) == bytes.size() && commitSaveFile(file);
    if (!written) {
        const int code = saveErrorCode(file);
        const QString reason = saveFailureReason(file);
        file.cancelWriting();
        Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608005"),
                        tr("Can't save file %1.\nError code: ").arg(fileName) + QString::number(code)
                            + QLatin1Char('\n') + reason);
        (traceLog << " cannot save an ZNL file, code: " << double(code)).endLine();
        return false;
    }
    (traceLog << " <=>").endLine();
    return true;
}

bool IoSystem::refuseUnreadableZnl(const QString& fileName, TextLimit limit)
{
    Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608005"),
                    tr("Can't save file %1.\n%2").arg(fileName, unreadableReason(limit)));
    (traceLog << " ZNL document would not open again").endLine();
    return false;
}

bool IoSystem::refuseTooLargeText(const QString& fileName)
{
    Prompt::warning(nullptr, tr("Quibbet 7 I/O Error"),
                    tr("Cannot open file %1!\nIts text is too long to be shown.").arg(fileName));
    (traceLog << " text too large for the layout").endLine();
    return false;
}

bool IoSystem::loadZnlFile(Page* page, const QString& fileName)
{
    (traceLog << "Load ZNL file").endLine();
    if (!page)
        return false;
    page->resetProgress();
    if (refuseIrregularFile(fileName))
        return false;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompt::warning(nullptr, tr("Quibbet 7 I/O Error"), tr("Cannot open file %1!").arg(fileName));
        (traceLog << " cannot open").endLine();
        return false;
    }
    if (file.size() > MaxTextFileSize) {
        Prompt::warning(nullptr, tr("Quibbet 7 I/O Error"),
                        tr("Cannot open file %1!\nThe file is too large.").arg(fileName));
        (traceLog << " file too large").endLine();
        return false;
    }
    // The file is parsed on a worker thread while the annotations are made here from what it has
    // read so far. Nothing touches the page before the whole file is known to be well-formed: a
    // damaged one changes nothing.
    Znl::BackgroundParse parse(file.readAll());
    file.close();
    const QDomElement root = parse.root();
    if (root.isNull() || Znl::readString(root, TypeAttribute, NoTypeValue) == NoTypeValue) {
        if (!parse.finish()) {
            if (parse.textTooLarge())
                return refuseTooLargeText(fileName);
            Prompt::warning(nullptr, tr("Quibbet 7 Parse Error"), tr("Wrong format of ZNL file %1!").arg(fileName));
            (traceLog << " wrong format").endLine();
            return false;
        }
        // Well-formed XML, but no document of ours: show its source.
        page->setFileType(fileTypeFrom(root));
        return loadTextFile(page, fileName);
    }

    // What the file holds, in file order: the page's contents and the annotations, made but not
    // yet on the page, and a step for each other child of the root (they count for the progress).
    struct Step
    {
        enum Kind { Other, Text, Image, Annotation } kind;
        QString value; // the text, or the link to the image
        std::unique_ptr<QGraphicsItem> item;
    };
    std::vector<Step> steps;
    const QPointF margins(page->marginX(), page->marginY());
    // The batches are kept until the end: freeing the worker's memory here while it is still
    // allocating makes both threads wait on the allocator. Then they are freed in the background.
    std::vector<Znl::BackgroundParse::Batch> batches;
    Znl::BackgroundParse::Batch batch;
    TextItemLimits::Tally textItems; // of the text boxes and tags read so far
    bool pageTextTooLarge = false;
    while (parse.takeBatch(&batch)) {
        for (const Znl::ParsedDocument::Child& child : std::as_const(batch.children)) {
            const QDomElement& element = child.element;
            if (element.isNull()) {
                steps.push_back({Step::Other, QString(), nullptr}); // a comment or text between the elements
                continue;
            }
            const QString name = element.tagName();
            if (name == TextContents) {
                QString text = Znl::readText(element, Znl::Attributes(child.attributes));
                // Measured as the page will hold it: a text stored base64-encoded shows its lines
                // only now.
                if (textLimit(text) != WithinLimits) {
                    pageTextTooLarge = true;
                    text.clear();
                }
                steps.push_back({Step::Text, std::move(text), nullptr});
                continue;
            }
            if (name == ImageContents) {
                steps.push_back({Step::Image, Znl::Attributes(child.attributes).string(ImageLink, NoImageLink), nullptr});
                continue;
            }
            std::unique_ptr<QGraphicsItem> item(createItem(name));
            if (!item) {
                steps.push_back({Step::Other, QString(), nullptr}); // not an element of the format
                continue;
            }
            // Flags first, then the element (an editable text box would otherwise lay its text
            // out once more for the text cursor).
            if (auto* tag = qgraphicsitem_cast<ActiveElement*>(item.get())) {
                tag->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                              | QGraphicsItem::ItemIsFocusable);
            } else {
                AnnotationSupport::makeMovableAndSelectable(item.get());
                if (auto* textBox = qgraphicsitem_cast<TextBoxAnn*>(item.get()))
                    textBox->setTextInteractionFlags(Qt::TextEditorInteraction);
            }
            if (!loadItem(item.get(), child, margins)) {
                return refuseTooLargeTextItems(fileName, false);
            }
            if (auto* text = dynamic_cast<const LazyTextItem*>(item.get())) {
                textItems.add(text->tally());
                if (!textItems.withinPage()) {
                        return refuseTooLargeTextItems(fileName, true);
                }
            }
            steps.push_back({Step::Annotation, QString(), std::move(item)});
        }
        batches.push_back(std::exchange(batch, Znl::BackgroundParse::Batch()));
    }
    if (parse.textTooLarge() || pageTextTooLarge)
        return refuseTooLargeText(fileName);
    if (!parse.succeeded()) {
        // The annotations made so far go with the steps.
        Prompt::warning(nullptr, tr("Quibbet 7 Parse Error"), tr("Wrong format of ZNL file %1!").arg(fileName));
        (traceLog << " wrong format").endLine();
        return false;
    }
    const int total = int(steps.size());
    (traceLog << " total # of elements: " << double(total)).endLine();

    page->setFileType(fileTypeFrom(root));
    page->setDocumentFont(Znl::readFont(root, QStringLiteral("font_family"), QStringLiteral("font_size"),
                                        QStringLiteral("Courier"), 10));
    QList<ActiveElement*> tags;
    Progress progress(page);
    for (int index = 0; index < total; ++index) {
        progress.set(int(double(index) / double(total) * 100.0));
        Step& step = steps[size_t(index)];
        switch (step.kind) {
        case Step::Other:
            break;
        case Step::Text:
            // The document item numbers the lines itself; no line-number text is needed.
            page->setTextContents(fileName, step.value, QString());
            break;
        case Step::Image: {
            if (step.value == NoImageLink) {
                Prompt::warning(nullptr, tr("Quibbet 7 I/O Error"),
                                tr("Link to image file [%1] doesn't exist!").arg(step.value));
                (traceLog << " no link to img").endLine();
                return false;
            }
            const QString link = imageLinkFrom(step.value, fileName);
            // A folder, a pipe or a device would block the image reader or feed it without end:
            // after its warning such a link is kept as a missing picture, unread.
            bool shown = false;
            if (refuseIrregularFile(link))
                page->setMissingImage(fileName, link);
            else
                shown = page->setImageContents(fileName, link);
            page->setImageLinkRelative(link != step.value);
            if (!shown && page->documentType() == ImageDocument) {
                // The picture is missing: the page keeps the size it had, so its annotations stay
                // where they were, but never more than a picture could have.
                const QSizeF size = Page::boundedPictureSize(QSizeF(Znl::readCoordinate(root, QStringLiteral("width")),
                                                                    Znl::readCoordinate(root, QStringLiteral("height"))));
                if (size.width() > 0 && size.height() > 0)
                    page->setSceneRect(QRectF(QPointF(0, 0), size));
            }
            break;
        }
        case Step::Annotation: {
            QGraphicsItem* item = step.item.release();
            if (auto* tag = qgraphicsitem_cast<ActiveElement*>(item))
                tags.append(tag);
            // Straight into the scene: what a file holds is no edit that Undo could take back.
            page->addItem(item);
            break;
        }
        }
    }
    progress.set(100);

    // Only a page that loaded completely tells the active-tags list about its tags: a failed load
    // is thrown away with its items, and nothing may keep pointing at them.
    for (ActiveElement* tag : std::as_const(tags))
        page->registerActiveElement(tag);
    Znl::BackgroundParse::discard(std::move(batches));
    (traceLog << " <=>").endLine();
    return true;
}
