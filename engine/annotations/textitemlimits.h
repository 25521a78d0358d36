#ifndef QUIBBET_TEXTITEMLIMITS_H
#define QUIBBET_TEXTITEMLIMITS_H

#include <QFontMetricsF>
#include <QString>
#include <QStringView>

#include <cmath>

class QFont;
class QGraphicsScene;
class QMimeData;
class QTextCursor;
class QTextDocument;
class QWidget;

// What one text box or active tag can hold, and what those of one page hold together. The
// reader refuses a document past them, typing and pasting stop at them, and a save that would
// write a document past them fails, so whatever the program writes it reads again.
//
// The toolkit's text layout keeps its coordinates in fixed point: it cannot place a line beyond
// 8,388,607 units, and a text that wraps past that never finishes its layout. A text is laid
// out at most MaxExtent units high and wide, half of that, whatever its font size. Building a
// text's layout costs some microseconds a paragraph and a fraction of one a character: the
// counts keep the first paint of a page, which may lay out all of its text items at once when
// they lie on top of one another, within a second or two.
namespace TextItemLimits {

constexpr qsizetype MaxCharacters = 1000000;
constexpr qsizetype MaxLines = 100000;
constexpr qsizetype MaxPageCharacters = 2000000;
constexpr qsizetype MaxPageLines = 200000;
constexpr double MaxExtent = 4000000.0;

// Characters and lines of a text as a file holds it: a line feed, a carriage return, a
// paragraph separator, a line separator and the frame marks each end a line (a document writes
// each of them as a line feed); an empty text has none.
struct Tally
{
    qsizetype characters = 0;
    qsizetype lines = 0;

    void add(const Tally& other)
    {
        characters += other.characters;
        lines += other.lines;
    }
    bool withinItem() const { return characters <= MaxCharacters && lines <= MaxLines; }
    bool withinPage() const { return characters <= MaxPageCharacters && lines <= MaxPageLines; }
};
Tally tallyOf(QStringView text);
// The characters that end a paragraph of a text document (all the line ends but the line
// separator).
bool isParagraphEnd(char16_t c);

// How a text document's layout sets out the lines of a font. It moves down from one line of a
// paragraph to the next by the font's line spacing rounded up (ascent, descent and leading, a
// negative leading included), and ends the paragraph's last line at the larger of that and the
// line's own height (ascent and descent rounded up): with a negative leading the glyphs of the
// last line reach below the spacing. No character is wider than the widest glyph, a tab stop
// (80 units) or, for a character the font lacks, four times the height of a line.
struct LineMetrics
{
    explicit LineMetrics(const QFontMetricsF& metrics)
        : step(std::ceil(metrics.ascent() + metrics.descent() + metrics.leading())),
          last(qMax(step, std::ceil(metrics.ascent() + metrics.descent()))),
          widestCharacter(qMax(qMax(metrics.maxWidth(), 4 * last), qreal(80)))
    {
    }
    qreal step;
    qreal last;
    qreal widestCharacter;
};

// Whether typing the text into the document (laid out in the font, wrapped at a width or not)
// keeps it within the limits. It costs the same whatever the document's length: the counts the
// document keeps (its paragraphs stand for its lines: line separators already in it go
// uncounted until the text is saved) and the size of its layout, each grown by what the typed
// text can add at most.
bool typingFits(const QTextDocument& document, const QFont& font, bool wraps, QStringView typed);

// The plain text that a paste or a drop of the data inserts.
QString insertedText(const QMimeData* data);
// The document's plain text with the inserted text in place of the cursor's selection.
QString textWithInsertion(const QTextDocument& document, const QTextCursor& cursor, const QString& inserted);

// Whether the text boxes and tags of a scene stay within the limits: each of them, and all of
// them together.
enum class Excess { None, Item, Page };
Excess excessOf(const QGraphicsScene& scene);

// The limits in words, for the messages that refuse a text.
QString itemLimitsText();
QString pageLimitsText();
// The message of a paste or a dialog's text that a text box or tag cannot take.
void refuseText(QWidget* parent);

} // namespace TextItemLimits

#endif
