/*
 * Checks the two global logs under a clock set by hand, so that expected lines can be written out
 * with their times. startupLog goes to sys/logs/log.dat, while traceLog fills ringBuffer in
 * memory, which reaches sys/logs/dumped.dat only when it is dumped. Pieces are joined with <<
 * until endLine() finishes the line and starts the next one with its prefix, so a prefix shows
 * when the line before it ended. Both logs outlive a single test, so a test that leaves a line
 * open has to finish it.
 */
#include "core/logger.h"
#include "startup.h"
#include "testsupport.h"

#include <sstream>

class LoggerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { env.reset(); }
    void firstPieceCarriesPrefixOfItsOwnTime();
    void prefixIsTimeThePreviousLineEnded();
    void numbersUseStreamFormatting_data();
    void numbersUseStreamFormatting();
    void ringKeepsLastLinesOldestFirst_data();
    void ringKeepsLastLinesOldestFirst();
    void traceNeverTouchesDiskAndDumpSkipsUnfinishedLine();
    void shorterDumpLeavesNoStaleTail();
    void headerHasElevenLinesOfFixedShape();
    void traceScopeWritesEntryAndExit();

private:
    std::unique_ptr<TestEnvironment> env;
    // The clock reads this member at each call, so assigning to it changes the prefixes made from
    // then on and none made before.
    QTime fakeTime;
};

// The clock is set before the environment is built, so prefixes made during its set-up show
// 10:15:02 too. The lambda holds this object, which must outlive its use.
void LoggerTest::init()
{
    fakeTime = QTime(10, 15, 2);
    Logger::setClock([this] { return fakeTime; });
    env = std::make_unique<TestEnvironment>();
}

void LoggerTest::firstPieceCarriesPrefixOfItsOwnTime()
{
    startupLog << "Main window creation";
    QCOMPARE(env->readFile("sys/logs/log.dat"), QString());  // not flushed before the line ends
    fakeTime = QTime(11, 0, 0);
    startupLog.endLine();
    // Ending the line writes it out together with the next prefix, which is why the file ends in a
    // bare "[L0 11:00:00] ".
    QCOMPARE(env->readFile("sys/logs/log.dat"), QString("[L0 10:15:02] Main window creation\n[L0 11:00:00] "));
}

// The second line's prefix was made when the first ended, at 10:15:02, and the third's at
// 23:59:58. The time 00:00:01 goes into the prefix of a fourth line, which is unfinished and so
// not dumped.
void LoggerTest::prefixIsTimeThePreviousLineEnded()
{
    (traceLog << "first").endLine();
    fakeTime = QTime(23, 59, 58);
    (traceLog << "second " << 2994.0).endLine();
    fakeTime = QTime(0, 0, 1);
    (traceLog << "third").endLine();
    std::ostringstream out;
    ringBuffer.dump(out);
    QCOMPARE(QString::fromStdString(out.str()),
             QString("[R6 10:15:02] first\n[R6 10:15:02] second 2994\n[R6 23:59:58] third\n"));
}

void LoggerTest::numbersUseStreamFormatting_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 2994.0 << "2994";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("fraction") << 1.5 << "1.5";
    QTest::newRow("negative") << -3.0 << "-3";
    // Default stream formatting keeps six significant digits, so 1234567 loses its last digit and
    // gets an exponent, while 999999 still fits.
    QTest::newRow("seven digits") << 1234567.0 << "1.23457e+06";
    QTest::newRow("six digits") << 999999.0 << "999999";
}

void LoggerTest::numbersUseStreamFormatting()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Logger::formatNumber(number)), text);
    (startupLog << "n=" << number).endLine();
    QVERIFY(env->readFile("sys/logs/log.dat").startsWith("[L0 10:15:02] n=" + text + "\n"));
}

void LoggerTest::ringKeepsLastLinesOldestFirst_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("firstKept");
    QTest::newRow("none") << 0 << -1;
    QTest::newRow("few") << 3 << 0;
    QTest::newRow("exactly full") << 500 << 0;
    QTest::newRow("one over") << 501 << 1;
    // The ring holds 500 lines, so of 1234 the first 1234 - 500 = 734 are gone and the oldest kept
    // is number 734.
    QTest::newRow("twice round") << 1234 << 734;
}

void LoggerTest::ringKeepsLastLinesOldestFirst()
{
    QFETCH(int, lines);
    QFETCH(int, firstKept);
    for (int i = 0; i < lines; ++i)
        (traceLog << "line " << double(i)).endLine();
    dumpRingBuffer(false);
    const QString dump = env->readFile("sys/logs/dumped.dat");
    QVERIFY(dump.endsWith("---- RB END ----"));
    const QStringList rows = dump.split('\n');
    if (firstKept < 0) {
        QCOMPARE(dump, QString("---- RB END ----"));
        return;
    }
    // The end mark is the last row and has no newline after it, so the trace lines number one less
    // than the rows, and the newest is at size() - 2.
    QCOMPARE(rows.size() - 1, qMin(lines, 500));
    QCOMPARE(rows.first(), QString("[R6 10:15:02] line %1").arg(firstKept));
    QCOMPARE(rows.at(rows.size() - 2), QString("[R6 10:15:02] line %1").arg(lines - 1));
}

void LoggerTest::traceNeverTouchesDiskAndDumpSkipsUnfinishedLine()
{
    (traceLog << "kept").endLine();
    traceLog << "still being built";
    QCOMPARE(env->readFile("sys/logs/dumped.dat"), QString());
    QCOMPARE(env->readFile("sys/logs/log.dat"), QString());
    dumpRingBuffer(false);
    QCOMPARE(env->readFile("sys/logs/dumped.dat"), QString("[R6 10:15:02] kept\n---- RB END ----"));
    // Finishes the open line, which would otherwise run into the first trace line of the next
    // test.
    traceLog.endLine();
}

void LoggerTest::shorterDumpLeavesNoStaleTail()
{
    for (int i = 0; i < 50; ++i)
        (traceLog << "a fairly long trace line number " << double(i)).endLine();
    dumpRingBuffer(false);
    const int longSize = env->readFile("sys/logs/dumped.dat").size();
    // Without this the 50 long lines would still be in the ring and the second dump would be
    // longer, not shorter.
    ringBuffer.clear();
    (traceLog << "short").endLine();
    dumpRingBuffer(false);
    const QString dump = env->readFile("sys/logs/dumped.dat");
    QVERIFY(dump.size() < longSize);
    QCOMPARE(dump, QString("[R6 10:15:02] short\n---- RB END ----"));
}

void LoggerTest::headerHasElevenLinesOfFixedShape()
{
    writeLogHeader();
    const QStringList rows = env->readFile("sys/logs/log.dat").split('\n');
    QCOMPARE(rows.size(), 12);  // eleven lines and the bare prefix of the next
    const QString rule(71, '-');
    const QString p = "[L0 10:15:02] ";
    QCOMPARE(rows[0], p + rule);
    QCOMPARE(rows[1], p + "              Generated automatically, do not modify it!               ");
    // The padding blanks belong to the text: it must be as wide as the 71-dash rules.
    QCOMPARE(rows[1].size() - p.size(), 71);
    QCOMPARE(rows[2], p + rule);
    QCOMPARE(rows[3], p + "If you encounter any problem with the Quibbet 7, please send this file ");
    QCOMPARE(rows[4], p + "to the Quibbet 7 team (the e-mail address can be found using menu Help >>");
    QCOMPARE(rows[5], p + "About ). This will help to find possible bugs and improve the program. ");
    QCOMPARE(rows[6], p + rule);
    QCOMPARE(rows[7], p);
    QVERIFY(rows[8].startsWith(p + "Windows version: "));
    QCOMPARE(rows[9], p + "Word size: " + QString::number(QSysInfo::WordSize));
    QCOMPARE(rows[10], p + "Byte ordering: 1");
    QCOMPARE(rows[11], p);
}

void LoggerTest::traceScopeWritesEntryAndExit()
{
    int entryLine = 0;
    {
        // The macro records its own line number, so it must stay directly below this statement;
        // anything put between them breaks the expected text.
        entryLine = __LINE__ + 1;
        TVR_TRACE();
        (traceLog << "inside").endLine();
    }
    // The exit line is written when the inner block ends, so the ring is dumped only after it.
    std::ostringstream out;
    ringBuffer.dump(out);
    const QString n = QString::number(entryLine);
    QCOMPARE(QString::fromStdString(out.str()),
             QString("[R6 10:15:02] Tvr %1\n[R6 10:15:02] inside\n[R6 10:15:02]  <=> %1\n").arg(n));
}

QUIBBET_TEST_MAIN(LoggerTest)
#include "tst_logger.moc"
