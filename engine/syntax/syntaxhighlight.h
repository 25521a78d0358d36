#ifndef QUIBBET_SYNTAXHIGHLIGHT_H
#define QUIBBET_SYNTAXHIGHLIGHT_H

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

#include <memory>

class SyntaxFile;

// The highlighter of a text page: an ordered list of pattern rules read from a syntax
// definition, plus block comments that may span several lines.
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

    // Builds the rules from the definition named like the path's file name in the syntax folder.
    // Returns false (and leaves no rules and no block comments) when the definition cannot be read.
    bool loadRules(const QString& path);

    const QVector<Rule>& rules() const { return m_rules; }
    const SyntaxFile* definition() const { return m_definition.get(); }
    QRegExp commentStart() const { return m_commentStart; }
    QRegExp commentEnd() const { return m_commentEnd; }

protected:
    void highlightBlock(const QString& text) override;

private:
    void addRules(const QVector<QString>& patterns, const QTextCharFormat& format);

    QVector<Rule> m_rules;
    // Per rule: a word that every match must contain, or empty. A block without it is skipped
    // without running the expression, which keeps long keyword lists cheap.
    QVector<QString> m_requiredWords;
    std::unique_ptr<SyntaxFile> m_definition;
    QRegExp m_commentStart;
    QRegExp m_commentEnd;
    bool m_blockComments = false; // both block-comment expressions are set and valid
};

#endif
