// Every window follows the user-interface language, with the program's real translation files:
// the windows that exist when the language is switched at run time re-translate themselves,
// and a start in Polish or French shows them in that language from the beginning, as well as
// the windows and file dialogs made later.
#include "aboutdialog.h"
#include "annotations/activeelementdialog.h"
#include "annotations/activeelementslist.h"
#include "dontdialog.h"
#include "fullscreendialog.h"
#include "pages/pagestack.h"
#include "tavrin.h"
#include "testsupport.h"
#include "viewmodedialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {
// The compiled translations laid out beside the built program.
QString builtTranslations()
{
    // The program's path is built in as a macro. The result ends with a slash.
    return QFileInfo(QStringLiteral(QUIBBET_PROGRAM)).absolutePath() + QStringLiteral("/sys/sysr/lg/");
}

// Lets the posted language-change events reach every window.
void deliverLanguageChange()
{
    // The second round takes events that were posted while the first one was handling its own.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Runs the About box modally once and closes it as soon as it is up.
void showAboutBoxOnce(Tavrin* window)
{
    // The timer has to be started before the box is opened, because showAboutBox does not return
    // until the box is closed. The timer then fires in the box's own event loop, where the box is
    // the active modal widget.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    window->showAboutBox();
}

// The last paragraph the About box shows: the notice appended under the page.
QString aboutNotice(Tavrin* window)
{
    // Shows the box on each call, even if it exists already, so the text read is that of a box
    // opened now. The window keeps the box after it is closed, which is why it can be read
    // afterwards.
    showAboutBoxOnce(window);
    const QStringList lines = window->aboutDialog()->browser()->toPlainText().split(QLatin1Char('\n'));
    return lines.isEmpty() ? QString() : lines.last();
}

// The filter list and the filter offered first by the next open or save dialog (cancelled).
PromptRequest fileDialog(Tavrin* window, PromptRecorder& prompts, bool save)
{
    // An answer without files cancels the dialog. Nothing is opened or saved, yet the recorder
    // keeps the request with its title and filters.
    prompts.answerFiles({});
    if (save)
        window->saveAsFile();
    else
        window->openFile();
    // With no request recorded an empty one is returned, so the comparison in the test fails
    // instead of reading from an empty list.
    return prompts.requests.isEmpty() ? PromptRequest() : prompts.last();
}

// The remove-all question, made for this use: the text of one of its widgets. Answered No
// without touching it, so nothing is stored.
QString removeAllQuestion(Tavrin* window, PromptRecorder& prompts, const std::function<QString(DontDialog*)>& read)
{
    QString text;
    // The question exists just while it is being asked, so its text has to be read inside the
    // answer. Capturing the local variables by reference works because the answer is given before
    // removeAllAnnotations returns.
    prompts.answerDialog([&text, &read](QDialog* dialog) {
        if (auto* question = qobject_cast<DontDialog*>(dialog))
            text = read(question);
        return int(QDialog::Rejected);
    });
    window->removeAllAnnotations();
    // Still empty if no such question came up, which makes the test's comparison fail.
    return text;
}

using Probe = std::function<QString(Tavrin*, PromptRecorder&)>;

// Maps the name of a table row to the function that reads that text from the window. The names
// have to be exactly those of the rows in texts_data, as probe looks them up by name.
const QHash<QString, Probe>& probes()
{
    // Built once and kept for the whole run, while windows and recorders are replaced for each
    // row. The functions therefore take both as arguments and hold on to neither.
    static const QHash<QString, Probe> all = {
        { "tags list: title", [](Tavrin* w, PromptRecorder&) { return w->activeElementsList()->windowTitle(); } },
        { "tags list: label", [](Tavrin* w, PromptRecorder&) { return w->activeElementsList()->showLabel()->text(); } },
        { "tags list: filter 0",
          [](Tavrin* w, PromptRecorder&) { return w->activeElementsList()->filterBox()->itemText(0); } },
        { "tags list: filter 5",
          [](Tavrin* w, PromptRecorder&) { return w->activeElementsList()->filterBox()->itemText(5); } },
        { "tags list: box",
          [](Tavrin* w, PromptRecorder&) { return w->activeElementsList()->currentPageBox()->text(); } },
        { "tag dialog: title", [](Tavrin* w, PromptRecorder&) { return w->activeElementDialog()->windowTitle(); } },
        { "tag dialog: author", [](Tavrin* w, PromptRecorder&) { return w->activeElementDialog()->authorLabel->text(); } },
        { "tag menu: title", [](Tavrin* w, PromptRecorder&) { return w->activeTagMenu()->title(); } },
        { "tabs: close action",
          [](Tavrin* w, PromptRecorder&) { return w->pageStack()->closeFileAction()->text(); } },
        { "full screen: tip",
          [](Tavrin* w, PromptRecorder&) { return w->fullscreenDialog()->standardViewButton()->toolTip(); } },
        { "view mode: tip",
          [](Tavrin* w, PromptRecorder&) { return w->viewModeDialog()->standardViewButton()->toolTip(); } },
        { "About box: title",
          [](Tavrin* w, PromptRecorder&) {
              // Makes the box only if there is none. After a switch at run time this reads the old
              // box, which must have translated itself; after a start in a language it makes the
              // first one.
              if (!w->aboutDialog())
                  showAboutBoxOnce(w);
              return w->aboutDialog()->windowTitle();
          } },
        { "About box: button",
          [](Tavrin* w, PromptRecorder&) {
              if (!w->aboutDialog())
                  showAboutBoxOnce(w);
              return w->aboutDialog()->licensePageButton()->text();
          } },
        { "About box: notice", [](Tavrin* w, PromptRecorder&) { return aboutNotice(w); } },
        { "open dialog: offered filter",
          [](Tavrin* w, PromptRecorder& p) { return fileDialog(w, p, false).selectedFilter; } },
        { "open dialog: first filter",
          [](Tavrin* w, PromptRecorder& p) { return fileDialog(w, p, false).filter.section(";;", 0, 0); } },
        { "open dialog: last filter",
          [](Tavrin* w, PromptRecorder& p) { return fileDialog(w, p, false).filter.section(";;", -1); } },
        { "open dialog: caption", [](Tavrin* w, PromptRecorder& p) { return fileDialog(w, p, false).title; } },
        { "save dialog: first filter",
          [](Tavrin* w, PromptRecorder& p) { return fileDialog(w, p, true).filter.section(";;", 0, 0); } },
        { "save dialog: last filter",
          [](Tavrin* w, PromptRecorder& p) { return fileDialog(w, p, true).filter.section(";;", -2, -2); } },
        { "remove-all question: yes",
          [](Tavrin* w, PromptRecorder& p) {
              // The question is made anew for each reading, so these texts test a dialog created
              // after the switch, not one that has to follow it.
              return removeAllQuestion(w, p, [](DontDialog* d) { return d->yesButton->text(); });
          } },
        { "remove-all question: box",
          [](Tavrin* w, PromptRecorder& p) {
              return removeAllQuestion(w, p, [](DontDialog* d) { return d->dontCheckBox->text(); });
          } },
    };
    return all;
}
} // namespace

// Runs one table of texts through two tests, one that switches the language of a living window and
// one that starts new windows in a language. A row added with its probe is checked both ways.
class WindowLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void texts_data();
    // Both tests read the same rows; Qt finds a test's data by the function name ending in _data.
    void switchingAtRunTime_data() { texts_data(); }
    void switchingAtRunTime();
    void startingInALanguage_data() { texts_data(); }
    void startingInALanguage();

private:
    // A window on a fresh program folder with the real translations, in the stored language,
    // with a text page opened through the open dialog's text filter.
    void makeWindow(const QString& storedLanguage);
    // Fetches the row's name itself, so it can be called only from a test that runs with a data
    // row.
    QString probe();

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<PromptRecorder> prompts;
    std::unique_ptr<Tavrin> window;
};

// A language stored by an earlier row would decide how the next window starts, since makeWindow
// writes the setting just when it is given one.
void WindowLanguagesTest::init()
{
    QSettings().clear();
    Tavrin::setSystemLocaleNameForTests(QString());
}

// The window goes first, while the recorder and the environment it uses still exist.
void WindowLanguagesTest::cleanup()
{
    window.reset();
    prompts.reset();
    env.reset();
    QSettings().clear();
}

void WindowLanguagesTest::makeWindow(const QString& storedLanguage)
{
    // A test may call this twice, so the previous set is taken down first, window before recorder
    // before environment. Assigning a new environment alone would build it while the old one was
    // still alive.
    window.reset();
    prompts.reset();
    env.reset();
    env = std::make_unique<TestEnvironment>();
    const QDir built(builtTranslations());
    // Has to come before the window is made, so that the translations are there at its start.
    // QFile::copy does not overwrite and fails if the target exists, which holds here because the
    // folder is fresh.
    for (const QString& name : built.entryList({ QStringLiteral("tavrin_*.qm") }, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(name), Tavrin::dataPath(QStringLiteral("translations")) + name));
    if (!storedLanguage.isEmpty())
        QSettings().setValue(QStringLiteral("Other/AppLanguage"), storedLanguage);
    // In place before the window, so that questions asked during the start are answered too.
    prompts = std::make_unique<PromptRecorder>(QMessageBox::Cancel);
    window = env->makeMainWindow();
    // A failed check here ends this function but not its caller. That is why each caller asks
    // currentTestFailed before it touches the window.
    QVERIFY(window);
    deliverLanguageChange();
    env->writeFile(QStringLiteral("notes.txt"), "one line\n");
    // The answer has to be queued before openFile asks for it. The open page also gives the
    // remove-all question a document to ask about.
    prompts->answerFiles({ env->path(QStringLiteral("notes.txt")) });
    window->openFile();
    QCOMPARE(window->pageStack()->count(), 1);
}

QString WindowLanguagesTest::probe()
{
    QFETCH(QString, name);
    // An unknown name gives an empty function, which tests as false.
    const Probe read = probes().value(name);
    // Calling the empty function would throw. The warning names the missing probe, and the empty
    // text then fails the comparison.
    if (!read) {
        qWarning("no probe named %s", qPrintable(name));
        return QString();
    }
    return read(window.get(), *prompts);
}

void WindowLanguagesTest::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("polish");
    QTest::addColumn<QString>("french");

    // The name goes in twice, as the label of the row in the test output and as the value probe
    // looks up. The translations are read as UTF-8 because they hold letters outside Latin-1, such
    // as those of "Błędy".
    const auto row = [](const char* name, const char* english, const char* polish, const char* french) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(english) << QString::fromUtf8(polish)
                            << QString::fromUtf8(french);
    };
    row("tags list: title", "Active Elements List", "Lista aktywnych elementów", "Liste des éléments actifs");
    // The space at the end belongs to the text and is compared with it; so does the space at the
    // start of the About box title.
    row("tags list: label", "Show: ", "Pokaż: ", "Afficher : ");
    row("tags list: filter 0", "All", "Wszystkie", "Toutes");
    row("tags list: filter 5", "Bugs", "Błędy", "Bogues");
    row("tags list: box", "only current page", "tylko bieżąca strona", "page courante seulement");
    row("tag dialog: title", "Active Tag", "Aktywny znacznik", "Balise active");
    // The ampersand marks the shortcut letter. The label returns its text with it, so it is part
    // of the expected value.
    row("tag dialog: author", "&Author:", "&Autor:", "&Auteur :");
    row("tag menu: title", "Add Active Tag", "Dodaj aktywny znacznik", "Ajouter une balise active");
    row("tabs: close action", "Close File", "Zamknij plik", "Fermer le fichier");
    row("full screen: tip", "Standard view", "Widok standardowy", "Vue standard");
    // In English this tip differs from the full-screen window's by a capital letter, while the
    // Polish and French texts are the same for both.
    row("view mode: tip", "Standard View", "Widok standardowy", "Vue standard");
    row("About box: title", " About", " O programie", " À propos");
    row("About box: button", "License", "Licencja", "Licence");
    // The pieces of each notice are joined into one string, so the space at the end of a piece is
    // what separates the words there.
    row("About box: notice",
        "Quibbet 7 is protected by copyright. Copying or passing on the program, or any part of it, without "
        "the permission of its authors is not allowed.",
        "Quibbet 7 jest chroniony prawem autorskim. Kopiowanie lub przekazywanie programu, w całości lub w "
        "części, bez zgody jego autorów jest zabronione.",
        "Quibbet 7 est protégé par le droit d'auteur. Toute copie ou diffusion du programme, en tout ou en "
        "partie, sans l'autorisation de ses auteurs est interdite.");
    // The offered filter has to be the same text as an entry of the list, here the first one, or
    // the dialog could not select it. Both must therefore change with the language together.
    row("open dialog: offered filter", "Text Files (*.txt)", "Pliki tekstowe (*.txt)", "Fichiers texte (*.txt)");
    row("open dialog: first filter", "Text Files (*.txt)", "Pliki tekstowe (*.txt)", "Fichiers texte (*.txt)");
    row("open dialog: last filter", "All Files (*)", "Wszystkie pliki (*)", "Tous les fichiers (*)");
    row("open dialog: caption", "Open File", "Otwórz plik", "Ouvrir un fichier");
    row("save dialog: first filter", "Quibbet7 Files (*.znl)", "Pliki Quibbet7 (*.znl)", "Fichiers Quibbet7 (*.znl)");
    // In the save dialog this entry is the last but one, and its probe counts accordingly from the
    // end; in the open dialog it is the very last.
    row("save dialog: last filter", "All Files (*)", "Wszystkie pliki (*)", "Tous les fichiers (*)");
    row("remove-all question: yes", "Yes", "Tak", "Oui");
    row("remove-all question: box", "never show this message again", "nie pokazuj więcej tego komunikatu",
        "ne plus afficher ce message");
}

void WindowLanguagesTest::switchingAtRunTime()
{
    QFETCH(QString, english);
    QFETCH(QString, polish);
    QFETCH(QString, french);
    // No language is stored, and the window is expected to come up in English.
    makeWindow(QString());
    if (QTest::currentTestFailed())
        return;
    // The About box exists before the switch, and the list shows a filter of the user's choice,
    // which a switch keeps.
    showAboutBoxOnce(window.get());
    // The pointer is kept across all switches, so the list has to change the texts in this box and
    // not replace it.
    QComboBox* filter = window->activeElementsList()->filterBox();
    // Not the first entry, because a box that was refilled and fell back to index 0 would then go
    // unnoticed.
    filter->setCurrentIndex(2);
    QCOMPARE(probe(), english);

    // English comes last to test the way back from a translation to the program's own texts. The
    // step from Polish to French tests that one translation replaces another.
    for (QAction* language : { window->actionPolski, window->actionFrancais, window->actionEnglish }) {
        language->trigger();
        deliverLanguageChange();
        const QString expected = language == window->actionPolski ? polish
                                 : language == window->actionFrancais ? french
                                                                       : english;
        QCOMPARE(probe(), expected);
        // Checked after each switch, since changing the texts of the entries must not move the
        // choice.
        QCOMPARE(filter->currentIndex(), 2);
    }
}

void WindowLanguagesTest::startingInALanguage()
{
    QFETCH(QString, polish);
    QFETCH(QString, french);
    // The English column is not fetched here; the English start is covered by the first comparison
    // in switchingAtRunTime.
    makeWindow(QStringLiteral("pl"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(probe(), polish);
    // Replaces window, recorder and environment, so the French start finds nothing of the Polish
    // one, neither its folder nor a dialog already made.
    makeWindow(QStringLiteral("fr"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(probe(), french);
}

QUIBBET_TEST_MAIN(WindowLanguagesTest)
#include "tst_windowlanguages.moc"
