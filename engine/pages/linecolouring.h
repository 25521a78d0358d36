#ifndef QUIBBET_LINECOLOURING_H
#define QUIBBET_LINECOLOURING_H

#include <QObject>
#include <QPointer>
#include <QStringView>
#include <QTimer>

class QTextBlock;
class QTextDocument;
class SyntaxHighlight;

// Colours the lines of a page's text with its highlighter's rules as the text layout shows them,
// so that a page of any length opens coloured at about the cost of a plain one. A line gets its
// colours when it is painted, and again only once its text, the rules or the block-comment
// state it starts in have changed.
//
// The block-comment state of every line is kept right from the top of the file. It is worked
// out line by line as far down as a painted line needs it, and further down a slice at a time
// while the program is idle, so that a later jump to the end finds it done. An edit makes the
// states below it uncertain only until a line ends in the same state as before: from there on
// the old states hold again.
//
// Each block's user state holds what is known of it: whether a comment is open at its end, and
// with which rules (a generation number) its colours were made.
class LineColouring : public QObject
{
    Q_OBJECT
public:
    // text, when given, is the document's whole text as it stands (see reset).
    LineColouring(QTextDocument* document, SyntaxHighlight* highlighter, QStringView text = {});
    ~LineColouring() override;

    SyntaxHighlight* highlighter() const;

    // Gives the block the colours of the current rules unless it already has them. Setting a
    // block's formats announces a change of the document that the text layout has to ignore;
    // the block's lines are gone then and it is laid out again.
    void colour(const QTextBlock& block);

    // An edit changed the blocks first to last (numbers after the edit) and the document gained
    // lineDifference blocks (lost, when negative).
    void blockChanged(const QTextBlock& block);
    void textChanged(int first, int last, int lineDifference);
    // The whole text was replaced, or the rules were read again: every state is worked out anew
    // and every line gets new colours when it is next painted. Given the document's whole text
    // (as the caller holds it anyway), the states of all lines are worked out from it at once,
    // which costs far less than reading the lines back from the document.
    void reset(QStringView text = {});
    // The rules were read again: every line gets new colours when it is next painted. The
    // states stay unless the block-comment expressions changed.
    void rulesChanged();
    // Takes every colour away (highlighting switched off).
    void removeColours();

    // How many lines from the top have a known block-comment state.
    int knownStates() const { return m_valid; }
    // Works out the states of the first count lines now.
    void ensureStates(int count);

private:
    // Works states out from the first unknown one up to (not including) block number until,
    // stopping early once the deadline (in ms, when positive) has passed.
    void advance(int until, qint64 deadlineMs);
    void fillWhileIdle();
    void statesFrom(QStringView text);
    void nextGeneration();
    // Whether there are block comments whose states are kept: a highlighter with both delimiters.
    bool tracksComments() const;
    // The block-comment expressions the states were worked out with.
    QString commentKey() const;
    void scheduleFill();
    int stateBefore(const QTextBlock& block) const;

    QTextDocument* m_document;
    QPointer<SyntaxHighlight> m_highlighter;
    // Blocks [0, m_valid) have known states. Blocks in [m_valid, m_trustedEnd) kept the states
    // they had before an edit; those after m_dirtyEnd follow from their predecessors as before,
    // so once one of them comes out as it was, all of them up to m_trustedEnd are right again.
    int m_valid = 0;
    int m_trustedEnd = 0;
    int m_dirtyEnd = -1;
    int m_generation = 1;
    QString m_commentKey;
    QTimer m_fill;
};

#endif
