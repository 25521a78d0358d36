// The snapshot tool driven through a page the way a user drags: the selection, each output
// (clipboard, image, PDF and PostScript files, e-mail) and the cases that must produce nothing.
#include "dontdialog.h"
#include "emailclient.h"
#include "tools/screenshottool.h"
#include "tooltestutil.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QtTest>

namespace {

// One call of the e-mail launcher, as the lambda set in init() records it; tests read these
// instead of starting a mail program.
struct Launch
{
    QString program;
    QStringList arguments;
};

// Pixels of the selection frame's blue tint: blue well above red and green.
int bluishPixels(const QImage& image)
{
    // Both margins must be exceeded, so white, grey and black never count, nor do smoothed edges
    // of black text as long as they are grey. A pixel of (200, 210, 230) counts with differences
    // of 30 and 20; (240, 245, 255) does not, because its blue is only 10 above green.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 12 && c.blue() - c.green() > 12)
                ++count;
        }
    }
    return count;
}

// The page as the screen shows it, the current tool's overlay included.
QImage screenImage(Page* page, const QRectF& source)
{
    // A new QImage holds uninitialised memory, so it is filled before painting; otherwise leftover
    // bytes could be counted as bluish pixels.
    QImage image(source.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // QGraphicsScene::render is not virtual, so the cast selects the base version and passes by
    // the page's own render. overlayGoneWhenSwitchedAway() calls both on the same area and relies
    // on their difference: this one paints the frame, the page's own does not.
    static_cast<QGraphicsScene*>(page)->render(&painter, QRectF(), source);
    return image;
}

// Gives at most the first size bytes, and an empty array when the file cannot be opened. A file
// that was never written therefore fails a comparison with a non-empty signature instead of
// needing a check of its own.
QByteArray head(const QString& path, int size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

} // namespace

// Most tests follow one pattern: setOutputs() stores the options, choose() makes the tool read
// them, snap() drags on the page, and the result is read from the clipboard, the disk, the
// recorder or launches. Qt Test runs init() and cleanup() around every test function and every
// data row, so no row sees the window, page or prompts of another.
class ScreenShotToolTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cursorIsACrossAroundADot();
    void dragSelectsNormalisedRectangle_data();
    void dragSelectsNormalisedRectangle();
    void grabRectsRefuseOnlyWhenBothSidesAreSmall_data();
    void grabRectsRefuseOnlyWhenBothSidesAreSmall();
    void clipboardGetsPictureOfTheSourceSize();
    void onlyTheFirstOutputRuns();
    void clipboardMessageUntilSuppressed();
    void fileOutputs_data();
    void fileOutputs();
    void nameWithoutSuffixBecomesAPng_data();
    void nameWithoutSuffixBecomesAPng();
    void cancelledDialogWritesNothing();
    void unwritableFileIsReported();
    void emailAttachment_data();
    void emailAttachment();
    void emailRecreatesMissingTemporaryFolder();
    void tinyOrOffPageSelectionIsHarmless();
    void overlayGoneWhenSwitchedAway();

private:
    // The cast is unchecked: it holds only while the window keeps a ScreenShotTool under
    // Tavrin::snapshot. The pointer comes from the window, so it must not be used after cleanup()
    // has reset the fixture.
    ScreenShotTool* tool() const { return static_cast<ScreenShotTool*>(f->window->tool(Tavrin::snapshot)); }
    // Makes the snapshot tool current the way its action does (settings read, pen before it).
    void choose() { f->window->actionTakeScreenShot->trigger(); }
    // Call this before choose(), since the tool takes its settings when it is made current. With
    // once left at true an accepted drag hands over to the custom pen, so a second snap() needs
    // another choose(); with false the tool stays and snap() can be repeated.
    void setOutputs(bool clipboard, bool file, bool email, bool once = true)
    {
        QSettings settings;
        settings.setValue("ScreenshotTool/SaveViewToClipboard", clipboard);
        settings.setValue("ScreenshotTool/SaveViewToFile", file);
        settings.setValue("ScreenshotTool/SendViewViaEmail", email);
        settings.setValue("ScreenshotTool/UseOnce", once);
    }
    // Gives drag() the midpoint and then the end as the points to pass. From (0, 0) to (50, 50)
    // these are (25, 25) and (50, 50).
    void snap(const QPointF& from, const QPointF& to)
    {
        drag(f->page.get(), from, to, { (from + to) / 2, to });
    }

    // Made first in init() and released last in cleanup(), as the window, page and environment
    // used by everything else live in it.
    std::unique_ptr<ToolFixture> f;
    std::unique_ptr<PromptRecorder> recorder;
    // Filled by the launcher lambda, which holds this object's address; a test that snaps more
    // than once clears it where it needs a fresh count.
    QList<Launch> launches;
};

void ScreenShotToolTest::init()
{
    // The fixture has to exist before the remaining steps, which use its window and page.
    f = std::make_unique<ToolFixture>();
    // The tool actions are enabled once the window has a page.
    f->window->newProject();
    // The clipboard message is asked for in its own test only.
    QSettings().setValue("ScreenshotTool/InfoViewInClipboard", false);
    // emailAttachment() expects exactly this name as the launched program.
    QSettings().setValue("General/EmailClient", "mailer");
    // Created after the window has its project, so the counts in the tests cover only prompts
    // raised from here on.
    recorder = std::make_unique<PromptRecorder>();
    // The black text matters to clipboardGetsPictureOfTheSourceSize(), which looks for dark pixels
    // near the top left of the page.
    f->page->setTextContents("a.txt", "The first line of text\nand a second one\n", "1\n2\n");
    launches.clear();
    // The launcher is static and so shared by the whole process. This one only records the call
    // and reports true.
    EmailClient::setLauncher([this](const QString& program, const QStringList& arguments) {
        launches.append({ program, arguments });
        return true;
    });
    // The clipboard outlives a single test. A picture left by an earlier one would break the
    // checks that nothing was copied.
    QApplication::clipboard()->clear();
}

void ScreenShotToolTest::cleanup()
{
    // The lambda captured this and writes to launches, so it is taken out before the test object
    // can go away. The recorder and the fixture then go in the reverse order of their creation.
    EmailClient::setLauncher(nullptr);
    recorder.reset();
    f.reset();
}

void ScreenShotToolTest::cursorIsACrossAroundADot()
{
    // The picture is 14 by 14 with the dot on the hot spot (7, 7). The arms are sampled five
    // pixels from it on each side, at 2 and 12, and the gap at the direct neighbours, 6 and 8.
    const QCursor cursor = tool()->cursor();
    QCOMPARE(cursor.hotSpot(), QPoint(7, 7));
    const QImage image = cursor.pixmap().toImage();
    QCOMPARE(image.size(), QSize(14, 14));
    // Opacity is tested along with red because a fully transparent pixel can also have a red value
    // of 0.
    auto black = [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 255 && qRed(image.pixel(x, y)) == 0; };
    for (const QPoint& p : { QPoint(7, 7), QPoint(2, 7), QPoint(12, 7), QPoint(7, 2), QPoint(7, 12) })
        QVERIFY2(black(p.x(), p.y()), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // The gap around the dot and the corners stay clear.
    for (const QPoint& p : { QPoint(6, 7), QPoint(8, 7), QPoint(7, 6), QPoint(7, 8), QPoint(0, 0), QPoint(13, 13) })
        QCOMPARE(qAlpha(image.pixel(p)), 0);
}

void ScreenShotToolTest::dragSelectsNormalisedRectangle_data()
{
    // The first two rows are the same drag in opposite directions and must give the same
    // rectangle: 150 - 30 = 120 wide and 85.5 - 40 = 45.5 high. The last row fixes the number
    // format of the status text at six significant digits, so 1234567 shows as 1.23457e+06.
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("selection");
    QTest::addColumn<QString>("status");
    QTest::newRow("down right") << QPointF(30, 40) << QPointF(150, 85.5) << QRectF(30, 40, 120, 45.5) << "(w: 120, h: 45.5)";
    QTest::newRow("up left") << QPointF(150, 85.5) << QPointF(30, 40) << QRectF(30, 40, 120, 45.5) << "(w: 120, h: 45.5)";
    QTest::newRow("six digits") << QPointF(0, 0) << QPointF(1234567, 1.0 / 3) << QRectF(0, 0, 1234567, 1.0 / 3)
                                << "(w: 1.23457e+06, h: 0.333333)";
}

void ScreenShotToolTest::dragSelectsNormalisedRectangle()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, selection);
    QFETCH(QString, status);
    // With every output off, the release can be checked for its effect on the tool's state alone.
    setOutputs(false, false, false, false);
    choose();
    Page* page = f->page.get();
    // Press, move and release are sent one by one instead of through snap(), so that the state
    // between them can be checked.
    sendMouse(page, QEvent::GraphicsSceneMousePress, from);
    QVERIFY(tool()->isSelecting());
    QCOMPARE(tool()->page(), page);
    // A move has no button that changed, only one held down, hence NoButton followed by
    // LeftButton. The release below is the other way round: the left button changed and none is
    // held any more.
    sendMouse(page, QEvent::GraphicsSceneMouseMove, to, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(tool()->selection(), selection);
    QCOMPARE(f->window->statusLabel()->text(), status);

    sendMouse(page, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!tool()->isSelecting());
    QCOMPARE(f->window->statusLabel()->text(), QString());
    // Accepted: the selection is emptied and the page forgotten; no output is on.
    QCOMPARE(tool()->selection(), QRectF(0, 0, 0, 0));
    QVERIFY(!tool()->page());
    QCOMPARE(recorder->count(), 0);
    QVERIFY(launches.isEmpty());
}

void ScreenShotToolTest::grabRectsRefuseOnlyWhenBothSidesAreSmall_data()
{
    // The expected picture is four less than the drag on each side, but at least one pixel: 104 x
    // 54 gives 100 x 50, and 7 x 5 gives 3 x 1. The rows put the limit at 7: 6.9 x 6.9 is refused,
    // while a single side of 7 or more is enough, however small the other is.
    QTest::addColumn<QSizeF>("drag");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QSize>("picture");
    QTest::newRow("6 x 6") << QSizeF(6, 6) << false << QSize();
    QTest::newRow("6.9 x 6.9") << QSizeF(6.9, 6.9) << false << QSize();
    QTest::newRow("7 x 5") << QSizeF(7, 5) << true << QSize(3, 1);
    QTest::newRow("100 x 5") << QSizeF(100, 5) << true << QSize(96, 1);
    QTest::newRow("5 x 100") << QSizeF(5, 100) << true << QSize(1, 96);
    QTest::newRow("104 x 54") << QSizeF(104, 54) << true << QSize(100, 50);
}

void ScreenShotToolTest::grabRectsRefuseOnlyWhenBothSidesAreSmall()
{
    QFETCH(QSizeF, drag);
    QFETCH(bool, accepted);
    QFETCH(QSize, picture);
    // Use once is on so that the current tool tells the two outcomes apart: an accepted drag ends
    // with the custom pen, a refused one leaves the snapshot tool current.
    setOutputs(true, false, false, true);
    choose();
    const QPointF from(40, 10);
    snap(from, from + QPointF(drag.width(), drag.height()));
    if (!accepted) {
        // Nothing produced, and the tool stays current with its selection despite use once.
        QVERIFY(QApplication::clipboard()->image().isNull());
        QCOMPARE(f->window->currentTool(), static_cast<Tool*>(tool()));
        QCOMPARE(tool()->selection(), QRectF(from, drag));
        QCOMPARE(tool()->page(), f->page.get());
        return;
    }
    QCOMPARE(QApplication::clipboard()->image().size(), picture);
    QCOMPARE(f->window->currentTool(), f->window->tool(Tavrin::customPen));
}

void ScreenShotToolTest::clipboardGetsPictureOfTheSourceSize()
{
    setOutputs(true, false, false, false);
    choose();
    snap(QPointF(0, 0), QPointF(204.7, 64));
    const QImage image = QApplication::clipboard()->image();
    // The width is cut, not rounded: 204.7 - 4 = 200.7 becomes 200. The height is 64 - 4 = 60.
    QCOMPARE(image.size(), QSize(200, 60));
    // The document is in the picture, the selection frame is not.
    bool dark = false;
    // Both loops stop at the first dark pixel; one is enough to show that the text was drawn.
    for (int y = 0; y < image.height() && !dark; ++y)
        for (int x = 0; x < image.width() && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 100;
    QVERIFY(dark);
    QCOMPARE(bluishPixels(image), 0);
    // Without use once the tool stays.
    QCOMPARE(f->window->currentTool(), static_cast<Tool*>(tool()));
}

void ScreenShotToolTest::onlyTheFirstOutputRuns()
{
    // The order of preference is clipboard, then file, then e-mail. All three are on here; the
    // second half turns the clipboard off and shows that the file output still keeps the e-mail
    // from being sent.
    setOutputs(true, true, true);
    choose();
    snap(QPointF(10, 10), QPointF(60, 60));
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(46, 46));
    QCOMPARE(recorder->count(), 0); // no file dialog
    QVERIFY(launches.isEmpty());
    // This is where the e-mail output puts its attachment, so its absence shows that this output
    // did not even begin.
    QVERIFY(!QFile::exists(f->env->path("sys/ltmp/Annotated.png")));

    setOutputs(false, true, true);
    recorder->answerFiles({ f->env->path("out.png") });
    // Needed again because use once gave the first drag's successor to the pen.
    choose();
    snap(QPointF(10, 10), QPointF(60, 60));
    QVERIFY(QFile::exists(f->env->path("out.png")));
    QVERIFY(launches.isEmpty());
}

void ScreenShotToolTest::clipboardMessageUntilSuppressed()
{
    // init() turned the notice off; with the key gone the tool falls back to showing it. Use once
    // is off, so the second snap() below works without another choose().
    QSettings().remove("ScreenshotTool/InfoViewInClipboard");
    setOutputs(true, false, false, false);
    choose();
    // The notice is a "never show this message again" dialog; the user ticks its box and
    // presses Ok.
    QString message;
    // Not a value the notice is expected to have, so if the dialog never appears the comparison
    // with ForwardOk fails instead of passing by chance.
    int type = -1;
    // The lambda writes to local variables by reference, and it runs inside the first snap()
    // below, while they still exist.
    recorder->answerDialog([&message, &type](QDialog* dialog) {
        auto* notice = qobject_cast<DontDialog*>(dialog);
        // Any other dialog is rejected and leaves message empty, which the comparison below then
        // reports.
        if (!notice)
            return int(QDialog::Rejected);
        message = notice->mainTextEdit->toPlainText();
        type = notice->type();
        notice->dontCheckBox->setChecked(true);
        notice->okButton->click();
        return notice->result();
    });
    snap(QPointF(0, 0), QPointF(50, 50));
    QCOMPARE(recorder->count(), 1);
    QCOMPARE(recorder->last().kind, PromptRequest::DialogRun);
    QCOMPARE(recorder->last().title, QStringLiteral("Information"));
    QCOMPARE(message, QStringLiteral("Selected area has been copied to the clipboard!"));
    QCOMPARE(type, int(ForwardOk));
    // A missing key would read as false too; the second copy below is what shows that the notice
    // stays away.
    QCOMPARE(QSettings().value("ScreenshotTool/InfoViewInClipboard").toBool(), false);

    // Once the user asked never to see it again, the next copy shows nothing.
    QApplication::clipboard()->clear();
    // Another width than the first time, so that the picture of 76 x 46 can only come from this
    // second copy.
    snap(QPointF(0, 0), QPointF(80, 50));
    QCOMPARE(recorder->count(), 1);
    QCOMPARE(QApplication::clipboard()->image().size(), QSize(76, 46));
}

void ScreenShotToolTest::fileOutputs_data()
{
    // The suffix picks the writer whatever its case, and the first bytes of the file prove which
    // one ran. In the PNG signature the escape ends at the P, which is not a hexadecimal digit, so
    // the literal is four bytes long.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << "shot.png" << QByteArray("\x89PNG");
    QTest::newRow("bmp") << "shot.bmp" << QByteArray("BM");
    QTest::newRow("pdf") << "shot.pdf" << QByteArray("%PDF");
    QTest::newRow("PDF upper case") << "shot.PDF" << QByteArray("%PDF");
    QTest::newRow("ps") << "shot.ps" << QByteArray("%!PS");
    QTest::newRow("Ps mixed case") << "shot.Ps" << QByteArray("%!PS");
}

void ScreenShotToolTest::fileOutputs()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    setOutputs(false, true, false);
    const QString path = f->env->path(name);
    recorder->answerFiles({ path });
    choose();
    // The drag is 124 x 34, which gives the 120 x 30 picture expected below.
    snap(QPointF(20, 0), QPointF(144, 34));

    QCOMPARE(recorder->count(), 1);
    const PromptRequest& request = recorder->last();
    QCOMPARE(request.kind, PromptRequest::SaveFileName);
    QCOMPARE(request.title, QStringLiteral("Save As File"));
    QCOMPARE(request.directory, f->window->lastDirectory());
    // Only the start, the PNG entry and the end of the filter are compared, which leaves the rest
    // of the image suffix list open.
    QVERIFY(request.filter.startsWith("Image Files (*."));
    QVERIFY(request.filter.contains(" *.png"));
    QVERIFY(request.filter.endsWith(");;Portable Document Format (*.pdf);;Postscript (*.ps);;"));

    QVERIFY(head(path, start.size()) == start);
    // PDF and PostScript signatures begin with a percent sign; for those only the signature is
    // checked, since the size is read by loading the file as an image.
    if (!start.startsWith('%'))
        QCOMPARE(QImage(path).size(), QSize(120, 30));
    QCOMPARE(f->window->currentTool(), f->window->tool(Tavrin::customPen));
}

void ScreenShotToolTest::nameWithoutSuffixBecomesAPng_data()
{
    QTest::addColumn<bool>("exists");  // shot.png is there already
    QTest::addColumn<int>("replace");  // the answer to the replace question
    // No question is expected in this row, so the test queues no answer and NoButton only fills
    // the column.
    QTest::newRow("new file") << false << int(QMessageBox::NoButton);
    QTest::newRow("existing file, No") << true << int(QMessageBox::No);
    QTest::newRow("existing file, Yes") << true << int(QMessageBox::Yes);
}

void ScreenShotToolTest::nameWithoutSuffixBecomesAPng()
{
    QFETCH(bool, exists);
    QFETCH(int, replace);
    setOutputs(false, true, false);
    const QString png = f->env->path("shot.png");
    // Not a picture at all, so whether the file was replaced can be told from its first bytes.
    const QByteArray old = "an older picture";
    if (exists)
        f->env->writeFile("shot.png", old);
    // The name given is "shot" while the file at risk is shot.png. The replace question therefore
    // has to come from the application after the suffix is added, as a second prompt after the
    // file dialog.
    recorder->answerFiles({ f->env->path("shot") });
    if (exists)
        recorder->answer(QMessageBox::StandardButton(replace));
    choose();
    snap(QPointF(20, 0), QPointF(144, 34));

    QVERIFY(!QFile::exists(f->env->path("shot")));
    if (exists) {
        QCOMPARE(recorder->count(), 2);
        QCOMPARE(recorder->last().kind, PromptRequest::Warning);
        QCOMPARE(recorder->last().title, QStringLiteral("Save As File"));
        QCOMPARE(recorder->last().text, QStringLiteral("shot.png already exists.\nDo you want to replace it?"));
        QCOMPARE(recorder->last().buttons, QMessageBox::Yes | QMessageBox::No);
    } else {
        QCOMPARE(recorder->count(), 1);
    }
    // NoButton takes the other branch together with Yes: in both cases a new picture must have
    // been written.
    if (replace == QMessageBox::No) {
        // Up to 100 bytes are read although the old text has 16, so anything appended to it would
        // show up as well.
        QCOMPARE(head(png, 100), old);
    } else {
        QCOMPARE(head(png, 4), QByteArray("\x89PNG"));
        QCOMPARE(QImage(png).size(), QSize(120, 30));
    }
    QCOMPARE(f->window->currentTool(), f->window->tool(Tavrin::customPen));
}

void ScreenShotToolTest::cancelledDialogWritesNothing()
{
    setOutputs(false, true, false);
    // An empty list is the answer of a user who cancels the dialog.
    recorder->answerFiles({});
    // Listed before the drag, so the later comparison would show a file created under any name
    // directly in the root folder.
    const QStringList before = QDir(f->env->root()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    choose();
    snap(QPointF(0, 0), QPointF(50, 50));
    QCOMPARE(recorder->count(), 1);
    QCOMPARE(QDir(f->env->root()).entryList(QDir::Files | QDir::NoDotAndDotDot), before);
    // Use once holds for a cancelled dialog too.
    QCOMPARE(f->window->currentTool(), f->window->tool(Tavrin::customPen));
    QCOMPARE(tool()->selection(), QRectF(0, 0, 0, 0));
}


void ScreenShotToolTest::unwritableFileIsReported()
{
    setOutputs(false, true, false);
    // Three ways to fail: an image and a PDF in a folder that does not exist, and a suffix that no
    // image writer handles in a folder that does.
    for (const QString& name : { QStringLiteral("missing/shot.png"), QStringLiteral("missing/shot.pdf"),
                                 QStringLiteral("shot.nosuchformat") }) {
        // Each round counts from zero and expects two prompts, the file dialog and the warning.
        // choose() is repeated because use once is on.
        recorder->requests.clear();
        recorder->answerFiles({ f->env->path(name) });
        choose();
        snap(QPointF(0, 0), QPointF(50, 50));
        QCOMPARE(recorder->count(), 2);
        QCOMPARE(recorder->last().kind, PromptRequest::Warning);
        QCOMPARE(recorder->last().title, QStringLiteral("I/O Error"));
        QVERIFY2(recorder->last().text.startsWith("Cannot save file " + f->env->path(name) + "."), qPrintable(name));
        QVERIFY(!QFile::exists(f->env->path(name)));
    }
    // A failed save must not create the missing folder on the way.
    QVERIFY(!QDir(f->env->path("missing")).exists());
}

void ScreenShotToolTest::emailAttachment_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("start");
    // Only pdf changes the kind of attachment; an absent setting, ZNL and Original all end as a
    // PNG.
    QTest::newRow("unset") << QString() << "Annotated.png" << QByteArray("\x89PNG");
    QTest::newRow("PNG") << "PNG" << "Annotated.png" << QByteArray("\x89PNG");
    QTest::newRow("pdf") << "pdf" << "Annotated.pdf" << QByteArray("%PDF");
    QTest::newRow("ZNL") << "ZNL" << "Annotated.png" << QByteArray("\x89PNG");
    QTest::newRow("Original") << "Original" << "Annotated.png" << QByteArray("\x89PNG");
}

void ScreenShotToolTest::emailAttachment()
{
    QFETCH(QString, format);
    QFETCH(QString, file);
    QFETCH(QByteArray, start);
    setOutputs(false, false, true);
    // QString() is null, so the "unset" row writes no key at all and tests the behaviour without
    // the setting.
    if (!format.isNull())
        QSettings().setValue("General/AttachmentFormat", format);
    // An attachment of an earlier snapshot is replaced.
    f->env->writeFile("sys/ltmp/" + file, "old");
    choose();
    snap(QPointF(0, 0), QPointF(64, 44));

    // The path is expected with the platform's own separators, as it is passed on to a mail
    // program.
    const QString path = QDir::toNativeSeparators(f->env->path("sys/ltmp/" + file));
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches.first().program, QStringLiteral("mailer"));
    QCOMPARE(launches.first().arguments,
             QStringList({ QStringLiteral("-compose"), EmailClient::composeArgument(path) }));
    QVERIFY(head(path, start.size()) == start);
    // Just the PNG rows can be loaded to check the size: 64 - 4 = 60 by 44 - 4 = 40.
    if (start.startsWith('\x89'))
        QCOMPARE(QImage(path).size(), QSize(60, 40));
    QCOMPARE(recorder->count(), 0);
}

void ScreenShotToolTest::emailRecreatesMissingTemporaryFolder()
{
    setOutputs(false, false, true);
    // The attachment's folder is removed on purpose; the output must create it again instead of
    // failing.
    QVERIFY(QDir(f->env->path("sys/ltmp")).removeRecursively());
    choose();
    snap(QPointF(0, 0), QPointF(64, 44));
    QCOMPARE(launches.size(), 1);
    QVERIFY(QFile::exists(f->env->path("sys/ltmp/Annotated.png")));

    // With no client at all the window's own message says so.
    launches.clear();
    QSettings().setValue("General/EmailClient", "");
    EmailClient::setHandlerQuery([] { return QString(); });
    choose();
    snap(QPointF(0, 0), QPointF(64, 44));
    // Reset before the checks, because a failing QVERIFY or QCOMPARE returns at once and cleanup()
    // resets only the launcher. Otherwise the static query would stay in force for later tests.
    EmailClient::setHandlerQuery(nullptr);
    QVERIFY(launches.isEmpty());
    QCOMPARE(recorder->count(), 1);
    QCOMPARE(recorder->last().title, QStringLiteral("Warning"));
    QVERIFY(recorder->last().text.startsWith("Quibbet 7 couldn't detect default e-mail client"));
}

void ScreenShotToolTest::tinyOrOffPageSelectionIsHarmless()
{
    setOutputs(true, false, false, true);
    choose();
    // A click: no move, so no selection to grab.
    click(f->page.get(), QPointF(30, 30));
    QVERIFY(QApplication::clipboard()->image().isNull());
    // The click produced nothing, so use once did not apply. That is also why the last drag of
    // this test needs no new choose().
    QCOMPARE(f->window->currentTool(), static_cast<Tool*>(tool()));

    // A release that no press on a page came before.
    ScreenShotTool fresh(f->window.get());
    // Both arguments are null, so without a press before it the release has to return before it
    // uses either of them.
    fresh.mouseRelease(nullptr, nullptr);
    QVERIFY(!fresh.isSelecting());
    QVERIFY(QApplication::clipboard()->image().isNull());

    // Far outside the document: a white picture, nothing else.
    snap(QPointF(-5000, -4000), QPointF(-4900, -3950));
    const QImage image = QApplication::clipboard()->image();
    // The drag is 100 x 50, less four on each side. The pixel checked next, (48, 23), is the
    // middle of the picture.
    QCOMPARE(image.size(), QSize(96, 46));
    QCOMPARE(image.pixelColor(48, 23), QColor(Qt::white));
    QCOMPARE(recorder->count(), 0);
}

void ScreenShotToolTest::overlayGoneWhenSwitchedAway()
{
    setOutputs(false, false, false, false);
    choose();
    Page* page = f->page.get();
    // Wider than the drag on every side, which runs from (50, 20) to (200, 90), so the whole frame
    // falls inside the picture.
    const QRectF area(0, 0, 300, 120);
    sendMouse(page, QEvent::GraphicsSceneMousePress, QPointF(50, 20));
    sendMouse(page, QEvent::GraphicsSceneMouseMove, QPointF(200, 90), Qt::NoButton, Qt::LeftButton);
    // While the tool is current the screen shows the frame; the page's own render does not.
    QVERIFY(bluishPixels(screenImage(page, area)) > 1000);
    QImage rendered(300, 120, QImage::Format_RGB32);
    rendered.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&rendered);
        page->render(&painter, QRectF(), area);
    }
    QCOMPARE(bluishPixels(rendered), 0);

    // Another tool chosen mid-drag: the frame is no longer painted.
    f->window->actionToolPen->trigger();
    QCOMPARE(bluishPixels(screenImage(page, area)), 0);
    // The pen is current now, so the snapshot tool does not get this release and its drag is left
    // without an end.
    sendMouse(page, QEvent::GraphicsSceneMouseRelease, QPointF(200, 90), Qt::LeftButton, Qt::NoButton);

    // Chosen again, the unfinished drag is over: a move without a press changes nothing.
    choose();
    sendMouse(page, QEvent::GraphicsSceneMouseMove, QPointF(260, 110), Qt::NoButton, Qt::NoButton);
    QVERIFY(!tool()->isSelecting());
    // Still the rectangle of the interrupted drag, 200 - 50 = 150 by 90 - 20 = 70; had the move
    // counted, it would reach to (260, 110).
    QCOMPARE(tool()->selection(), QRectF(50, 20, 150, 70));

    // A finished drag empties the selection.
    snap(QPointF(50, 20), QPointF(200, 90));
    // Use once is off, so the snapshot tool is still current here. The frame is gone because the
    // selection is empty, not because another tool took over.
    QCOMPARE(bluishPixels(screenImage(page, area)), 0);
}

QUIBBET_TEST_MAIN(ScreenShotToolTest)
#include "tst_screenshottool.moc"
