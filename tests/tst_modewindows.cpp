// The floating windows of full-screen mode and of the minimal view: where they appear, their
// buttons, what the buttons reach in the main window, and their texts on a language change.
#include "fullscreendialog.h"
#include "tavrin.h"
#include "testsupport.h"
#include "viewmodedialog.h"

#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QToolButton>
#include <QTranslator>

namespace {

// Translates a few texts by context, as a loaded translation file would.
class FakeTranslator : public QTranslator
{
public:
    // The key joins context and source text with a bar, so the same text can differ between two
    // classes. A text not in the table gives a null string, which makes Qt go on to the source
    // text.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const QString key = QString::fromLatin1(context) + '|' + QString::fromUtf8(sourceText);
        return texts.value(key);
    }
    // A translator with nothing loaded counts as empty, and installTranslator() then sends no
    // language change event; without this override the tool tips would stay as they were.
    bool isEmpty() const override { return false; }

    QHash<QString, QString> texts;
};

// Used for dialogs that the tests build themselves. The main window's own dialogs must carry these
// flags too, as two tests below check.
const Qt::WindowFlags floatingFlags = Qt::Drawer | Qt::WindowTitleHint;

// The offscreen platform shifts a window that is created by its first show by its frame
// margins; a window that exists already lands where it is moved to.
void createNative(QWidget* window)
{
    window->winId();
}

} // namespace

// Placement, buttons and translation are tested on dialogs built by hand; the switching of modes
// uses the window's own dialogs, found with findChild(). A dialog on the stack is declared after
// its parent so that it is destroyed first; otherwise the parent would try to delete it.
class ModeWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }
    void placement_data();
    void placement();
    void placementOfTheExample();
    void buttons();
    void quitButtonClosesTheMainWindow();
    void standardViewButtonLeavesFullScreen();
    void viewModeButtonReturnsToStandardView();
    void actionButtonsFollowTheirActions();
    void withoutMainWindowTheButtonsDoNothing();
    void languageChangeRetranslatesToolTips();
    void escapeAndCloseKeepTheWindows();

private:
    std::unique_ptr<TestEnvironment> env;
};

void ModeWindowsTest::placement_data()
{
    QTest::addColumn<QRect>("mainWindow"); // frame position and size without the frame

    QTest::newRow("at the origin") << QRect(0, 0, 1024, 768);
    QTest::newRow("moved") << QRect(150, 90, 640, 480);
    // The expected offsets are plain sums with no clamping to the screen: here the full-screen
    // window belongs at y = -25 + 30 = 5.
    QTest::newRow("negative position") << QRect(-40, -25, 700, 500);
    QTest::newRow("small") << QRect(300, 200, 200, 150);
}

void ModeWindowsTest::placement()
{
    QFETCH(QRect, mainWindow);

    auto window = env->makeMainWindow();
    window->move(mainWindow.topLeft());
    window->resize(mainWindow.size());
    // Makes sure the platform kept position and size as given, because the offsets below are
    // measured from them.
    QCOMPARE(window->pos(), mainWindow.topLeft());
    QCOMPARE(window->size(), mainWindow.size());

    FullscreenDialog fullscreen(window.get());
    fullscreen.setWindowFlags(floatingFlags);
    // The flags come before the native window: changing them goes through setParent(), which can
    // discard a native window made earlier, and the first show would then shift the position.
    createNative(&fullscreen);
    fullscreen.show();
    // 60 pixels in from the right edge and 30 down from the top. In the row "moved" that is x =
    // 150 + 640 - 60 - width = 730 - width and y = 90 + 30 = 120.
    QCOMPARE(fullscreen.pos(), QPoint(mainWindow.x() + mainWindow.width() - fullscreen.width() - 60, mainWindow.y() + 30));

    ViewModeDialog viewMode({ window->actionToolTextMode, window->actionThinBluePen, window->actionRedMarker }, window.get());
    viewMode.setWindowFlags(floatingFlags);
    createNative(&viewMode);
    viewMode.show();
    // The same distance from the right, but 30 pixels up from the bottom: in the row "moved", y =
    // 90 + 480 - 30 - height = 540 - height.
    QCOMPARE(viewMode.pos(), QPoint(mainWindow.x() + mainWindow.width() - viewMode.width() - 60,
                                    mainWindow.y() + mainWindow.height() - viewMode.height() - 30));

    // Placed again on every show: both follow a main window that has moved meanwhile.
    fullscreen.hide();
    viewMode.hide();
    // The four changes are all different, so a mixed-up axis or a forgotten term gives a wrong
    // result. The row "moved" ends at (183, 134) with 650 by 500 pixels, which puts the
    // full-screen window at y = 164.
    window->move(mainWindow.topLeft() + QPoint(33, 44));
    window->resize(mainWindow.size() + QSize(10, 20));
    fullscreen.show();
    viewMode.show();
    QCOMPARE(fullscreen.pos(), QPoint(mainWindow.x() + 33 + mainWindow.width() + 10 - fullscreen.width() - 60,
                                      mainWindow.y() + 44 + 30));
    QCOMPARE(viewMode.pos(), QPoint(mainWindow.x() + 33 + mainWindow.width() + 10 - viewMode.width() - 60,
                                    mainWindow.y() + 44 + mainWindow.height() + 20 - viewMode.height() - 30));
}

void ModeWindowsTest::placementOfTheExample()
{
    // A main window at (0, 0), 1280 pixels wide, and a full-screen window 70 pixels wide.
    auto window = env->makeMainWindow();
    window->move(0, 0);
    window->resize(1280, 1024);
    FullscreenDialog fullscreen(window.get());
    fullscreen.setWindowFlags(floatingFlags);
    // A fixed width takes layout and style out of the sum: 0 + 1280 - 70 - 60 = 1150.
    fullscreen.setFixedWidth(70);
    createNative(&fullscreen);
    fullscreen.show();
    QCOMPARE(fullscreen.width(), 70);
    QCOMPARE(fullscreen.pos(), QPoint(1150, 30));
}

void ModeWindowsTest::buttons()
{
    auto window = env->makeMainWindow();
    FullscreenDialog fullscreen(window.get());
    QCOMPARE(fullscreen.windowTitle(), QString("Quibbet 7"));
    QCOMPARE(fullscreen.standardViewButton()->toolTip(), QString("Standard view"));
    QCOMPARE(fullscreen.quitButton()->toolTip(), QString("Quit Quibbet 7"));
    for (QToolButton* button : { fullscreen.standardViewButton(), fullscreen.quitButton() }) {
        QVERIFY(button->autoRaise());
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->icon().pixmap(22, 22).isNull());
        QCOMPARE(button->parentWidget(), &fullscreen);
    }
    QVERIFY(!fullscreen.isModal());

    const QList<QAction*> actions = { window->actionToolTextMode, window->actionThinBluePen, window->actionRedMarker };
    ViewModeDialog viewMode(actions, window.get());
    QCOMPARE(viewMode.windowTitle(), QString("Quibbet 7"));
    QCOMPARE(viewMode.standardViewButton()->toolTip(), QString("Standard View"));
    QVERIFY(viewMode.standardViewButton()->autoRaise());
    QVERIFY(!viewMode.standardViewButton()->icon().pixmap(22, 22).isNull());
    QCOMPARE(viewMode.actionButtons().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = viewMode.actionButtons().at(i);
        QCOMPARE(button->defaultAction(), actions.at(i));
        QVERIFY(button->autoRaise());
        QCOMPARE(button->parentWidget(), &viewMode);
    }
    // In the row: the action buttons in order, the standard view button last.
    QLayout* row = viewMode.layout();
    // Three action buttons and the standard view button. A spacer or stretch would count as an
    // item too and shift the indexes below.
    QCOMPARE(row->count(), 4);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(row->itemAt(i)->widget(), viewMode.actionButtons().at(i));
    QCOMPARE(row->itemAt(3)->widget(), viewMode.standardViewButton());
}

void ModeWindowsTest::quitButtonClosesTheMainWindow()
{
    auto window = env->makeMainWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    FullscreenDialog fullscreen(window.get());
    fullscreen.setWindowFlags(floatingFlags);
    fullscreen.show();

    QTest::mouseClick(fullscreen.quitButton(), Qt::LeftButton);
    QVERIFY(!window->isVisible());
}

void ModeWindowsTest::standardViewButtonLeavesFullScreen()
{
    auto window = env->makeMainWindow();
    window->show();
    // The window's own dialog, which exists before full screen is first entered. One built here
    // would not be the one that the mode shows and hides.
    auto* fullscreen = window->findChild<FullscreenDialog*>();
    QVERIFY(fullscreen);
    QCOMPARE(fullscreen->windowFlags() & floatingFlags, floatingFlags);

    window->toggleFullScreenMode();
    QVERIFY(window->isFullScreenMode());
    QVERIFY(fullscreen->isVisible());
    QVERIFY(window->actionFullScreen->isChecked());
    // One click has to undo three things together: the mode, the dialog's visibility and the check
    // mark of the action.
    QTest::mouseClick(fullscreen->standardViewButton(), Qt::LeftButton);
    QVERIFY(!window->isFullScreenMode());
    QVERIFY(!fullscreen->isVisible());
    QVERIFY(!window->actionFullScreen->isChecked());
}

void ModeWindowsTest::viewModeButtonReturnsToStandardView()
{
    auto window = env->makeMainWindow();
    auto* minimal = window->findChild<QAction*>("actionMinimalView");
    // Despite its name, actionFullView stands for the standard view; full screen is
    // actionFullScreen.
    auto* standard = window->findChild<QAction*>("actionFullView");
    QVERIFY(minimal && standard);
    // setChecked() emits toggled() but not triggered(), so the mode must follow the check state
    // and not just a user's click.
    minimal->setChecked(true);
    auto* viewMode = window->findChild<ViewModeDialog*>();
    QVERIFY(viewMode);
    QCOMPARE(viewMode->windowFlags() & floatingFlags, floatingFlags);
    QCOMPARE(window->viewMode(), int(Minimal));

    QVERIFY(viewMode->isVisible());
    QTest::mouseClick(viewMode->standardViewButton(), Qt::LeftButton);
    QCOMPARE(window->viewMode(), int(Standard));
    QVERIFY(standard->isChecked());
    QVERIFY(!minimal->isChecked());
    QVERIFY(!viewMode->isVisible());
}

void ModeWindowsTest::actionButtonsFollowTheirActions()
{
    QWidget owner;
    QActionGroup group(&owner);
    QList<QAction*> actions;
    for (const char* text : { "Text Mode", "Thin Blue Pen", "Red Marker" }) {
        // A QAction whose parent is a QActionGroup joins the group by itself, and a group is
        // exclusive by default; the unchecking tested below rests on both.
        auto* action = new QAction(QString::fromLatin1(text), &group);
        action->setCheckable(true);
        actions << action;
    }
    actions.first()->setChecked(true);
    QSignalSpy triggered(actions.at(1), &QAction::triggered);

    ViewModeDialog viewMode(actions, &owner);
    QToolButton* pen = viewMode.actionButtons().at(1);
    QCOMPARE(pen->text(), QString("Thin Blue Pen"));
    QVERIFY(pen->isCheckable());

    // Choosing the pen in the mini tool bar checks it in the group as well.
    QTest::mouseClick(pen, Qt::LeftButton);
    // Exactly one trigger: a button that had the action as its default action and also forwarded
    // the click would run it twice.
    QCOMPARE(triggered.count(), 1);
    QVERIFY(actions.at(1)->isChecked());
    QVERIFY(!actions.at(0)->isChecked());
    QVERIFY(pen->isChecked());

    // And a choice made elsewhere shows in the mini tool bar.
    actions.at(2)->setChecked(true);
    QVERIFY(viewMode.actionButtons().at(2)->isChecked());
    QVERIFY(!pen->isChecked());
}

void ModeWindowsTest::withoutMainWindowTheButtonsDoNothing()
{
    // The parent is a plain QWidget, so the dialogs have no main window to act on and must ignore
    // the clicks.
    QWidget owner;
    owner.move(100, 100);
    owner.resize(600, 400);
    FullscreenDialog fullscreen(&owner);
    ViewModeDialog viewMode({}, &owner);
    QVERIFY(viewMode.actionButtons().isEmpty());

    fullscreen.show();
    viewMode.show();
    QTest::mouseClick(fullscreen.standardViewButton(), Qt::LeftButton);
    QTest::mouseClick(fullscreen.quitButton(), Qt::LeftButton);
    QTest::mouseClick(viewMode.standardViewButton(), Qt::LeftButton);
    QVERIFY(fullscreen.isVisible());
    QVERIFY(viewMode.isVisible());
}

void ModeWindowsTest::languageChangeRetranslatesToolTips()
{
    auto window = env->makeMainWindow();
    FullscreenDialog fullscreen(window.get());
    ViewModeDialog viewMode({ window->actionThinBluePen }, window.get());
    fullscreen.show();
    viewMode.show();

    FakeTranslator french;
    french.texts.insert("FullscreenDialog|Standard view", "Vue standard");
    french.texts.insert("FullscreenDialog|Quit Quibbet 7", "Quitter Quibbet 7");
    // The two dialogs spell this text differently, view and View, and have contexts of their own,
    // so each needs an entry.
    french.texts.insert("ViewModeDialog|Standard View", "Vue Standard");
    french.texts.insert("ViewModeDialog|Quibbet 7", "Quibbet 7 (fr)");
    QCoreApplication::installTranslator(&french);
    // QApplication posts the language change to the top-level widgets, so it reaches the dialogs
    // when events are processed.
    QCoreApplication::processEvents();

    QCOMPARE(fullscreen.standardViewButton()->toolTip(), QString("Vue standard"));
    QCOMPARE(fullscreen.quitButton()->toolTip(), QString("Quitter Quibbet 7"));
    QCOMPARE(viewMode.standardViewButton()->toolTip(), QString("Vue Standard"));
    // The titles are set once: the full-screen one is never translated, the other when built.
    QCOMPARE(fullscreen.windowTitle(), QString("Quibbet 7"));
    QCOMPARE(viewMode.windowTitle(), QString("Quibbet 7"));
    ViewModeDialog builtInFrench({}, window.get());
    QCOMPARE(builtInFrench.windowTitle(), QString("Quibbet 7 (fr)"));

    // Removing the translator announces a language change again, and the source texts come back.
    QCoreApplication::removeTranslator(&french);
    QCoreApplication::processEvents();
    QCOMPARE(fullscreen.standardViewButton()->toolTip(), QString("Standard view"));
    QCOMPARE(viewMode.standardViewButton()->toolTip(), QString("Standard View"));
}

void ModeWindowsTest::escapeAndCloseKeepTheWindows()
{
    // Only the mode hides them: the view-mode window is the minimal view's one way back.
    auto window = env->makeMainWindow();
    FullscreenDialog fullscreen(window.get());
    ViewModeDialog viewMode({ window->actionRedMarker }, window.get());
    for (QDialog* dialog : { static_cast<QDialog*>(&fullscreen), static_cast<QDialog*>(&viewMode) }) {
        dialog->setWindowFlags(floatingFlags);
        dialog->show();
        // By default Escape makes a QDialog call reject(), which hides it; both dialogs must
        // withstand that.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        // close() returns false when the close event is refused. hide() sends no close event and
        // so still works.
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        dialog->hide();
        QVERIFY(!dialog->isVisible());
    }
}

QUIBBET_TEST_MAIN(ModeWindowsTest)
#include "tst_modewindows.moc"
