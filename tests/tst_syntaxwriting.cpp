// Reading a definition file without messages, as the syntax settings panel does, and writing
// one back so that a failure never damages the file already there.
#include "syntax/syntaxfile.h"
#include "testsupport.h"

#include <QDir>

// Works on SyntaxFile without the panel. Each test function and data row has an environment of its
// own, so files written for one row cannot influence the next.
class SyntaxWritingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void readFileStartsFromAnEmptyDefinition();
    void readFileFailsSilently_data();
    void readFileFailsSilently();
    void unwritablePatternKeepsTheOldFile_data();
    void unwritablePatternKeepsTheOldFile();

private:
    std::unique_ptr<TestEnvironment> env;
};

void SyntaxWritingTest::readFileStartsFromAnEmptyDefinition()
{
    env->writeFile("sys/sysr/sn/py.xml",
                   "<syntax><element name=\"Types\" color=\"#0000ff\" weight=\"Bold\"><pattern> str </pattern>"
                   "</element></syntax>");
    // Filled on purpose with a name, patterns and a background that are not in the file. Reading
    // has to replace all of them, not merge with them.
    SyntaxFile file(QStringLiteral("other.xml"));
    file.keywordPatterns = { "old" };
    file.keywordFormat.setBackground(Qt::yellow);
    file.typePatterns = { "older" };
    QVERIFY(file.readFile(env->path("sys/sysr/sn/py.xml")));
    QCOMPARE(file.fileName(), QStringLiteral("py.xml"));
    QVERIFY(file.keywordPatterns.isEmpty());
    // The blanks around " str " in the file are not part of the pattern.
    QCOMPARE(file.typePatterns, QVector<QString>{ "str" });
    // The file has no Keywords element, so that group returns to its default: red, and with no
    // background property at all instead of an empty brush.
    QCOMPARE(file.keywordFormat.foreground(), QBrush(Qt::red));
    QVERIFY(!file.keywordFormat.hasProperty(QTextFormat::BackgroundBrush));
    QCOMPARE(file.typeFormat.fontWeight(), int(QFont::Bold));
}

void SyntaxWritingTest::readFileFailsSilently_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    // The rows "missing" and "a folder" have no contents because the test never writes them as
    // files; it recognises both by name.
    QTest::newRow("missing") << "none.xml" << QByteArray();
    QTest::newRow("not XML") << "bad.xml" << QByteArray("<syntax><element name=");
    QTest::newRow("empty") << "empty.xml" << QByteArray("");
    QTest::newRow("a folder") << "dir.xml" << QByteArray();
}

void SyntaxWritingTest::readFileFailsSilently()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    const QString path = env->path("sys/sysr/sn/" + name);
    if (name == "dir.xml")
        QVERIFY(QDir().mkpath(path));
    else if (name != "none.xml")
        env->writeFile("sys/sysr/sn/" + name, contents);
    PromptRecorder prompts;
    SyntaxFile file(QStringLiteral("keep.xml"));
    file.quotationPatterns = { "x" };
    QString why;
    QVERIFY(!file.readFile(path, &why));
    QVERIFY(!why.isEmpty());
    QCOMPARE(prompts.count(), 0);
    // A failed read keeps the file name but not the rest: the patterns are cleared and the formats
    // are back at their defaults, dark green for quotations. A caller must not expect the earlier
    // definition to be still there.
    QCOMPARE(file.fileName(), QStringLiteral("keep.xml"));
    QVERIFY(file.quotationPatterns.isEmpty());
    QCOMPARE(file.quotationFormat.foreground(), QBrush(Qt::darkGreen));
}

void SyntaxWritingTest::unwritablePatternKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("writable");
    // XML 1.0 allows only tab, line feed and carriage return below 0x20, so 0x01, zero and 0x1B
    // cannot be stored even as character references. The last two rows are awkward but legal and
    // must come back unchanged.
    QTest::newRow("control character") << QString("a") + QChar(0x01) + "b" << false;
    QTest::newRow("nul") << QString(QChar(0)) << false;
    QTest::newRow("escape") << QString(QChar(0x1B)) + "[" << false;
    QTest::newRow("markup") << "<b>&amp;]]>" << true;
    QTest::newRow("tab inside") << "a\tb" << true;
}

void SyntaxWritingTest::unwritablePatternKeepsTheOldFile()
{
    QFETCH(QString, pattern);
    QFETCH(bool, writable);
    const QString path = env->path("sys/sysr/sn/c.xml");
    SyntaxFile old(QStringLiteral("c.xml"));
    old.keywordPatterns = { "\\bint\\b" };
    QVERIFY(old.save(path));
    const QByteArray before = env->readFile("sys/sysr/sn/c.xml").toUtf8();

    SyntaxFile edited(QStringLiteral("c.xml"));
    // The first pattern is fine and the second is in question, so a refusal has to cover the whole
    // definition and not store half of it.
    edited.commentPatterns = { "//.*", pattern };
    QString why;
    QCOMPARE(edited.save(path, &why), writable);
    if (writable) {
        SyntaxFile back{ QString() };
        QVERIFY(back.readFile(path));
        QCOMPARE(back.commentPatterns, edited.commentPatterns);
        return;
    }
    QCOMPARE(why, QStringLiteral("The pattern \"%1\" holds a control character that a syntax file cannot hold.").arg(pattern));
    // Both the bytes of the old file and the list of the folder are compared, hidden names
    // included, so that a leftover temporary file would show.
    QCOMPARE(env->readFile("sys/sysr/sn/c.xml").toUtf8(), before);
    QCOMPARE(QDir(env->path("sys/sysr/sn")).entryList(QDir::Files | QDir::Hidden), QStringList{ "c.xml" });

    // A folder that is not there: the reason comes back too.
    QVERIFY(!old.save(env->path("no/such/folder/c.xml"), &why));
    QVERIFY(!why.isEmpty());
}

QUIBBET_TEST_MAIN(SyntaxWritingTest)
#include "tst_syntaxwriting.moc"
