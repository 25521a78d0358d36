// The ZNL reader and writer of the file layer: an annotated page as one XML document holding the
// page's text (or the link to its image), its font, the type of the file it came from and one
// element per annotation. Each annotation class writes and reads its own element; this file
// keeps the envelope around them.
#include "iosystem.h"

#include "activeelement.h"
#include "annotation.h"
#include "annotationsupport.h"
#include "bracketann.h"
#include "ellipseann.h"
#include "lineann.h"
#include "logger.h"
#include "markerline.h"
#include "page.h"
#include "penline.h"
#include "prompt.h"
#include "rectangleann.h"
#include "strokeitem.h"
#include "textboxann.h"
#include "znlattributes.h"
#include "znlstream.h"

#include <QDomComment>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QGraphicsItem>
#include <QList>
#include <QSaveFile>
#include <QTextDocument>

#include <utility>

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

// "1\n2\n...n\n" for n lines.
QString lineNumbersFor(qsizetype lines)
{
    QString numbers;
    numbers.reserve(lines * (QString::number(lines).size() + 1));
    for (qsizetype n = 1; n <= lines; ++n) {
        numbers += QString::number(n);
        numbers += QLatin1Char('\n');
    }
    return numbers;
}

// The whole file as text, built in memory before anything is written. False when something on
// the page cannot be put into XML that reads back.
bool writeDocument(Page* page, QByteArray* bytes, QString* error)
{
    Znl::DocumentWriter writer;
    writer.writeDocumentType(DocumentTypeName);

    QDomDocument document;
    QDomElement root = document.createElement(RootName);
    root.setAttribute(TypeAttribute, TypeValue);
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
    writer.openElement(root, 0);

    // The root's children are made one at a time in a holder of their own and written out at
    // once, so the document never holds more than one of them.
    {
        QDomElement holder = document.createElement(QStringLiteral("holder"));
        holder.appendChild(document.createComment(FileComment));
        if (page->documentType() == TextDocument) {
            Znl::appendTextElement(document, holder, TextContents, AnnotationSupport::plainText(page->document()),
                                   Znl::TextForm::Cdata);
        } else {
            QDomElement image = document.createElement(ImageContents);
            Znl::writeString(image, ImageLink, page->imagePath());
            holder.appendChild(image);
        }
        for (QDomNode node = holder.firstChild(); !node.isNull(); node = node.nextSibling())
            writer.writeNode(node, 1);
    }

    // Bottom to top: the reader adds them in file order, each new one above the last, so the
    // reloaded page stacks them as they were. Hidden annotations are written like the others.
    const QList<QGraphicsItem*> items = page->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (item->parentItem())
            continue; // parts of another item are written by their owner
        Annotation* annotation = Annotation::fromItem(item);
        if (!annotation)
            continue;
        if (auto* stroke = dynamic_cast<StrokeItem*>(annotation)) {
            // Strokes are most of a document: their points go straight into the text.
            writer.writeElementWithPoints(stroke->createElement(document), stroke->storedPoints(), 1);
            continue;
        }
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

} // namespace

bool IoSystem::saveZnlFile(Page* page, const QString& fileName)
{
    (traceLog << "Save ZNL file").endLine();
    if (!page)
        return false;

    QByteArray bytes;
    QString error;
    if (!writeDocument(page, &bytes, &error)) {
        // Never expected: every text goes through encodings that XML can hold. Should it happen,
        // the old file stays as it was rather than being replaced by one that cannot be opened.
        Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608005"),
                        tr("Can't save file %1.\nThe document could not be written in a form that reads back.")
                            .arg(fileName));
        (traceLog << " ZNL document would not read back: " << error.toUtf8()).endLine();
        return false;
    }

    // Written beside the old file and renamed over it once every byte is out, so a full disk or
    // a failed write leaves the old file whole.
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Text)
                         && file.write(bytes) == bytes.size() && file.commit();
    if (!written) {
        const int code = int(file.error());
        file.cancelWriting();
        Prompt::warning(nullptr, QStringLiteral("I/O Error 0x00608005"),
                        tr("Can't save file %1.\nError code: ").arg(fileName) + QString::number(code));
        (traceLog << " cannot save an ZNL file, code: " << double(code)).endLine();
        return false;
    }
    (traceLog << " <=>").endLine();
    return true;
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
    // The whole file is parsed before the page is touched: a damaged one changes nothing.
    Znl::ParsedDocument parsed;
    {
        const QByteArray bytes = file.readAll();
        file.close();
        if (!Znl::parseDocument(bytes, &parsed)) {
            Prompt::warning(nullptr, tr("Quibbet 7 Parse Error"), tr("Wrong format of ZNL file %1!").arg(fileName));
            (traceLog << " wrong format").endLine();
            return false;
        }
    }

    const QDomElement root = parsed.root;
    page->setFileType(fileTypeFrom(root));
    if (Znl::readString(root, TypeAttribute, NoTypeValue) == NoTypeValue) {
        // Well-formed XML, but no document of ours: show its source.
        parsed = Znl::ParsedDocument();
        return loadTextFile(page, fileName);
    }

    page->setDocumentFont(Znl::readFont(root, QStringLiteral("font_family"), QStringLiteral("font_size"),
                                        QStringLiteral("Courier"), 10));

    const int total = int(parsed.children.size());
    (traceLog << " total # of elements: " << double(total)).endLine();

    const QPointF margins(page->marginX(), page->marginY());
    QList<ActiveElement*> tags;
    Progress progress(page);
    for (int index = 0; index < total; ++index) {
        progress.set(int(double(index) / double(total) * 100.0));
        const Znl::ParsedDocument::Child& child = parsed.children.at(index);
        const QDomElement& element = child.element;
        if (element.isNull())
            continue; // a comment or text between the elements
        const QString name = element.tagName();

        if (name == TextContents) {
            const QString text = Znl::readText(element);
            page->setTextContents(fileName, text, lineNumbersFor(text.count(QLatin1Char('\n')) + 1));
            continue;
        }
        if (name == ImageContents) {
            const QString link = Znl::readString(element, ImageLink, NoImageLink);
            if (link == NoImageLink) {
                Prompt::warning(nullptr, tr("Quibbet 7 I/O Error"),
                                tr("Link to image file [%1] doesn't exist!").arg(link));
                (traceLog << " no link to img").endLine();
                return false;
            }
            // A pipe or a device would block the image reader; such a link is shown as missing.
            if (refuseIrregularFile(link))
                continue;
            if (!page->setImageContents(fileName, link) && page->documentType() == ImageDocument) {
                // The picture is missing: the page keeps the size it had, so its annotations stay
                // where they were.
                const double width = Znl::readCoordinate(root, QStringLiteral("width"));
                const double height = Znl::readCoordinate(root, QStringLiteral("height"));
                if (width > 0 && height > 0)
                    page->setSceneRect(0, 0, width, height);
            }
            continue;
        }

        QGraphicsItem* item = createItem(name);
        if (!item)
            continue; // not an element of the format
        // Flags first, then the element (an editable text box would otherwise lay its text out
        // once more for the text cursor).
        if (auto* tag = qgraphicsitem_cast<ActiveElement*>(item)) {
            tag->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                          | QGraphicsItem::ItemIsFocusable);
            tags.append(tag);
        } else {
            AnnotationSupport::makeMovableAndSelectable(item);
            if (auto* textBox = qgraphicsitem_cast<TextBoxAnn*>(item))
                textBox->setTextInteractionFlags(Qt::TextEditorInteraction);
        }
        if (child.isStroke)
            static_cast<StrokeItem*>(Annotation::fromItem(item))->loadFromXml(element, child.points);
        else
            Annotation::fromItem(item)->loadFromXml(element, margins);
        // Straight into the scene: what a file holds is no edit that Undo could take back.
        page->addItem(item);
    }
    progress.set(100);

    // Only a page that loaded completely tells the active-tags list about its tags: a failed load
    // is thrown away with its items, and nothing may keep pointing at them.
    for (ActiveElement* tag : std::as_const(tags))
        page->registerActiveElement(tag);
    (traceLog << " <=>").endLine();
    return true;
}
