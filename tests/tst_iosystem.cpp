// The file layer: dispatch by suffix, the text loader and writer with their encodings, images,
// the refusals, and saves that never damage the old file.
#include "pages/documentitem.h"
#include "pages/iosystem.h"
#include "core/logger.h"
#include "pages/page.h"
#include "pagetestitems.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsTextItem>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <csignal>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

// Runs the file layer end to end. A test writes bytes into a temporary environment, loads them
// into a page, sometimes edits the document, saves, and compares the bytes on disk. Prompts are
// caught by a recorder that also supplies the answers, so a test can check both what was asked and
// that nothing was. Row data comes from the _data slot that Qt Test runs before the test of the
// same name; the enums are declared as metatypes because those rows travel in QVariant. A fixture
// shared by the slots is rebuilt around each row, so no state passes from one to the next.
Q_DECLARE_METATYPE(QStringConverter::Encoding)
Q_DECLARE_METATYPE(TextFileFormat::LineEnd)
Q_DECLARE_METATYPE(IoSystem::FileKind)
Q_DECLARE_METATYPE(IoSystem::TextLimit)

namespace {
// Returns a marker instead of an empty array when the file can't be opened, so a comparison can
// tell a vanished file from one that was emptied.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Dumps the whole log ring as one string. Tests search it for message fragments, since the text
// around them may vary.
std::string trace()
{
    std::ostringstream out;
    ringBuffer.dump(out);
    return out.str();
}
} // namespace

// QTestLib runs the private slots in order of declaration, and a slot ending in _data feeds the
// one named without that ending. A new table test therefore needs both declarations, spelled
// alike.
class IoSystemTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row, not once per class, so a row starts with a fresh folder and an
    // empty page.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        page = std::make_unique<Page>(nullptr);
    }
    void cleanup()
    {
        // The page goes first, so it never outlives the environment it was built in. The member
        // order gives the same sequence if the object is destroyed without cleanup().
        page.reset();
        env.reset();
    }

    void dispatchBySuffix_data();
    void dispatchBySuffix();
    void textLoading_data();
    void textLoading();
    void textRoundTripKeepsTheBytes_data();
    void textRoundTripKeepsTheBytes();
    void editedLatin1FileStaysLatin1();
    void characterOutsideTheEncodingAsksFirst();
    void missingFileGivesItsMessageAndLeavesThePage();
    void editsKeepTheLineEndsTheyDidNotTouch_data();
    void editsKeepTheLineEndsTheyDidNotTouch();
    void invalidBytesAreNoted_data();
    void invalidBytesAreNoted();
    void invalidUtf8IsAskedAboutBeforeItIsReplaced();
    void lineBeyondTheLayoutIsRefused_data();
    void lineBeyondTheLayoutIsRefused();
    void linesAreCountedAsThePageBreaksThem_data();
    void linesAreCountedAsThePageBreaksThem();
    void limitsAtTheirBoundaries_data();
    void limitsAtTheirBoundaries();
    void tooManyLinesAreRefusedBeforeReading_data();
    void tooManyLinesAreRefusedBeforeReading();
    void saveKeepsToWhatTheReaderOpens();
    void notARegularFileIsRefused_data();
    void notARegularFileIsRefused();
    void znlSuffixInAnyCaseGoesToTheZnlReader();
    void imageLoadsAsPicture();
    void imageSaveRendersTheWholePage();
    void imageSaveOfAnEmptySceneFails();
    void readOnlyImageFormatIsNotOverwritten();
    void failedWriteLeavesTheOldFileWhole();
    void saveIntoAMissingFolderReportsTheError();
    void saveKeepsPermissions();
    void saveWritesThroughASymbolicLink();

private:
    // Writes the bytes unchanged and returns the full path, so a test can build its input and name
    // it in one expression.
    QString file(const QString& name, const QByteArray& bytes)
    {
        env->writeFile(name, bytes);
        return env->path(name);
    }
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Page> page;
};

// Only the names are examined, so none of these files has to exist. The rows cover suffixes in
// mixed case, a leading folder, no suffix, an unknown suffix and a double one: "archive.tar.gz"
// goes to the text reader, and "png.txt" shows that the base name doesn't count.
void IoSystemTest::dispatchBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<IoSystem::FileKind>("reader");
    QTest::addColumn<IoSystem::FileKind>("writer");
    QTest::newRow("notes.ZNL") << "notes.ZNL" << IoSystem::ZnlFile << IoSystem::ZnlFile;
    QTest::newRow("notes.Znl") << "notes.Znl" << IoSystem::ZnlFile << IoSystem::ZnlFile;
    QTest::newRow("notes.znl") << "/x/notes.znl" << IoSystem::ZnlFile << IoSystem::ZnlFile;
    QTest::newRow("photo.PNG") << "photo.PNG" << IoSystem::ImageFile << IoSystem::ImageFile;
    QTest::newRow("photo.jpg") << "photo.jpg" << IoSystem::ImageFile << IoSystem::ImageFile;
    QTest::newRow("README") << "README" << IoSystem::TextFile << IoSystem::TextFile;
    QTest::newRow("x.foo") << "x.foo" << IoSystem::TextFile << IoSystem::TextFile;
    // An unknown suffix falls back to text for reading and writing alike, so there is no name here
    // without a reader.
    QTest::newRow("archive.tar.gz") << "archive.tar.gz" << IoSystem::TextFile << IoSystem::TextFile;
    QTest::newRow("png.txt") << "png.txt" << IoSystem::TextFile << IoSystem::TextFile;
}

// Reader and writer have separate columns because they can be decided separately, though these
// rows agree. A format that is readable but not writable is tested in
// readOnlyImageFormatIsNotOverwritten().
void IoSystemTest::dispatchBySuffix()
{
    QFETCH(QString, name);
    QFETCH(IoSystem::FileKind, reader);
    QFETCH(IoSystem::FileKind, writer);
    QCOMPARE(IoSystem::readerFor(name), reader);
    QCOMPARE(IoSystem::writerFor(name), writer);
    QVERIFY(IoSystem::canWrite(name));
}

// Each row gives the raw bytes, the text the page must show, the line number column, and the
// format that has to be remembered for saving. A line end closes a line and does not open another,
// so "a\nb\n" has the same text and numbers as "a\nb".
void IoSystemTest::textLoading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QStringConverter::Encoding>("encoding");
    QTest::addColumn<TextFileFormat::LineEnd>("lineEnd");

    const auto utf8 = QStringConverter::Utf8;
    const auto lf = TextFileFormat::LF;
    QTest::newRow("two lines") << QByteArray("a\nb") << "a\nb" << "1\n2\n" << utf8 << lf;
    QTest::newRow("two lines and a line end") << QByteArray("a\nb\n") << "a\nb" << "1\n2\n" << utf8 << lf;
    QTest::newRow("empty line inside") << QByteArray("a\n\nb") << "a\n\nb" << "1\n2\n3\n" << utf8 << lf;
    // The empty numbers here are a special case: the test replaces them with "1\n", because an
    // empty document still shows one line.
    QTest::newRow("empty file") << QByteArray() << "" << "" << utf8 << lf;
    // One line end and nothing else is a single empty line, so the text is empty and the column
    // shows just 1.
    QTest::newRow("one line end") << QByteArray("\n") << "" << "1\n" << utf8 << lf;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb" << "1\n2\n" << utf8 << TextFileFormat::CRLF;
    QTest::newRow("lone CR") << QByteArray("a\rb") << "a\nb" << "1\n2\n" << utf8 << TextFileFormat::CR;
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QString::fromUtf8("caf\xc3\xa9") << "1\n" << utf8 << lf;
    // 0xE9 could begin a multi-byte UTF-8 character that the end of the file cut off. With no
    // valid multi-byte character elsewhere, it must be read as a Latin-1 letter. Compare the
    // cut-off row below, where two valid pairs come first and the result is UTF-8.
    QTest::newRow("Latin-1 ending in a lead byte") << QByteArray("caf\xe9") << QString::fromLatin1("caf\xe9") << "1\n"
                                                   << QStringConverter::Latin1 << lf;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\nna\xefve") << QString::fromLatin1("caf\xe9\nna\xefve") << "1\n2\n"
                             << QStringConverter::Latin1 << lf;
    // The explicit length of 8 is needed because the data holds zero bytes, where the one-argument
    // constructor would stop. The literal is split after \xfe so that the letter a isn't taken as
    // another hex digit.
    QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfe" "a\0\n\0b\0", 8) << "a\nb" << "1\n2\n"
                                      << QStringConverter::Utf16LE << lf;
    // A UTF-8 text with a damaged byte stays UTF-8; the byte is marked.
    QTest::newRow("UTF-8 with an invalid byte") << QByteArray("za\xc5\xbc\xc3\xb3\xc5\x82\xff\nb")
                                                << QString::fromUtf8("za\xc5\xbc\xc3\xb3\xc5\x82\xef\xbf\xbd\nb")
                                                << "1\n2\n" << utf8 << lf;
    QTest::newRow("UTF-8 cut off in its last character") << QByteArray("\xc5\xbc\xc3\xb3\xc5")
                                                         << QString::fromUtf8("\xc5\xbc\xc3\xb3\xef\xbf\xbd") << "1\n"
                                                         << utf8 << lf;
    // Accented letters of a Windows text are followed by plain ones: one pair that happens to
    // be valid UTF-8 does not make it UTF-8.
    QTest::newRow("Windows-1252 with one valid UTF-8 pair")
        << QByteArray("\xc4\xa9 caf\xe9 na\xefve \x93quoted\x94") << QString::fromLatin1("\xc4\xa9 caf\xe9 na\xefve \x93quoted\x94")
        << "1\n" << QStringConverter::Latin1 << lf;
    // The document breaks lines at every kind of end; the most common one is the file's.
    QTest::newRow("lone CRs among LF ends") << QByteArray("progress 10%\rprogress 20%\rdone\nline two\nline three\n")
                                            << "progress 10%\nprogress 20%\ndone\nline two\nline three"
                                            << "1\n2\n3\n4\n5\n" << utf8 << lf;
    // Two CR LF ends against one LF: the majority becomes the file's line end, while the document
    // breaks at all three and shows four lines.
    QTest::newRow("one LF among CR LF ends") << QByteArray("a\r\nb\nc\r\nd") << "a\nb\nc\nd" << "1\n2\n3\n4\n"
                                             << utf8 << TextFileFormat::CRLF;
    QTest::newRow("one LF among CR ends") << QByteArray("a\rb\nc\rd") << "a\nb\nc\nd" << "1\n2\n3\n4\n" << utf8
                                          << TextFileFormat::CR;
}

// Loads one row and checks everything the page derives from it: text, names, type, format and line
// numbers. A successful load must ask nothing and leave the page unmodified, or closing an
// untouched file would look like losing work.
void IoSystemTest::textLoading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, numbers);
    QFETCH(QStringConverter::Encoding, encoding);
    QFETCH(TextFileFormat::LineEnd, lineEnd);

    const QString path = file("in.txt", bytes);
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(page->document()->toPlainText(), text);
    QCOMPARE(page->fileName(), path);
    QCOMPARE(page->shortFileName(), QString("in.txt"));
    QCOMPARE(page->fileType(), QString("txt"));
    QCOMPARE(page->documentType(), int(TextDocument));
    QCOMPARE(page->textFileFormat().encoding, encoding);
    QCOMPARE(page->textFileFormat().lineEnd, lineEnd);
    // Filling the document must not count as an edit.
    QVERIFY(!page->isModified());
    // The column shows every line, the only line of an empty file included.
    const QString shown = numbers.isEmpty() ? QStringLiteral("1\n") : numbers;
    QCOMPARE(page->documentItem()->lineNumbersDocument()->toPlainText(), shown);
}

// The rows are chosen for what a careless load and save would change: marks, zero bytes, unusual
// spaces, single-byte text and mixed line ends.
void IoSystemTest::textRoundTripKeepsTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("first\nz\xc3\xb3\xc5\x82w\n\tlast");
    // QTextDocument::toPlainText() turns a no-break space into a plain space and U+2028 into a
    // newline. This row passes only if the writer gets the characters some other way.
    QTest::newRow("no-break space and line separator") << QByteArray("a\xc2\xa0" "b\xe2\x80\xa8" "c");
    // The bytes FF FE are a UTF-16 mark only at the start of a file. Here they stand in the middle
    // and must come back as two Latin-1 characters.
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\n\xa0\xff\xfe\x80 bytes");
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n\r\nthree");
    QTest::newRow("lone CR") << QByteArray("one\rtwo");
    // The mark is not part of the text, so it has to be remembered with the format and written
    // again.
    QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbfmarked\ntext");
    QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfe" "a\0\n\0b\0", 8);
    // Every end is written as it was read, whichever the most common one is.
    QTest::newRow("lone CRs among LF ends") << QByteArray("progress 10%\rprogress 20%\rdone\nline two\nline three\n");
    QTest::newRow("one LF among CR LF ends") << QByteArray("a\r\nb\nc\r\n\r\nd");
    QTest::newRow("one LF among CR ends") << QByteArray("a\rb\rc\nd\re");
    // One end of each kind, so there is no majority. Whichever is chosen as the file's line end,
    // both must return as they were.
    QTest::newRow("as many LF as CR LF ends") << QByteArray("a\r\nb\nc");
    // Reads as CR, CR LF, LF, CR, CR LF, LF and then x: six ends and seven lines. Each CR is
    // followed by a CR LF and not by a bare LF, so the pairs can be told apart.
    QTest::newRow("every kind of end, and empty lines") << QByteArray("\r\r\n\n\r\r\n\nx");
    QTest::newRow("Latin-1 with mixed ends") << QByteArray("caf\xe9\r\n\xa0\rna\xefve\n");
}

// Saves without any edit. The page is unmodified but the file is still written, which shows in the
// rows whose last line end disappears.
void IoSystemTest::textRoundTripKeepsTheBytes()
{
    QFETCH(QByteArray, bytes);
    const QString path = file("round.txt", bytes);
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    // An empty name means the page's own file, as the comparison with the original path shows.
    QVERIFY(page->save(QString(), false));
    QCOMPARE(prompts.count(), 0);
    // One byte is chopped below, so a row may end in a lone LF or in no line end. A row ending in
    // CR LF would keep its CR in the expected bytes.
    QByteArray expected = bytes;
    // The line end after the last line is not kept.
    if (expected.endsWith('\n'))
        expected.chop(1);
    QCOMPARE(readBytes(path), expected);
}

// The new cursor stands at position 0, so the inserted letter and space come before the old text.
// The letter exists in Latin-1 and must be saved as the single byte C0, with no question and no
// move to UTF-8.
void IoSystemTest::editedLatin1FileStaysLatin1()
{
    const QByteArray bytes("na\xefve caf\xe9\n\xbd line");
    const QString path = file("old.txt", bytes);
    QVERIFY(page->loadFile(path));
    QTextCursor cursor(page->document());
    cursor.insertText(QString::fromLatin1("\xc0 "));
    QVERIFY(page->isModified());
    PromptRecorder prompts;
    QVERIFY(page->save(QString(), false));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(readBytes(path), QByteArray("\xc0 ") + bytes);
    QVERIFY(!page->isModified());
}

// The euro sign, U+20AC, has no place in Latin-1. The save must ask before changing the encoding:
// No leaves the file and the modified state as they were, Yes writes UTF-8.
void IoSystemTest::characterOutsideTheEncodingAsksFirst()
{
    const QByteArray bytes("caf\xe9");
    const QString path = file("euro.txt", bytes);
    QVERIFY(page->loadFile(path));
    QTextCursor cursor(page->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromUtf8(" \xe2\x82\xac"));

    {
        // Each recorder has its own scope, so the answers and requests of the first save don't mix
        // with those of the second.
        PromptRecorder prompts;
        prompts.answer(QMessageBox::No);
        QVERIFY(!page->save(QString(), false));
        QCOMPARE(prompts.requests.at(0).title, QString("I/O Warning"));
        QVERIFY(prompts.requests.at(0).text.contains("ISO-8859-1"));
        // No is the user's choice, not a failure to report.
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(readBytes(path), bytes);
        QVERIFY(page->isModified());
    }
    PromptRecorder prompts;
    prompts.answer(QMessageBox::Yes);
    QVERIFY(page->save(QString(), false));
    // The whole file changes encoding, not just the new character: the old E9 becomes C3 A9.
    QCOMPARE(readBytes(path), QByteArray("caf\xc3\xa9 \xe2\x82\xac"));
    // The page has to remember the new encoding, or the next save would start from Latin-1 again.
    QCOMPARE(page->textFileFormat().encoding, QStringConverter::Utf8);
}

// Lines and columns count from 0, so 1 and 3 stand for the end of "two". New lines get LF, the
// most common end in this file, while an end that was not touched keeps its kind.
void IoSystemTest::editsKeepTheLineEndsTheyDidNotTouch_data()
{
    // The file "one\rtwo\nthree\nfour": one lone CR among LF ends.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed"); // "\b" deletes the character before the cursor
    QTest::addColumn<QByteArray>("saved");
    // The cursor stands after "one". The typed end is the LF, and the CR stays in front of "two",
    // so the empty new line lies between them.
    QTest::newRow("new line after the CR line") << 0 << 3 << "\n" << QByteArray("one\n\rtwo\nthree\nfour");
    QTest::newRow("new line inside the line after the CR") << 1 << 1 << "\n" << QByteArray("one\rt\nwo\nthree\nfour");
    QTest::newRow("new line at the end") << 3 << 4 << "\nfive" << QByteArray("one\rtwo\nthree\nfour\nfive");
    QTest::newRow("typing after the CR") << 1 << 3 << "s" << QByteArray("one\rtwos\nthree\nfour");
    // Joining "one" and "two" removes the CR itself; the two LF ends after it remain.
    QTest::newRow("joining the lines at the CR") << 1 << 0 << "\b" << QByteArray("onetwo\nthree\nfour");
    QTest::newRow("joining the lines after the CR") << 2 << 0 << "\b" << QByteArray("one\rtwothree\nfour");
    // A lone CR, an empty line and an LF would read back as one CR LF: the CR gets an LF.
    QTest::newRow("new line at the start of the line after the CR") << 1 << 0 << "\n"
                                                                    << QByteArray("one\r\n\ntwo\nthree\nfour");
    // Three deletions leave lines "one", "" and "three". Written plainly that is "one\r", "\n",
    // "three", and the reader would see one CR LF and lose the empty line. With the CR widened to
    // CR LF, the result is "one\r\n\nthree".
    QTest::newRow("emptying the line after the CR") << 1 << 3 << "\b\b\b" << QByteArray("one\r\n\nthree\nfour");
}

// Replays the typing on a file with mixed ends, compares the saved bytes, then loads the file into
// a second page to show that no line was lost or added.
void IoSystemTest::editsKeepTheLineEndsTheyDidNotTouch()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    const QString path = file("log.txt", "one\rtwo\nthree\nfour");
    QVERIFY(page->loadFile(path));
    QVERIFY(page->textFileFormat().mixedLineEnds);
    QTextCursor cursor(page->document());
    // A block's position is the document offset of its first character, so adding the column gives
    // the cursor position within that line.
    cursor.setPosition(page->document()->findBlockByNumber(line).position() + column);
    // Characters go in one at a time, as from a keyboard. Inserting "\n" starts a new block, and
    // "\b" at column 0 joins the line to the one before.
    for (const QChar c : std::as_const(typed)) {
        if (c == u'\b')
            cursor.deletePreviousChar();
        else
            cursor.insertText(QString(c));
    }
    PromptRecorder prompts;
    QVERIFY(page->save(QString(), false));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(readBytes(path), saved);
    // The file reads back as the lines the page showed.
    Page reloaded(nullptr);
    QVERIFY(reloaded.loadFile(path));
    QCOMPARE(reloaded.document()->toPlainText(), page->document()->toPlainText());
}

// The flag must come from the decoding, not from a search for U+FFFD in the text: the first row
// holds that character as the valid bytes EF BF BD and is not damaged.
void IoSystemTest::invalidBytesAreNoted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringConverter::Encoding>("encoding");
    QTest::addColumn<bool>("invalid");
    QTest::newRow("valid UTF-8") << QByteArray("z\xc5\xbc\xef\xbf\xbd") << QStringConverter::Utf8 << false;
    QTest::newRow("one invalid byte") << QByteArray("z\xc5\xbc\x80") << QStringConverter::Utf8 << true;
    // Every byte is a character in Latin-1, so a file read that way has no invalid bytes.
    QTest::newRow("Latin-1") << QByteArray("caf\xe9 \x80") << QStringConverter::Latin1 << false;
    // The mark settles the encoding. Without it "caf\xe9" is read as Latin-1, as in textLoading();
    // with it the file is UTF-8 and E9 is an invalid byte.
    QTest::newRow("UTF-8 with mark and an invalid byte") << QByteArray("\xef\xbb\xbf" "caf\xe9") << QStringConverter::Utf8
                                                         << true;
}

void IoSystemTest::invalidBytesAreNoted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringConverter::Encoding, encoding);
    QFETCH(bool, invalid);
    QVERIFY(page->loadFile(file("bytes.txt", bytes)));
    QCOMPARE(page->textFileFormat().encoding, encoding);
    QCOMPARE(page->textFileFormat().invalidBytes, invalid);
}

// A damaged byte can't be restored from the document, where it is already U+FFFD, so saving would
// lose it for good. The save therefore asks first. The test goes through No, Yes, a later save,
// and a document from which the damaged character was deleted.
void IoSystemTest::invalidUtf8IsAskedAboutBeforeItIsReplaced()
{
    const QByteArray bytes("za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 \xff g\xc4\x99\xc5\x9bl\xc4\x85\n");
    const QString path = file("damaged.txt", bytes);
    QVERIFY(page->loadFile(path));
    QCOMPARE(page->textFileFormat().encoding, QStringConverter::Utf8);
    QVERIFY(page->textFileFormat().invalidBytes);
    QTextCursor cursor(page->document());
    cursor.insertText(QString::fromUtf8("\xc5\xbc "));

    const QString question = QStringLiteral("The document %1 holds bytes that are not valid UTF-8, shown as %2.\n"
                                            "Do you want to save it with replacement characters in their place?")
                                 .arg(path, QString(QChar::ReplacementCharacter));
    {
        PromptRecorder prompts;
        prompts.answer(QMessageBox::No);
        QVERIFY(!page->save(QString(), false));
        QCOMPARE(prompts.requests.at(0).title, QString("I/O Warning"));
        QCOMPARE(prompts.requests.at(0).text, question);
        // After No the file still holds the original FF, the one copy of that byte.
        QCOMPARE(readBytes(path), bytes);
        QVERIFY(page->isModified());
    }
    {
        PromptRecorder prompts;
        prompts.answer(QMessageBox::Yes);
        QVERIFY(page->save(QString(), false));
        QCOMPARE(prompts.count(), 1);
    }
    // Every valid character is written as the bytes it came from; only the damaged byte changed.
    QByteArray expected = "\xc5\xbc " + bytes.chopped(1);
    // The FF in the input becomes the three bytes of U+FFFD. The final LF was chopped above
    // because the writer doesn't keep a line end after the last line.
    expected.replace("\xff", "\xef\xbf\xbd");
    QCOMPARE(readBytes(path), expected);
    // Now the file holds a character like any other: no more questions.
    cursor.insertText(QStringLiteral("x"));
    {
        PromptRecorder prompts;
        QVERIFY(page->save(QString(), false));
        QCOMPARE(prompts.count(), 0);
    }

    // Without the replacement character nothing is replaced, and nothing asked.
    Page other(nullptr);
    // Same bytes, fresh page. The flag set at loading is not enough to ask: a replacement
    // character must still be in the text when it is saved.
    QVERIFY(other.loadFile(file("damaged2.txt", bytes)));
    // find() returns a cursor with the match selected, so removeSelectedText() deletes exactly
    // that character.
    QTextCursor damaged = other.document()->find(QString(QChar::ReplacementCharacter));
    QVERIFY(!damaged.isNull());
    damaged.removeSelectedText();
    PromptRecorder prompts;
    QVERIFY(other.save(QString(), false));
    QCOMPARE(prompts.count(), 0);
    QByteArray without = bytes.chopped(1);
    without.remove(without.indexOf('\xff'), 1);
    QCOMPARE(readBytes(env->path("damaged2.txt")), without);
}

// MaxLineLength applies to each line separately and is itself allowed. The rows put the long line
// alone, in the middle and last, and between CR ends, where a check that knew only LF would
// measure wrongly.
void IoSystemTest::lineBeyondTheLayoutIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    const QByteArray longest(IoSystem::MaxLineLength, 'x');
    QTest::newRow("longest line alone") << longest << true;
    QTest::newRow("longest line among short ones") << "a\n" + longest + "\nb\n" << true;
    QTest::newRow("one character more") << longest + 'x' << false;
    QTest::newRow("too long a last line") << "a\nb\n" + longest + 'x' << false;
    QTest::newRow("too long a line between CR ends") << "a\r" + longest + "x\rb" << false;
    // Two bytes a character: the limit counts characters, not bytes.
    QTest::newRow("longest line of two-byte characters") << QByteArray("\xc3\xa9").repeated(IoSystem::MaxLineLength) << true;
}

// The page gets known contents before the load, so that a refusal can be seen to leave both text
// and name alone.
void IoSystemTest::lineBeyondTheLayoutIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    const QString path = file("wide.txt", bytes);
    PromptRecorder prompts;
    page->setTextContents(QStringLiteral("before.txt"), QStringLiteral("kept"), QString());
    QCOMPARE(page->loadFile(path), loads);
    if (loads) {
        QCOMPARE(prompts.count(), 0);
        return;
    }
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, QStringLiteral("I/O Error 0x00608004"));
    QCOMPARE(prompts.last().text, QStringLiteral("Can't open file %1\nA line of the file is too long to be shown.").arg(path));
    QCOMPARE(page->document()->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(page->fileName(), QStringLiteral("before.txt"));
}

// A last line end adds no line, but an empty line before it counts: "a\n\n" has 2. The pair is
// recognised in one order only, so "\r\n\n" is two ends, while "\n\rx" is an LF, a CR and a third
// line.
void IoSystemTest::linesAreCountedAsThePageBreaksThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");
    QTest::newRow("empty") << QByteArray() << 1;
    QTest::newRow("one line") << QByteArray("a") << 1;
    QTest::newRow("one line end") << QByteArray("\n") << 1;
    QTest::newRow("a line and its end") << QByteArray("a\n") << 1;
    QTest::newRow("two lines") << QByteArray("a\nb") << 2;
    QTest::newRow("empty line at the end") << QByteArray("a\n\n") << 2;
    QTest::newRow("CR LF ends") << QByteArray("a\r\nb\r\n") << 2;
    QTest::newRow("lone CRs") << QByteArray("\r\r") << 2;
    QTest::newRow("CR LF, then LF") << QByteArray("\r\n\n") << 2;
    QTest::newRow("LF, then CR") << QByteArray("\n\rx") << 3;
}

// lineCountOf() counts in the raw bytes, without a document. It must agree with the blocks the
// page really builds, or a limit based on the count would refuse or admit the wrong files.
void IoSystemTest::linesAreCountedAsThePageBreaksThem()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QCOMPARE(IoSystem::lineCountOf(bytes), qsizetype(lines));
    QVERIFY(page->loadFile(file("lines.txt", bytes)));
    QCOMPARE(page->document()->blockCount(), lines);
}

// Here the text is taken as it stands, so a final line end does open another line: MaxLineCount -
// 1 ends make MaxLineCount lines and pass, one more end is too many. That differs from
// lineCountOf(), which leaves out the end that closes the file.
void IoSystemTest::limitsAtTheirBoundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<IoSystem::TextLimit>("limit");
    const qsizetype lines = IoSystem::MaxLineCount;
    const QString longest(IoSystem::MaxLineLength, u'x');
    QTest::newRow("most lines") << QString(lines - 1, u'\n') << IoSystem::WithinLimits;
    QTest::newRow("one line more") << QString(lines, u'\n') << IoSystem::TooManyLines;
    // CR LF has to count as one end. Counted as two, this text would have nearly twice the
    // permitted lines.
    QTest::newRow("most lines, CR LF ends") << QStringLiteral("\r\n").repeated(lines - 1) << IoSystem::WithinLimits;
    QTest::newRow("one line more, CR LF ends") << QStringLiteral("\r\n").repeated(lines) << IoSystem::TooManyLines;
    QTest::newRow("one line more, CR ends") << QString(lines, u'\r') << IoSystem::TooManyLines;
    QTest::newRow("longest line") << QString("a\n" + longest + "\nb") << IoSystem::WithinLimits;
    QTest::newRow("longest line between CR ends") << QString("a\r" + longest + "\r\nb") << IoSystem::WithinLimits;
    QTest::newRow("one character more") << QString("a\n" + longest + "x") << IoSystem::TooLongALine;
    QTest::newRow("one character more between CR ends") << QString("a\r" + longest + "x\rb") << IoSystem::TooLongALine;
}

// Asks textLimit() directly, with no file or page, so that texts of this size are cheap to test.
void IoSystemTest::limitsAtTheirBoundaries()
{
    QFETCH(QString, text);
    QFETCH(IoSystem::TextLimit, limit);
    QCOMPARE(IoSystem::textLimit(text), limit);
}

void IoSystemTest::tooManyLinesAreRefusedBeforeReading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // One line above the limit. The rows of bare line ends need this many ends because the last
    // one opens no line; in the "x" row the last line has no end, so one end fewer gives the same
    // count.
    const qsizetype over = IoSystem::MaxLineCount + 1;
    QTest::newRow("empty lines") << QByteArray(over, '\n');
    QTest::newRow("last line without an end") << QByteArray("x\n").repeated(over - 1) + "x";
    QTest::newRow("CR ends") << QByteArray(over, '\r');
    QTest::newRow("CR LF ends") << QByteArray("\r\n").repeated(over);
    // The length of 2 keeps the zero byte of each UTF-16 line end.
    QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfe") + QByteArray("\n\0", 2).repeated(over);
}

// The time is part of the test: the refusal must come before the document is built, and a slow
// answer counts as a failure even if the message is right.
void IoSystemTest::tooManyLinesAreRefusedBeforeReading()
{
    QFETCH(QByteArray, bytes);
    const QString path = file("lines.txt", bytes);
    page->setTextContents(QStringLiteral("before.txt"), QStringLiteral("kept"), QString());
    PromptRecorder prompts;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!page->loadFile(path));
    // No document was built: building one of that many lines takes many seconds.
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, QStringLiteral("I/O Error 0x00608004"));
    // %L2 prints the number in the default locale with its group separators, so the expected text
    // follows the same locale as the message.
    QCOMPARE(prompts.last().text, QStringLiteral("Can't open file %1\nThe file has more than %L2 lines, too many to be shown.")
                                      .arg(path)
                                      .arg(qlonglong(IoSystem::MaxLineCount)));
    QCOMPARE(page->document()->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(page->fileName(), QStringLiteral("before.txt"));
}

// What can't be loaded must not be saved. A line of exactly MaxLineLength is written and opens
// again; one more character makes the save fail with the earlier file intact.
void IoSystemTest::saveKeepsToWhatTheReaderOpens()
{
    const QString path = file("wide.txt", "old contents");
    QVERIFY(page->loadFile(path));
    page->document()->setPlainText("first\n" + QString(IoSystem::MaxLineLength, u'x') + "\nlast");
    PromptRecorder prompts;
    QVERIFY(page->save(QString(), false));
    QCOMPARE(prompts.count(), 0);
    const QByteArray written = readBytes(path);
    Page reloaded(nullptr);
    QVERIFY(reloaded.loadFile(path));
    QCOMPARE(reloaded.document()->toPlainText(), page->document()->toPlainText());

    // One character more, and the file would not open again: nothing is written.
    QTextCursor cursor(page->document()->findBlockByNumber(1));
    // The cursor starts at the beginning of the second line, the long one, so this single letter
    // takes it over the limit.
    cursor.insertText(QStringLiteral("y"));
    QVERIFY(!page->save(QString(), false));
    QCOMPARE(prompts.requests.at(0).title, QString("I/O Error"));
    const QString reason = QStringLiteral("A line of the document is longer than %L1 characters: the file could not be "
                                          "opened again.")
                               .arg(qlonglong(IoSystem::MaxLineLength));
    QCOMPARE(prompts.requests.at(0).text, QStringLiteral("Cannot save file %1.\n%2").arg(path, reason));
    // The comparison is with the result of the first save, not with "old contents", since that
    // save succeeded.
    QCOMPARE(readBytes(path), written);
    QVERIFY(page->isModified());
}

// A failed load must be reported once and change nothing: the page keeps the name and text of the
// file opened before it.
void IoSystemTest::missingFileGivesItsMessageAndLeavesThePage()
{
    const QString first = file("first.txt", "kept\ntext");
    QVERIFY(page->loadFile(first));
    const QString missing = env->path("missing.txt");
    PromptRecorder prompts;
    QVERIFY(!page->loadFile(missing));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::Warning);
    QCOMPARE(prompts.last().parent, nullptr);
    QCOMPARE(prompts.last().title, QString("I/O Error 0x00608004"));
    QCOMPARE(prompts.last().text, QString("Can't open file %1\nError code: 5").arg(missing));
    QCOMPARE(prompts.last().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(page->fileName(), first);
    QCOMPARE(page->document()->toPlainText(), QString("kept\ntext"));
    // Both levels leave a trace, the text reader and the page that called it.
    const std::string log = trace();
    QVERIFY(log.find(" cannot open text file") != std::string::npos);
    QVERIFY(log.find("Page:: Error while loading file!") != std::string::npos);
}

void IoSystemTest::notARegularFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("folder with an image suffix") << "imagefolder";
}

// Opening a named pipe for reading blocks until someone opens it for writing, and /dev/zero has no
// end. The kind of file must therefore be checked before it is opened or read.
void IoSystemTest::notARegularFileIsRefused()
{
    QFETCH(QString, kind);
    QString path;
    if (kind == "folder") {
        path = env->path("adir.txt");
        QDir().mkpath(path);
    } else if (kind == "imagefolder") {
        // A folder with an image suffix must get the same message as the others, which shows that
        // the check doesn't depend on the reader chosen by suffix.
        path = env->path("pictures.png");
        QDir().mkpath(path);
    } else if (kind == "fifo") {
        path = env->path("pipe.txt");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        path = QStringLiteral("/dev/zero");
    }
    PromptRecorder prompts;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!page->loadFile(path));
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, QString("I/O Error 0x00608004"));
    QCOMPARE(prompts.last().text, QString("Can't open file %1\nIt is not a regular file.").arg(path));
}

// The suffix chooses the reader without regard to case, but fileType() keeps it as written: "ZNL",
// not "znl".
void IoSystemTest::znlSuffixInAnyCaseGoesToTheZnlReader()
{
    // Well-formed XML that is no ZNL document opens as text showing its source.
    const QString path = file("notes.ZNL", "<znl/>");
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(page->document()->toPlainText(), QString("<znl/>"));
    QCOMPARE(page->fileType(), QString("ZNL"));
    QCOMPARE(IoSystem::readerFor(path), IoSystem::ZnlFile);
    QCOMPARE(IoSystem::writerFor(env->path("out.Znl")), IoSystem::ZnlFile);
}

void IoSystemTest::imageLoadsAsPicture()
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = env->path("photo.PNG");
    QVERIFY(image.save(path, "PNG"));
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(page->documentType(), int(ImageDocument));
    QCOMPARE(page->imagePath(), path);
    QCOMPARE(page->fileType(), QString("PNG"));
    // The scene takes the size of the picture, so one pixel is one scene unit.
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 64, 32));

    // Not an image after all: the page's own message.
    const QString broken = file("broken.png", "not a picture");
    Page other(nullptr);
    QVERIFY(!other.loadFile(broken));
    // This is a regular file, so it gets past the file check and fails at decoding. The message is
    // therefore not the "Can't open file" one. The recorder made above is still active for this
    // second page.
    QVERIFY(prompts.asked("I/O Error", QString("File %1 not found or its format is currently unsupported!").arg(broken)));
}

// The page holds text and is named t.txt, yet a picture is written: the suffix of the target
// decides, not the page's own type.
void IoSystemTest::imageSaveRendersTheWholePage()
{
    page->setTextContents(env->path("t.txt"), QStringLiteral("x"), QStringLiteral("1\n"));
    page->addItem(new TestMark(QPointF(30, 30)));
    const QString path = env->path("shot.png");
    QVERIFY(IoSystem::instance()->saveFile(page.get(), path));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(int(page->sceneRect().width()), int(page->sceneRect().height())));
    // Where nothing is painted the picture is white.
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
    // qGray() runs from 0 for black to 255 for white. A value under 200 at the mark's position
    // shows that items added to the page are drawn along with the document.
    QVERIFY(qGray(image.pixel(30, 30)) < 200);  // the mark's outline
}

// The picture's size is the scene's cut to whole pixels, so a width of 0.5 becomes 0 and there is
// nothing to save. The second part passes an empty file name, which is refused with a message of
// its own.
void IoSystemTest::imageSaveOfAnEmptySceneFails()
{
    page->setSceneRect(0, 0, 0.5, 10);
    QVERIFY(!IoSystem::instance()->saveImageFile(page.get(), env->path("thin.png")));
    QVERIFY(trace().find(" cannot save pixmap") != std::string::npos);
    QVERIFY(!QFile::exists(env->path("thin.png")));
    QVERIFY(!IoSystem::instance()->saveImageFile(page.get(), QString()));
    QVERIFY(trace().find(" page or file name is empty") != std::string::npos);
}

// Which formats can be read but not written depends on the installed image plugins, so one is
// looked up at run time and the test is skipped if there is none.
void IoSystemTest::readOnlyImageFormatIsNotOverwritten()
{
    QByteArray readOnly;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        if (!QImageWriter::supportedImageFormats().contains(format)) {
            readOnly = format;
            break;
        }
    }
    if (readOnly.isEmpty())
        QSKIP("every readable image format can be written here");
    const QString path = file("picture." + QString::fromLatin1(readOnly), "IMAGE BYTES");
    QVERIFY(!IoSystem::canWrite(path));
    QCOMPARE(IoSystem::readerFor(path), IoSystem::ImageFile);
    // Gives the page the image's name without loading it, as the bytes are no real picture. A
    // plain save then aims at that file and must be refused before it is touched.
    page->setTextContents(path, QString(), QString());
    PromptRecorder prompts;
    QVERIFY(!page->save(QString(), false));
    QCOMPARE(prompts.requests.at(0).title, QString("I/O Error"));
    QVERIFY(prompts.requests.at(0).text.contains("can be read but not written"));
    QCOMPARE(readBytes(path), QByteArray("IMAGE BYTES"));
}

// Makes the write fail partway and checks that the old file survives whole, with one error
// reported and the page still modified.
void IoSystemTest::failedWriteLeavesTheOldFileWhole()
{
    const QByteArray old("the old contents\n");
    const QString path = file("keep.txt", old);
    QVERIFY(page->loadFile(path));
    QTextCursor cursor(page->document());
    // The text must be longer than the 4096-byte limit set below, or the save would succeed.
    cursor.insertText(QString(20000, QLatin1Char('x')));

    // Root writes anywhere, so the disk is made "full" with a file-size limit instead.
    rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of SIGXFSZ ends the process. Ignored, it lets the write return an error
    // that the save can handle.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    // Only the soft limit is lowered. An unprivileged process can't raise its hard limit again, so
    // lowering that would make the restore below fail.
    limit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    PromptRecorder prompts;
    // The result is kept and checked after the limit and the handler are restored. QVERIFY returns
    // from the function when it fails, and a limit left in place would break the tests that
    // follow.
    const bool saved = page->save(QString(), false);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved);
    QCOMPARE(readBytes(path), old);
    QCOMPARE(prompts.requests.at(0).title, QString("I/O Error"));
    QVERIFY(prompts.requests.at(0).text.startsWith(QString("Cannot save file %1.\nError code: ").arg(path)));
    QCOMPARE(prompts.count(), 1);
    QVERIFY(page->isModified());
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(env->root()).entryList({ "keep.txt*" }, QDir::Files | QDir::Hidden), QStringList { "keep.txt" });
}

// Calls the file layer directly with a target other than the page's own file. The folders are not
// created on the way; the save fails with one message.
void IoSystemTest::saveIntoAMissingFolderReportsTheError()
{
    page->setTextContents(env->path("t.txt"), QStringLiteral("text"), QStringLiteral("1\n"));
    const QString target = env->path("no/such/folder/t.txt");
    PromptRecorder prompts;
    QVERIFY(!IoSystem::instance()->saveFile(page.get(), target));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, QString("I/O Error"));
    // The code itself may differ, so the pattern asks for digits and a line break. The rest is
    // escaped because a path contains dots, which a regular expression would take as wildcards.
    QVERIFY(QRegularExpression(QRegularExpression::escape(QString("Cannot save file %1.\nError code: ").arg(target)) + "\\d+\n")
                .match(prompts.last().text).hasMatch());
    QVERIFY(trace().find(" cannot save txt file") != std::string::npos);
}

// A save that puts a new file in place of the old one would give it default permissions, and a
// script would no longer be executable.
void IoSystemTest::saveKeepsPermissions()
{
    const QString path = file("script.sh", "echo hi\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup);
    // Read back instead of reusing the flags set above, because Qt also reports the current user's
    // rights, which were not in that list.
    const QFile::Permissions before = QFile::permissions(path);
    QVERIFY(page->loadFile(path));
    QVERIFY(page->save(QString(), false));
    QCOMPARE(QFile::permissions(path), before);
}

// Replacing the file at the link's path would turn the link into a regular file and leave the
// target with its old text. Both are checked: the link is still a link, and the target holds
// "after".
void IoSystemTest::saveWritesThroughASymbolicLink()
{
    const QString target = file("real.txt", "before");
    const QString link = env->path("link.txt");
    QVERIFY(QFile::link(target, link));
    QVERIFY(page->loadFile(link));
    page->document()->setPlainText(QStringLiteral("after"));
    QVERIFY(page->save(QString(), false));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(target), QByteArray("after"));
}

// The Q_OBJECT class is defined in this source file and not in a header, so the moc output has to
// be included here, after the class.
QUIBBET_TEST_MAIN(IoSystemTest)
#include "tst_iosystem.moc"
