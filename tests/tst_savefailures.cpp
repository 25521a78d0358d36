// A page saved where it cannot be written: whichever writer the name chooses (text, ZNL,
// image), the user gets one message, in the writer's usual words, that says why: the folder is
// missing, may not be written to, or is on a read-only file system. The full disk is in
// tst_fullsave. The page keeps its name and stays modified.
#include "annotations/rectangleann.h"
#include "pages/page.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

#include <memory>

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

enum Place { MissingFolder, FolderIsAFile, NoPermission, ReadOnlyFileSystem };

// A tmpfs mounted read-only on a temporary folder (root only), unmounted when the object dies.
class ReadOnlyMount
{
public:
    ReadOnlyMount()
    {
        if (::geteuid() == 0 && m_dir.isValid())
            m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_RDONLY,
                                "size=65536")
                == 0;
    }
    ~ReadOnlyMount()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// While it lives, file access is checked as for an ordinary user (root passes every permission
// check otherwise); for a user who is not root it changes nothing.
class OrdinaryFileAccess
{
public:
    OrdinaryFileAccess()
        : m_root(::geteuid() == 0)
    {
        if (m_root)
            ::setfsuid(65534);
    }
    ~OrdinaryFileAccess()
    {
        if (m_root)
            ::setfsuid(0);
    }
    OrdinaryFileAccess(const OrdinaryFileAccess&) = delete;
    OrdinaryFileAccess& operator=(const OrdinaryFileAccess&) = delete;

private:
    bool m_root;
};

} // namespace

class SaveFailuresTest : public QObject
{
    Q_OBJECT

private slots:
    void oneMessageWithTheReason_data();
    void oneMessageWithTheReason();
};

void SaveFailuresTest::oneMessageWithTheReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text"); // %1: the file; the reason follows on a line of its own
    QTest::addColumn<QString>("reason"); // %1: the folder

    const QString missing = QStringLiteral("The folder %1 does not exist.");
    const QString denied = QStringLiteral("There is no permission to write in the folder %1.");
    const QString readOnly = QStringLiteral("The folder %1 cannot be written to: it is on a read-only file system.");
    const struct
    {
        const char* writer;
        const char* name;
        const char* title;
        const char* text;
    } writers[] = {
        { "text", "doc.txt", "I/O Error", "Cannot save file %1.\nError code: 5\n" },
        { "ZNL", "doc.znl", "I/O Error 0x00608005", "Can't save file %1.\nError code: 5\n" },
        { "image", "doc.png", "I/O Warning", "Can't save file %1\n" },
    };
    for (const auto& w : writers) {
        QTest::addRow("%s, missing folder", w.writer) << w.name << int(MissingFolder) << w.title << w.text << missing;
        QTest::addRow("%s, a file where the folder should be", w.writer)
            << w.name << int(FolderIsAFile) << w.title << w.text << missing;
        QTest::addRow("%s, no permission", w.writer) << w.name << int(NoPermission) << w.title << w.text << denied;
        QTest::addRow("%s, read-only file system", w.writer)
            << w.name << int(ReadOnlyFileSystem) << w.title << w.text << readOnly;
    }
}

void SaveFailuresTest::oneMessageWithTheReason()
{
    QFETCH(QString, name);
    QFETCH(int, place);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, reason);

    TestEnvironment env;
    ReadOnlyMount mount;
    QString folder;
    switch (Place(place)) {
    case MissingFolder:
        folder = env.path(QStringLiteral("no/such"));
        break;
    case FolderIsAFile:
        env.writeFile(QStringLiteral("plain"), "a file, not a folder");
        folder = env.path(QStringLiteral("plain"));
        break;
    case NoPermission:
        QVERIFY(QDir(env.root()).mkdir(QStringLiteral("locked")));
        folder = env.path(QStringLiteral("locked"));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // The program folder itself must let an ordinary user reach the locked one.
        QVERIFY(QFile::setPermissions(env.root(), QFile::permissions(env.root()) | QFile::ExeOther));
        break;
    case ReadOnlyFileSystem:
        if (!mount.isMounted())
            QSKIP("Mounting a read-only tmpfs needs root");
        folder = mount.path();
        break;
    }
    const QString target = folder + QLatin1Char('/') + name;

    PromptRecorder recorder(QMessageBox::Ok);
    Page page(nullptr);
    const QString own = env.path(QStringLiteral("own.txt"));
    page.setTextContents(own, QStringLiteral("one line"), QString());
    auto* box = new RectangleAnn;
    box->setRect(QRectF(0, 0, 40, 30));
    page.addItem(box);
    page.setModified(true);

    bool saved = true;
    {
        std::unique_ptr<OrdinaryFileAccess> ordinary;
        if (Place(place) == NoPermission)
            ordinary = std::make_unique<OrdinaryFileAccess>();
        saved = page.save(target, false);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!saved);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.last().kind, PromptRequest::Warning);
    QCOMPARE(recorder.last().title, title);
    QCOMPARE(recorder.last().text, text.arg(target) + reason.arg(QDir::toNativeSeparators(folder)));
    QVERIFY(!QFile::exists(target));
    QCOMPARE(page.fileName(), own);
    QVERIFY(page.isModified());
}

QUIBBET_TEST_MAIN(SaveFailuresTest)
#include "tst_savefailures.moc"
