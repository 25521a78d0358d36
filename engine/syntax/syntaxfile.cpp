/*
 * Reads and writes syntax definitions: XML files that give each of four groups a text format and a
 * list of patterns. load() and readFile() share readDefinition(), which parses the document and
 * passes each group's element to readElement(); load() reports failures in message boxes,
 * readFile() through a string. save() goes the other way, checking the patterns, building the XML
 * in toXml() and replacing the file. groupName() ties both directions together, since its names
 * are what is written and what is matched on reading.
 */
#include "syntax/syntaxfile.h"

#include "core/prompt.h"
#include "core/savefile.h"
#include "tavrin.h"  // reaches up: main window above the engine: its services and data folders

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QSaveFile>

// Reading and writing give these prefixes no special treatment: a pattern that carries one passes
// through the lists as plain text.
const QString SyntaxFile::blockStartPrefix = QStringLiteral("MULTI_START=");
const QString SyntaxFile::blockEndPrefix = QStringLiteral("MULTI_END=");

namespace {

QTextCharFormat foregroundFormat(Qt::GlobalColor color)
{
    // Background and weight stay unset, so toXml() writes no bg_color for such a format and
    // "Normal" as its weight.
    QTextCharFormat format;
    format.setForeground(QBrush(QColor(color), Qt::SolidPattern));
    return format;
}

// A colour as a definition writes it: "#rrggbb" with alpha only when it is not opaque.
QString colorText(const QBrush& brush)
{
    // HexArgb puts the alpha first: opaque red becomes "#ff0000", red with alpha 128 "#80ff0000".
    // QColor::fromString() in readElement() takes both forms.
    const QColor color = brush.color();
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

} // namespace

SyntaxFile::SyntaxFile(const QString& fileName)
    : QObject(nullptr),
      m_fileName(fileName)
{
    resetFormats();
}

// Assigns whole new formats, so a background or bold weight from an earlier definition goes too.
void SyntaxFile::resetFormats()
{
    keywordFormat = foregroundFormat(Qt::red);
    typeFormat = foregroundFormat(Qt::blue);
    commentFormat = foregroundFormat(Qt::gray);
    quotationFormat = foregroundFormat(Qt::darkGreen);
}

// These names are keys of the file format. They are not translated, and changing one would make
// existing definitions lose that group on reading.
QString SyntaxFile::groupName(Group group)
{
    switch (group) {
    case Keywords: return QStringLiteral("Keywords");
    case Types: return QStringLiteral("Types");
    case Comments: return QStringLiteral("Comments");
    case Quotation: return QStringLiteral("Quotation");
    }
    return QString();
}

// Quotation leaves the switch for the last return, so there is a valid reference to give back for
// whatever value comes in.
QVector<QString>& SyntaxFile::patterns(Group group)
{
    switch (group) {
    case Keywords: return keywordPatterns;
    case Types: return typePatterns;
    case Comments: return commentPatterns;
    case Quotation: break;
    }
    return quotationPatterns;
}

const QVector<QString>& SyntaxFile::patterns(Group group) const
{
    // The cast is harmless because the other overload just picks a member and changes nothing; the
    // result is const again for the caller.
    return const_cast<SyntaxFile*>(this)->patterns(group);
}

QTextCharFormat& SyntaxFile::format(Group group)
{
    switch (group) {
    case Keywords: return keywordFormat;
    case Types: return typeFormat;
    case Comments: return commentFormat;
    case Quotation: break;
    }
    return quotationFormat;
}

const QTextCharFormat& SyntaxFile::format(Group group) const
{
    return const_cast<SyntaxFile*>(this)->format(group);
}

// Only the file name of the path counts; the folder is the syntax data folder. An empty path keeps
// the name already held. The name is set before the file is looked for, so it stays changed when
// loading fails. Patterns are appended to those already in the lists; readFile() is the call that
// empties them first.
bool SyntaxFile::load(const QString& path)
{
    if (!path.isEmpty())
        m_fileName = QFileInfo(path).fileName();
    const QString fullPath = Tavrin::dataPath(QStringLiteral("syntax")) + m_fileName;

    if (!QFileInfo::exists(fullPath)) {
        // The base name stands for the extension being highlighted: "cpp.xml" is reported as
        // ".cpp".
        Prompt::warning(nullptr, tr("Warning"),
                        tr("Syntax file for .%1 doesn't exist!").arg(QFileInfo(m_fileName).baseName()));
        return false;
    }
    switch (readDefinition(fullPath, nullptr)) {
    case ReadResult::Read:
        return true;
    case ReadResult::NotOpened:
        Prompt::warning(nullptr, tr("Warning"), tr("Can't open syntax file: %1 !").arg(fullPath));
        return false;
    case ReadResult::Malformed:
        Prompt::warning(nullptr, tr("Warning"), tr("Format of syntax file '%1' is wrong!").arg(fullPath));
        return false;
    }
    return false;
}

// Shows no message itself, which lets each caller report in its own way; why may be null. The
// whole document is parsed before the first element is applied, so a file that cannot be opened or
// parsed changes neither formats nor patterns.
SyntaxFile::ReadResult SyntaxFile::readDefinition(const QString& fullPath, QString* why)
{
    QFile file(fullPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = file.errorString();
        return ReadResult::NotOpened;
    }
    QDomDocument document(QStringLiteral("syntaxfile"));
    QString parseError;
    int line = 0;
    if (!document.setContent(&file, &parseError, &line)) {
        if (why)
            *why = tr("line %1: %2").arg(line).arg(parseError);
        return ReadResult::Malformed;
    }
    // Takes direct children of the root and skips other tags. The root's own name is not checked,
    // and a definition without any element still counts as read.
    for (QDomElement element = document.documentElement().firstChildElement(QStringLiteral("element"));
         !element.isNull(); element = element.nextSiblingElement(QStringLiteral("element")))
        readElement(element);
    return ReadResult::Read;
}

// Sets one group's format and adds its patterns. If a group occurs twice in a file, the later
// format wins and the patterns of both are kept. Names must match in letter case.
void SyntaxFile::readElement(const QDomElement& element)
{
    const QString name = element.attribute(QStringLiteral("name")).trimmed();
    int group = -1;
    for (int g = 0; g < GroupCount; ++g) {
        if (name == groupName(Group(g)))
            group = g;
    }
    if (group < 0)
        return; // not one of the four groups: nothing to apply it to

    QTextCharFormat& fmt = format(Group(group));
    // A colour the toolkit does not know (or none at all) leaves the text with the page's own
    // colours; a solid brush of an invalid colour would paint opaque black.
    const QColor color = QColor::fromString(element.attribute(QStringLiteral("color")).trimmed());
    if (color.isValid())
        fmt.setForeground(QBrush(color, Qt::SolidPattern));
    else
        fmt.clearForeground();
    // A missing bg_color yields an invalid colour as well, so the group then has no background.
    const QColor background = QColor::fromString(element.attribute(QStringLiteral("bg_color")).trimmed());
    if (background.isValid())
        fmt.setBackground(QBrush(background, Qt::SolidPattern));
    else
        fmt.clearBackground();
    // Any weight other than exactly "Bold", a missing one included, means normal.
    const bool bold = element.attribute(QStringLiteral("weight")).trimmed() == QLatin1String("Bold");
    fmt.setFontWeight(bold ? QFont::Bold : QFont::Normal);

    QVector<QString>& list = patterns(Group(group));
    for (QDomElement pattern = element.firstChildElement(QStringLiteral("pattern")); !pattern.isNull();
         pattern = pattern.nextSiblingElement(QStringLiteral("pattern")))
        list.append(pattern.text().trimmed());
}

// A character that an XML 1.0 document cannot hold; a pattern with one would make the whole
// definition unreadable.
static bool holdsNonXmlCharacter(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Tab, line feed and carriage return are the control characters XML 1.0 allows; an escape
        // character (0x1B), for example, is refused.
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            return true;
    }
    return false;
}

// Writes every group, even one without patterns. An unset colour is left out instead of written as
// a default, because readElement() turns a missing attribute back into an unset one.
QByteArray SyntaxFile::toXml() const
{
    QDomDocument document(QStringLiteral("syntaxfile"));
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("syntax"));
    root.setAttribute(QStringLiteral("type"), QStringLiteral("syntaxfile"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    document.appendChild(root);
    for (int g = 0; g < GroupCount; ++g) {
        const QTextCharFormat& fmt = format(Group(g));
        QDomElement element = document.createElement(QStringLiteral("element"));
        element.setAttribute(QStringLiteral("name"), groupName(Group(g)));
        if (fmt.hasProperty(QTextFormat::ForegroundBrush))
            element.setAttribute(QStringLiteral("color"), colorText(fmt.foreground()));
        if (fmt.hasProperty(QTextFormat::BackgroundBrush))
            element.setAttribute(QStringLiteral("bg_color"), colorText(fmt.background()));
        // The file knows two weights, so anything heavier than bold is also stored as "Bold".
        element.setAttribute(QStringLiteral("weight"),
                             fmt.fontWeight() >= QFont::Bold ? QStringLiteral("Bold") : QStringLiteral("Normal"));
        for (const QString& text : patterns(Group(g))) {
            QDomElement pattern = document.createElement(QStringLiteral("pattern"));
            // A text node has its special characters escaped on output, so patterns may hold
            // ampersands and angle brackets.
            pattern.appendChild(document.createTextNode(text));
            element.appendChild(pattern);
        }
        root.appendChild(element);
    }
    return document.toByteArray(2);
}

bool SyntaxFile::save(const QString& path, QString* errorText) const
{
    // Returns false so that each failure can be stored and returned in one statement; errorText
    // may be null.
    auto fail = [errorText](const QString& why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    // Checked before the target is opened, so a refused pattern costs no file access.
    for (int g = 0; g < GroupCount; ++g) {
        for (const QString& text : patterns(Group(g))) {
            if (holdsNonXmlCharacter(text))
                return fail(tr("The pattern \"%1\" holds a control character that a syntax file cannot hold.")
                                .arg(text));
        }
    }

    const QByteArray bytes = toXml();
    // The new text goes into a temporary file beside the old one, which is replaced only when
    // every byte is written; any failure leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !commitSaveFile(file))
        return fail(file.errorString());
    return true;
}

// Replaces the object's contents with the file at a full path. Lists and formats are reset before
// reading, so after a failure the object holds no patterns and the default colours, while
// m_fileName keeps its earlier value.
bool SyntaxFile::readFile(const QString& fullPath, QString* errorText)
{
    for (int g = 0; g < GroupCount; ++g)
        patterns(Group(g)).clear();
    resetFormats();

    if (readDefinition(fullPath, errorText) != ReadResult::Read)
        return false;
    m_fileName = QFileInfo(fullPath).fileName();
    return true;
}
