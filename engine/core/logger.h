#ifndef QUIBBET_LOGGER_H
#define QUIBBET_LOGGER_H

#include <QString>
#include <QTime>

#include <functional>
#include <iosfwd>
#include <string>

// A process-wide log channel used like an output stream: append texts and numbers, then end
// the line. Channels below level 6 write straight into the start-up log file; channels of
// level 6 and above keep their lines in the trace ring buffer, which only reaches the disk
// when it is dumped.
class Logger
{
public:
    explicit Logger(int level);

    Logger& operator<<(const char* text);
    Logger& operator<<(const QByteArray& text);
    Logger& operator<<(double number);
    Logger& endLine();

    int level() const { return m_level; }
    bool isRingChannel() const { return m_level >= 6; }

    // The prefix of a line: "[L0 hh:mm:ss] " or "[R6 hh:mm:ss] ".
    std::string prefix() const;

    // Formats a number the way a standard stream writes a double by default (six
    // significant digits; 1234567 becomes 1.23457e+06).
    static std::string formatNumber(double number);

    // The time source of the line prefixes; tests replace it to get fixed prefixes.
    using Clock = std::function<QTime()>;
    static void setClock(Clock clock);
    static QTime now();

    // Puts both channel kinds back to "nothing written yet" (tests only).
    static void resetForTests();

private:
    void append(const std::string& piece);

    std::string m_line;
    int m_level;
};

// The last trace lines, kept in fixed slots that are reused once the ring has wrapped.
class RingBuffer
{
public:
    static constexpr int Capacity = 500;

    void push(const std::string& text);
    void dump(std::ostream& out) const;
    void clear();

    int size() const { return m_wrapped ? Capacity : m_next; }

private:
    int m_next = 0;
    bool m_wrapped = false;
    std::string m_slots[Capacity];
};

extern Logger startupLog; // level 0, written to "sys/logs/log.dat"
extern Logger traceLog;   // level 6, kept in the ring buffer
extern RingBuffer ringBuffer;

extern const char* const RingBufferEndMarker; // "---- RB END ----"

// Opens (truncating) the start-up log and the dump file; true only when both opened.
bool openLogFiles(const char* startupLogPath, const char* dumpPath);
// Closes both files (tests use it to start again on other paths).
void closeLogFiles();

// Rewrites the dump file from the ring buffer. With crashed set, the crash message box is
// shown afterwards. The file is cut at the end marker, so a shorter dump leaves nothing of an
// earlier, longer one behind.
void dumpRingBuffer(bool crashed);

// Writes only the dump, with nothing that allocates through Qt; used by the crash handler
// before it tries anything riskier.
void writeDumpFile();

// Shows the "Application Crashed" message (also used by the crash handler).
void showCrashMessage();
// Its text: it asks for the files "sys\logs\dumped.dat" and "sys\logs\log.dat" when they are
// there, names the files where they are when the logs went elsewhere, and asks for nothing when
// no dump file could be opened.
QString crashMessageText();

// Entry and exit lines of the main window's operations: "Tvr <n>" when the scope starts and
// " <=> <n>" when it ends, by whichever return. The number is the source line of the scope.
class TraceScope
{
public:
    TraceScope(Logger& channel, int line);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    Logger& m_channel;
    int m_line;
};

#define QB_CONCAT_INNER(a, b) a##b
#define QB_CONCAT(a, b) QB_CONCAT_INNER(a, b)
// Trace of an ordinary operation.
#define TVR_TRACE() TraceScope QB_CONCAT(tvrTrace_, __LINE__)(traceLog, __LINE__)
// Trace of a construction step, which goes to the start-up log so it shows how far a start got.
#define TVR_STARTUP_TRACE() TraceScope QB_CONCAT(tvrTrace_, __LINE__)(startupLog, __LINE__)

#endif
