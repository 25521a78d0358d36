// The main window's settings: what an empty store gives, the round trip of every key the window
// writes, damaged stored values, the placement of a restored window, and the page-view, tab and
// highlighting settings applied again to open pages.
#include "pages/documentitem.h"
#include "tools/drawingtool.h"
#include "mainwindowtestutil.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "qtcolorpicker.h"
#include "qttoolbarmanager.h"
#include "tavrin.h"
#include "testsupport.h"
#include "windowplacement.h"

#include <QGraphicsTextItem>
#include <QSettings>
#include <QToolButton>

namespace {

// Gives null when the window has no such button; the callers use the result without a check.
QToolButton* highlightButton(Tavrin* window)
{
    return window->findChild<QToolButton*>(QStringLiteral("highlightSyntaxButton"));
}

// The default colour of the text item, which highlighting of single words does not alter.
QColor textColorOf(Page* page)
{
    return page->documentItem()->textItem()->defaultTextColor();
}

// Asks the graphics item, whose visibility does not depend on the window being on screen, so it
// works in tests that do not show the window.
bool lineNumbersShown(Page* page)
{
    return page->documentItem()->lineNumbersItem()->isVisible();
}

} // namespace

// Most tests follow one pattern: change the store or the window, then call restart(),
// saveSettings() or updateCurrentState(), and compare the window with the store. The store
// outlasts the window within a test, which is what makes a round trip possible.
class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyStore();
    void roundTrip();
    void otherViewsKeepTheWindowState();
    void fullScreenIsNotStoredAsTheWindowsPlace();
    void predefinedPenColourIsStored();
    void damagedValues_data();
    void damagedValues();
    void placement_data();
    void placement();
    void garbageGeometryOpensOnScreen();
    void currentPageTakesThePageViewSettings();
    void tabPosition_data();
    void tabPosition();
    void highlightingDefaultSwitchesEveryPage();

private:
    // Writes the file into the test environment and returns its full path, ready for open(). The
    // default content is two short lines.
    QString file(const QString& name, const QByteArray& bytes = "int x;\nint y;\n")
    {
        env->writeFile(name, bytes);
        return env->path(name);
    }
    // The answer for the file prompt has to be waiting before openFile() asks for it.
    void open(Tavrin* w, const QStringList& files)
    {
        recorder->answerFiles(files);
        w->openFile();
    }
    // Stands for closing and starting the program: the old window is gone before the new one is
    // made, and the environment stays. It does not call saveSettings(), so a test that wants the
    // window's values stored must do so first.
    void restart()
    {
        window.reset();
        window = env->makeMainWindow();
    }

    // Declared in the order init() fills them, so destruction in reverse order takes the window
    // before the recorder and the environment.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> recorder;
    std::unique_ptr<Tavrin> window;
};

// The recorder is ready before the window is made, and it gets no answers here; open() supplies
// them when a test needs files.
void SettingsTest::init()
{
    env = std::make_unique<TestEnvironment>();
    recorder = std::make_unique<PromptRecorder>();
    window = env->makeMainWindow();
}

void SettingsTest::cleanup()
{
    window.reset();
    recorder.reset();
    env.reset();
}

void SettingsTest::emptyStore()
{
    // init() has already made a window, so this also shows that making one writes nothing to the
    // store.
    QVERIFY(QSettings().allKeys().isEmpty());
    // Taken from the window instead of being spelled out: the fill colour has no stored value yet,
    // and a second window must start with the same one.
    const QColor initialFill = window->fillColorPicker()->currentColor();
    restart();
    QCOMPARE(window->lineColorPicker()->currentColor(), QColor("#0a0aa2"));
    QCOMPARE(window->fillColorPicker()->currentColor(), initialFill);
    QCOMPARE(window->language(), QString("default"));
    QVERIFY(window->actionDefaultLanguage->isChecked());
    QVERIFY(!window->isFullScreenMode());

    window->showWithSavedGeometry();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The state is a set of flags, so the maximized bit is tested by itself.
    QVERIFY(window->windowState() & Qt::WindowMaximized);

    // The first document: tabs on the right, line numbers and highlighting on, default colours.
    open(window.get(), { file("a.cpp") });
    Page* page = window->currentPage();
    QVERIFY(page);
    QCOMPARE(window->pageStack()->tabPosition(), QTabWidget::East);
    QVERIFY(window->showLineNumbers());
    QVERIFY(lineNumbersShown(page));
    QVERIFY(highlightButton(window.get())->isChecked());
    QCOMPARE(textColorOf(page), QColor(Qt::black));
    QCOMPARE(page->backgroundBrush(), QBrush(Qt::white, Qt::SolidPattern));

    // The first close writes the window's keys, nothing it does not own.
    window->saveSettings();
    QSettings settings;
    QCOMPARE(settings.value("General/PenColor").toString(), QString("#0a0aa2"));
    // QColor::name() gives the "#rrggbb" form, the same form the pen colour is stored in.
    QCOMPARE(settings.value("General/BrushColor").toString(), initialFill.name());
    QVERIFY(settings.value("General/WindowMaximized").toBool());
    QVERIFY(!settings.value("General/WindowState").toByteArray().isEmpty());
    QVERIFY(!settings.value("General/ToolBarsState").toByteArray().isEmpty());
    QCOMPARE(settings.value("Other/AppLanguage").toString(), QString("default"));
    // Just the presence of the keys is checked, since the window is maximized here and its place
    // depends on the screen.
    QVERIFY(settings.contains("General/WindowPosition"));
    QVERIFY(settings.contains("General/WindowSize"));
}

void SettingsTest::roundTrip()
{
    // Stored before the restart, because the new window is expected to pick up the language as it
    // is made.
    QSettings().setValue("Other/AppLanguage", "pl");
    restart();
    QCOMPARE(window->language(), QString("pl"));
    QVERIFY(window->actionPolski->isChecked());

    window->lineColorPicker()->setCurrentColor(QColor("#123456"));
    window->fillColorPicker()->setCurrentColor(QColor("#abcdef"));
    // Moving a tool bar away from its usual area makes the stored layout differ from the default,
    // so its return after the restart proves that the layout was restored.
    QToolBar* help = toolBar(window.get(), "TvrHelpToolBar");
    window->addToolBar(Qt::LeftToolBarArea, help);
    window->resize(640, 480);
    window->move(30, 40);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Read back after the window is exposed, since the window system may place it somewhere other
    // than 30, 40.
    const QPoint placed = window->pos();
    window->saveSettings();

    QSettings settings;
    QCOMPARE(settings.value("General/PenColor").toString(), QString("#123456"));
    QCOMPARE(settings.value("General/BrushColor").toString(), QString("#abcdef"));
    QCOMPARE(settings.value("General/WindowMaximized").toBool(), false);
    QCOMPARE(settings.value("General/WindowPosition").toPoint(), placed);
    QCOMPARE(settings.value("General/WindowSize").toSize(), QSize(640, 480));
    QCOMPARE(settings.value("Other/AppLanguage").toString(), QString("pl"));

    restart();
    QCOMPARE(window->lineColorPicker()->currentColor(), QColor("#123456"));
    QCOMPARE(window->fillColorPicker()->currentColor(), QColor("#abcdef"));
    QCOMPARE(window->language(), QString("pl"));
    QVERIFY(window->actionPolski->isChecked());
    QCOMPARE(window->toolBarArea(toolBar(window.get(), "TvrHelpToolBar")), Qt::LeftToolBarArea);
    // Size and place are checked after this call and not right after the restart, because this is
    // the step that shows the window with them.
    window->showWithSavedGeometry();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // An empty store opens maximized, so the stored false must win over that default.
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
    QCOMPARE(window->size(), QSize(640, 480));
    QCOMPARE(window->pos(), placed);

    // A system locale name is kept as it is.
    QSettings().setValue("Other/AppLanguage", "de_DE");
    restart();
    QCOMPARE(window->language(), QString("de_DE"));
    window->saveSettings();
    // The name passes through a load and a save without being cut to "de" or replaced by
    // "default".
    QCOMPARE(QSettings().value("Other/AppLanguage").toString(), QString("de_DE"));
}

void SettingsTest::otherViewsKeepTheWindowState()
{
    window->saveSettings();
    // The layout of the standard view, kept as the reference that saves from the other views must
    // leave untouched.
    const QByteArray standard = QSettings().value("General/WindowState").toByteArray();
    QVERIFY(!standard.isEmpty());

    for (QAction* view : { window->actionCompactView, window->actionMinimalView }) {
        view->trigger();
        QVERIFY(window->viewMode() != Standard);
        window->lineColorPicker()->setCurrentColor(QColor("#00ff00"));
        // Overwrites the stored colour by hand before each save. Without this the second round
        // would find the green left by the first and pass even if nothing was written.
        QSettings().setValue("General/PenColor", "#000000");
        window->saveSettings();
        QCOMPARE(QSettings().value("General/WindowState").toByteArray(), standard);
        // The other keys are still written.
        QCOMPARE(QSettings().value("General/PenColor").toString(), QString("#00ff00"));
    }

    // Back in the full view a moved tool bar must reach the store again, which shows that saving
    // the layout is held back in the other views but not switched off for good.
    window->actionFullView->trigger();
    QToolBar* help = toolBar(window.get(), "TvrHelpToolBar");
    window->addToolBar(Qt::RightToolBarArea, help);
    window->saveSettings();
    QVERIFY(QSettings().value("General/WindowState").toByteArray() != standard);
}

void SettingsTest::fullScreenIsNotStoredAsTheWindowsPlace()
{
    window->resize(640, 480);
    window->move(30, 40);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->saveSettings();
    // Reference values from the normal window, taken before full screen changes the bars and the
    // size.
    const QByteArray standard = QSettings().value("General/WindowState").toByteArray();
    const QSize normalSize = window->size();

    window->fullScreenMode(true);
    QVERIFY(window->isFullScreenMode());
    window->saveSettings();
    QSettings settings;
    // The bars that full-screen mode hides are not stored as hidden, and the window is not
    // stored as a normal window the size of the screen.
    QCOMPARE(settings.value("General/WindowState").toByteArray(), standard);
    // Full screen must not be taken for maximized either, or the next start would open maximized.
    QCOMPARE(settings.value("General/WindowMaximized").toBool(), false);
    QCOMPARE(settings.value("General/WindowSize").toSize(), normalSize);
    window->fullScreenMode(false);
}

void SettingsTest::predefinedPenColourIsStored()
{
    // The line colour picker shows the predefined pen's colour, and the user's pen starts with
    // it next time.
    open(window.get(), { file("a.txt") });
    window->actionThinRedPen->trigger();
    const QColor shown = window->lineColorPicker()->currentColor();
    QVERIFY(shown.isValid());
    // A colour equal to the default would prove nothing, because the restarted window shows the
    // default also when nothing was stored.
    QVERIFY(shown != QColor("#0a0aa2"));
    window->saveSettings();
    QCOMPARE(QSettings().value("General/PenColor").toString(), shown.name());
    restart();
    QCOMPARE(window->lineColorPicker()->currentColor(), shown);
}

// Each row spoils one key and leaves the others unset, so damagedValues() can expect the same
// defaults for all rows.
void SettingsTest::damagedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");

    QTest::newRow("pen colour garbage") << "General/PenColor" << QVariant("no colour");
    QTest::newRow("pen colour number") << "General/PenColor" << QVariant(42);
    QTest::newRow("brush colour garbage") << "General/BrushColor" << QVariant("#12");
    // A list where a single value belongs, which has no one colour name to read.
    QTest::newRow("brush colour list") << "General/BrushColor" << QVariant(QStringList{ "a", "b" });
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. The ten bytes are that zero, 0xff, a space and the seven letters.
    QTest::newRow("window state garbage") << "General/WindowState" << QVariant(QByteArray("\x00\xff garbage", 10));
    QTest::newRow("window state text") << "General/WindowState" << QVariant("state");
    QTest::newRow("tool-bar state garbage") << "General/ToolBarsState" << QVariant(QByteArray("junk"));
    QTest::newRow("language path") << "Other/AppLanguage" << QVariant("../../etc/x");
    QTest::newRow("language empty") << "Other/AppLanguage" << QVariant("");
    // The list contains a usable language, yet the window must not pick an entry out of it.
    QTest::newRow("language list") << "Other/AppLanguage" << QVariant(QStringList{ "pl", "fr" });
    QTest::newRow("full screen garbage") << "Other/FullscreenAtStart" << QVariant(QSize(3, 4));
}

void SettingsTest::damagedValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    // Taken from the window made on the empty store, before the damaged value is written, so it is
    // a true default to compare with.
    const QColor initialFill = window->fillColorPicker()->currentColor();
    const QList<QToolBar*> bars = window->findChildren<QToolBar*>();
    // Has to come before the restart, since the new window is the one that meets the damaged
    // value.
    QSettings().setValue(key, stored);
    restart();

    // Every damaged value falls back to what an empty store gives; the user's pen draws in
    // the default colour, not in an invalid one.
    QCOMPARE(window->lineColorPicker()->currentColor(), QColor("#0a0aa2"));
    // The pen is checked apart from the colour picker, because the two could disagree: the picker
    // might show the default while the tool still held an invalid colour.
    auto* pen = dynamic_cast<DrawingTool*>(window->tool(Tavrin::customPen));
    QVERIFY(pen);
    // rgb() leaves the alpha channel out of the comparison, so a pen that draws with some
    // transparency would still match.
    QCOMPARE(pen->pen().color().rgb(), QColor("#0a0aa2").rgb());
    QCOMPARE(window->fillColorPicker()->currentColor(), initialFill);
    QCOMPARE(window->language(), QString("default"));
    QVERIFY(window->actionDefaultLanguage->isChecked());
    QVERIFY(!window->isFullScreenMode());
    // A damaged layout must not leave a tool bar hidden. Names for which this window has no bar
    // are passed over.
    for (const QString& name : toolBarNames()) {
        if (QToolBar* bar = window->findChild<QToolBar*>(name))
            QVERIFY2(!bar->isHidden(), qPrintable(name));
    }
    // And the window still writes sound values at close.
    window->saveSettings();
    // The default replaces the damaged value in the store, so the damage does not outlast one
    // close.
    QCOMPARE(QSettings().value("General/PenColor").toString(), QString("#0a0aa2"));
    QCOMPARE(QSettings().value("Other/AppLanguage").toString(), QString("default"));
}

// Position and size are columns of type QVariant because a store can hand back any type. The
// screens are plain rectangles, so layouts can be tried that the test machine does not have.
void SettingsTest::placement_data()
{
    using namespace WindowPlacement;
    QTest::addColumn<QVariant>("position");
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("expected");

    const QList<QRect> one{ QRect(0, 0, 1920, 1050) };
    // A second screen to the left of the primary one.
    const QList<QRect> two{ QRect(0, 0, 1920, 1050), QRect(-1280, 0, 1280, 1024) };

    QTest::newRow("stored, on screen") << QVariant(QPoint(30, 40)) << QVariant(QSize(500, 350)) << one
                                       << QRect(30, 40, 500, 350);
    QTest::newRow("defaults") << QVariant(defaultPosition) << QVariant(defaultSize) << one
                              << QRect(50, 50, 1000, 800);
    // Fractions are rounded to the nearest whole number, not cut off: 30.4 becomes 30, 40.6
    // becomes 41 and 500.2 becomes 500.
    QTest::newRow("floating point values") << QVariant(QPointF(30.4, 40.6)) << QVariant(QSizeF(500.2, 350.0)) << one
                                           << QRect(30, 41, 500, 350);
    // A negative x is fine as long as a screen is there: -1000 lies within the left screen, which
    // runs from -1280 to -1.
    QTest::newRow("on the second screen") << QVariant(QPoint(-1000, 100)) << QVariant(QSize(800, 600)) << two
                                          << QRect(-1000, 100, 800, 600);
    // The same values with that screen gone: the position falls back to 50, 50 while the stored
    // size is kept. Position and size are judged separately.
    QTest::newRow("second screen gone") << QVariant(QPoint(-1000, 100)) << QVariant(QSize(800, 600)) << one
                                        << QRect(50, 50, 800, 600);
    QTest::newRow("far right") << QVariant(QPoint(5000, 100)) << QVariant(QSize(800, 600)) << one
                               << QRect(50, 50, 800, 600);
    // Most of the window would be visible, but its top edge is 20 pixels above the screen and the
    // title bar could not be grabbed, so the position is given up.
    QTest::newRow("title bar above the top") << QVariant(QPoint(100, -20)) << QVariant(QSize(800, 600)) << one
                                             << QRect(50, 50, 800, 600);
    // With the screen ending at 1050, just 10 pixels of the window would show, which is too little
    // to count as reachable.
    QTest::newRow("below the bottom") << QVariant(QPoint(100, 1040)) << QVariant(QSize(800, 600)) << one
                                      << QRect(50, 50, 800, 600);
    // Here 120 of the 800 pixels remain on the screen, which is enough. The window stays where it
    // was and is not pushed in to fit.
    QTest::newRow("just reachable on the right") << QVariant(QPoint(1800, 100)) << QVariant(QSize(800, 600)) << one
                                                 << QRect(1800, 100, 800, 600);
    // At these limits adding a width or height to the position would overflow an int, so the check
    // has to cope with that.
    QTest::newRow("absurd position") << QVariant(QPoint(INT_MAX, INT_MIN)) << QVariant(QSize(800, 600)) << one
                                     << QRect(50, 50, 800, 600);
    // A size beyond reason is replaced by the default 1000 by 800, unlike the merely large 4000 by
    // 3000 below, which is cut down to the screen.
    QTest::newRow("absurd size") << QVariant(QPoint(30, 40)) << QVariant(QSize(INT_MAX, INT_MAX)) << one
                                 << QRect(30, 40, 1000, 800);
    // Not-a-number, infinity and 1e300 have no int value, so they must be turned away before any
    // conversion.
    QTest::newRow("undefined floating point") << QVariant(QPointF(qQNaN(), 1e300)) << QVariant(QSizeF(qInf(), 1e300))
                                              << one << QRect(50, 50, 1000, 800);
    QTest::newRow("larger than the screen") << QVariant(QPoint(0, 0)) << QVariant(QSize(4000, 3000)) << one
                                            << QRect(0, 0, 1920, 1050);
    // A size too small to use gives the default size and is not raised to some minimum; the
    // position is still good and stays.
    QTest::newRow("too small") << QVariant(QPoint(30, 40)) << QVariant(QSize(10, 5)) << one
                               << QRect(30, 40, 1000, 800);
    // One bad dimension discards both: the usable height of 400 is not kept beside a default
    // width.
    QTest::newRow("negative size") << QVariant(QPoint(30, 40)) << QVariant(QSize(-5, 400)) << one
                                   << QRect(30, 40, 1000, 800);
    QTest::newRow("text for both") << QVariant("here") << QVariant("big") << one << QRect(50, 50, 1000, 800);
    QTest::newRow("numbers for both") << QVariant(7) << QVariant(8) << one << QRect(50, 50, 1000, 800);
    QTest::newRow("nothing stored") << QVariant() << QVariant() << one << QRect(50, 50, 1000, 800);
    // The default size is limited to the screen as well, 1000 by 800 becoming 800 by 600. The
    // offset of 50 remains, so the window reaches past the right and bottom edges.
    QTest::newRow("small screen") << QVariant(defaultPosition) << QVariant(defaultSize)
                                  << QList<QRect>{ QRect(0, 0, 800, 600) } << QRect(50, 50, 800, 600);
    // The fallback offset counts from the corner of the primary screen: 1920 + 50 gives 1970, and
    // 0 + 50 gives 50.
    QTest::newRow("primary not at the origin") << QVariant(QPoint(-3000, -3000)) << QVariant(QSize(800, 600))
                                               << QList<QRect>{ QRect(1920, 0, 1280, 1024) }
                                               << QRect(1970, 50, 800, 600);
    // With no screen to compare against, the position is returned as stored, even one as far out
    // as this.
    QTest::newRow("no screens") << QVariant(QPoint(-3000, 9000)) << QVariant(QSize(800, 600)) << QList<QRect>()
                                << QRect(-3000, 9000, 800, 600);
}

// The function gets all it needs as arguments, so no row depends on the real screen or on a shown
// window.
void SettingsTest::placement()
{
    QFETCH(QVariant, position);
    QFETCH(QVariant, size);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, expected);
    QCOMPARE(WindowPlacement::restoredGeometry(position, size, screens), expected);
}

void SettingsTest::garbageGeometryOpensOnScreen()
{
    QSettings settings;
    // Without this the window would open maximized, as on an empty store, and the damaged position
    // and size would not come into play.
    settings.setValue("General/WindowMaximized", false);
    settings.setValue("General/WindowPosition", QPoint(-90000, 70000));
    settings.setValue("General/WindowSize", "huge");
    restart();
    window->showWithSavedGeometry();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
    const QRect screen = WindowPlacement::availableScreenAreas().first();
    // Counted from the corner of the available area, which need not be 0, 0, for example when a
    // panel takes up the top of the screen.
    QCOMPARE(window->pos(), screen.topLeft() + WindowPlacement::defaultPosition);
    // Bounded in the same way as in the code under test, so the check also holds on a screen
    // smaller than the default size.
    QCOMPARE(window->size(), WindowPlacement::defaultSize.boundedTo(screen.size()));
}

void SettingsTest::currentPageTakesThePageViewSettings()
{
    open(window.get(), { file("a.txt") });
    Page* first = window->currentPage();
    open(window.get(), { file("b.txt") });
    Page* second = window->currentPage();
    // The file opened last is the current page, so from here the second page is current and the
    // first lies in the background.
    QVERIFY(first && second && first != second);

    QSettings settings;
    settings.setValue("PageView/DefaultTextColor", "#ff0000");
    settings.setValue("PageView/DefaultBgColor", "yellow");
    settings.setValue("PageView/ShowLineNumbers", false);
    // Writing to the store alone changes nothing on an open page; this call reads the values and
    // applies them.
    window->updateCurrentState();

    // Only the current page takes them.
    QCOMPARE(textColorOf(second), QColor("#ff0000"));
    QCOMPARE(second->backgroundBrush(), QBrush(QColor("yellow"), Qt::SolidPattern));
    QVERIFY(!lineNumbersShown(second));
    // The window's own switch follows the setting even though the first page still shows its line
    // numbers.
    QVERIFY(!window->showLineNumbers());
    QCOMPARE(textColorOf(first), QColor(Qt::black));
    QCOMPARE(first->backgroundBrush(), QBrush(Qt::white, Qt::SolidPattern));
    QVERIFY(lineNumbersShown(first));

    // The other page takes them when it is current and the settings are applied again.
    window->pageStack()->setCurrentIndex(0);
    window->updateCurrentState();
    QCOMPARE(textColorOf(first), QColor("#ff0000"));
    QVERIFY(!lineNumbersShown(first));

    // Damaged names give the default colours; damaged numbers read as switched on.
    settings.setValue("PageView/DefaultTextColor", "not a colour");
    // A number read as a colour name gives "17", which names no colour.
    settings.setValue("PageView/DefaultBgColor", 17);
    settings.setValue("PageView/ShowLineNumbers", "yes please");
    window->updateCurrentState();
    QCOMPARE(textColorOf(first), QColor(Qt::black));
    QCOMPARE(first->backgroundBrush(), QBrush(Qt::white, Qt::SolidPattern));
    // The numbers were off on this page a moment ago, so seeing them again shows that the setting
    // was read anew and not just left alone.
    QVERIFY(lineNumbersShown(first));

    // Without a page the colours change nothing and nothing breaks.
    window->pageStack()->closeAllTabs();
    QVERIFY(!window->currentPage());
    // Emptied so that the counts below cover this one call.
    ringBuffer.clear();
    window->updateCurrentState();
    // Each step still runs once and leaves its trace line; it just finds no page to change.
    QCOMPARE(traceCount("Updating text color"), 1);
    QCOMPARE(traceCount("Updating background color"), 1);
    QCOMPARE(traceCount(" Current page view updated"), 1);
}

void SettingsTest::tabPosition_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("Right") << QVariant("Right") << int(QTabWidget::East);
    QTest::newRow("Top") << QVariant("Top") << int(QTabWidget::North);
    QTest::newRow("Bottom") << QVariant("Bottom") << int(QTabWidget::South);
    QTest::newRow("Left") << QVariant("Left") << int(QTabWidget::West);
    // Anything else leaves the tabs where they are (on top here).
    QTest::newRow("lower case") << QVariant("right") << int(QTabWidget::North);
    // The names are compared exactly: the leading blank is not trimmed, so this is not taken for
    // "Left".
    QTest::newRow("blank") << QVariant(" Left") << int(QTabWidget::North);
    // A number is not read as an index into the tab positions either.
    QTest::newRow("number") << QVariant(2) << int(QTabWidget::North);
}

void SettingsTest::tabPosition()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    // A known starting side. Rows with an unrecognised value expect the tabs to stay on top, which
    // could not be told from a default without this.
    window->pageStack()->setTabPosition(QTabWidget::North);
    QSettings().setValue("Other/TabsPosition", stored);
    window->updateCurrentState();
    QCOMPARE(int(window->pageStack()->tabPosition()), expected);
}

void SettingsTest::highlightingDefaultSwitchesEveryPage()
{
    // The rules file for C++ must be in place before a file is opened, or the pages would have no
    // highlighter to check. QFile::copy() does not overwrite, so the target must not exist yet.
    QVERIFY(QFile::copy(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/cpp.xml"), env->path("sys/sysr/sn/cpp.xml")));
    open(window.get(), { file("a.cpp") });
    Page* first = window->currentPage();
    open(window.get(), { file("b.cpp") });
    Page* second = window->currentPage();
    QVERIFY(first->syntaxHighlighter() && second->syntaxHighlighter());

    // A changed default switches every open page, each once.
    QSettings().setValue("Syntax/HighlightByDefault", false);
    // Opening the files may have left trace lines of its own, which would spoil the count.
    ringBuffer.clear();
    window->updateCurrentState();
    QCOMPARE(traceCount("Highlight syntax"), 2);
    QVERIFY(!highlightButton(window.get())->isChecked());
    QVERIFY(!first->syntaxHighlighter());
    QVERIFY(!second->syntaxHighlighter());

    // Unchanged, it is applied to the current page alone.
    first->highlightSyntax(true);
    // The first page, switched on by hand, is now in the background, and the second is current and
    // off.
    window->pageStack()->setCurrentIndex(1);
    window->updateCurrentState();
    // Had the unchanged default been applied to every page, the first page would have lost its
    // highlighter here.
    QVERIFY(first->syntaxHighlighter());
    QVERIFY(!second->syntaxHighlighter());

    // The default changes from off to on, so this time every page is switched, including the one
    // in the background.
    QSettings().setValue("Syntax/HighlightByDefault", true);
    window->updateCurrentState();
    QVERIFY(highlightButton(window.get())->isChecked());
    QVERIFY(first->syntaxHighlighter() && second->syntaxHighlighter());
    // Applying the settings must not write a different choice back into the store.
    QCOMPARE(QSettings().value("Syntax/HighlightByDefault").toBool(), true);

    // Applied again, the choice colours the current page anew (edited rules take effect).
    ringBuffer.clear();
    window->updateCurrentState();
    // One line for two open pages: the current page was coloured again although it was highlighted
    // already, and the other was left alone.
    QCOMPARE(traceCount("Highlight syntax"), 1);
    // A page of any length opens coloured and is treated like every other page.
    QByteArray longText;
    // The bound is inclusive, so the file has 20001 lines.
    for (int i = 0; i <= 20000; ++i)
        longText += "int v;\n";
    open(window.get(), { file("long.cpp", longText) });
    Page* longPage = window->currentPage();
    // Makes sure the checks below look at the new page and not at one opened earlier.
    QVERIFY(longPage != second);
    QVERIFY(longPage->syntaxHighlighter());
    ringBuffer.clear();
    window->updateCurrentState();
    // Three pages are open now and still one is coloured again, the long one, because the default
    // did not change.
    QCOMPARE(traceCount("Highlight syntax"), 1);
    QVERIFY(longPage->syntaxHighlighter());
    // Switched off, it goes off on a long page too.
    QSettings().setValue("Syntax/HighlightByDefault", false);
    window->updateCurrentState();
    QVERIFY(!longPage->syntaxHighlighter());
}

QUIBBET_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
