// Every writer of the program on a real file system that has no room left: the save fails, the
// user is told, and the file it was to replace keeps every byte. The file system is a small
// tmpfs mounted for the test, which needs root; elsewhere the test is skipped.
#include "annotations/rectangleann.h"
#include "pages/page.h"
#include "statisticsdialog.h"
#include "syntax/syntaxfile.h"
#include "tavrin.h"
#include "testsupport.h"
#include "tooltestutil.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <sys/mount.h>
#include <unistd.h>

#include <memory>

namespace {

// A tmpfs of its own on a temporary folder, unmounted (and gone) when the object dies.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(qint64 size)
    {
        if (::geteuid() != 0 || !m_dir.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(size);
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool isMounted() const { return m_mounted; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Fills every byte that is left with a file of its own, then gives back the given room.
    bool fill(qint64 room)
    {
        QFile filler(path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        const qint64 size = QFileInfo(filler.fileName()).size();
        return room <= 0 || QFile::resize(filler.fileName(), qMax<qint64>(0, size - room));
    }

    // Every name in the folder, so that no temporary file is left behind.
    QStringList names() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString someText(int count = 40)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1 of a short document").arg(i);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class FullSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageSaveKeepsOldFile_data();
    void pageSaveKeepsOldFile();
    void exportKeepsOldFile_data();
    void exportKeepsOldFile();
    void snapshotKeepsOldFile_data();
    void snapshotKeepsOldFile();
    void syntaxDefinitionKeepsOldFile();
    void statisticsExportKeepsOldFile();
    void saveWithRoomStillWorks();

private:
    // The disk with the old file on it, then filled up to the given room.
    QString prepare(const QString& name, qint64 room);
    void checkOldFileKept(const QString& target);

    std::unique_ptr<SmallFileSystem> disk;
    const QByteArray oldBytes = QByteArray("the old file, which must survive\n").repeated(8);
};

void FullSaveTest::init()
{
    disk = std::make_unique<SmallFileSystem>(4 * 1024 * 1024);
    if (!disk->isMounted())
        QSKIP("Mounting a small tmpfs needs root");
}

void FullSaveTest::cleanup()
{
    disk.reset();
}

QString FullSaveTest::prepare(const QString& name, qint64 room)
{
    const QString target = disk->path(name);
    QFile old(target);
    if (!old.open(QIODevice::WriteOnly) || old.write(oldBytes) != oldBytes.size())
        return QString();
    old.close();
    if (!disk->fill(room))
        return QString();
    return target;
}

void FullSaveTest::checkOldFileKept(const QString& target)
{
    QCOMPARE(contents(target), oldBytes);
    QStringList expected{ QStringLiteral("filler"), QFileInfo(target).fileName() };
    expected.sort();
    QCOMPARE(disk->names(), expected);
}

void FullSaveTest::pageSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // A small document is held in the write buffer whole: the disk is found full only when the
    // buffer goes out at the end.
    QTest::newRow("ZNL, no room") << "doc.znl" << qint64(0) << "I/O Error 0x00608005" << "Can't save file %1.\nError code: ";
    QTest::newRow("text, no room") << "doc.txt" << qint64(0) << "I/O Error" << "Cannot save file %1.\nError code: ";
    QTest::newRow("image, no room") << "doc.png" << qint64(0) << "I/O Warning" << "Can't save file %1";
    // A large document fills the room and fails part way.
    QTest::newRow("ZNL, its tail does not fit") << "big.znl" << qint64(64 * 1024) << "I/O Error 0x00608005"
                                                << "Can't save file %1.\nError code: ";
    QTest::newRow("text, its tail does not fit") << "big.txt" << qint64(64 * 1024) << "I/O Error"
                                                 << "Cannot save file %1.\nError code: ";
    // A large picture fills the room and fails part way.
    QTest::newRow("image, its tail does not fit") << "doc.bmp" << qint64(64 * 1024) << "I/O Warning"
                                                  << "Can't save file %1";
}

void FullSaveTest::pageSaveKeepsOldFile()
{
    QFETCH(QString, name);
    QFETCH(qint64, room);
    QFETCH(QString, title);
    QFETCH(QString, text);

    TestEnvironment env;
    PromptRecorder recorder(QMessageBox::Ok);
    Page page(nullptr);
    page.setTextContents(env.path("doc.txt"), someText(name.startsWith("big") ? 20000 : 40), QString());
    auto* box = new RectangleAnn;
    box->setRect(QRectF(0, 0, 40, 30));
    page.addItem(box);

    const QString target = prepare(name, room);
    QVERIFY(!target.isEmpty());
    QVERIFY(!page.save(target, true));
    // One message: the writer's own, or the page's for the image writer, which has none.
    QCOMPARE(recorder.count(), 1);
    const PromptRequest& first = recorder.requests.first();
    QCOMPARE(first.title, title);
    QVERIFY2(first.text.startsWith(text.arg(target)), qPrintable(first.text));
    // A failed write never shows itself as "no error", and says why it failed.
    QVERIFY2(!first.text.contains(QStringLiteral("Error code: 0")), qPrintable(first.text));
    QVERIFY2(first.text.endsWith(QStringLiteral("\nThere is no space left on the disk of the folder %1.")
                                     .arg(QFileInfo(target).absolutePath())),
             qPrintable(first.text));
    checkOldFileKept(target);
}

void FullSaveTest::exportKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << "out.pdf";
    QTest::newRow("PostScript") << "out.ps";
}

void FullSaveTest::exportKeepsOldFile()
{
    QFETCH(QString, name);
    TestEnvironment env;
    std::unique_ptr<Tavrin> window = env.makeMainWindow();
    PromptRecorder recorder(QMessageBox::Ok);
    auto* page = new Page(window.get());
    page->setTextContents(env.path("a.txt"), QStringLiteral("one short line"), QString());
    window->addPage(page);

    const QString target = prepare(name, 0);
    QVERIFY(!target.isEmpty());
    recorder.answerFiles({ target });
    window->exportToPdf();
    QCOMPARE(recorder.count(), 2);
    QCOMPARE(recorder.last().title, QStringLiteral("I/O Error"));
    QVERIFY(recorder.last().text.startsWith(QStringLiteral("Cannot save file %1.\n").arg(target)));
    checkOldFileKept(target);
    window.reset();
    delete page;
}

void FullSaveTest::snapshotKeepsOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "shot.png";
    QTest::newRow("PDF") << "shot.pdf";
    QTest::newRow("PostScript") << "shot.ps";
}

void FullSaveTest::snapshotKeepsOldFile()
{
    QFETCH(QString, name);
    ToolFixture f;
    f.window->newProject();
    QSettings settings;
    settings.setValue("ScreenshotTool/SaveViewToClipboard", false);
    settings.setValue("ScreenshotTool/SaveViewToFile", true);
    settings.setValue("ScreenshotTool/SendViewViaEmail", false);
    PromptRecorder recorder(QMessageBox::Ok);
    f.page->setTextContents("a.txt", "The first line of text\nand a second one\n", "1\n2\n");

    const QString target = prepare(name, 0);
    QVERIFY(!target.isEmpty());
    recorder.answerFiles({ target });
    f.window->actionTakeScreenShot->trigger();
    drag(f.page.get(), QPointF(20, 0), QPointF(144, 34), { QPointF(80, 17), QPointF(144, 34) });
    QCOMPARE(recorder.count(), 2);
    QCOMPARE(recorder.last().title, QStringLiteral("I/O Error"));
    QVERIFY(recorder.last().text.startsWith(QStringLiteral("Cannot save file %1.\n").arg(target)));
    checkOldFileKept(target);
}

void FullSaveTest::syntaxDefinitionKeepsOldFile()
{
    TestEnvironment env;
    SyntaxFile definition(QStringLiteral("cpp"));
    const QString target = prepare(QStringLiteral("cpp.xml"), 0);
    QVERIFY(!target.isEmpty());
    QVERIFY(!definition.save(target));
    checkOldFileKept(target);
}

void FullSaveTest::statisticsExportKeepsOldFile()
{
    TestEnvironment env;
    std::unique_ptr<Tavrin> window = env.makeMainWindow();
    PromptRecorder recorder(QMessageBox::Ok);
    StatisticsDialog dialog(window.get());
    dialog.fillModel();
    const QString target = prepare(QStringLiteral("stat.pdf"), 0);
    QVERIFY(!target.isEmpty());
    recorder.answerFiles({ target });
    dialog.exportStat();
    QCOMPARE(recorder.count(), 2);
    QCOMPARE(recorder.last().title, QStringLiteral("Export to PDF"));
    checkOldFileKept(target);
}

void FullSaveTest::saveWithRoomStillWorks()
{
    // The checks must not refuse a save that fits: the same disk with room to spare.
    TestEnvironment env;
    PromptRecorder recorder(QMessageBox::Ok);
    Page page(nullptr);
    page.setTextContents(env.path("doc.txt"), someText(), QString());
    const QString target = prepare(QStringLiteral("doc.txt"), 256 * 1024);
    QVERIFY(!target.isEmpty());
    QVERIFY(page.save(target, true));
    QCOMPARE(recorder.count(), 0);
    QCOMPARE(QString::fromUtf8(contents(target)), someText());
}

QUIBBET_TEST_MAIN(FullSaveTest)
#include "tst_fullsave.moc"
