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
#include <QTextCursor>
#include <QTextDocument>

#include <csignal>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(QStringConverter::Encoding)
Q_DECLARE_METATYPE(TextFileFormat::LineEnd)
Q_DECLARE_METATYPE(IoSystem::FileKind)

namespace {
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

std::string trace()
{
    std::ostringstream out;
    ringBuffer.dump(out);
    return out.str();
}
} // namespace

class IoSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        page = std::make_unique<Page>(nullptr);
    }
    void cleanup()
    {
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
    void lineBeyondTheLayoutIsRefused_data();
    void lineBeyondTheLayoutIsRefused();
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
    QString file(const QString& name, const QByteArray& bytes)
    {
        env->writeFile(name, bytes);
        return env->path(name);
    }
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Page> page;
};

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
    QTest::newRow("archive.tar.gz") << "archive.tar.gz" << IoSystem::TextFile << IoSystem::TextFile;
    QTest::newRow("png.txt") << "png.txt" << IoSystem::TextFile << IoSystem::TextFile;
}

void IoSystemTest::dispatchBySuffix()
{
    QFETCH(QString, name);
    QFETCH(IoSystem::FileKind, reader);
    QFETCH(IoSystem::FileKind, writer);
    QCOMPARE(IoSystem::readerFor(name), reader);
    QCOMPARE(IoSystem::writerFor(name), writer);
    QVERIFY(IoSystem::canWrite(name));
}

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
    QTest::newRow("empty file") << QByteArray() << "" << "" << utf8 << lf;
    QTest::newRow("one line end") << QByteArray("\n") << "" << "1\n" << utf8 << lf;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb" << "1\n2\n" << utf8 << TextFileFormat::CRLF;
    QTest::newRow("lone CR") << QByteArray("a\rb") << "a\nb" << "1\n2\n" << utf8 << TextFileFormat::CR;
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9") << QString::fromUtf8("caf\xc3\xa9") << "1\n" << utf8 << lf;
    QTest::newRow("Latin-1 ending in a lead byte") << QByteArray("caf\xe9") << QString::fromLatin1("caf\xe9") << "1\n"
                                                   << QStringConverter::Latin1 << lf;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\nna\xefve") << QString::fromLatin1("caf\xe9\nna\xefve") << "1\n2\n"
                             << QStringConverter::Latin1 << lf;
    QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfe" "a\0\n\0b\0", 8) << "a\nb" << "1\n2\n"
                                      << QStringConverter::Utf16LE << lf;
}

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
    QVERIFY(!page->isModified());
    // The column shows every line, the only line of an empty file included.
    const QString shown = numbers.isEmpty() ? QStringLiteral("1\n") : numbers;
    QCOMPARE(page->documentItem()->lineNumbersDocument()->toPlainText(), shown);
}

void IoSystemTest::textRoundTripKeepsTheBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("first\nz\xc3\xb3\xc5\x82w\n\tlast");
    QTest::newRow("no-break space and line separator") << QByteArray("a\xc2\xa0" "b\xe2\x80\xa8" "c");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\n\xa0\xff\xfe\x80 bytes");
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n\r\nthree");
    QTest::newRow("lone CR") << QByteArray("one\rtwo");
    QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbfmarked\ntext");
    QTest::newRow("UTF-16 with mark") << QByteArray("\xff\xfe" "a\0\n\0b\0", 8);
}

void IoSystemTest::textRoundTripKeepsTheBytes()
{
    QFETCH(QByteArray, bytes);
    const QString path = file("round.txt", bytes);
    PromptRecorder prompts;
    QVERIFY(page->loadFile(path));
    QVERIFY(page->save(QString(), false));
    QCOMPARE(prompts.count(), 0);
    QByteArray expected = bytes;
    // The line end after the last line is not kept.
    if (expected.endsWith('\n'))
        expected.chop(1);
    QCOMPARE(readBytes(path), expected);
}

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

void IoSystemTest::characterOutsideTheEncodingAsksFirst()
{
    const QByteArray bytes("caf\xe9");
    const QString path = file("euro.txt", bytes);
    QVERIFY(page->loadFile(path));
    QTextCursor cursor(page->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromUtf8(" \xe2\x82\xac"));

    {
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
    QCOMPARE(readBytes(path), QByteArray("caf\xc3\xa9 \xe2\x82\xac"));
    QCOMPARE(page->textFileFormat().encoding, QStringConverter::Utf8);
}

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

void IoSystemTest::notARegularFileIsRefused()
{
    QFETCH(QString, kind);
    QString path;
    if (kind == "folder") {
        path = env->path("adir.txt");
        QDir().mkpath(path);
    } else if (kind == "imagefolder") {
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
    QCOMPARE(page->sceneRect(), QRectF(0, 0, 64, 32));

    // Not an image after all: the page's own message.
    const QString broken = file("broken.png", "not a picture");
    Page other(nullptr);
    QVERIFY(!other.loadFile(broken));
    QVERIFY(prompts.asked("I/O Error", QString("File %1 not found or its format is currently unsupported!").arg(broken)));
}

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
    QVERIFY(qGray(image.pixel(30, 30)) < 200);  // the mark's outline
}

void IoSystemTest::imageSaveOfAnEmptySceneFails()
{
    page->setSceneRect(0, 0, 0.5, 10);
    QVERIFY(!IoSystem::instance()->saveImageFile(page.get(), env->path("thin.png")));
    QVERIFY(trace().find(" cannot save pixmap") != std::string::npos);
    QVERIFY(!QFile::exists(env->path("thin.png")));
    QVERIFY(!IoSystem::instance()->saveImageFile(page.get(), QString()));
    QVERIFY(trace().find(" page or file name is empty") != std::string::npos);
}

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
    page->setTextContents(path, QString(), QString());
    PromptRecorder prompts;
    QVERIFY(!page->save(QString(), false));
    QCOMPARE(prompts.requests.at(0).title, QString("I/O Error"));
    QVERIFY(prompts.requests.at(0).text.contains("can be read but not written"));
    QCOMPARE(readBytes(path), QByteArray("IMAGE BYTES"));
}

void IoSystemTest::failedWriteLeavesTheOldFileWhole()
{
    const QByteArray old("the old contents\n");
    const QString path = file("keep.txt", old);
    QVERIFY(page->loadFile(path));
    QTextCursor cursor(page->document());
    cursor.insertText(QString(20000, QLatin1Char('x')));

    // Root writes anywhere, so the disk is made "full" with a file-size limit instead.
    rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    limit.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    PromptRecorder prompts;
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

void IoSystemTest::saveIntoAMissingFolderReportsTheError()
{
    page->setTextContents(env->path("t.txt"), QStringLiteral("text"), QStringLiteral("1\n"));
    const QString target = env->path("no/such/folder/t.txt");
    PromptRecorder prompts;
    QVERIFY(!IoSystem::instance()->saveFile(page.get(), target));
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().title, QString("I/O Error"));
    QVERIFY(QRegularExpression(QRegularExpression::escape(QString("Cannot save file %1.\nError code: ").arg(target)) + "\\d+\n")
                .match(prompts.last().text).hasMatch());
    QVERIFY(trace().find(" cannot save txt file") != std::string::npos);
}

void IoSystemTest::saveKeepsPermissions()
{
    const QString path = file("script.sh", "echo hi\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup);
    const QFile::Permissions before = QFile::permissions(path);
    QVERIFY(page->loadFile(path));
    QVERIFY(page->save(QString(), false));
    QCOMPARE(QFile::permissions(path), before);
}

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

QUIBBET_TEST_MAIN(IoSystemTest)
#include "tst_iosystem.moc"
