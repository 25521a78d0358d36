// The settings dialog driven from the main window's settings commands: each command opens its
// page, OK stores every panel so that the readers of the keys take the new values, Cancel
// stores nothing, the next opening shows what is stored, the e-mail panel finds the desktop's
// client, and a language switch reaches the dialog.
#include "emailclient.h"
#include "pages/documentitem.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "settings/configdialog.h"
#include "tavrin.h"
#include "testsupport.h"
#include "tools/drawingtool.h"
#include "tools/screenshottool.h"
#include "tools/textboxtool.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <poppler-qt6.h>

#include <functional>
#include <memory>

namespace {

// One call of the launcher that init() installs. Program and arguments stay apart, so a test can
// tell a path with blanks that was kept whole from one that was split.
struct Launch
{
    QString program;
    QStringList arguments;
};

// Indexed by page number, so the order has to be that of the pages in the dialog's stack. The
// strings are the object names by which runSettings() finds each QAction; it triggers the result
// without a null check, so a misspelt name crashes the test instead of failing it.
const char* const SettingsActions[ConfigPageCount] = {
    "actionPenSettings",     "actionMarkerSettings", "actionTextBoxSettings", "actionLineAndBracketSettings",
    "actionShapeSettings",   "actionScreenshotSettings", "actionPageViewSettings", "actionSyntaxSettings",
    "actionPrintSettings",   "actionMainSettings",   "actionEmailSettings",
};

// Looks the list up by object name through all descendants. The result is null if the name doesn't
// match, and the callers here use it unchecked.
QListWidget* pageList(QDialog* dialog)
{
    return dialog->findChild<QListWidget*>(QStringLiteral("pageList"));
}

QStackedWidget* pageStack(QDialog* dialog)
{
    return dialog->findChild<QStackedWidget*>(QStringLiteral("pageStack"));
}

QPushButton* button(QDialog* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// The keys that the eight tool, print, general and e-mail panels store.
const QStringList& panelKeys()
{
    // Built on the first call and shared afterwards, which is why a reference can be returned. The
    // keys of the page view and syntax panels are not in the list, so
    // okWithoutChangeStoresTheShownDefaults() says nothing about them.
    static const QStringList keys = {
        "PenTool/LineWidth", "PenTool/Transparency", "PenTool/Antialiasing", "PenTool/Smoothing",
        "PenTool/DrawSelection", "MarkerTool/LineWidth", "MarkerTool/Transparency", "MarkerTool/Antialiasing",
        "MarkerTool/Smoothing", "MarkerTool/ShowSelection", "TextBoxTool/DefaultFontFamily",
        "TextBoxTool/DefaultFontSize", "TextBoxTool/UseOnce", "LineTool/LineWidth", "LineTool/LineStyle",
        "LineTool/Antialiasing", "LineTool/ShowSelection", "ShapeTool/LineWidth", "ShapeTool/LineStyle",
        "ShapeTool/Transparency", "ShapeTool/Antialiasing", "ScreenshotTool/SaveViewToClipboard",
        "ScreenshotTool/SaveViewToFile", "ScreenshotTool/SendViewViaEmail", "ScreenshotTool/UseOnce",
        "ScreenshotTool/InfoViewInClipboard", "Printing/PrintHeader", "Printing/PrintFileName", "Printing/PrintDate",
        "Printing/PrintPageNumbers", "Printing/PrintAnnotations", "Printing/PrintLineNumbers",
        "Other/ExportToPdfFile", "Other/MaxRecentFiles", "Other/TabsPosition", "Other/FullscreenAtStart",
        "Other/SynchAnnotations", "General/WarnRemoveAllAnnotations", "General/EmailClient",
        "General/AttachFileByDefault", "General/AttachmentFormat",
    };
    return keys;
}

// The changes that the table of pages makes, one per row.
enum Change {
    // The constants travel as int through the "change" column, and okStoresWhatTheReadersTake()
    // switches on them twice: once to edit the dialog, once to ask the reader of the key. Neither
    // switch has a default branch, so a new constant without a case in the second one skips the
    // reader's check silently.
    PenWidth,
    MarkerTransparency,
    TextBoxSize,
    LineStyle,
    ShapeTransparency,
    SnapshotToFile,
    LineNumbersOff,
    HighlightOff,
    PrintWithoutHeader,
    TabsLeft,
    ExportPostScript,
    // The one change whose expected value can't stand in the table: the path lies in the test
    // environment, which is known only once init() has run.
    ClientWithBlanks,
};

} // namespace

// QtTest runs init() and cleanup() around every test function and, for a function with a _data
// partner, around every row. Each therefore starts with a new environment, window and launch list,
// and the dialog's state carries over only between the runSettings() calls of one test.
class ConfigDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest pairs a function with its table by the _data suffix, so the two have to be renamed
    // together.
    void commandsOpenTheirPage_data();
    void commandsOpenTheirPage();
    void listRowsShowTheirPage();
    void pageOutsideTheRangeKeepsTheShownOne();
    void dialogLayout();
    void madeOnceAndCentredOverTheWindow();
    void okStoresWhatTheReadersTake_data();
    void okStoresWhatTheReadersTake();
    void cancelStoresNothing();
    void reopeningShowsTheStoredValues();
    void okWithoutChangeStoresTheShownDefaults();
    void useDefaultFindsTheDesktopsClient();
    void languageSwitchReachesTheDialog();

private:
    // Runs a settings command; the dialog is handed to edit and then closed with OK or Cancel.
    void runSettings(int page, const std::function<void(QDialog*)>& edit, bool ok)
    {
        // The recorder lives only for this call. m_prompts lends it to the edit callback, which
        // may need to prepare an answer for a dialog that a panel opens, as the Browse case does.
        PromptRecorder prompts;
        m_prompts = &prompts;
        prompts.answerDialog([&](QDialog* dialog) {
            // A failing QCOMPARE or QVERIFY inside edit returns from edit only. The button below
            // is still clicked, so the dialog closes and the run doesn't hang.
            edit(dialog);
            if (ok) {
                // click() runs the connected slots before it returns, so result() already holds
                // what the OK button has set.
                button(dialog, "okButton")->click();
                return dialog->result();
            }
            button(dialog, "cancelButton")->click();
            return int(QDialog::Rejected);
        });
        // The dialog runs inside trigger(). When it returns, edit is done, and locals that edit
        // captured by reference can be compared by the caller.
        window->findChild<QAction*>(QLatin1String(SettingsActions[page]))->trigger();
        // Cleared before the recorder goes out of scope, so no dangling pointer is left for later
        // code.
        m_prompts = nullptr;
        // At least one, not exactly one: a file dialog opened from a panel is recorded too. The
        // settings dialog comes first, hence first() below. A failure here leaves only this
        // helper; the calling test goes on, already marked as failed.
        QVERIFY(prompts.count() >= 1);
        QCOMPARE(prompts.requests.first().kind, PromptRequest::DialogRun);
        // Compared with the translation, not the plain text, so that the check also holds after a
        // language switch.
        QCOMPARE(prompts.requests.first().title, QCoreApplication::translate("ConfigDialog", "Quibbet 7 - Settings"));
    }
    // A widget of the dialog by its object name; a name that two panels use is looked for in
    // the panel of the given page.
    template <typename W>
    static W* widget(QDialog* dialog, const char* name, int page = -1)
    {
        // With the default page of -1 the whole dialog is searched, whichever panel is showing.
        // "fontSizeComboBox" is looked up with TextBoxPage, which narrows the search to that
        // panel.
        QWidget* within = page >= 0 ? pageStack(dialog)->widget(page) : dialog;
        const QList<W*> found = within->findChildren<W*>(QLatin1String(name));
        // Exactly one match is demanded, so an ambiguous name can't pick a widget of the wrong
        // panel unnoticed. QVERIFY can't be used here, since it expands to a plain return and this
        // function has to return a pointer; qFatal ends the program instead.
        if (found.size() != 1)
            qFatal("%d widgets named %s", int(found.size()), name);
        return found.first();
    }

    // Declared before the window, so that even without cleanup() the window would be destroyed
    // first, members being destroyed in reverse order.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<Tavrin> window;
    QList<Launch> launches;
    std::unique_ptr<TestDesktopData> desktop;
    // The recorder that answers the dialog while it runs; it answers the dialogs the
    // panels open too.
    PromptRecorder* m_prompts = nullptr;
};

void ConfigDialogTest::init()
{
    // Has to come first: the files below are written through the environment, and it makes the
    // window.
    env = std::make_unique<TestEnvironment>();
    env->writeFile(QStringLiteral("notes.txt"), "first line\nsecond line\n");
    // The text page is highlighted: its suffix has a definition.
    QFile definition(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/c.xml"));
    QVERIFY(definition.open(QIODevice::ReadOnly));
    // The C definition is stored under the name txt.xml, which makes it the one for the suffix of
    // notes.txt. It is written before the window opens the file, because the highlighter is
    // checked right after that.
    env->writeFile(QStringLiteral("sys/sysr/sn/txt.xml"), definition.readAll());
    window = env->makeMainWindow({ env->path(QStringLiteral("notes.txt")) });
    // These two checks hold up the later ones: the tests use currentPage() without a null check,
    // and the highlighting row proves something only if there was a highlighter to remove.
    QVERIFY(window->currentPage());
    QVERIFY(window->currentPage()->syntaxHighlighter());
    launches.clear();
    // Replaces the start of a process: the call is only recorded, and true reports success to the
    // caller. No mail client runs during the tests.
    EmailClient::setLauncher([this](const QString& program, const QStringList& arguments) {
        launches.append({ program, arguments });
        return true;
    });
    // An empty answer stands for a desktop without a mail handler, so the result doesn't depend on
    // the machine. useDefaultFindsTheDesktopsClient() sets its own query over it.
    EmailClient::setHandlerQuery([] { return QString(); });
    desktop = std::make_unique<TestDesktopData>();
}

void ConfigDialogTest::cleanup()
{
    // The launcher captures this test object and writes into launches, so it is taken out again
    // before the fixture is torn down.
    EmailClient::setLauncher(nullptr);
    EmailClient::setHandlerQuery(nullptr);
    // The window goes before the environment, whose file it has open.
    window.reset();
    env.reset();
    desktop.reset();
}

void ConfigDialogTest::commandsOpenTheirPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // The position in the array is the page number, row is the place in the list. They agree up to
    // page 8; then they cross over: page 9 (OtherTab) stands in row 10 and page 10 (EmailTab) in
    // row 9.
    const struct {
        const char* panel;
        int row;
        const char* text;
    } pages[ConfigPageCount] = {
        { "PenTab", 0, "Pen Tool" },
        { "MarkerTab", 1, "Marker Tool" },
        { "TextBoxTab", 2, "TextBox Tool" },
        { "LineAndBracketTab", 3, "Line Tool" },
        { "ShapeTab", 4, "Shape Tool" },
        { "ScreenshotTab", 5, "Snapshot Tool" },
        { "PageViewTab", 6, "Page" },
        { "SyntaxTab", 7, "Syntax" },
        { "PrintTab", 8, "Printout" },
        { "OtherTab", 10, "Others" },
        { "EmailTab", 9, "E-mail" },
    };
    // Each row is named after its command, so a failure report tells which action opened the wrong
    // page.
    for (int page = 0; page < ConfigPageCount; ++page)
        QTest::newRow(SettingsActions[page]) << page << pages[page].panel << pages[page].row << pages[page].text;
}

void ConfigDialogTest::commandsOpenTheirPage()
{
    QFETCH(int, page);
    QFETCH(QString, panel);
    QFETCH(int, row);
    QFETCH(QString, text);
    // Another page first, so that the command really moves the dialog.
    runSettings((page + 5) % ConfigPageCount, [](QDialog*) {}, false);
    // The opening before used page (page + 5) % 11, for example 13 % 11 = 2 for page 8. As 5 is no
    // multiple of 11, that is a different page for every row.
    runSettings(page, [&](QDialog* dialog) {
        QStackedWidget* stack = pageStack(dialog);
        QCOMPARE(stack->count(), int(ConfigPageCount));
        QCOMPARE(stack->currentIndex(), page);
        // The class name proves that the right panel sits at this index; the index alone would
        // also match if two panels had changed places.
        QCOMPARE(QString::fromLatin1(stack->currentWidget()->metaObject()->className()), panel);
        QCOMPARE(pageList(dialog)->currentRow(), row);
        QCOMPARE(pageList(dialog)->currentItem()->text(), text);
    }, false);
}

void ConfigDialogTest::listRowsShowTheirPage()
{
    runSettings(PenPage, [](QDialog* dialog) {
        QListWidget* list = pageList(dialog);
        QStackedWidget* stack = pageStack(dialog);
        // Maps a list row to its page. Only the last two entries differ from their index, since
        // e-mail is listed before the others but comes after them in the stack.
        const int pages[ConfigPageCount] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9 };
        // Both crossed rows are visited. Row 10 comes last on purpose: it leaves page 9 showing
        // for the check below, which a fall back to the first page couldn't pass.
        for (int row : { 9, 10, 3, 0, 10 }) {
            list->setCurrentRow(row);
            QCOMPARE(stack->currentIndex(), pages[row]);
        }
        // Losing the current item keeps the page of the item before.
        list->setCurrentItem(nullptr);
        QCOMPARE(stack->currentIndex(), int(OtherPage));
    }, false);
}

void ConfigDialogTest::pageOutsideTheRangeKeepsTheShownOne()
{
    runSettings(ShapePage, [](QDialog*) {}, false);
    // Written behind the dialog's back, after it was closed. The width of 8 can only show up below
    // if the panels are loaded again on opening.
    QSettings().setValue(QStringLiteral("ShapeTool/LineWidth"), 8);
    // Just below the range, just above it (the last page is 10), and far outside.
    for (int page : { -1, 11, 99 }) {
        PromptRecorder prompts;
        // The start value of -1 matches none of the expected values, so the comparisons fail if
        // the callback never runs.
        int shown = -1;
        int row = -1;
        int width = -1;
        // Not done through runSettings(), which goes through the commands and so can ask for
        // existing pages only. The values are taken while the dialog runs and compared after it
        // has closed.
        prompts.answerDialog([&](QDialog* dialog) {
            shown = pageStack(dialog)->currentIndex();
            row = pageList(dialog)->currentRow();
            width = dialog->findChild<QSpinBox*>(QStringLiteral("shapeLineWidthSpinBox"))->value();
            return int(QDialog::Rejected);
        });
        window->showConfigDialog(page);
        QCOMPARE(prompts.count(), 1);
        QCOMPARE(shown, int(ShapePage));
        QCOMPARE(row, int(ShapePage));
        // The panels are loaded all the same.
        QCOMPARE(width, 8);
    }
}

void ConfigDialogTest::dialogLayout()
{
    runSettings(PrintPage, [](QDialog* dialog) {
        QCOMPARE(dialog->parentWidget(), nullptr);
        // 600 x 400, unless this machine's fonts make a panel's texts need more; fixed either way.
        const QSize expected = QSize(600, 400).expandedTo(dialog->layout()->totalMinimumSize());
        // expandedTo() takes the larger value per direction: a needed minimum of 640 x 380 would
        // give 640 x 400. Equal minimum and maximum sizes are what fix the dialog.
        QCOMPARE(dialog->minimumSize(), expected);
        QCOMPARE(dialog->maximumSize(), expected);
        QCOMPARE(dialog->size(), expected);
        QCOMPARE(button(dialog, "okButton")->text(), QStringLiteral("OK"));
        QCOMPARE(button(dialog, "cancelButton")->text(), QStringLiteral("Cancel"));

        QListWidget* list = pageList(dialog);
        QCOMPARE(list->minimumWidth(), 168);
        QCOMPARE(list->maximumWidth(), 170);
        QCOMPARE(list->iconSize(), QSize(20, 20));
        QCOMPARE(list->movement(), QListView::Static);
        QCOMPARE(list->spacing(), 1);
        QCOMPARE(list->count(), int(ConfigPageCount));
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            // An exact comparison, so an item that could also be edited, dragged or checked would
            // fail.
            QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            QCOMPARE(item->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
            QVERIFY2(!item->icon().isNull(), qPrintable(item->text()));
        }

        // The list keeps its width, the panels take the rest.
        dialog->layout()->activate();
        // The dialog hasn't been shown by this test yet, so the layout is activated by hand first;
        // otherwise the widths could be those from before any layout.
        QVERIFY(list->width() >= 168 && list->width() <= 170);
        // 600 - 170 - 60 = 370: the dialog's least width without the widest list, with 60 pixels
        // allowed for margins and spacing.
        QVERIFY(pageStack(dialog)->width() > 600 - 170 - 60);

        // Shown, the list and the panels keep their place and size on every page, in the
        // order of the list's rows and back: panels whose texts wrap ask for other heights.
        dialog->show();
        // The reference places below are worth keeping only once the window is really on screen
        // and its first layout has settled.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCoreApplication::processEvents();
        const QRect listPlace = list->geometry();
        const QRect stackPlace = pageStack(dialog)->geometry();
        const QRect okPlace = button(dialog, "okButton")->geometry();
        // First down the whole list, then in jumps, so that a shift which depends on the page
        // shown before is found as well.
        for (int row : { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 7, 3, 0 }) {
            list->setCurrentRow(row);
            // A page change can post a layout request. Handling the events and then activating the
            // layout brings any shift about now, before the comparisons, instead of after them.
            QCoreApplication::processEvents();
            dialog->layout()->activate();
            QCOMPARE(list->geometry(), listPlace);
            QCOMPARE(pageStack(dialog)->geometry(), stackPlace);
            QCOMPARE(button(dialog, "okButton")->geometry(), okPlace);
        }
        // The list runs down to the space above the buttons.
        QVERIFY(listPlace.bottom() < okPlace.top());
        // Room for a margin of 12, two layout spacings and 2 pixels of rounding. With a spacing of
        // 6 the gap may be up to 26 pixels.
        QVERIFY(okPlace.top() - listPlace.bottom() <= 12 + 2 * dialog->layout()->spacing() + 2);
        // Undoes the show() above before runSettings() closes the dialog with Cancel.
        dialog->hide();
    }, false);
}

void ConfigDialogTest::madeOnceAndCentredOverTheWindow()
{
    // The dialog is created by the first settings command, not together with the window.
    QCOMPARE(window->configDialog(), nullptr);
    window->resize(1000, 800);
    window->move(30, 40);
    runSettings(PenPage, [](QDialog*) {}, false);
    ConfigDialog* dialog = window->configDialog();
    QVERIFY(dialog);
    // Half of the space left over on each side of a 600 x 400 dialog: (1000 - 600) / 2 = 200 and
    // (800 - 400) / 2 = 200. With the window at (30, 40) the dialog is expected at (230, 240).
    QCOMPARE(dialog->pos(), window->pos() + QPoint(200, 200));

    // Too small a window in one direction: the dialog stays where it is.
    window->resize(1000, 350);
    // The window is now 350 high, less than the dialog's 400, though its width would still do. The
    // odd position makes any move visible.
    dialog->move(5, 6);
    runSettings(EmailPage, [](QDialog*) {}, false);
    // The same pointer as after the first command: a further opening reuses the dialog, which is
    // why state without a key can outlive a closing.
    QCOMPARE(window->configDialog(), dialog);
    QCOMPARE(dialog->pos(), QPoint(5, 6));
}

void ConfigDialogTest::okStoresWhatTheReadersTake_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("key");
    // A QVariant, because the type counts too: the test compares the metatype of the stored value
    // with that of this one.
    QTest::addColumn<QVariant>("value");
    QTest::newRow("pen width") << int(PenPage) << int(PenWidth) << "PenTool/LineWidth" << QVariant(7);
    QTest::newRow("marker transparency") << int(MarkerPage) << int(MarkerTransparency) << "MarkerTool/Transparency"
                                         << QVariant(20);
    QTest::newRow("text box size") << int(TextBoxPage) << int(TextBoxSize) << "TextBoxTool/DefaultFontSize"
                                   << QVariant(14);
    // The key holds the style's name, not its index in the combo box.
    QTest::newRow("line style") << int(LineAndBracketPage) << int(LineStyle) << "LineTool/LineStyle"
                                << QVariant("Dash Dot");
    QTest::newRow("shape transparency") << int(ShapePage) << int(ShapeTransparency) << "ShapeTool/Transparency"
                                        << QVariant(0);
    QTest::newRow("snapshot output") << int(ScreenshotPage) << int(SnapshotToFile) << "ScreenshotTool/SaveViewToFile"
                                     << QVariant(true);
    QTest::newRow("line numbers") << int(PageViewPage) << int(LineNumbersOff) << "PageView/ShowLineNumbers"
                                  << QVariant(false);
    QTest::newRow("highlighting") << int(SyntaxPage) << int(HighlightOff) << "Syntax/HighlightByDefault"
                                  << QVariant(false);
    QTest::newRow("print header") << int(PrintPage) << int(PrintWithoutHeader) << "Printing/PrintHeader"
                                  << QVariant(false);
    QTest::newRow("tabs position") << int(OtherPage) << int(TabsLeft) << "Other/TabsPosition" << QVariant("Left");
    QTest::newRow("export format") << int(OtherPage) << int(ExportPostScript) << "Other/ExportToPdfFile"
                                   << QVariant(false);
    // The empty string is only a filler, replaced by the client's path when the row runs.
    QTest::newRow("e-mail client") << int(EmailPage) << int(ClientWithBlanks) << "General/EmailClient"
                                   << QVariant(QString());
}

void ConfigDialogTest::okStoresWhatTheReadersTake()
{
    QFETCH(int, page);
    QFETCH(int, change);
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    // A mail client chosen with Browse whose path holds blanks.
    const QString client = env->path(QStringLiteral("Mail Client/bin/my mailer"));
    if (change == ClientWithBlanks) {
        // The folder, whose name has a blank as well, is made before the file is written into it.
        QVERIFY(QDir().mkpath(QFileInfo(client).absolutePath()));
        env->writeFile(QStringLiteral("Mail Client/bin/my mailer"), "#!/bin/sh\n");
        // The owner's right to execute marks the script as a program; a file that was merely
        // written wouldn't have it.
        QVERIFY(QFile::setPermissions(client, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // From here on the row compares with the real path, like the other rows with their table
        // value.
        value = client;
    }

    runSettings(page, [&](QDialog* dialog) {
        QCOMPARE(pageStack(dialog)->currentIndex(), page);
        // Each case sets a value that differs from the one shown at the start, for example a pen
        // width of 7 where 1 is the default. Otherwise the stored value would prove nothing.
        switch (change) {
        case PenWidth:
            widget<QSpinBox>(dialog, "penWidthSpinBox")->setValue(7);
            break;
        case MarkerTransparency:
            widget<QSpinBox>(dialog, "markerTransparencySpinBox")->setValue(20);
            break;
        case TextBoxSize:
            widget<QComboBox>(dialog, "fontSizeComboBox", TextBoxPage)->setCurrentText(QStringLiteral("14"));
            break;
        case LineStyle:
            // Entry 3 is "Dash Dot", the text the table expects under the key.
            widget<QComboBox>(dialog, "lineStyleComboBox")->setCurrentIndex(3);
            break;
        case ShapeTransparency:
            widget<QSpinBox>(dialog, "shapeTransparencySpinBox")->setValue(0);
            break;
        case SnapshotToFile:
            // click() instead of setChecked(), so that handlers of a user's click run too. On the
            // check boxes below a click flips the state, so those rows rely on the boxes being
            // checked at the start.
            widget<QAbstractButton>(dialog, "saveViewToFileRadio")->click();
            break;
        case LineNumbersOff:
            widget<QAbstractButton>(dialog, "showLinesNumCheckBox")->click();
            break;
        case HighlightOff:
            widget<QAbstractButton>(dialog, "defaultHighlightCheckBox")->click();
            break;
        case PrintWithoutHeader:
            widget<QAbstractButton>(dialog, "printHeaderCheckBox")->click();
            break;
        case TabsLeft:
            widget<QComboBox>(dialog, "tabsComboBox")->setCurrentIndex(3);
            break;
        case ExportPostScript:
            widget<QAbstractButton>(dialog, "psRadioButton")->click();
            break;
        case ClientWithBlanks:
            // Has to be set before the click: the file dialog opens and is answered within it. The
            // answer goes to the recorder that is running the settings dialog at this moment.
            m_prompts->answerFiles({ client });
            widget<QPushButton>(dialog, "browseButton")->click();
            QCOMPARE(widget<QLineEdit>(dialog, "emailClientEdit")->text(), client);
            break;
        }
    }, true);

    const QVariant stored = QSettings().value(key);
    QCOMPARE(stored, value);
    // QVariants of different numeric types compare as equal if their numbers agree, such as 0 and
    // false. Only this line catches a switch stored as a number.
    QCOMPARE(stored.metaType(), value.metaType());

    // The key's reader takes the new value.
    Page* page0 = window->currentPage();
    switch (change) {
    case PenWidth:
        // After OK the current tool, the user's pen, has read its keys again.
        QCOMPARE(window->currentTool(), window->tool(Tavrin::customPen));
        // The pen was the current tool all along and isn't chosen again, so the new width must
        // have come from OK itself.
        QCOMPARE(dynamic_cast<DrawingTool*>(window->currentTool())->pen().width(), 7);
        break;
    case MarkerTransparency:
        // The tool is chosen only after OK, so this checks the way from the key to a tool that
        // wasn't in use.
        window->actionToolMarker->trigger();
        // The key holds a transparency in the dialog's terms, the pen an alpha value, so the
        // expected number goes through the conversion function.
        QCOMPARE(dynamic_cast<DrawingTool*>(window->currentTool())->pen().color().alpha(), transparencyToAlpha(20));
        break;
    case TextBoxSize:
        window->actionTextBox->trigger();
        QCOMPARE(dynamic_cast<TextBoxTool*>(window->currentTool())->font().pointSize(), 14);
        break;
    case LineStyle:
        window->actionSimpleLine->trigger();
        // One key serves two tools: the simple line and the curly bracket both have to take the
        // style.
        QCOMPARE(dynamic_cast<DrawingTool*>(window->currentTool())->pen().style(), Qt::DashDotLine);
        window->actionCurlyBracket->trigger();
        QCOMPARE(dynamic_cast<DrawingTool*>(window->currentTool())->pen().style(), Qt::DashDotLine);
        break;
    case ShapeTransparency:
        window->actionToolRectangle->trigger();
        // Alpha runs the other way from transparency: 0 stored means 255, fully opaque. It is the
        // brush that is looked at here, not the pen.
        QCOMPARE(dynamic_cast<DrawingTool*>(window->currentTool())->brush().color().alpha(), 255);
        break;
    case SnapshotToFile: {
        window->actionTakeScreenShot->trigger();
        auto* snapshot = dynamic_cast<ScreenShotTool*>(window->currentTool());
        QVERIFY(snapshot);
        // Choosing the file output also has to switch the clipboard off, since the two are
        // alternatives.
        QVERIFY(!snapshot->toClipboard());
        QVERIFY(snapshot->toFile());
        break;
    }
    case LineNumbersOff:
        // The current page hides its line numbers at once.
        QVERIFY(!window->showLineNumbers());
        QVERIFY(!page0->documentItem()->lineNumbersItem()->isVisible());
        break;
    case HighlightOff:
        QVERIFY(!window->findChild<QToolButton*>(QStringLiteral("highlightSyntaxButton"))->isChecked());
        // Reaches the page that was already open, which init() made sure had a highlighter.
        QCOMPARE(page0->syntaxHighlighter(), nullptr);
        break;
    case PrintWithoutHeader: {
        const QString path = env->path(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QVERIFY(page0->print(&printer));
        std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(path);
        QVERIFY(pdf);
        // A null rectangle asks Poppler for the text of the whole page.
        const QString text = pdf->page(0)->text(QRectF());
        // Checked first, so that the missing header below can't simply be due to an empty or
        // unreadable page.
        QVERIFY(text.contains(QStringLiteral("first line")));
        QVERIFY(!text.contains(QStringLiteral("Page 1/1")));
        break;
    }
    case TabsLeft:
        QCOMPARE(window->pageStack()->tabPosition(), QTabWidget::West);
        break;
    case ExportPostScript: {
        // A recorder of its own, as the one from runSettings() is gone by now. The export is
        // cancelled at its first prompt; the title alone tells which format the key has chosen.
        PromptRecorder prompts;
        prompts.answerCancel();
        window->exportToPdf();
        QCOMPARE(prompts.last().title, QStringLiteral("Export to PS"));
        break;
    }
    case ClientWithBlanks:
        window->sendFileViaEmail(QString());
        QCOMPARE(launches.size(), 1);
        // The whole path, blanks included, is the program. Were the stored text split at its
        // blanks, the program would end at "Mail".
        QCOMPARE(launches.first().program, client);
        QCOMPARE(launches.first().arguments,
                 QStringList({ QStringLiteral("-compose"), QStringLiteral("to=,subject=Annotated file,body=") }));
        break;
    }
}

void ConfigDialogTest::cancelStoresNothing()
{
    // Key names only, no values. They suffice to show that nothing was added; the values are
    // looked at by the opening at the end of the test.
    const QStringList before = QSettings().allKeys();
    for (int page : { int(PenPage), int(ShapePage), int(ScreenshotPage), int(PrintPage), int(OtherPage),
                      int(EmailPage) }) {
        // Every round changes widgets of six panels, not just of the one it opens, because the
        // dialog holds all panels at once and Cancel has to drop the edits of each.
        runSettings(page, [](QDialog* dialog) {
            widget<QSpinBox>(dialog, "penWidthSpinBox")->setValue(9);
            widget<QSpinBox>(dialog, "shapeLineWidthSpinBox")->setValue(9);
            widget<QAbstractButton>(dialog, "sendViewViaEmailRadio")->click();
            widget<QAbstractButton>(dialog, "printAnnotationsCheckBox")->click();
            widget<QComboBox>(dialog, "tabsComboBox")->setCurrentIndex(1);
            widget<QLineEdit>(dialog, "emailClientEdit")->setText(QStringLiteral("mailer"));
        }, false);
    }
    QCOMPARE(QSettings().allKeys(), before);
    // The tabs are still on the right, so the cancelled choice wasn't applied to the window
    // either.
    QCOMPARE(window->pageStack()->tabPosition(), QTabWidget::East);

    // The next opening shows the stored values again, not the cancelled ones.
    runSettings(MarkerPage, [](QDialog* dialog) {
        // The values that stand in for keys not stored. The same dialog object still had 9 in this
        // box when it was cancelled, so a 1 here means that the panels were loaded again.
        QCOMPARE(widget<QSpinBox>(dialog, "penWidthSpinBox")->value(), 1);
        QCOMPARE(widget<QSpinBox>(dialog, "shapeLineWidthSpinBox")->value(), 1);
        QVERIFY(widget<QAbstractButton>(dialog, "saveViewToClipboardRadio")->isChecked());
        QVERIFY(widget<QAbstractButton>(dialog, "printAnnotationsCheckBox")->isChecked());
        QCOMPARE(widget<QComboBox>(dialog, "tabsComboBox")->currentText(), QStringLiteral("Right"));
        // The text shown when no client is stored.
        QCOMPARE(widget<QLineEdit>(dialog, "emailClientEdit")->text(), QStringLiteral("(empty)"));
    }, false);
}

void ConfigDialogTest::reopeningShowsTheStoredValues()
{
    runSettings(PenPage, [](QDialog* dialog) {
        widget<QSpinBox>(dialog, "penWidthSpinBox")->setValue(4);
        widget<QSpinBox>(dialog, "markerWidthSpinBox")->setValue(33);
        // Entry 2 is "Dot", the text expected at the next opening.
        widget<QComboBox>(dialog, "shapeLineStyleComboBox")->setCurrentIndex(2);
        widget<QAbstractButton>(dialog, "useScreenShootOnceCheckBox")->click();
        widget<QAbstractButton>(dialog, "attachFileCheckBox")->click();
        widget<QAbstractButton>(dialog, "pngRadio")->click();
    }, true);
    // Stored from outside meanwhile: the next opening shows it.
    QSettings().setValue(QStringLiteral("Other/MaxRecentFiles"), 12);
    // Opened on another page than before: the panels have to be loaded whichever page is asked
    // for.
    runSettings(OtherPage, [](QDialog* dialog) {
        QCOMPARE(widget<QSpinBox>(dialog, "penWidthSpinBox")->value(), 4);
        QCOMPARE(widget<QSpinBox>(dialog, "markerWidthSpinBox")->value(), 33);
        QCOMPARE(widget<QComboBox>(dialog, "shapeLineStyleComboBox")->currentText(), QStringLiteral("Dot"));
        // One click each has flipped these two boxes: this one from checked to unchecked, the next
        // from unchecked to checked.
        QVERIFY(!widget<QAbstractButton>(dialog, "useScreenShootOnceCheckBox")->isChecked());
        QVERIFY(widget<QAbstractButton>(dialog, "attachFileCheckBox")->isChecked());
        QVERIFY(widget<QAbstractButton>(dialog, "pngRadio")->isChecked());
        QCOMPARE(widget<QSpinBox>(dialog, "recentFilesSpinBox")->value(), 12);
    }, false);
}

void ConfigDialogTest::okWithoutChangeStoresTheShownDefaults()
{
    runSettings(TextBoxPage, [](QDialog*) {}, true);
    QSettings settings;
    // A single OK on the text box page has to write the keys of the other panels too.
    for (const QString& key : panelKeys())
        QVERIFY2(settings.contains(key), qPrintable(key));
    QCOMPARE(settings.value(QStringLiteral("PenTool/LineWidth")), QVariant(1));
    QCOMPARE(settings.value(QStringLiteral("LineTool/LineWidth")), QVariant(1));
    QCOMPARE(settings.value(QStringLiteral("LineTool/LineStyle")), QVariant("Solid"));
    QCOMPARE(settings.value(QStringLiteral("TextBoxTool/DefaultFontFamily")), QVariant("Courier"));
    // The text for "no client" is stored as it is shown, so code reading this key has to expect it
    // as well as a path.
    QCOMPARE(settings.value(QStringLiteral("General/EmailClient")), QVariant("(empty)"));
    QCOMPARE(settings.value(QStringLiteral("Other/TabsPosition")), QVariant("Right"));
    QCOMPARE(settings.value(QStringLiteral("ScreenshotTool/InfoViewInClipboard")), QVariant(true));
    // The user's pen now draws one pixel wide, not with the reader's hairline default.
    QCOMPARE(dynamic_cast<DrawingTool*>(window->tool(Tavrin::customPen))->pen().width(), 1);
}

void ConfigDialogTest::useDefaultFindsTheDesktopsClient()
{
    // The path holds a blank and is quoted, as a desktop entry needs it; %u is the entry's place
    // for a URL.
    QVERIFY(desktop->writeEntry(QStringLiteral("testmail.desktop"), "\"/opt/Test Mail/mail\" -compose %u"));
    // Names the entry just written, in place of the empty answer from init(). It has to be set
    // before the button is clicked.
    EmailClient::setHandlerQuery([] { return QStringLiteral("testmail.desktop"); });

    // The expected command has lost %u but kept its quotes: without them the blank in the path
    // couldn't be told from the one before the argument.
    const QString command = QStringLiteral("\"/opt/Test Mail/mail\" -compose");
    runSettings(EmailPage, [&](QDialog* dialog) {
        widget<QPushButton>(dialog, "defaultButton")->click();
        QCOMPARE(widget<QLineEdit>(dialog, "emailClientEdit")->text(), command);
        QVERIFY(widget<QPushButton>(dialog, "defaultButton")->isChecked());
    }, false);
    // Found and stored at once, though the dialog was cancelled; e-mails start it.
    QCOMPARE(QSettings().value(QStringLiteral("General/EmailClient")).toString(), command);
    window->sendFileViaEmail(QString());
    QCOMPARE(launches.size(), 1);
    // When the command is started, the quotes are gone and the path is still in one piece.
    QCOMPARE(launches.first().program, QStringLiteral("/opt/Test Mail/mail"));
    // The command's own argument comes first, ahead of whatever the mail itself adds.
    QCOMPARE(launches.first().arguments.first(), QStringLiteral("-compose"));

    // The button has no key: it keeps its state between openings.
    runSettings(PenPage, [&](QDialog* dialog) {
        // Still checked after a cancelled run, whereas the client's text beside it comes from the
        // stored key.
        QVERIFY(widget<QPushButton>(dialog, "defaultButton")->isChecked());
        QCOMPARE(widget<QLineEdit>(dialog, "emailClientEdit")->text(), command);
    }, false);
}

void ConfigDialogTest::languageSwitchReachesTheDialog()
{
    // The program's translations go into the test's own translations folder.
    const QDir built(QFileInfo(QStringLiteral(QUIBBET_PROGRAM)).absolutePath() + QStringLiteral("/sys/sysr/lg/"));
    // Copied before the language is switched, since the switch needs the files in place. With none
    // built, the loop does nothing and the comparisons with the English texts further down fail.
    for (const QString& name : built.entryList({ QStringLiteral("tavrin_*.qm") }, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(name), Tavrin::dataPath(QStringLiteral("translations")) + name));

    QString ok;
    QString print;
    QString others;
    QString client;
    // Only reads the texts. They go into the locals above and are compared once the dialog is
    // closed, so the same callback serves all three openings.
    auto look = [&](QDialog* dialog) {
        ok = button(dialog, "okButton")->text();
        // A page number may serve as a row here because the two agree up to page 8; the others,
        // page 9, need their row of 10 spelt out.
        print = pageList(dialog)->item(PrintPage)->text();
        others = pageList(dialog)->item(10)->text();
        client = widget<QLabel>(dialog, "clientLabel")->text();
    };
    runSettings(PenPage, look, false);
    QCOMPARE(ok, QStringLiteral("OK"));
    QCOMPARE(print, QStringLiteral("Printout"));

    // The dialog exists, hidden, while the language changes.
    window->switchLanguage(window->actionFrancais);
    // Widgets learn of a new language through posted events, and no event loop is running here to
    // deliver them. The second call takes up what may be left after the first.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    runSettings(PenPage, look, false);
    // The expected text comes from the translator now installed, so the test needs no French of
    // its own. Note the source text "Ok", unlike the "OK" shown before the first switch.
    QCOMPARE(ok, QCoreApplication::translate("ConfigDialog", "Ok"));
    QCOMPARE(print, QCoreApplication::translate("ConfigDialog", "Print"));
    // translate() returns the source text if it finds no translation, so the comparison above
    // would also pass without any. This line rules that out.
    QVERIFY(print != QLatin1String("Print"));
    QCOMPARE(others, QCoreApplication::translate("ConfigDialog", "Others"));
    QVERIFY(others != QLatin1String("Others"));
    QCOMPARE(client, QCoreApplication::translate("EmailTab", "Client path:"));
    QVERIFY(client != QLatin1String("Client path:"));
    // The title is read from the hidden dialog, after its last run.
    QCOMPARE(window->configDialog()->windowTitle(),
             QCoreApplication::translate("ConfigDialog", "Quibbet 7 - Settings"));

    window->switchLanguage(window->actionEnglish);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    runSettings(PenPage, look, false);
    // Back in English the texts are the source strings "Ok" and "Print", not the "OK" and
    // "Printout" of the first opening.
    QCOMPARE(ok, QStringLiteral("Ok"));
    QCOMPARE(print, QStringLiteral("Print"));
    QCOMPARE(client, QStringLiteral("Client path:"));
}

// The test class with its Q_OBJECT is defined in this source file, not in a header, so moc's
// output has to be included below, after the class.
QUIBBET_TEST_MAIN(ConfigDialogTest)

#include "tst_configdialog.moc"
