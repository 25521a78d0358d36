// The About box: its form, the About and License pages with their fallbacks, the notice, the
// home page button and the main window's command that opens the box.
#include "aboutdialog.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QLayout>
#include <QTimer>

// Qt Test runs init and cleanup around each test function, so each starts with a fresh tree and an
// empty list of opened addresses. The page files and the URL opener are static in AboutDialog and
// would otherwise carry over from one function to the next.
class AboutDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formAndTexts();
    void showingOpensOnTheAboutPage();
    void aboutTwiceAppendsTheNoticeOnce();
    void missingPages();
    void linesAreJoinedWithoutSeparators();
    void homePageOpensInTheBrowser();
    void languageChange();
    void mainWindowKeepsOneBox();

private:
    std::unique_ptr<TestEnvironment> env;
    QList<QUrl> opened;
};

void AboutDialogTest::init()
{
    env = std::make_unique<TestEnvironment>();
    opened.clear();
    // Records the address instead of starting a browser, and reports success. It captures this
    // object, so cleanup has to take it out again.
    AboutDialog::setUrlOpener([this](const QUrl& url) {
        opened.append(url);
        return true;
    });
}

void AboutDialogTest::cleanup()
{
    // Runs after a failed test too, so the paths set in missingPages cannot reach the functions
    // after it.
    AboutDialog::setPageFiles(QString(), QString());
    AboutDialog::setUrlOpener(nullptr);
    env.reset();
}

void AboutDialogTest::formAndTexts()
{
    AboutDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("AboutDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" About"));
    QCOMPARE(dialog.titleText(), QStringLiteral(" About"));
    // 520 x 270, unless the picture, the buttons and the 400-pixel browser need more room
    // with this style's margins and these fonts.
    QCOMPARE(dialog.size(), QSize(520, 270).expandedTo(dialog.layout()->totalMinimumSize()));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.aboutPageButton()->text(), QStringLiteral("About"));
    QCOMPARE(dialog.licensePageButton()->text(), QStringLiteral("License"));
    QCOMPARE(dialog.homePageLinkButton()->text(), QStringLiteral("HomePage"));
    QVERIFY(dialog.aboutPageButton()->autoRaise());
    QCOMPARE(dialog.titleLabel()->text(), QStringLiteral("  Quibbet 7"));
    QCOMPARE(dialog.titleLabel()->font().pointSize(), 8);
    QCOMPARE(dialog.acceptButton()->text(), QStringLiteral("OK"));
    QVERIFY(dialog.pictureLabel()->pixmap().isNull() == false);
    QCOMPARE(dialog.browser()->minimumWidth(), 400);
    QCOMPARE(dialog.browser()->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(dialog.browser()->openExternalLinks());
    QVERIFY(dialog.notice().contains(QStringLiteral("Quibbet 7")));
    QVERIFY(dialog.notice().contains(QStringLiteral("#aaaaaa")));
    for (const char* name : { "verticalLayout_2", "horizontalLayout", "vLayout1", "vLayout2", "verticalLayout",
                              "hLayout2" })
        QVERIFY2(dialog.findChild<QLayout*>(QLatin1String(name)), name);
    // OK closes the box.
    dialog.show();
    dialog.acceptButton()->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void AboutDialogTest::showingOpensOnTheAboutPage()
{
    AboutDialog dialog;
    dialog.show();
    const QString about = dialog.browser()->toPlainText();
    QVERIFY(about.contains(QStringLiteral("WARRANTY")));
    QVERIFY(about.contains(QStringLiteral("copyright")));
    dialog.licensePageButton()->click();
    const QString license = dialog.browser()->toPlainText();
    QVERIFY(license.contains(QStringLiteral("Licence terms")));
    // This phrase marks the notice throughout these tests: it belongs under the About page and
    // must not follow the licence.
    QVERIFY(!license.contains(QStringLiteral("protected by copyright")));
    dialog.hide();
    dialog.show();
    // Hiding the box on the License page and showing it again must bring back the About page.
    // Comparing the whole text also catches a notice added a second time.
    QCOMPARE(dialog.browser()->toPlainText(), about);
}

// Showing the box loads the page once and the two clicks load it twice more, yet the notice may
// stand there only once: each load has to replace the text, not add to it.
void AboutDialogTest::aboutTwiceAppendsTheNoticeOnce()
{
    AboutDialog dialog;
    dialog.show();
    dialog.aboutPageButton()->click();
    dialog.aboutPageButton()->click();
    QCOMPARE(dialog.browser()->toPlainText().count(QStringLiteral("protected by copyright")), 1);
}

void AboutDialogTest::missingPages()
{
    // Nothing creates the folder "none", so neither file can be read. The paths are set before the
    // dialog is constructed.
    AboutDialog::setPageFiles(env->path("none/About.html"), env->path("none/License.html"));
    AboutDialog dialog;
    dialog.show();
    const QStringList lines = dialog.browser()->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("'About' information not available!"));
    // The notice still follows the fallback line on the About page, while the License page below
    // consists of its fallback alone.
    QVERIFY(lines.last().contains(QStringLiteral("protected by copyright")));
    dialog.licensePageButton()->click();
    QCOMPARE(dialog.browser()->toPlainText(), QStringLiteral("No information about license available!"));
    QVERIFY(dialog.isVisible());
}

void AboutDialogTest::linesAreJoinedWithoutSeparators()
{
    // HTML shows a line break inside a paragraph as a space, so the file passed on unchanged would
    // read "word split". Getting "wordsplit" proves that the breaks are dropped before the browser
    // sees the text.
    env->writeFile("License.html", "<p>word\nsplit</p>\n");
    AboutDialog::setPageFiles(QString(), env->path("License.html"));
    AboutDialog dialog;
    dialog.show();
    dialog.licensePageButton()->click();
    QCOMPARE(dialog.browser()->toPlainText(), QStringLiteral("wordsplit"));
}

void AboutDialogTest::homePageOpensInTheBrowser()
{
    AboutDialog dialog;
    dialog.show();
    dialog.homePageLinkButton()->click();
    // One click must reach the opener exactly once.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first(), AboutDialog::homePageUrl());
    QVERIFY(opened.first().isValid());
    QCOMPARE(opened.first().scheme(), QStringLiteral("https"));
}

void AboutDialogTest::languageChange()
{
    AboutDialog dialog;
    // The texts are spoilt first, so that the checks pass only if the event really sets them
    // again. sendEvent delivers at once, so no event loop is needed.
    dialog.aboutPageButton()->setText(QStringLiteral("x"));
    dialog.licensePageButton()->setText(QStringLiteral("x"));
    dialog.homePageLinkButton()->setText(QStringLiteral("x"));
    dialog.setWindowTitle(QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(dialog.aboutPageButton()->text(), QStringLiteral("About"));
    QCOMPARE(dialog.licensePageButton()->text(), QStringLiteral("License"));
    QCOMPARE(dialog.homePageLinkButton()->text(), QStringLiteral("HomePage"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" About"));
}

void AboutDialogTest::mainWindowKeepsOneBox()
{
    auto window = env->makeMainWindow();
    // The box is made by the first command, not with the window.
    QVERIFY(!window->aboutDialog());
    int runs = 0;
    // Must be called before the command that opens the box, because that command blocks in the
    // dialog's own event loop. The zero timer fires inside that loop, when the box is the active
    // modal widget.
    const auto closeWhenUp = [&runs] {
        QTimer::singleShot(0, [&runs] {
            auto* dialog = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                ++runs;
                dialog->accept();
            } else if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // Some other dialog is closed as well, so the test fails on the count of runs
                // instead of hanging.
                other->reject();
            }
        });
    };
    closeWhenUp();
    window->actionAbout->trigger();
    AboutDialog* first = window->aboutDialog();
    QVERIFY(first);
    // As a child of the window the box is deleted with it, so the test must not delete it.
    QCOMPARE(first->parent(), window.get());
    // Qt::Drawer consists of several bits, some shared with the plain dialog type, so the masked
    // value is compared with the whole of it; a test for non-zero would pass for an ordinary
    // dialog.
    QVERIFY((first->windowFlags() & Qt::Drawer) == Qt::Drawer);
    closeWhenUp();
    window->showAboutBox();
    // The second opening goes through the slot directly and must reuse the same object. Two runs
    // show that the box really came up both times.
    QCOMPARE(window->aboutDialog(), first);
    QCOMPARE(runs, 2);
    QVERIFY(opened.isEmpty());
}

QUIBBET_TEST_MAIN(AboutDialogTest)
#include "tst_aboutdialog.moc"
