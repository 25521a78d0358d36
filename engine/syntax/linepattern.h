#ifndef QUIBBET_LINEPATTERN_H
#define QUIBBET_LINEPATTERN_H

#include <QRegExp>
#include <QString>

#include <memory>
#include <vector>

// One highlighting pattern (QRegExp syntax, case-sensitive), made ready for searching lines.
//
// A QRegExp search tries every start in turn, and a start that fails may read to the end of the
// line before it gives up, so a line of many failing starts (such as `"\"\"\...` under a string
// pattern) costs time in the square of its length. A pattern made only of what an automaton can
// follow (characters, sets, groups, alternatives, repeats, line anchors, word boundaries and
// look-aheads) is therefore searched by an automaton of its own, which follows every start at
// once and reads each character once per search. It finds what the QRegExp finds: the leftmost
// match, and the longest of those that start there. Any other pattern (one with a back
// reference, say) is searched by its QRegExp.
class LinePattern
{
public:
    // A pattern that the automaton cannot follow is searched by its QRegExp in no more than
    // this many characters of a line; it colours nothing in the rest of a longer line.
    static constexpr int QRegExpLength = 5000;
    // The searches by the automaton on one line may do this much work per character of the
    // line and state of the automaton, and MinimumWork on any line (some milliseconds); past
    // it, the pattern finds nothing more on that line.
    static constexpr int WorkPerCharacter = 16;
    static constexpr qint64 MinimumWork = 4000000;

    explicit LinePattern(const QString& pattern = QString());

    QString pattern() const { return m_expression.pattern(); }
    bool isValid() const { return m_expression.isValid(); }
    // Whether the automaton searches it (otherwise its QRegExp does).
    bool isLinear() const { return m_program != nullptr; }

    struct Program;

private:
    friend class LineSearch;
    QRegExp m_expression;
    std::shared_ptr<const Program> m_program;
};

// The searches of one pattern over one line, made one after another: the line is read with the
// tables that the pattern's look-aheads need once, not at every search.
class LineSearch
{
public:
    LineSearch(const LinePattern& pattern, const QString& text);
    ~LineSearch();

    // The start of the leftmost match at from or later, with its length in *length (the
    // longest match that starts there), or -1 when there is none.
    int indexIn(int from, int* length);

private:
    struct Thread
    {
        int pc;
        int start;
    };

    struct Range
    {
        int start;
        int end;
    };

    void addThread(std::vector<Thread>& list, int pc, int start, int position);
    // Whether the check of instruction pc holds at position; aheadStart: seen from a
    // look-ahead that looks from there.
    bool check(int pc, int position, bool aheadStart);
    // Marks in *live the instructions of a look-ahead's code that reach its Match from position
    // without reading, given those that do by reading.
    void closeBackwards(const Range& range, int position, bool aheadStart, std::vector<char>* live);
    const std::vector<char>& aheadTable(int index);
    bool isWordAt(int position) const;
    int searchByProgram(int from, int* length);

    const LinePattern& m_pattern;
    const LinePattern::Program* m_program;
    const QString& m_text;
    QString m_shortText; // the part of a long line that a QRegExp reads
    std::vector<Thread> m_current;
    std::vector<Thread> m_next;
    std::vector<int> m_stack;
    std::vector<int> m_marks;
    int m_generation = 0;
    std::vector<std::vector<char>> m_aheadTables; // per look-ahead: whether it holds at each position
    std::vector<char> m_aheadKnown;
    qint64 m_work = 0;
    qint64 m_workLimit = 0;
    bool m_gaveUp = false;
    int m_bestStart = -1;
    int m_bestEnd = -1;
};

#endif
