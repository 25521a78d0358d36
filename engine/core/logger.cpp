/*
 * Turns streamed pieces into prefixed log lines, which go straight to the start-up file or, for
 * ring channels, into a fixed ring of recent lines. A ring channel gathers its pieces in its own
 * line until endLine() pushes it. The ring reaches the disk only when it is dumped, and that needs
 * openLogFiles() to have opened the dump file first. The streams, their paths and the first-piece
 * flags are shared by all channels.
 */
#include "core/logger.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Both flags are shared by all channels of their kind: the very first piece written by any
// channel of that kind starts with a prefix; afterwards every prefix is written at line end.
bool firstFilePiece = true;
bool firstRingPiece = true;

std::ofstream startupStream;
std::ofstream dumpStream;
// Kept beside the streams, which cannot name their files: truncate() and the crash message need
// the paths.
std::string dumpPathName;
std::string startupPathName;

// A local static is built on first use, so the clock exists even for a line logged during static
// initialisation.
Logger::Clock& clockSource()
{
    static Logger::Clock clock;
    return clock;
}

} // namespace

const char* const RingBufferEndMarker = "---- RB END ----";

RingBuffer ringBuffer;
Logger startupLog(0);
Logger traceLog(6);

Logger::Logger(int level)
    : m_level(level)
{
}

void Logger::setClock(Clock clock)
{
    clockSource() = std::move(clock);
}

QTime Logger::now()
{
    const Clock& clock = clockSource();
    return clock ? clock() : QTime::currentTime();
}

void Logger::resetForTests()
{
    firstFilePiece = true;
    firstRingPiece = true;
    traceLog.m_line.clear();
    startupLog.m_line.clear();
}

std::string Logger::prefix() const
{
    std::string result = isRingChannel() ? "[R" : "[L";
    result += std::to_string(m_level);
    result += ' ';
    result += now().toString(Qt::TextDate).toLatin1().constData();
    result += "] ";
    return result;
}

std::string Logger::formatNumber(double number)
{
    std::ostringstream out;
    out << number;
    return out.str();
}

// A ring channel's first piece replaces the line, as no endLine() has left a prefix there yet.
void Logger::append(const std::string& piece)
{
    if (isRingChannel()) {
        if (firstRingPiece) {
            m_line = prefix() + piece;
            firstRingPiece = false;
        } else {
            m_line += piece;
        }
        return;
    }
    if (firstFilePiece) {
        startupStream << prefix();
        firstFilePiece = false;
    }
    startupStream << piece;
}

Logger& Logger::operator<<(const char* text)
{
    // Null text counts as an empty piece, which can still bring out the first prefix.
    append(text ? std::string(text) : std::string());
    return *this;
}

Logger& Logger::operator<<(const QByteArray& text)
{
    append(std::string(text.constData(), size_t(text.size())));
    return *this;
}

Logger& Logger::operator<<(double number)
{
    append(formatNumber(number));
    return *this;
}

Logger& Logger::endLine()
{
    if (isRingChannel()) {
        // A line that never got a piece still starts with a prefix.
        if (firstRingPiece) {
            m_line = prefix();
            firstRingPiece = false;
        }
        ringBuffer.push(m_line);
        // The next line's prefix is made now, so its time is when this line ended, not when its
        // first piece comes.
        m_line = prefix();
        return *this;
    }
    if (firstFilePiece) {
        startupStream << prefix();
        firstFilePiece = false;
    }
    startupStream << std::endl << prefix();
    // std::endl flushed before the prefix was written; this flush sends the prefix out too.
    startupStream.flush();
    return *this;
}

// m_next is the slot to fill next and, once wrapped, the oldest line: push 500 fills slot 499 and
// wraps, push 501 overwrites slot 0.
void RingBuffer::push(const std::string& text)
{
    m_slots[m_next] = text;
    ++m_next;
    if (m_next >= Capacity) {
        m_next = 0;
        m_wrapped = true;
    }
}

// Writes oldest first: after 502 pushes m_next is 2, so slots 2 to 499 come before 0 and 1.
void RingBuffer::dump(std::ostream& out) const
{
    if (m_wrapped) {
        for (int i = m_next; i < Capacity; ++i)
            out << m_slots[i] << '\n';
    }
    for (int i = 0; i < m_next; ++i)
        out << m_slots[i] << '\n';
}

void RingBuffer::clear()
{
    m_next = 0;
    m_wrapped = false;
    for (std::string& slot : m_slots)
        slot.clear();
}

bool openLogFiles(const char* startupLogPath, const char* dumpPath)
{
    closeLogFiles();
    startupStream.open(startupLogPath, std::ios::out | std::ios::trunc);
    dumpStream.open(dumpPath, std::ios::out | std::ios::trunc);
    dumpPathName = dumpPath;
    startupPathName = startupLogPath;
    return startupStream.is_open() && dumpStream.is_open();
}

void closeLogFiles()
{
    if (startupStream.is_open())
        startupStream.close();
    if (dumpStream.is_open())
        dumpStream.close();
    startupStream.clear();
    dumpStream.clear();
    dumpPathName.clear();
    startupPathName.clear();
}

void writeDumpFile()
{
    if (!dumpStream.is_open())
        return;
    // A stream with an error bit set ignores writes, so an earlier failure would block this dump
    // as well.
    dumpStream.clear();
    dumpStream.seekp(0);
    ringBuffer.dump(dumpStream);
    dumpStream << RingBufferEndMarker;
    dumpStream.flush();
    // Cut the file at the marker: an earlier, longer dump must not leave its tail behind.
    const std::streamoff end = dumpStream.tellp();
    // tellp() gives -1 after a failed write, and the file is then left uncut. A 400-byte dump over
    // a 900-byte one is cut to 400.
    if (end >= 0 && !dumpPathName.empty())
        (void)::truncate(dumpPathName.c_str(), off_t(end));
}

QString crashMessageText()
{
    if (!dumpStream.is_open()) {
        return QObject::tr("Ooops, Quibbet 7 crashed! No crash report could be written: "
                           "the folder for the log files was missing or could not be written.");
    }
    if (dumpPathName == "sys/logs/dumped.dat" && startupPathName == "sys/logs/log.dat") {
        return QObject::tr("Ooops, Quibbet 7 crashed! Please, send files 'sys\\logs\\dumped.dat' "
                           "and       'sys\\logs\\log.dat' to the Quibbet 7 support team. This "
                           "will help to find the reason of this behavior.");
    }
    return QObject::tr("Ooops, Quibbet 7 crashed! Please, send files '%1' and '%2' to the Quibbet 7 "
                       "support team. This will help to find the reason of this behavior.")
        .arg(QString::fromLocal8Bit(dumpPathName.c_str()), QString::fromLocal8Bit(startupPathName.c_str()));
}

void showCrashMessage()
{
    // A message box needs an application object, so a crash before there is one shows nothing.
    if (!QCoreApplication::instance())
        return;
    QMessageBox::critical(nullptr, QObject::tr("Application Crashed"), crashMessageText(), QMessageBox::Ok);
}

void dumpRingBuffer(bool crashed)
{
    // The dump comes first, so it is written before the message box starts to wait for the user.
    writeDumpFile();
    if (crashed)
        showCrashMessage();
}

TraceScope::TraceScope(Logger& channel, int line)
    : m_channel(channel)
    , m_line(line)
{
    (m_channel << "Tvr " << double(m_line)).endLine();
}

TraceScope::~TraceScope()
{
    (m_channel << " <=> " << double(m_line)).endLine();
}
