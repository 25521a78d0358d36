// The main window's language switch (menu, system locale change, stored choice at start-up),
// its zoom commands and the two web pages of the Help menu.
#include "aboutdialog.h"
#include "core/logger.h"
#include "pages/pagestack.h"
#include "pages/pageview.h"
#include "qtcolorpicker.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QUrl>

#include <sstream>

namespace {
// The compiled translations laid out beside the built program.
QString builtTranslations()
{
    // absolutePath() drops the program's file name, so a program at /b/app gives /b/sys/sysr/lg/.
    // The closing slash lets a file name be appended directly.
    return QFileInfo(QStringLiteral(QUIBBET_PROGRAM)).absolutePath() + QStringLiteral("/sys/sysr/lg/");
}

bool traceContains(const QString& text)
{
    std::ostringstream out;
    ringBuffer.dump(out);
    return QString::fromStdString(out.str()).contains(text);
}

// Finds the menu entry whose data equals the code. The result is null when no entry carries it, so
// callers check it before triggering.
QAction* languageAction(Tavrin* window, const QString& code)
{
    for (QAction* action : { window->actionDefaultLanguage, window->actionEnglish, window->actionPolski,
                             window->actionFrancais })
        if (action->data().toString() == code)
            return action;
    return nullptr;
}

// Joins the codes of all checked entries instead of stopping at the first. With both Polish and
// French checked the result is "plfr", so comparing it with a single code also proves that no
// second entry is checked.
QString checkedLanguage(Tavrin* window)
{
    QString checked;
    for (QAction* action : { window->actionDefaultLanguage, window->actionEnglish, window->actionPolski,
                             window->actionFrancais })
        if (action->isChecked())
            checked += action->data().toString();
    return checked;
}
} // namespace

// One object serves all the tests, so init() and cleanup() rebuild and drop the shared environment
// and window around each test function and each data row. A test that needs a certain locale or
// stored language sets it before the step that reads it.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Settings outlast a window, so a language stored by an earlier run would otherwise decide
        // how this test starts.
        QSettings().clear();
        Tavrin::setSystemLocaleNameForTests(QString());
        env = std::make_unique<TestEnvironment>();
        // The program's translations go into the test's own translations folder.
        const QDir built(builtTranslations());
        // QFile::copy() never overwrites and returns false when the target exists, so this also
        // demands a folder that doesn't hold these files yet.
        for (const QString& name : built.entryList({ QStringLiteral("tavrin_*.qm") }, QDir::Files))
            QVERIFY(QFile::copy(built.filePath(name), Tavrin::dataPath(QStringLiteral("translations")) + name));
        // With no built translations the loop above runs zero times and checks nothing, so the two
        // files the tests rely on are asked for by name.
        QVERIFY(QFile::exists(Tavrin::dataPath(QStringLiteral("translations")) + QStringLiteral("tavrin_pl.qm")));
        QVERIFY(QFile::exists(Tavrin::dataPath(QStringLiteral("translations")) + QStringLiteral("tavrin_fr.qm")));
    }
    void cleanup()
    {
        // The window goes before the environment that made it, and before the settings are
        // cleared, so that nothing it stores on its way out reaches the next test.
        window.reset();
        env.reset();
        Tavrin::setSystemLocaleNameForTests(QString());
        // webPages() installs an opener that refers to a list on its own stack. It has to be
        // dropped here, as the list is gone once that test returns.
        AboutDialog::setUrlOpener({});
        QSettings().clear();
    }

    // Qt Test pairs a slot with the one of the same name ending in _data: that one fills the
    // table, then the test runs once per row.
    void switchingChangesTheTexts_data();
    void switchingChangesTheTexts();
    void backToEnglish();
    void defaultEntryFollowsTheSystem();
    void missingTranslationFallsBackToEnglish();
    void localeChangeWinsOverTheChoice();
    void storedLanguageIsLoadedAtStartUp_data();
    void storedLanguageIsLoadedAtStartUp();
    void zoomSteps();
    void zoomBoxSetsTheViewsZoom();
    void zoomWithoutPageDoesNothing();
    void eachPageKeepsItsZoom();
    void webPages_data();
    void webPages();

private:
    // The new window is built before the assignment destroys the one held so far. A test that
    // needs the old one gone first must reset it itself.
    void makeWindow(const QStringList& files = {}) { window = env->makeMainWindow(files); QVERIFY(window); }
    void openTextPage()
    {
        env->writeFile(QStringLiteral("notes.txt"), "first line\nsecond line\n");
        makeWindow({ env->path(QStringLiteral("notes.txt")) });
        QCOMPARE(window->pageStack()->count(), 1);
        zoomBox = window->findChild<QComboBox*>(QStringLiteral("zoomComboBox"));
        QVERIFY(zoomBox);
    }
    // Looks the view up on each call, so it follows a change of the current page.
    PageView* view() const { return window->pageStack()->viewAt(window->pageStack()->currentIndex()); }

    std::unique_ptr<TestEnvironment> env;
    // Declared after env, so that it is also destroyed before it.
    std::unique_ptr<Tavrin> window;
    // Owned by the window and valid only as long as that window. The value survives from one test
    // to the next, so each test that uses it sets it anew.
    QComboBox* zoomBox = nullptr;
};

void LanguageTest::switchingChangesTheTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("openAction");
    QTest::addColumn<QString>("zoomIn");
    QTest::addColumn<QString>("caseSensitive");
    QTest::addColumn<QString>("lineColor");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("qtCancel");
    QTest::newRow("pl") << "pl" << QString::fromUtf8("Plik") << QString::fromUtf8("Otwórz...")
                        << QString::fromUtf8("Powiększ") << QString::fromUtf8("Uwzględniaj wielkość liter")
                        << QString::fromUtf8("Kolor linii") << QString::fromUtf8("Français") << "Anuluj";
    QTest::newRow("fr") << "fr" << QString::fromUtf8("Fichier") << QString::fromUtf8("Ouvrir...")
                        << QString::fromUtf8("Zoom avant") << QString::fromUtf8("Respecter la casse")
                        << QString::fromUtf8("Couleur du trait") << QString::fromUtf8("Français") << "Annuler";
}

void LanguageTest::switchingChangesTheTexts()
{
    QFETCH(QString, code);
    makeWindow();
    // The English starting point: without it, a window that already started in the row's language
    // would pass unnoticed.
    QCOMPARE(window->menuFile->title(), QStringLiteral("File"));
    QAction* action = languageAction(window.get(), code);
    QVERIFY(action);
    action->trigger();

    // No events are processed after the trigger, so the switch has to be complete by the time it
    // returns.
    QCOMPARE(window->language(), code);
    QCOMPARE(checkedLanguage(window.get()), code);
    QTEST(window->menuFile->title(), "fileMenu");
    QTEST(window->actionOpen->text(), "openAction");
    QTEST(window->actionZoomIn->text(), "zoomIn");
    QTEST(window->actionFrancais->text(), "french");
    // Texts the window sets itself: the search bar's options and the colour picker's tip.
    QTEST(window->findChild<QCheckBox*>(QStringLiteral("caseSensitiveCheckBox"))->text(), "caseSensitive");
    QTEST(window->lineColorPicker()->toolTip(), "lineColor");
    // Qt's own texts follow as well, from Qt's installed translations.
    QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "qtCancel");
}

void LanguageTest::backToEnglish()
{
    makeWindow();
    window->actionPolski->trigger();
    QCOMPARE(window->actionSave->text(), QStringLiteral("Zapisz..."));
    // Going from one translation straight to another shows that the first is replaced: a leftover
    // Polish one could still answer for this text.
    window->actionFrancais->trigger();
    QCOMPARE(window->actionSave->text(), QStringLiteral("Enregistrer..."));
    window->actionEnglish->trigger();
    QCOMPARE(window->language(), QStringLiteral("en"));
    QCOMPARE(checkedLanguage(window.get()), QStringLiteral("en"));
    QCOMPARE(window->actionSave->text(), QStringLiteral("Save..."));
    QCOMPARE(window->menuHelp->title(), QStringLiteral("Help"));
    // The untranslated text has no cedilla, while both translations write "Français". Seeing the
    // plain form again shows that no translation is still in place.
    QCOMPARE(window->actionFrancais->text(), QStringLiteral("Francais"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void LanguageTest::defaultEntryFollowsTheSystem()
{
    Tavrin::setSystemLocaleNameForTests(QStringLiteral("pl_PL"));
    makeWindow();
    window->actionDefaultLanguage->trigger();
    // The locale's name is kept (and stored at close); a file for "pl" serves "pl_PL".
    QCOMPARE(window->language(), QStringLiteral("pl_PL"));
    QCOMPARE(window->menuEdit->title(), QStringLiteral("Edycja"));
    QVERIFY(window->actionDefaultLanguage->isChecked());
    window->close();
    // Read back through a new QSettings object, so this sees what closing the window stored and
    // not a value held in the window.
    QCOMPARE(QSettings().value(QStringLiteral("Other/AppLanguage")).toString(), QStringLiteral("pl_PL"));
}

void LanguageTest::missingTranslationFallsBackToEnglish()
{
    makeWindow();
    window->actionFrancais->trigger();
    // Starts from French on purpose: if the fallback left the old translation installed, "Couper"
    // would still stand here afterwards.
    QCOMPARE(window->actionCut->text(), QStringLiteral("Couper"));
    // A system language without a file: every text is English again, nothing is asked.
    PromptRecorder prompts;
    // Set while the window is already open, so the default entry has to read the system's name
    // when triggered, not reuse one from start-up.
    Tavrin::setSystemLocaleNameForTests(QStringLiteral("de_DE"));
    window->actionDefaultLanguage->trigger();
    QCOMPARE(window->language(), QStringLiteral("de_DE"));
    QCOMPARE(window->actionCut->text(), QStringLiteral("Cut"));
    QCOMPARE(window->menuView->title(), QStringLiteral("View"));
    QCOMPARE(prompts.count(), 0);

    // Without the program's files at all the window still starts, in English.
    window.reset();
    QDir(Tavrin::dataPath(QStringLiteral("translations"))).removeRecursively();
    // Stored only after the old window is gone, so its own choice can't replace this one.
    QSettings().setValue(QStringLiteral("Other/AppLanguage"), QStringLiteral("fr"));
    makeWindow();
    // language() reports the choice, not what could be loaded: it stays "fr" although the texts
    // are English.
    QCOMPARE(window->language(), QStringLiteral("fr"));
    QCOMPARE(window->actionCut->text(), QStringLiteral("Cut"));
}

void LanguageTest::localeChangeWinsOverTheChoice()
{
    makeWindow();
    window->actionFrancais->trigger();
    QCOMPARE(window->menuTool->title(), QStringLiteral("Outil"));
    Tavrin::setSystemLocaleNameForTests(QStringLiteral("pl_PL"));
    // Changing the name alone tells the window nothing; the event does. sendEvent() delivers it
    // before returning and takes no ownership, so it can live on the stack.
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window.get(), &change);
    QCOMPARE(window->language(), QStringLiteral("pl_PL"));
    QCOMPARE(window->menuTool->title(), QString::fromUtf8("Narzędzie"));
}

void LanguageTest::storedLanguageIsLoadedAtStartUp_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("exitText");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("nothing stored") << QString() << "default" << "default" << "Exit" << "en";
    QTest::newRow("pl") << "pl" << "pl" << "pl" << QString::fromUtf8("Zakończ") << "pl";
    QTest::newRow("fr") << "fr" << "fr" << "fr" << QString::fromUtf8("Quitter") << "fr";
    // No menu entry has the code "fr_CA", so the default entry is the checked one, yet the French
    // file still supplies the texts.
    QTest::newRow("system name") << "fr_CA" << "fr_CA" << "default" << QString::fromUtf8("Quitter") << "fr_CA";
    // A stored value that isn't a language name counts as nothing stored: the expected results
    // equal those of the first row.
    QTest::newRow("damaged") << "../../x" << "default" << "default" << "Exit" << "en";
}

void LanguageTest::storedLanguageIsLoadedAtStartUp()
{
    QFETCH(QString, stored);
    // The system's own language never decides at start-up.
    Tavrin::setSystemLocaleNameForTests(QStringLiteral("pl_PL"));
    // For the first row the key stays absent, which is not the same as storing an empty text.
    if (!stored.isEmpty())
        QSettings().setValue(QStringLiteral("Other/AppLanguage"), stored);
    makeWindow();
    QTEST(window->language(), "member");
    QTEST(checkedLanguage(window.get()), "checked");
    QTEST(window->actionExit->text(), "exitText");
    QFETCH(QString, loaded);
    QVERIFY(traceContains(QStringLiteral(" locale, ") + loaded));
}

void LanguageTest::zoomSteps()
{
    openTextPage();
    QCOMPARE(zoomBox->count(), 8);
    QCOMPARE(zoomBox->currentText(), QStringLiteral("100%"));
    // Four steps lead from 100% to 200% (125, 150, 175, 200); the fifth must stay at the last
    // entry.
    for (int i = 0; i < 5; ++i)
        window->zoomIn();
    QCOMPARE(zoomBox->currentText(), QStringLiteral("200%"));
    QCOMPARE(view()->zoom(), 200);
    QCOMPARE(view()->transform().m11(), 2.0);

    zoomBox->setCurrentIndex(1);
    QCOMPARE(view()->zoom(), 50);
    window->actionZoomOut->trigger();
    QCOMPARE(zoomBox->currentText(), QStringLiteral("25%"));
    QCOMPARE(view()->zoom(), 25);
    // The box is already at its first entry, 25%, so this step must change neither the box nor the
    // view.
    window->zoomOut();
    QCOMPARE(zoomBox->currentText(), QStringLiteral("25%"));
    QCOMPARE(view()->zoom(), 25);
    QCOMPARE(view()->transform().m22(), 0.25);
    window->actionZoomIn->trigger();
    QCOMPARE(view()->zoom(), 50);
}

void LanguageTest::zoomBoxSetsTheViewsZoom()
{
    openTextPage();
    for (int i = 0; i < zoomBox->count(); ++i) {
        zoomBox->setCurrentIndex(i);
        // Entries run in steps of 25 from index 0: index 3 gives (3 + 1) * 25 = 100, and index 7,
        // the last of eight, gives 200.
        QCOMPARE(zoomBox->currentText(), QString::number((i + 1) * 25) + QLatin1Char('%'));
        QCOMPARE(view()->zoom(), (i + 1) * 25);
    }
}

void LanguageTest::zoomWithoutPageDoesNothing()
{
    makeWindow();
    auto* box = window->findChild<QComboBox*>(QStringLiteral("zoomComboBox"));
    QVERIFY(box);
    const int before = box->currentIndex();
    window->zoomIn();
    window->zoomOut();
    // Called directly because the index doesn't move here, so no change of the box would lead to
    // it. With no page open there is no view to scale.
    window->changeSize();
    QCOMPARE(box->currentIndex(), before);
}

void LanguageTest::eachPageKeepsItsZoom()
{
    env->writeFile(QStringLiteral("one.txt"), "one\n");
    env->writeFile(QStringLiteral("two.txt"), "two\n");
    makeWindow({ env->path(QStringLiteral("one.txt")), env->path(QStringLiteral("two.txt")) });
    zoomBox = window->findChild<QComboBox*>(QStringLiteral("zoomComboBox"));
    PageStack* stack = window->pageStack();
    QCOMPARE(stack->count(), 2);
    stack->setCurrentIndex(0);
    window->zoomIn();
    window->zoomIn();
    QCOMPARE(stack->viewAt(0)->zoom(), 150);
    stack->setCurrentIndex(1);
    // The box takes over the zoom of the page switched to. That update must not be written back to
    // the page just left, which is why page 0 is checked again at 150 below.
    QCOMPARE(zoomBox->currentText(), QStringLiteral("100%"));
    window->zoomOut();
    QCOMPARE(stack->viewAt(1)->zoom(), 75);
    QCOMPARE(stack->viewAt(0)->zoom(), 150);
    stack->setCurrentIndex(0);
    QCOMPARE(zoomBox->currentText(), QStringLiteral("150%"));
    QCOMPARE(stack->viewAt(0)->zoom(), 150);
}

void LanguageTest::webPages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("site");
    QTest::newRow("pl_PL") << "pl_PL" << "pl/index.html";
    // Of these locales only the Polish one has its own home page; French gets the English one.
    QTest::newRow("fr_FR") << "fr_FR" << "en/index.html";
    QTest::newRow("en_US") << "en_US" << "en/index.html";
}

void LanguageTest::webPages()
{
    QFETCH(QString, locale);
    QFETCH(QString, site);
    QList<QUrl> opened;
    // Records the addresses in the order they are requested instead of handing them to a browser.
    AboutDialog::setUrlOpener([&opened](const QUrl& url) { opened << url; return false; });
    Tavrin::setSystemLocaleNameForTests(locale);
    makeWindow();
    window->actionGotoHomePage->trigger();
    window->actionUserGuide->trigger();
    QCOMPARE(opened.size(), 2);
    const QString base = AboutDialog::homePageUrl().toString();
    // The expected address is made by plain joining, so the base must end in a slash: base +
    // "pl/index.html". The user guide's address is the same for every row.
    QVERIFY(base.endsWith(QLatin1Char('/')));
    QCOMPARE(opened.at(0), QUrl(base + site));
    QCOMPARE(opened.at(1), AboutDialog::userGuideUrl());
}

QUIBBET_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
