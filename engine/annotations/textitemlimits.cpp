/*
 * Measures text against the limits of a single item and of a page, and words the refusals. Whole
 * strings are counted character by character, while typing is judged from the counts and layout
 * size the document already holds, so each keystroke avoids a rescan. For a paste, the incoming
 * text is extracted first and then spliced over the selection, which gives a complete string to
 * count.
 */
#include "annotations/textitemlimits.h"

#include "annotations/annotationsupport.h"
#include "annotations/lazytextitem.h"
#include "core/prompt.h"

#include <QCoreApplication>
#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLocale>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace TextItemLimits {

bool isParagraphEnd(char16_t c)
{
    switch (c) {
    case u'\n':
    case u'\r':
    case 0x2029: // paragraph separator
    case 0xFDD0: // beginning of a frame
    case 0xFDD1: // end of a frame
        return true;
    default:
        return false;
    }
}

Tally tallyOf(QStringView text)
{
    // Line ends separate lines, so "ab\ncd" tallies 5 characters and 2 lines, and a trailing line
    // end adds an empty last line. A CR LF pair counts as two line ends.
    Tally tally;
    if (text.isEmpty())
        return tally;
    tally.characters = text.size();
    tally.lines = 1;
    for (QChar c : text) {
        if (isParagraphEnd(c.unicode()) || c == QChar::LineSeparator)
            ++tally.lines;
    }
    return tally;
}

bool typingFits(const QTextDocument& document, const QFont& font, bool wraps, QStringView typed)
{
    Tally after;
    // characterCount() includes the final paragraph separator, so an empty document reports 1 and
    // yields 0 here.
    after.characters = document.characterCount() - 1;
    after.lines = after.characters > 0 ? document.blockCount() : 0;
    // Typing "a\nb" into three paragraphs tallies 2 lines but adds 1, giving 4. Any selection the
    // typing replaces is not deducted.
    const Tally added = tallyOf(typed);
    // Typed into an empty text, the first paragraph is counted with the text.
    after.add({ added.characters, after.lines > 0 ? added.lines - 1 : added.lines });
    if (!after.withinItem())
        return false;
    const LineMetrics line{QFontMetricsF(font)};
    const QSizeF now = document.size();
    const qsizetype breaks = added.lines > 0 ? added.lines - 1 : 0;
    // Wrapped, each character may start a line; unwrapped, a line grows by the characters.
    const qreal width = wraps ? now.width() : now.width() + typed.size() * line.widestCharacter;
    // With line.last at 20, typing "a\nb" adds 60 when wrapped, one line per character, but 20
    // unwrapped, for its single break.
    const qreal height = now.height() + (wraps ? typed.size() : breaks) * line.last;
    return width <= MaxExtent && height <= MaxExtent;
}

QString insertedText(const QMimeData* data)
{
    if (!data)
        return QString();
    // Plain text wins when both forms are offered; HTML is converted only in its absence.
    if (data->hasText())
        return data->text();
    if (data->hasHtml())
        return QTextDocumentFragment::fromHtml(data->html()).toPlainText();
    return QString();
}

QString textWithInsertion(const QTextDocument& document, const QTextCursor& cursor, const QString& inserted)
{
    const QString text = AnnotationSupport::plainText(&document);
    const qsizetype start = qBound(qsizetype(0), qsizetype(cursor.selectionStart()), text.size());
    // Bounding end below by start keeps the cut ordered: "abcdef" with 2 to 4 selected and "X"
    // inserted gives "abXef". Without a selection nothing is removed.
    const qsizetype end = qBound(start, qsizetype(cursor.selectionEnd()), text.size());
    return text.left(start) + inserted + text.mid(end);
}

Excess excessOf(const QGraphicsScene& scene)
{
    Tally total;
    const QList<QGraphicsItem*> items = scene.items();
    for (const QGraphicsItem* item : items) {
        if (const auto* text = dynamic_cast<const LazyTextItem*>(item)) {
            // An oversized item ends the scan at once, so Item takes precedence over Page.
            if (!text->fitsLimits())
                return Excess::Item;
            total.add(text->tally());
        }
    }
    return total.withinPage() ? Excess::None : Excess::Page;
}

QString itemLimitsText()
{
    // The cast to qlonglong makes MaxExtent, a double, print as a whole number.
    const QLocale locale;
    return QCoreApplication::translate("TextItemLimits",
                                       "A text box or tag holds at most %1 lines and %2 characters, "
                                       "laid out no more than %3 units high or wide.")
        .arg(locale.toString(qlonglong(MaxLines)), locale.toString(qlonglong(MaxCharacters)),
             locale.toString(qlonglong(MaxExtent)));
}

QString pageLimitsText()
{
    const QLocale locale;
    return QCoreApplication::translate("TextItemLimits",
                                       "The text boxes and tags of a page hold at most %1 lines and "
                                       "%2 characters together.")
        .arg(locale.toString(qlonglong(MaxPageLines)), locale.toString(qlonglong(MaxPageCharacters)));
}

void refuseText(QWidget* parent)
{
    Prompt::warning(parent, QCoreApplication::translate("TextItemLimits", "Warning"),
                    QCoreApplication::translate("TextItemLimits", "The text does not fit in the text box or tag.")
                        + QLatin1Char('\n') + itemLimitsText());
}

} // namespace TextItemLimits
