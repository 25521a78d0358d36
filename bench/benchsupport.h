#ifndef QUIBBET_BENCHSUPPORT_H
#define QUIBBET_BENCHSUPPORT_H

// What the benchmark programs share: their set-up before the application exists, timing and
// statistics helpers, the peak memory of the process and a generated C++ text.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace Bench {

// Made before the application object: no real screen unless one is asked for, and a
// throw-away settings store that lives as long as this object (unless keepStore is given, for a
// child process that is handed its parent's store).
class Setup
{
public:
    explicit Setup(bool keepStore = false)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!keepStore)
            qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    // Once the application object exists: the names its settings store goes by.
    static void nameApplication()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Lumbrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Quibbet 7 bench"));
    }

    QString configPath() const { return m_config.path(); }

private:
    QTemporaryDir m_config;
};

inline double ms(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

inline double worst(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The process's peak resident memory so far, in KiB.
inline long peakMemoryKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// C++ of every kind a definition colours: keywords, types, strings, line comments and block
// comments over two lines.
inline QByteArray cppText(int lines)
{
    QByteArray text;
    text.reserve(qsizetype(lines) * 48);
    for (int i = 0; i < lines; ++i) {
        const QByteArray n = QByteArray::number(i);
        switch (i % 5) {
        case 0: text += "    int value" + n + " = compute(\"text " + n + "\", 'c'); // note\n"; break;
        case 1: text += "    /* a comment that opens here\n"; break;
        case 2: text += "       and closes here */ if (value) return nullptr;\n"; break;
        case 3: text += "    std::vector<QString> items; unsigned long n = " + n + ";\n"; break;
        default: text += "#include <cstdio>\n"; break;
        }
    }
    return text;
}

} // namespace Bench

#endif
