#ifndef QUIBBET_SYNTAXHIGHLIGHT_H
#define QUIBBET_SYNTAXHIGHLIGHT_H

#include <QList>
#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QVector>

#include "syntax/linepattern.h"

#include <memory>

class SyntaxFile;

// The highlighter of a text page: an ordered list of pattern rules read from a syntax
// definition, plus block comments that may span several lines.
//
// Attached to a document (setDocument) it colours it the toolkit's way, every line at once. A
// page instead asks it for the colours of single lines as they are shown (colourLine) and for
// the block-comment state that a line leaves behind (stateAfter), which needs only the two
// block-comment expressions.
class SyntaxHighlight : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    struct Rule
    {
        QRegExp pattern;
        QTextCharFormat format;
    };

    explicit SyntaxHighlight(QObject* parent);
    ~SyntaxHighlight() override;

    // Builds the rules from the definition named like the path's file name in the syntax folder,
    // read into an empty definition, so loading again gives the same rules and no more.
    // Returns false (and leaves no rules and no block comments) when the definition cannot be read.
    bool loadRules(const QString& path);

    // Whether block comments are coloured: both expressions are set and valid.
    bool hasBlockComments() const { return m_blockComments; }
    // The block-comment state a line leaves for the next: 1 when a comment is still open at its
    // end, otherwise 0 (-1 without block comments). previousState is the state the line before
    // left (1: it starts inside a comment). The same as highlightBlock sets, without the rules.
    int stateAfter(QStringView text, int previousState) const;
    // The colours of one line as highlightBlock gives them, as format ranges in text order,
    // neighbours of equal format joined.
    QList<QTextLayout::FormatRange> colourLine(const QString& text, int previousState) const;

    const QVector<Rule>& rules() const { return m_rules; }
    const SyntaxFile* definition() const { return m_definition.get(); }
    QRegExp commentStart() const { return m_commentStart; }
    QRegExp commentEnd() const { return m_commentEnd; }

protected:
    void highlightBlock(const QString& text) override;

private:
    void addRules(const QVector<QString>& patterns, const QTextCharFormat& format);
    int formatId(const QTextCharFormat& format);
    // Runs the rules (unless withRules is false) and the block comments over a line, calling
    // apply(start, length, format id) for every match in order; returns the state it leaves.
    template <typename Apply>
    int run(const QString& text, int previousState, bool withRules, Apply&& apply) const;

    QVector<Rule> m_rules;
    // Per rule, its pattern made ready for searching lines (in time in proportion to a line's
    // length where it can be); the same for the block-comment expressions.
    QVector<LinePattern> m_linePatterns;
    LinePattern m_commentStartLine;
    LinePattern m_commentEndLine;
    // The distinct formats of the rules and of block comments; per rule the index of its format,
    // or -1 for a format that changes nothing.
    QVector<QTextCharFormat> m_formats;
    QVector<int> m_ruleFormats;
    int m_commentFormat = -1;
    // Text that every match of the block-comment start (end) expression contains, or empty.
    QString m_commentStartWord;
    QString m_commentEndWord;
    // Both expressions stand for plain text (such as "/\\*" and "\\*/"): states are then found
    // by searching for that text, without running the expressions.
    bool m_literalComments = false;
    // Per rule: a word that every match must contain, or empty. A block without it is skipped
    // without running the expression, which keeps long keyword lists cheap.
    QVector<QString> m_requiredWords;
    std::unique_ptr<SyntaxFile> m_definition;
    QRegExp m_commentStart;
    QRegExp m_commentEnd;
    bool m_blockComments = false; // both block-comment expressions are set and valid
};

#endif
