#include "syntax/linepattern.h"

#include <algorithm>
#include <utility>

namespace {

// What QRegExp counts as a word character, for \w and \b.
inline bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

enum Category : quint8 {
    Word = 1,
    NotWord = 2,
    Space = 4,
    NotSpace = 8,
    Digit = 16,
    NotDigit = 32,
};

// A set of characters: ranges and categories, possibly negated. The answer for the first 128
// characters is kept in a bit table.
struct CharSet
{
    bool negated = false;
    quint8 categories = 0;
    std::vector<std::pair<char16_t, char16_t>> ranges;
    quint64 ascii[2] = { 0, 0 };

    bool inSet(char16_t u) const
    {
        for (const auto& range : ranges) {
            if (u >= range.first && u <= range.second)
                return true;
        }
        if (categories == 0)
            return false;
        const QChar c(u);
        if ((categories & Word) && isWordCharacter(c))
            return true;
        if ((categories & NotWord) && !isWordCharacter(c))
            return true;
        if ((categories & Space) && c.isSpace())
            return true;
        if ((categories & NotSpace) && !c.isSpace())
            return true;
        if ((categories & Digit) && c.isDigit())
            return true;
        if ((categories & NotDigit) && !c.isDigit())
            return true;
        return false;
    }

    void finish()
    {
        for (char16_t u = 0; u < 128; ++u) {
            if (inSet(u) != negated)
                ascii[u >> 6] |= quint64(1) << (u & 63);
        }
    }

    bool contains(char16_t u) const
    {
        if (u < 128)
            return (ascii[u >> 6] >> (u & 63)) & 1;
        return inSet(u) != negated;
    }
};

enum class Op : quint8 { Char, Split, Jump, Assert, Match };
enum class Check : quint8 { LineStart, LineEnd, WordBoundary, NotWordBoundary, Ahead, NotAhead };

// One instruction of the automaton. Char: a is the set, the next instruction follows. Split:
// go on at a and at b. Jump: go on at a. Assert: a is the look-ahead (for Ahead, NotAhead); the
// next instruction follows when the check holds.
struct Instruction
{
    Op op;
    Check check;
    int a;
    int b;
};

// The parsed pattern.
struct Node
{
    enum Kind { Sequence, Set, Alternatives, Repeat, Assertion, LookAhead } kind = Sequence;
    int set = -1;
    int min = 0;
    int max = -1; // -1: no upper bound
    Check check = Check::LineStart;
    bool negative = false;
    std::vector<Node> children;
};

// The largest automaton that is built; a pattern that needs more is left to its QRegExp.
constexpr int MaxInstructions = 20000;
// The largest count of a repeat ({n,m}) that is built.
constexpr int MaxCount = 1000;

} // namespace

struct LinePattern::Program
{
    std::vector<Instruction> code; // the pattern from 0, then the look-aheads
    std::vector<CharSet> sets;
    struct Range
    {
        int start;
        int end;
    };
    std::vector<Range> aheads; // the code of each look-ahead, from its entry to its Match
    // Whether every match reads at least one character: a search may then pass over the
    // characters that no match can start with.
    bool skips = false;
    quint64 firstAscii[2] = { 0, 0 };
    std::vector<int> firstSets;

    bool canStart(char16_t u) const
    {
        if (u < 128)
            return (firstAscii[u >> 6] >> (u & 63)) & 1;
        for (int set : firstSets) {
            if (sets[size_t(set)].contains(u))
                return true;
        }
        return false;
    }
};

namespace {

// Reads the QRegExp syntax that the automaton follows; anything else (back references,
// character codes, a brace that is not a count, odd sets) makes parse() fail, and the pattern is
// left to its QRegExp.
class Parser
{
public:
    Parser(const QString& pattern, std::vector<CharSet>& sets)
        : m_pattern(pattern)
        , m_sets(sets)
    {
    }

    bool parse(Node* root)
    {
        return alternatives(root) && m_at == m_pattern.size();
    }

private:
    bool atEnd() const { return m_at >= m_pattern.size(); }
    QChar peek(int ahead = 0) const
    {
        return m_at + ahead < m_pattern.size() ? m_pattern.at(m_at + ahead) : QChar();
    }
    static bool isQuantifier(QChar c)
    {
        return c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('?') || c == QLatin1Char('{');
    }

    int addSet(CharSet set)
    {
        set.finish();
        m_sets.push_back(std::move(set));
        return int(m_sets.size()) - 1;
    }

    int literal(char16_t c)
    {
        CharSet set;
        set.ranges.push_back({ c, c });
        return addSet(std::move(set));
    }

    bool alternatives(Node* out)
    {
        Node first;
        if (!sequence(&first))
            return false;
        if (peek() != QLatin1Char('|')) {
            *out = std::move(first);
            return true;
        }
        out->kind = Node::Alternatives;
        out->children.push_back(std::move(first));
        while (peek() == QLatin1Char('|')) {
            ++m_at;
            Node next;
            if (!sequence(&next))
                return false;
            out->children.push_back(std::move(next));
        }
        return true;
    }

    bool sequence(Node* out)
    {
        out->kind = Node::Sequence;
        while (!atEnd() && peek() != QLatin1Char('|') && peek() != QLatin1Char(')')) {
            Node item;
            bool quantifiable = true;
            if (!atom(&item, &quantifiable))
                return false;
            if (!atEnd() && isQuantifier(peek())) {
                Node repeat;
                repeat.kind = Node::Repeat;
                if (!quantifiable || !quantifier(&repeat.min, &repeat.max))
                    return false;
                if (!atEnd() && isQuantifier(peek()))
                    return false;
                repeat.children.push_back(std::move(item));
                item = std::move(repeat);
            }
            out->children.push_back(std::move(item));
        }
        return true;
    }

    // Reads up to four digits; false when there are none.
    bool number(int* value)
    {
        int digits = 0;
        *value = 0;
        while (!atEnd() && peek().unicode() >= '0' && peek().unicode() <= '9') {
            if (++digits > 4)
                return false;
            *value = *value * 10 + (peek().unicode() - '0');
            ++m_at;
        }
        return digits > 0;
    }

    bool quantifier(int* min, int* max)
    {
        const QChar c = peek();
        ++m_at;
        if (c == QLatin1Char('*')) {
            *min = 0;
            *max = -1;
            return true;
        }
        if (c == QLatin1Char('+')) {
            *min = 1;
            *max = -1;
            return true;
        }
        if (c == QLatin1Char('?')) {
            *min = 0;
            *max = 1;
            return true;
        }
        // {n}, {n,}, {,m} or {n,m}
        const bool hasMin = number(min);
        if (!hasMin)
            *min = 0;
        if (peek() == QLatin1Char('}')) {
            ++m_at;
            *max = *min;
            return hasMin && *min <= MaxCount;
        }
        if (peek() != QLatin1Char(','))
            return false;
        ++m_at;
        const bool hasMax = number(max);
        if (!hasMax)
            *max = -1;
        if (peek() != QLatin1Char('}') || (!hasMin && !hasMax))
            return false;
        ++m_at;
        return *min <= MaxCount && (*max < 0 || (*max >= *min && *max <= MaxCount));
    }

    // An escape that stands for one character (a punctuation character for itself, or one of
    // \n \r \t \f \v), or a category (\w \W \s \S \d \D); false for any other.
    static bool escape(QChar e, char16_t* character, quint8* category)
    {
        *category = 0;
        switch (e.unicode()) {
        case 'n': *character = '\n'; return true;
        case 'r': *character = '\r'; return true;
        case 't': *character = '\t'; return true;
        case 'f': *character = '\f'; return true;
        case 'v': *character = '\v'; return true;
        case 'w': *category = Word; return true;
        case 'W': *category = NotWord; return true;
        case 's': *category = Space; return true;
        case 'S': *category = NotSpace; return true;
        case 'd': *category = Digit; return true;
        case 'D': *category = NotDigit; return true;
        default: break;
        }
        if (e.isLetterOrNumber() || e.isNull())
            return false;
        *character = e.unicode();
        return true;
    }

    bool atom(Node* out, bool* quantifiable)
    {
        const QChar c = peek();
        switch (c.unicode()) {
        case '(': {
            ++m_at;
            bool ahead = false;
            if (peek() == QLatin1Char('?')) {
                const QChar kind = peek(1);
                if (kind == QLatin1Char('=') || kind == QLatin1Char('!')) {
                    ahead = true;
                    out->negative = kind == QLatin1Char('!');
                } else if (kind != QLatin1Char(':')) {
                    return false;
                }
                m_at += 2;
            }
            Node inner;
            if (!alternatives(&inner) || peek() != QLatin1Char(')'))
                return false;
            ++m_at;
            if (ahead) {
                out->kind = Node::LookAhead;
                out->children.push_back(std::move(inner));
                *quantifiable = false;
            } else {
                *out = std::move(inner);
            }
            return true;
        }
        case '[':
            return set(out);
        case '.': {
            ++m_at;
            CharSet any;
            any.negated = true;
            out->kind = Node::Set;
            out->set = addSet(std::move(any));
            return true;
        }
        case '^':
        case '$':
            ++m_at;
            out->kind = Node::Assertion;
            out->check = c == QLatin1Char('^') ? Check::LineStart : Check::LineEnd;
            *quantifiable = false;
            return true;
        case '\\': {
            const QChar e = peek(1);
            m_at += 2;
            if (e == QLatin1Char('b') || e == QLatin1Char('B')) {
                out->kind = Node::Assertion;
                out->check = e == QLatin1Char('b') ? Check::WordBoundary : Check::NotWordBoundary;
                *quantifiable = false;
                return true;
            }
            char16_t character = 0;
            quint8 category = 0;
            if (!escape(e, &character, &category))
                return false;
            out->kind = Node::Set;
            if (category) {
                CharSet set;
                set.categories = category;
                out->set = addSet(std::move(set));
            } else {
                out->set = literal(character);
            }
            return true;
        }
        case '*':
        case '+':
        case '?':
        case '{':
        case '}':
        case ']':
            return false;
        default:
            ++m_at;
            out->kind = Node::Set;
            out->set = literal(c.unicode());
            return true;
        }
    }

    // One member of a set: a character (*isCharacter) or a category.
    bool setMember(CharSet* set, char16_t* character, bool* isCharacter)
    {
        const QChar c = peek();
        *isCharacter = true;
        if (c == QLatin1Char('\\')) {
            quint8 category = 0;
            if (!escape(peek(1), character, &category))
                return false;
            m_at += 2;
            if (category) {
                set->categories |= category;
                *isCharacter = false;
            }
            return true;
        }
        if (c == QLatin1Char('['))
            return false;
        *character = c.unicode();
        ++m_at;
        return true;
    }

    bool set(Node* out)
    {
        ++m_at; // [
        CharSet set;
        if (peek() == QLatin1Char('^')) {
            set.negated = true;
            ++m_at;
        }
        bool first = true;
        for (;;) {
            if (atEnd())
                return false;
            const QChar c = peek();
            if (c == QLatin1Char(']') && !first) {
                ++m_at;
                break;
            }
            // A dash stands for itself only first or last; between members it makes a range,
            // read below.
            if (c == QLatin1Char('-') && !first && peek(1) != QLatin1Char(']'))
                return false;
            first = false;
            char16_t low = 0;
            bool isCharacter = false;
            if (c == QLatin1Char(']') || c == QLatin1Char('-')) {
                low = c.unicode();
                isCharacter = true;
                ++m_at;
            } else if (!setMember(&set, &low, &isCharacter)) {
                return false;
            }
            if (peek() == QLatin1Char('-') && peek(1) != QLatin1Char(']') && m_at + 1 < m_pattern.size()) {
                if (!isCharacter || c == QLatin1Char('-'))
                    return false;
                ++m_at;
                char16_t high = 0;
                bool highIsCharacter = false;
                if (peek() == QLatin1Char(']') || !setMember(&set, &high, &highIsCharacter) || !highIsCharacter
                    || high < low)
                    return false;
                set.ranges.push_back({ low, high });
            } else if (isCharacter) {
                set.ranges.push_back({ low, low });
            }
        }
        out->kind = Node::Set;
        out->set = addSet(std::move(set));
        return true;
    }

    const QString& m_pattern;
    std::vector<CharSet>& m_sets;
    int m_at = 0;
};

// Builds the automaton from the parsed pattern.
class Compiler
{
public:
    explicit Compiler(LinePattern::Program& program)
        : m_program(program)
    {
    }

    bool compile(const Node& root)
    {
        if (!append(root))
            return false;
        add({ Op::Match, Check::LineStart, 0, 0 });
        // Look-aheads are built after the pattern, each from its entry to its own Match; one
        // may hold others, which are queued in turn.
        for (size_t i = 0; i < m_pending.size(); ++i) {
            const int start = size();
            if (!append(*m_pending[i].second))
                return false;
            add({ Op::Match, Check::LineStart, 0, 0 });
            m_program.aheads[size_t(m_pending[i].first)] = { start, size() };
        }
        firstCharacters();
        return size() <= MaxInstructions;
    }

private:
    int size() const { return int(m_program.code.size()); }
    int add(const Instruction& instruction)
    {
        m_program.code.push_back(instruction);
        return size() - 1;
    }

    bool append(const Node& node)
    {
        if (size() > MaxInstructions)
            return false;
        switch (node.kind) {
        case Node::Sequence:
            for (const Node& child : node.children) {
                if (!append(child))
                    return false;
            }
            return true;
        case Node::Set:
            add({ Op::Char, Check::LineStart, node.set, 0 });
            return true;
        case Node::Alternatives: {
            std::vector<int> jumps;
            for (size_t i = 0; i + 1 < node.children.size(); ++i) {
                const int split = add({ Op::Split, Check::LineStart, 0, 0 });
                m_program.code[size_t(split)].a = size();
                if (!append(node.children[i]))
                    return false;
                jumps.push_back(add({ Op::Jump, Check::LineStart, 0, 0 }));
                m_program.code[size_t(split)].b = size();
            }
            if (!append(node.children.back()))
                return false;
            for (int jump : jumps)
                m_program.code[size_t(jump)].a = size();
            return true;
        }
        case Node::Repeat: {
            const Node& child = node.children.front();
            for (int i = 0; i < node.min; ++i) {
                if (!append(child))
                    return false;
            }
            if (node.max < 0) {
                const int loop = add({ Op::Split, Check::LineStart, 0, 0 });
                m_program.code[size_t(loop)].a = size();
                if (!append(child))
                    return false;
                add({ Op::Jump, Check::LineStart, loop, 0 });
                m_program.code[size_t(loop)].b = size();
                return true;
            }
            std::vector<int> splits;
            for (int i = node.min; i < node.max; ++i) {
                const int split = add({ Op::Split, Check::LineStart, 0, 0 });
                m_program.code[size_t(split)].a = size();
                splits.push_back(split);
                if (!append(child))
                    return false;
            }
            for (int split : splits)
                m_program.code[size_t(split)].b = size();
            return true;
        }
        case Node::Assertion:
            add({ Op::Assert, node.check, 0, 0 });
            return true;
        case Node::LookAhead: {
            const int index = int(m_program.aheads.size());
            m_program.aheads.push_back({ 0, 0 });
            m_pending.push_back({ index, &node.children.front() });
            add({ Op::Assert, node.negative ? Check::NotAhead : Check::Ahead, index, 0 });
            return true;
        }
        }
        return false;
    }

    // The characters a match can start with: the sets reached from the entry without reading
    // (checks taken as holding). A pattern that can match without reading starts anywhere.
    void firstCharacters()
    {
        std::vector<char> seen(m_program.code.size(), 0);
        std::vector<int> stack{ 0 };
        bool nullable = false;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            if (seen[size_t(at)])
                continue;
            seen[size_t(at)] = 1;
            const Instruction& instruction = m_program.code[size_t(at)];
            switch (instruction.op) {
            case Op::Char: {
                const CharSet& set = m_program.sets[size_t(instruction.a)];
                m_program.firstAscii[0] |= set.ascii[0];
                m_program.firstAscii[1] |= set.ascii[1];
                m_program.firstSets.push_back(instruction.a);
                break;
            }
            case Op::Match: nullable = true; break;
            case Op::Jump: stack.push_back(instruction.a); break;
            case Op::Split:
                stack.push_back(instruction.b);
                stack.push_back(instruction.a);
                break;
            case Op::Assert: stack.push_back(at + 1); break;
            }
        }
        m_program.skips = !nullable;
    }

    LinePattern::Program& m_program;
    std::vector<std::pair<int, const Node*>> m_pending;
};

} // namespace

LinePattern::LinePattern(const QString& pattern)
    : m_expression(pattern, Qt::CaseSensitive, QRegExp::RegExp)
{
    // An invalid pattern never matches; its QRegExp says so at every search.
    if (!m_expression.isValid())
        return;
    auto program = std::make_shared<Program>();
    Node root;
    Parser parser(pattern, program->sets);
    if (!parser.parse(&root))
        return;
    Compiler compiler(*program);
    if (!compiler.compile(root))
        return;
    m_program = std::move(program);
}

LineSearch::LineSearch(const LinePattern& pattern, const QString& text)
    : m_pattern(pattern)
    , m_program(pattern.m_program.get())
    , m_text(text)
{
    if (!m_program) {
        if (text.size() > LinePattern::QRegExpLength)
            m_shortText = text.left(LinePattern::QRegExpLength);
        return;
    }
    const size_t size = m_program->code.size();
    m_marks.assign(size, -1);
    m_current.reserve(size);
    m_next.reserve(size);
    m_aheadTables.resize(m_program->aheads.size());
    m_aheadKnown.assign(m_program->aheads.size(), 0);
    m_workLimit = std::max<qint64>(LinePattern::MinimumWork,
                                   LinePattern::WorkPerCharacter * (text.size() + 1LL) * (qint64(size) + 1));
}

LineSearch::~LineSearch() = default;

int LineSearch::indexIn(int from, int* length)
{
    *length = -1;
    if (m_gaveUp || from < 0)
        return -1;
    if (m_program)
        return searchByProgram(from, length);
    const QString& text = m_shortText.isNull() ? m_text : m_shortText;
    if (from > text.size())
        return -1;
    const int index = m_pattern.m_expression.indexIn(text, from);
    *length = m_pattern.m_expression.matchedLength();
    return index;
}

bool LineSearch::isWordAt(int position) const
{
    return position >= 0 && position < m_text.size() && isWordCharacter(m_text.at(position));
}

bool LineSearch::check(int pc, int position, bool aheadStart)
{
    const Instruction& instruction = m_program->code[size_t(pc)];
    // A look-ahead takes the character before the place it looks from as no word character.
    const bool wordBefore = !aheadStart && isWordAt(position - 1);
    switch (instruction.check) {
    case Check::LineStart: return position == 0;
    case Check::LineEnd: return position == m_text.size();
    case Check::WordBoundary: return wordBefore != isWordAt(position);
    case Check::NotWordBoundary: return wordBefore == isWordAt(position);
    case Check::Ahead: return aheadTable(instruction.a)[size_t(position)];
    case Check::NotAhead: return !aheadTable(instruction.a)[size_t(position)];
    }
    return false;
}

const std::vector<char>& LineSearch::aheadTable(int index)
{
    std::vector<char>& table = m_aheadTables[size_t(index)];
    if (m_aheadKnown[size_t(index)])
        return table;
    m_aheadKnown[size_t(index)] = 1;
    const auto& code = m_program->code;
    const Range range{ m_program->aheads[size_t(index)].start, m_program->aheads[size_t(index)].end };
    // The look-aheads inside this one first: their tables are read below.
    bool boundaries = false;
    for (int pc = range.start; pc < range.end; ++pc) {
        const Instruction& instruction = code[size_t(pc)];
        if (instruction.op != Op::Assert)
            continue;
        if (instruction.check == Check::Ahead || instruction.check == Check::NotAhead)
            aheadTable(instruction.a);
        boundaries = boundaries || instruction.check == Check::WordBoundary || instruction.check == Check::NotWordBoundary;
    }
    // From the end of the line back to its start: which instructions can still reach the Match
    // from each position. The look-ahead holds where its entry can.
    const int size = m_text.size();
    const int count = range.end - range.start;
    table.assign(size_t(size) + 1, 0);
    std::vector<char> live(size_t(count), 0);
    std::vector<char> later(size_t(count), 0);
    std::vector<char> start;
    for (int i = size; i >= 0; --i) {
        for (int k = 0; k < count; ++k) {
            const Instruction& instruction = code[size_t(range.start + k)];
            if (instruction.op == Op::Match)
                live[size_t(k)] = 1;
            else if (instruction.op == Op::Char)
                live[size_t(k)] = i < size && later[size_t(k) + 1]
                    && m_program->sets[size_t(instruction.a)].contains(m_text.at(i).unicode());
            else
                live[size_t(k)] = 0;
        }
        // Moves that read nothing: for a look-ahead from an earlier place (live, which the
        // place before reads on) and, where a word boundary makes a difference, for one from
        // this place.
        if (boundaries)
            start = live;
        closeBackwards(range, i, false, &live);
        if (boundaries) {
            closeBackwards(range, i, true, &start);
            table[size_t(i)] = start[0];
        } else {
            table[size_t(i)] = live[0];
        }
        std::swap(live, later);
    }
    return table;
}

void LineSearch::closeBackwards(const Range& range, int position, bool aheadStart, std::vector<char>* live)
{
    const auto& code = m_program->code;
    std::vector<char>& reach = *live;
    // Until nothing changes: a loop may lead back.
    for (bool changed = true; changed;) {
        changed = false;
        for (int k = range.end - range.start - 1; k >= 0; --k) {
            if (reach[size_t(k)])
                continue;
            const Instruction& instruction = code[size_t(range.start + k)];
            bool reaches = false;
            switch (instruction.op) {
            case Op::Split:
                reaches = reach[size_t(instruction.a - range.start)] || reach[size_t(instruction.b - range.start)];
                break;
            case Op::Jump: reaches = reach[size_t(instruction.a - range.start)]; break;
            case Op::Assert: reaches = reach[size_t(k) + 1] && check(range.start + k, position, aheadStart); break;
            default: break;
            }
            if (reaches) {
                reach[size_t(k)] = 1;
                changed = true;
            }
        }
    }
}

void LineSearch::addThread(std::vector<Thread>& list, int pc, int start, int position)
{
    const auto& code = m_program->code;
    m_stack.clear();
    m_stack.push_back(pc);
    while (!m_stack.empty()) {
        const int at = m_stack.back();
        m_stack.pop_back();
        // A state already reached at this position was reached from the same start or an
        // earlier one, which is the match to prefer.
        if (m_marks[size_t(at)] == m_generation)
            continue;
        m_marks[size_t(at)] = m_generation;
        ++m_work;
        const Instruction& instruction = code[size_t(at)];
        switch (instruction.op) {
        case Op::Char: list.push_back({ at, start }); break;
        case Op::Match:
            if (m_bestStart < 0 || start < m_bestStart || (start == m_bestStart && position > m_bestEnd)) {
                m_bestStart = start;
                m_bestEnd = position;
            }
            break;
        case Op::Jump: m_stack.push_back(instruction.a); break;
        case Op::Split:
            m_stack.push_back(instruction.b);
            m_stack.push_back(instruction.a);
            break;
        case Op::Assert:
            if (check(at, position, false))
                m_stack.push_back(at + 1);
            break;
        }
    }
}

int LineSearch::searchByProgram(int from, int* length)
{
    const LinePattern::Program& program = *m_program;
    const int size = m_text.size();
    if (from > size)
        return -1;
    const QChar* characters = m_text.constData();
    // The threads at each position are kept in the order of their starts, earliest first; a
    // thread whose start is later than that of a match found already cannot give the result.
    m_current.clear();
    m_bestStart = -1;
    m_bestEnd = -1;
    ++m_generation;
    int i = from;
    for (;;) {
        if (m_bestStart < 0) {
            if (m_current.empty() && program.skips) {
                int next = i;
                while (next < size && !program.canStart(characters[next].unicode()))
                    ++next;
                m_work += next - i;
                if (next >= size)
                    return -1;
                if (next != i) {
                    i = next;
                    ++m_generation;
                }
            }
            addThread(m_current, 0, i, i);
        }
        if (m_work > m_workLimit) {
            // Far more work than a line of this length needs: the pattern is one that searches
            // slowly by itself; it finds nothing more on this line.
            m_gaveUp = true;
            return -1;
        }
        if (i >= size || (m_current.empty() && m_bestStart >= 0))
            break;
        m_next.clear();
        ++m_generation;
        const char16_t c = characters[i].unicode();
        for (const Thread& thread : m_current) {
            if (m_bestStart >= 0 && thread.start > m_bestStart)
                continue;
            ++m_work;
            if (program.sets[size_t(program.code[size_t(thread.pc)].a)].contains(c))
                addThread(m_next, thread.pc + 1, thread.start, i + 1);
        }
        std::swap(m_current, m_next);
        ++i;
    }
    if (m_bestStart < 0)
        return -1;
    *length = m_bestEnd - m_bestStart;
    return m_bestStart;
}
