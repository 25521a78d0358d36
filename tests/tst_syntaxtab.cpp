// The syntax settings panel: the highlighting switch, and the editor of the definitions in the
// syntax folder, whose edits are written back on OK and used by pages highlighted afterwards.
#include "pages/page.h"
#include "pagetestitems.h"
#include "settings/groupdialog.h"
#include "settings/syntaxtab.h"
#include "syntax/syntaxfile.h"
#include "syntax/syntaxhighlight.h"
#include "tavrin.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>

#include <functional>

namespace {

// Elements go in verbatim, so a caller writes them as finished XML, escapes included. The XML
// comment in the header is there for the byte comparisons: a definition that was parsed and
// written out again would be unlikely to reproduce it, so equal bytes show that the file was left
// alone.
QByteArray definition(const QByteArray& elements)
{
    return "<?xml version=\"1.0\"?>\n<!-- kept as written -->\n<syntax type=\"syntaxfile\" version=\"1.0\">\n"
           + elements + "</syntax>\n";
}

// Only two of the four groups are given. Tests that add patterns to Types therefore find just
// their own patterns there afterwards, while the keyword pattern shows whether an existing group
// survives a write.
const QByteArray cppDefinition = definition(
    "<element name=\"Keywords\" color=\"#ff0000\"><pattern>\\bint\\b</pattern></element>\n"
    "<element name=\"Quotation\" color=\"#008000\"><pattern>\"[^\"]*\"</pattern></element>\n");

// Whether the block carries the colour on exactly the characters from start, length long (and,
// when asked, in bold).
bool colouredAt(const QTextBlock& block, const QColor& color, int start, int length, bool bold = false)
{
    // Start and length must both match exactly, so a colour spilling over a neighbouring character
    // counts as a miss. The layout holds formats only once highlighting has run, which is why the
    // tests call paintLines before asking.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (range.start == start && range.length == length && range.format.foreground().color() == color)
            return !bold || range.format.fontWeight() >= QFont::Bold;
    }
    return false;
}

QStringList entries(const QString& folder)
{
    // Hidden entries are listed as well, so a dot file or a leftover temporary file shows up in
    // the comparisons. A folder that does not exist gives an empty list, just like an empty one.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The %1 takes the text exactly as it was typed, blanks and control characters included. The
// comparison is on the whole message, so a change of wording in the panel has to be made here too.
const QString hostileMessage = QStringLiteral(
    "\"%1\" cannot be used as a file extension. It becomes the name of a syntax file, so it must not be empty or "
    "too long and must not contain \"/\", \"\\\", \"..\", control characters or any of < > : \" | ? *");

// Answers the font dialog with a font made from the one it was offered, any question with the
// given button and any other message with OK, and records what was asked.
class FontResponder
{
public:
    // The responder keeps a pointer to this object, so the object must stay where it is until the
    // destructor takes the responder out again. The choice is a function because the answer
    // depends on the font that the panel offers, which a test cannot know in advance.
    explicit FontResponder(std::function<QFont(const QFont&)> choose,
                           QMessageBox::StandardButton questionAnswer = QMessageBox::No)
    {
        Prompt::setResponder([this, choose, questionAnswer](const PromptRequest& request) {
            requests.append(request);
            PromptAnswer answer;
            if (request.kind == PromptRequest::FontChoice) {
                answer.accepted = true;
                answer.font = choose(request.font);
            } else {
                // Only a question gets the configured button. Information and warnings are closed
                // with OK, so they can never be mistaken for consent to a weight change.
                answer.button = request.kind == PromptRequest::Question ? questionAnswer : QMessageBox::Ok;
            }
            return answer;
        });
    }
    ~FontResponder() { Prompt::clearResponder(); }

    // In the order asked: the font dialog comes first, and any message about the chosen font comes
    // after it.
    QList<PromptRequest> requests;
};

// What the user does in the font dialog, starting from the font it opens with.
enum FontChange {
    NothingChanged,          // OK at once, as the prompt layer answers it
    NothingChangedInDialog,  // OK at once in the toolkit's own dialog, opened on the offered font
    WeightOnly,              // the other weight of the same family
    OtherFamily,             // another family, same weight
    OtherFamilyOtherWeight,  // another family, whose answer has the other weight
    Italic,
    LargerSize,
    Underlined,
    MediumWeight,   // between normal and bold
    DemiBoldWeight, // nearer bold, but not bold
    BlackWeight,    // beyond bold
};

// Works on a copy of the offered font, so everything except the named property stays as the panel
// supplied it. The change is an int because it comes straight from a test data column.
QFont changedFont(const QFont& offered, int change)
{
    QFont font = offered;
    const bool bold = offered.weight() >= QFont::Bold;
    switch (change) {
    case NothingChanged:
        break;
    case NothingChangedInDialog: {
        // The dialog is never shown; setting and reading its current font is enough to pass the
        // font through Qt's matching against the installed families and styles. The result may
        // differ in detail from the offered font although the user changed nothing, and the panel
        // must not take that for a change.
        QFontDialog dialog;
        dialog.setCurrentFont(offered);
        font = dialog.currentFont();
        break;
    }
    case WeightOnly:
        font.setWeight(bold ? QFont::Normal : QFont::Bold);
        break;
    case OtherFamily:
    case OtherFamilyOtherWeight:
        // Comparing by prefix also passes over relatives of the current family and names with a
        // foundry added: with "DejaVu Sans" in use, "DejaVu Sans Mono" is skipped. QFontInfo
        // supplies the family really in use rather than the one requested. If no other family is
        // found the font keeps its family, and the test that uses it checks for that.
        for (const QString& family : QFontDatabase::families()) {
            if (!family.startsWith(QFontInfo(offered).family())) {
                font.setFamily(family);
                break;
            }
        }
        // The weight is flipped on top of the new family, like a dialog that lands on a different
        // style when the family changes.
        if (change == OtherFamilyOtherWeight)
            font.setWeight(bold ? QFont::Normal : QFont::Bold);
        break;
    case Italic:
        font.setItalic(true);
        break;
    case LargerSize:
        font.setPointSize(offered.pointSize() + 4);
        break;
    case Underlined:
        font.setUnderline(true);
        break;
    // In Qt's scale Normal is 400, Medium 500, DemiBold 600, Bold 700 and Black 900. This and the
    // next two cases give weights that a bold-or-normal file cannot store exactly.
    case MediumWeight:
        font.setWeight(QFont::Medium);
        break;
    case DemiBoldWeight:
        font.setWeight(QFont::DemiBold);
        break;
    case BlackWeight:
        font.setWeight(QFont::Black);
        break;
    }
    return font;
}

} // namespace

// Drives a SyntaxTab through its widgets, found by object name, inside a fresh test environment.
// Qt Test runs init() and cleanup() around each test function and around each row of the
// data-driven ones, so no definition or edit carries over. Tests queue the answers to prompts
// first and click afterwards, use load() for opening the settings dialog and save() for OK, and
// then look at the panel, the files in the syntax folder or the formats on a page.
class SyntaxTabTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The environment has to be in place before the panel is built; cleanup() takes them down
        // in the reverse order.
        env = std::make_unique<TestEnvironment>();
        tab = std::make_unique<SyntaxTab>(nullptr);
    }
    void cleanup()
    {
        tab.reset();
        env.reset();
    }

    void startState();
    void listsTheFolderAndSkipsWhatItCannotRead();
    void editedRuleReachesPagesOpenedAfterwards();
    void currentPageTakesTheEditAfterOk();
    void hostileExtensionsAreRefused_data();
    void hostileExtensionsAreRefused();
    void nothingTypedRegistersNothingSilently();
    void fontButtonKeepsWhatTheFileCanKeep_data();
    void fontButtonKeepsWhatTheFileCanKeep();
    void extensionsDifferingInCaseAreDistinct();
    void leadingDotIsDropped();
    void cancelledEditsAreDroppedAndUntouchedFilesStay();
    void failedWriteKeepsTheOldFile();
    void elementButtonsWorkAfterALanguageSwitch();
    void highlightSwitchIsReadByPages();

private:
    // A missing name or a widget of another type ends the run through qFatal, so callers use the
    // result without a null check.
    template <typename T> T* child(const char* name) const
    {
        T* widget = tab->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QComboBox* extensions() const { return child<QComboBox>("extensionComboBox"); }
    QListWidget* elements() const { return child<QListWidget>("elementsListWidget"); }
    // Stands for the settings dialog being shown. Calling it again reads the folder anew and drops
    // edits that were not saved.
    void load()
    {
        QSettings settings;
        tab->loadSettings(settings);
    }
    // Stands for OK in the settings dialog. The panel stays usable afterwards, so a test can go on
    // editing and save again.
    void save()
    {
        QSettings settings;
        tab->saveSettings(settings);
    }
    void addExtension(PromptRecorder& prompts, const QString& extension)
    {
        // The answer is queued before the click because the click runs the whole handler, prompt
        // included, before it returns.
        prompts.answerText(extension);
        child<QPushButton>("newButton")->click();
    }
    // Edit... on the current element: the pattern editor gets the given patterns added and OK.
    void addPatterns(PromptRecorder& prompts, const QStringList& patterns)
    {
        // The callback runs while the pattern editor is open, inside the click below. Each text
        // answer is queued just before the button that asks for it, so the answers cannot get out
        // of step. One pattern makes two prompts, the editor and the text question.
        prompts.answerDialog([&prompts, patterns](QDialog* dialog) {
            auto* editor = qobject_cast<GroupDialog*>(dialog);
            for (const QString& pattern : patterns) {
                prompts.answerText(pattern);
                editor->newPatternButton()->click();
            }
            editor->okPatternButton()->click();
            return int(QDialog::Accepted);
        });
        child<QPushButton>("editButton")->click();
    }
    // Sets the text colour of the current element; the background has a button of its own.
    void pickColor(PromptRecorder& prompts, const QColor& color)
    {
        prompts.answerColor(color);
        child<QToolButton>("colorToolButton")->click();
    }
    // An empty name gives the syntax folder itself, which is how the tests list or rename it.
    QString syntaxPath(const QString& name) const { return env->path(QStringLiteral("sys/sysr/sn/") + name); }

    // Declared before the panel, so the panel is destroyed first even when cleanup() has not run.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<SyntaxTab> tab;
};

void SyntaxTabTest::startState()
{
    PromptRecorder prompts;
    load();
    QCOMPARE(tab->objectName(), QStringLiteral("SyntaxSettPanel"));
    QVERIFY(child<QCheckBox>("defaultHighlightCheckBox")->isChecked());
    QCOMPARE(child<QCheckBox>("defaultHighlightCheckBox")->text(), QStringLiteral("Highlight syntax by default"));
    QCOMPARE(child<QLabel>("mainLabel")->text(), QStringLiteral("  Syntax highlighting:"));
    QVERIFY(!child<QLabel>("label_3")->pixmap().isNull());
    // An empty syntax folder gives no extensions, yet the four element rows are there from the
    // start with the first one chosen.
    QCOMPARE(extensions()->count(), 0);
    QCOMPARE(elements()->count(), 4);
    const QStringList names{ "Keywords", "Types", "Comments", "Text" };
    for (int row = 0; row < 4; ++row)
        QCOMPARE(elements()->item(row)->text(), names[row]);
    QCOMPARE(elements()->currentRow(), 0);

    // No Windows-only family anywhere: every text uses the desktop's family.
    for (QWidget* widget : tab->findChildren<QWidget*>())
        QVERIFY2(widget->font().family() == QApplication::font().family(), qPrintable(widget->objectName()));

    // Without an extension the element buttons have nothing to act on and ask nothing.
    for (const char* name : { "fontToolButton", "colorToolButton", "bgColorToolButton" })
        child<QToolButton>(name)->click();
    child<QPushButton>("editButton")->click();
    // Covers the loading as well as the clicks, since the recorder was in place before load().
    QCOMPARE(prompts.count(), 0);
    // Both lookups answer with a null pointer when there is no such definition. Index -1 is what
    // an empty combo box reports as its current entry.
    QVERIFY(!tab->patternsFor(0, 0) && !tab->formatFor(-1, 0));
}

void SyntaxTabTest::listsTheFolderAndSkipsWhatItCannotRead()
{
    // Of these five files two are listed. One breaks off inside a tag, one has another suffix, and
    // upper.XML is passed over although its contents are a valid definition, because the suffix
    // has to be in lower case.
    env->writeFile("sys/sysr/sn/cpp.xml", cppDefinition);
    env->writeFile("sys/sysr/sn/py.xml", definition("<element name=\"Types\" color=\"blue\"><pattern>str</pattern></element>"));
    env->writeFile("sys/sysr/sn/bad.xml", "<syntax><element name=");
    env->writeFile("sys/sysr/sn/notes.txt", "not a definition");
    env->writeFile("sys/sysr/sn/upper.XML", cppDefinition);
    PromptRecorder prompts;
    load();
    // Reading the folder shows nothing, also for the broken file.
    QCOMPARE(prompts.count(), 0);
    QCOMPARE(extensions()->count(), 2);
    QCOMPARE(extensions()->itemText(0), QStringLiteral("cpp"));
    QCOMPARE(extensions()->itemText(1), QStringLiteral("py"));
    QCOMPARE(tab->definitions().size(), 2);
    // The first argument is the place in the extension list, the second the element row. Row 3 is
    // shown as "Text" but holds the group that the file calls Quotation.
    QCOMPARE(*tab->patternsFor(0, 0), QVector<QString>{ "\\bint\\b" });
    QCOMPARE(*tab->patternsFor(0, 3), QVector<QString>{ "\"[^\"]*\"" });
    QCOMPARE(*tab->patternsFor(1, 1), QVector<QString>{ "str" });
    QCOMPARE(tab->formatFor(1, 1)->foreground().color(), QColor(Qt::blue));

    // The broken file cannot be registered anew over itself.
    const QByteArray broken = env->readFile("sys/sysr/sn/bad.xml").toUtf8();
    addExtension(prompts, "bad");
    QCOMPARE(prompts.last().kind, PromptRequest::Warning);
    QVERIFY(prompts.last().text.startsWith("The syntax file " + QDir::toNativeSeparators(syntaxPath("bad.xml"))
                                           + " exists but cannot be read ("));
    QCOMPARE(extensions()->count(), 2);
    // The refused registration must leave nothing behind to be written: bad.xml has to hold the
    // same bytes after OK, so that its owner can still repair it by hand.
    save();
    QCOMPARE(env->readFile("sys/sysr/sn/bad.xml").toUtf8(), broken);

    // Registering cpp again is refused as a duplicate.
    addExtension(prompts, "cpp");
    QVERIFY(prompts.asked("Warning", "This file extension is already registered!"));
    QCOMPARE(extensions()->count(), 2);

    // The chosen extension stays chosen when the dialog shows again.
    extensions()->setCurrentIndex(1);
    load();
    QCOMPARE(extensions()->currentText(), QStringLiteral("py"));
}

void SyntaxTabTest::editedRuleReachesPagesOpenedAfterwards()
{
    auto window = env->makeMainWindow();
    PromptRecorder prompts;
    load();
    // Creates the definition in memory with default colours, red for keywords and blue for types.
    // The later checks rely on both.
    addExtension(prompts, "qbx");
    QCOMPARE(prompts.requests[0].title, QStringLiteral("Register extension"));
    QCOMPARE(prompts.requests[0].text, QStringLiteral("New file extension: "));
    QCOMPARE(extensions()->currentText(), QStringLiteral("qbx"));
    QCOMPARE(tab->definitions().last()->fileName(), QStringLiteral("qbx.xml"));

    elements()->setCurrentRow(0);
    addPatterns(prompts, { "\\bfrob\\b", "\\bnit\\b" });
    pickColor(prompts, QColor("#aa00cc"));
    QCOMPARE(prompts.last().color, QColor(Qt::red)); // the colour dialog starts at the group's colour
    // Bold in another family and size: only the weight can be kept, which the user confirms.
    prompts.answerFont(QFont(QApplication::font().family(), 12, QFont::Bold));
    // Both answers are queued before the single click because that click raises two prompts, first
    // the font dialog and then the question about the weight.
    prompts.answer(QMessageBox::Yes);
    child<QToolButton>("fontToolButton")->click();
    QCOMPARE(prompts.last().kind, PromptRequest::Question);
    elements()->setCurrentRow(3); // "Text" is the definition's Quotation group
    addPatterns(prompts, { "'[^']*'" });
    prompts.answerColor(QColor("#ffffcc"));
    child<QToolButton>("bgColorToolButton")->click();
    // Nothing reaches the folder before OK.
    QVERIFY(!QFileInfo::exists(syntaxPath("qbx.xml")));
    save();
    QVERIFY(QFileInfo::exists(syntaxPath("qbx.xml")));
    QVERIFY(!prompts.asked("Warning"));

    // A page opened afterwards is highlighted by the new rules.
    Page page(window.get());
    // The path only supplies the extension that selects the definition; no file a.qbx is ever
    // written. In the text, frob covers 0 to 3, nit 5 to 7, frobs 9 to 13 and 'x' 15 to 17.
    page.setTextContents(env->path("a.qbx"), QStringLiteral("frob nit frobs 'x'"), QString());
    QVERIFY(page.syntaxHighlighter());
    const QTextBlock block = page.document()->firstBlock();
    paintLines(page, block.blockNumber(), block.blockNumber());
    QVERIFY(colouredAt(block, QColor("#aa00cc"), 0, 4, true));
    QVERIFY(colouredAt(block, QColor("#aa00cc"), 5, 3, true));
    // The pattern ends in \b, and in "frobs" the b is followed by another word character, so the
    // first four letters there must stay plain.
    QVERIFY(!colouredAt(block, QColor("#aa00cc"), 9, 4));
    bool quoted = false;
    // colouredAt looks at the text colour only, so the background of the quoted part is searched
    // for here: three characters from 15, quotes included.
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        quoted = quoted || (range.start == 15 && range.length == 3 && range.format.background().color() == QColor("#ffffcc"));
    QVERIFY(quoted);

    // The written definition survives a reload of the panel.
    auto again = std::make_unique<SyntaxTab>(nullptr);
    QSettings settings;
    again->loadSettings(settings);
    QCOMPARE(again->definitions().size(), 1);
    QCOMPARE(*again->patternsFor(0, 0), QVector<QString>({ "\\bfrob\\b", "\\bnit\\b" }));
    QCOMPARE(again->formatFor(0, 0)->foreground().color(), QColor("#aa00cc"));
    QVERIFY(again->formatFor(0, 0)->fontWeight() >= QFont::Bold);
    QCOMPARE(*again->patternsFor(0, 3), QVector<QString>({ "'[^']*'" }));
    QCOMPARE(again->formatFor(0, 3)->background().color(), QColor("#ffffcc"));
    // The types were never touched, so their default colour has to be written out and read back
    // too.
    QCOMPARE(again->formatFor(0, 1)->foreground().color(), QColor(Qt::blue));
    QVERIFY(!again->isModified(0));
}

void SyntaxTabTest::currentPageTakesTheEditAfterOk()
{
    env->writeFile("sys/sysr/sn/cpp.xml", cppDefinition);
    env->writeFile("main.cpp", "int frob;\n");
    auto window = env->makeMainWindow({ env->path("main.cpp") });
    Page* page = window->currentPage();
    // The page was opened under the old rules and already has its highlighter. The rest of the
    // test is about that same page picking up the new ones.
    QVERIFY(page && page->syntaxHighlighter());
    PromptRecorder prompts;
    load();
    elements()->setCurrentRow(0);
    addPatterns(prompts, { "\\bfrob\\b" });
    pickColor(prompts, QColor("#0a0b0c"));
    save();
    // What the main window does once the settings dialog is accepted.
    window->updateCurrentState();
    const QTextBlock block = page->document()->firstBlock();
    paintLines(*page, block.blockNumber(), block.blockNumber());
    // Both words are expected in the new colour: the added pattern joins the existing one for int,
    // and the colour belongs to the whole group.
    QVERIFY(colouredAt(block, QColor("#0a0b0c"), 0, 3));
    QVERIFY(colouredAt(block, QColor("#0a0b0c"), 4, 4));
    // The pattern editor, its text question and the colour dialog. Saving and refreshing the
    // window ask nothing.
    QCOMPARE(prompts.count(), 3);
}

void SyntaxTabTest::hostileExtensionsAreRefused_data()
{
    QTest::addColumn<QString>("extension");
    // Blanks are refused with a message, unlike an empty text, which is passed over silently.
    QTest::newRow("blanks") << "   ";
    QTest::newRow("dot dot") << "..";
    // Once its leading dot is dropped nothing is left of this one. The message still quotes the
    // dot as typed.
    QTest::newRow("dot") << ".";
    QTest::newRow("parent folder") << "../x";
    // Two dots in a row are refused anywhere in the name, while a single one inside it, as in
    // tar.gz, is accepted.
    QTest::newRow("dots inside") << "a..b";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("absolute") << "/tmp/x";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("colon") << "c:x";
    QTest::newRow("star") << "c*";
    QTest::newRow("question") << "c?";
    QTest::newRow("quote") << "c\"";
    QTest::newRow("angle") << "<c>";
    QTest::newRow("pipe") << "c|d";
    QTest::newRow("tab") << "c\td";
    QTest::newRow("line feed") << "c\nd";
    // The null character is joined on as a QChar because a plain string literal would end at it
    // and leave an empty text.
    QTest::newRow("nul") << QString(QChar(0)) + "c";
    // With ".xml" added this would make a file name of 264 characters.
    QTest::newRow("too long") << QString(260, QLatin1Char('x'));
}

void SyntaxTabTest::hostileExtensionsAreRefused()
{
    QFETCH(QString, extension);
    PromptRecorder prompts;
    load();
    // The folders above the syntax folder are recorded too, because that is where a name with a
    // path in it would end up: "../x" would turn sys/sysr/sn/../x.xml into sys/sysr/x.xml.
    const QStringList sysBefore = entries(env->path("sys/sysr"));
    const QStringList rootBefore = entries(env->root());
    addExtension(prompts, extension);
    // The question for the name and the warning, with no second question after the refusal.
    QCOMPARE(prompts.count(), 2);
    QCOMPARE(prompts.last().kind, PromptRequest::Warning);
    QCOMPARE(prompts.last().title, QStringLiteral("Warning"));
    QCOMPARE(prompts.last().text, hostileMessage.arg(extension));
    QCOMPARE(extensions()->count(), 0);
    QVERIFY(tab->definitions().isEmpty());
    // Saves after the refusal, so a definition kept by mistake would now appear as a file in one
    // of the three listings.
    save();
    QCOMPARE(entries(syntaxPath(QString())), QStringList());
    QCOMPARE(entries(env->path("sys/sysr")), sysBefore);
    QCOMPARE(entries(env->root()), rootBefore);

    // Cancelling the question asks nothing more; a plain name next to a hostile one is fine.
    prompts.answerCancel();
    child<QPushButton>("newButton")->click();
    QCOMPARE(prompts.count(), 3);
    addExtension(prompts, "tar.gz");
    QCOMPARE(extensions()->count(), 1);
    QVERIFY(tab->patternsFor(0, 0)); // a dot inside the name no longer hides the definition
}

void SyntaxTabTest::nothingTypedRegistersNothingSilently()
{
    PromptRecorder prompts;
    load();
    // OK with an empty text, then Cancel: only the two questions for the name are asked.
    addExtension(prompts, QString());
    prompts.answerCancel();
    child<QPushButton>("newButton")->click();
    QCOMPARE(prompts.count(), 2);
    for (const PromptRequest& request : prompts.requests) {
        QCOMPARE(request.kind, PromptRequest::TextInput);
        QCOMPARE(request.title, QStringLiteral("Register extension"));
        QCOMPARE(request.text, QStringLiteral("New file extension: "));
        // The input field opens empty, not with a suggestion or the text from the time before.
        QCOMPARE(request.textValue, QString());
    }
    QCOMPARE(extensions()->count(), 0);
    QVERIFY(tab->definitions().isEmpty());
    save();
    QCOMPARE(entries(syntaxPath(QString())), QStringList());
}

// Each row starts from the shipped c.xml, where keywords are bold and comments are not. The answer
// counts only where a question is asked; the other rows hold No as a filler.
void SyntaxTabTest::fontButtonKeepsWhatTheFileCanKeep_data()
{
    QTest::addColumn<int>("row");    // of the element list: 0 Keywords (bold in c.xml), 2 Comments
    QTest::addColumn<int>("change"); // FontChange
    QTest::addColumn<int>("answer"); // to the question whether to take the weight
    QTest::addColumn<int>("asked");  // the message after the font dialog, -1 for none
    QTest::addColumn<bool>("bold");  // the element afterwards
    const int none = -1;
    const int info = PromptRequest::Information;
    const int question = PromptRequest::Question;
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    QTest::newRow("bold, OK at once") << 0 << int(NothingChanged) << no << none << true;
    QTest::newRow("bold, OK at once in the toolkit's dialog") << 0 << int(NothingChangedInDialog) << no << none << true;
    QTest::newRow("normal, OK at once in the toolkit's dialog")
        << 2 << int(NothingChangedInDialog) << no << none << false;
    // Exactly Normal or exactly Bold can be stored in full, so the change is taken without a
    // message.
    QTest::newRow("bold made normal") << 0 << int(WeightOnly) << no << none << false;
    QTest::newRow("normal made bold") << 2 << int(WeightOnly) << no << none << true;
    // The weight is the same as before, so there is nothing to decide and the user is only told
    // what is lost.
    QTest::newRow("another family") << 0 << int(OtherFamily) << no << info << true;
    // The user picked a family, but the weight came along with it. Since that would alter the
    // element, it is asked about: No keeps the old weight, Yes takes the new one.
    QTest::newRow("another family answering normal, kept bold") << 0 << int(OtherFamilyOtherWeight) << no << question
                                                                << true;
    QTest::newRow("another family answering normal, taken") << 0 << int(OtherFamilyOtherWeight) << yes << question
                                                            << false;
    QTest::newRow("another family answering bold, taken") << 2 << int(OtherFamilyOtherWeight) << yes << question
                                                          << true;
    QTest::newRow("italic") << 0 << int(Italic) << no << info << true;
    QTest::newRow("larger") << 2 << int(LargerSize) << no << info << false;
    QTest::newRow("underlined") << 0 << int(Underlined) << no << info << true;
    // Weights from Bold up count as bold, lower ones as normal. Medium (500) on a normal element
    // therefore changes nothing and only informs. DemiBold (600) on a bold element would make it
    // normal, and Black (900) on a normal one would make it bold, so both of those ask first.
    QTest::newRow("normal made medium") << 2 << int(MediumWeight) << no << info << false;
    QTest::newRow("bold made semi-bold, kept bold") << 0 << int(DemiBoldWeight) << no << question << true;
    QTest::newRow("bold made semi-bold, taken as normal") << 0 << int(DemiBoldWeight) << yes << question << false;
    QTest::newRow("normal made black, taken as bold") << 2 << int(BlackWeight) << yes << question << true;
}

void SyntaxTabTest::fontButtonKeepsWhatTheFileCanKeep()
{
    QFETCH(int, row);
    QFETCH(int, change);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(bool, bold);
    QFile shipped(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/c.xml"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray original = shipped.readAll();
    env->writeFile("sys/sysr/sn/c.xml", original);
    load();
    QCOMPARE(extensions()->currentText(), QStringLiteral("c"));
    elements()->setCurrentRow(row);
    const bool wasBold = row == 0;
    // Guards the assumption in the line above: if the shipped c.xml ever changes its weights, the
    // test stops here rather than at a puzzling later check.
    QCOMPARE(tab->formatFor(0, row)->fontWeight() >= QFont::Bold, wasBold);
    // The toolkit's dialog can only land on styles that are installed. Without a bold one it would
    // hand back another weight, and that row could no longer stand for a user who changed nothing.
    if (change == NothingChangedInDialog && wasBold) {
        bool anyBold = false;
        for (const QString& family : QFontDatabase::families()) {
            for (const QString& style : QFontDatabase::styles(family))
                anyBold = anyBold || QFontDatabase::weight(family, style) == QFont::Bold;
        }
        if (!anyBold)
            QSKIP("no font on this machine has a bold style for the dialog to open on");
    }

    // Installed until the end of the function, so a message raised while saving would be answered
    // and recorded as well.
    FontResponder prompts([change](const QFont& offered) { return changedFont(offered, change); },
                          QMessageBox::StandardButton(answer));
    child<QToolButton>("fontToolButton")->click();

    // The dialog opens with the element's weight, upright, on a family it lists.
    QVERIFY(!prompts.requests.isEmpty());
    const QFont offered = prompts.requests.first().font;
    QCOMPARE(prompts.requests.first().kind, PromptRequest::FontChoice);
    QCOMPARE(offered.weight(), wasBold ? QFont::Bold : QFont::Normal);
    QCOMPARE(offered.style(), QFont::StyleNormal);
    // A family that the dialog does not list could be swapped for another as it opens, and a plain
    // OK would then look like a choice of font.
    QVERIFY2(QFontDatabase::families().contains(offered.family()), qPrintable(offered.family()));
    const bool otherFamily = change == OtherFamily || change == OtherFamilyOtherWeight;
    // changedFont returns the family unchanged when it finds no other, and then the expected
    // message would not come.
    if (otherFamily && changedFont(offered, change).family() == offered.family())
        QSKIP("this machine has no second font family");

    // With -1 in the column the font dialog must be the only prompt; otherwise exactly one message
    // follows it.
    QCOMPARE(prompts.requests.size(), asked < 0 ? 1 : 2);
    if (asked >= 0) {
        QCOMPARE(int(prompts.requests.last().kind), asked);
        QCOMPARE(prompts.requests.last().title, QStringLiteral("Font"));
        // Only the opening is compared because the rest depends on the case. The element's name
        // must still appear in it.
        QVERIFY(prompts.requests.last().text.startsWith(QStringLiteral(
            "A syntax file keeps only whether an element is bold or normal. The family, size, slant and effects of "
            "the font you chose, and a weight other than these two, are not kept.")));
        QVERIFY(prompts.requests.last().text.contains(elements()->item(row)->text()));
    }
    QCOMPARE(tab->formatFor(0, row)->fontWeight() >= QFont::Bold, bold);
    // The definition counts as modified only if the stored weight really changed. Another family
    // on the bold keywords leaves bold and wasBold both true, so it stays unmodified and is not
    // rewritten.
    QCOMPARE(tab->isModified(0), bold != wasBold);

    save();
    if (bold == wasBold) {
        // Nothing the file keeps has changed: the definition stays byte for byte.
        QCOMPARE(QByteArray(env->readFile("sys/sysr/sn/c.xml").toUtf8()), original);
        return;
    }
    // The braces matter: with round brackets the line would declare a function instead of an
    // object.
    SyntaxFile before{ QString() };
    QVERIFY(before.readFile(QStringLiteral(QUIBBET_SOURCE_DIR "/resources/syntax/c.xml")));
    SyntaxFile after{ QString() };
    QVERIFY(after.readFile(syntaxPath("c.xml")));
    // Compares all groups, not just the edited one, so that a weight change that damages patterns
    // or colours elsewhere is noticed. Only the weight of the chosen row may differ.
    for (int group = 0; group < SyntaxFile::GroupCount; ++group) {
        const auto g = SyntaxFile::Group(group);
        QCOMPARE(after.patterns(g), before.patterns(g));
        QCOMPARE(after.format(g).foreground(), before.format(g).foreground());
        QCOMPARE(after.format(g).fontWeight() >= QFont::Bold,
                 group == row ? bold : before.format(g).fontWeight() >= QFont::Bold);
    }
}

void SyntaxTabTest::extensionsDifferingInCaseAreDistinct()
{
    PromptRecorder prompts;
    load();
    // Both definitions are saved into the same folder as cpp.xml and CPP.xml, so the test needs a
    // file system that tells the two names apart.
    addExtension(prompts, "cpp");
    addExtension(prompts, "CPP");
    QCOMPARE(extensions()->count(), 2);
    QVERIFY(!prompts.asked("Warning"));

    // The buttons act on the definition of the chosen entry, never on a namesake.
    extensions()->setCurrentIndex(1);
    elements()->setCurrentRow(0);
    pickColor(prompts, QColor("#0000aa"));
    addPatterns(prompts, { "UPPER" });
    // The first entry still has its default red and no patterns, which shows that the edits went
    // to the second one only.
    QCOMPARE(tab->formatFor(0, 0)->foreground().color(), QColor(Qt::red));
    QCOMPARE(tab->formatFor(1, 0)->foreground().color(), QColor("#0000aa"));
    QVERIFY(tab->patternsFor(0, 0)->isEmpty());
    save();

    SyntaxFile lower{ QString() };
    QVERIFY(lower.readFile(syntaxPath("cpp.xml")));
    SyntaxFile upper{ QString() };
    QVERIFY(upper.readFile(syntaxPath("CPP.xml")));
    QVERIFY(lower.keywordPatterns.isEmpty());
    QCOMPARE(lower.keywordFormat.foreground().color(), QColor(Qt::red));
    QCOMPARE(upper.keywordPatterns, QVector<QString>{ "UPPER" });
    QCOMPARE(upper.keywordFormat.foreground().color(), QColor("#0000aa"));
}

void SyntaxTabTest::leadingDotIsDropped()
{
    // ".cpp" would otherwise become a hidden ".cpp.xml" that no page and no later opening finds.
    PromptRecorder prompts;
    load();
    addExtension(prompts, ".qbx");
    QVERIFY(!prompts.asked("Warning"));
    QCOMPARE(extensions()->currentText(), QStringLiteral("qbx"));
    save();
    QVERIFY(QFileInfo::exists(syntaxPath("qbx.xml")));
    QVERIFY(!QFileInfo::exists(syntaxPath(".qbx.xml")));
    load();
    // Found again after a reload, so the written name is one that the folder scan picks up.
    QCOMPARE(extensions()->findText(QStringLiteral("qbx")), 0);
}

void SyntaxTabTest::cancelledEditsAreDroppedAndUntouchedFilesStay()
{
    env->writeFile("sys/sysr/sn/cpp.xml", cppDefinition);
    env->writeFile("sys/sysr/sn/py.xml", definition("<element name=\"Types\"><pattern>str</pattern></element>"));
    PromptRecorder prompts;
    load();
    extensions()->setCurrentIndex(0);
    elements()->setCurrentRow(0);
    addPatterns(prompts, { "cancelled" });
    pickColor(prompts, QColor("#123456"));
    // Registered but never saved, so it exists only in the panel and has to vanish with the other
    // edits.
    addExtension(prompts, "gone");
    // A cancelled colour or font dialog changes nothing.
    extensions()->setCurrentIndex(1);
    // One cancel is queued for each click. Index 1 is py, which has had no edits so far, so the
    // flag checked below can only come from these two dialogs.
    prompts.answerCancel();
    child<QToolButton>("colorToolButton")->click();
    prompts.answerCancel();
    child<QToolButton>("fontToolButton")->click();
    QVERIFY(!tab->isModified(1));

    // The settings dialog was cancelled and opens again: the folder's definitions show.
    load();
    QCOMPARE(extensions()->count(), 2);
    QCOMPARE(*tab->patternsFor(0, 0), QVector<QString>{ "\\bint\\b" });
    QCOMPARE(tab->formatFor(0, 0)->foreground().color(), QColor("#ff0000"));

    // OK without edits rewrites nothing: the files keep their own text, comments included.
    save();
    QCOMPARE(env->readFile("sys/sysr/sn/cpp.xml").toUtf8(), cppDefinition);
    QVERIFY(!QFileInfo::exists(syntaxPath("gone.xml")));
}

void SyntaxTabTest::failedWriteKeepsTheOldFile()
{
    env->writeFile("sys/sysr/sn/cpp.xml", cppDefinition);
    PromptRecorder prompts;
    load();
    // Row 1 is Types, a group that cpp.xml does not contain, so the written file differs from the
    // old one by a whole element.
    elements()->setCurrentRow(1);
    addPatterns(prompts, { "\\bsize_t\\b" });
    QVERIFY(tab->isModified(0));

    // The syntax folder is gone when OK is pressed.
    QVERIFY(QDir().rename(syntaxPath(QString()), env->path("sys/sysr/away")));
    save();
    QCOMPARE(prompts.last().kind, PromptRequest::Warning);
    QCOMPARE(prompts.last().title, QStringLiteral("Warning"));
    QVERIFY(prompts.last().text.startsWith(
        "Can't save these syntax files; they keep their old contents:\n" + QDir::toNativeSeparators(syntaxPath("cpp.xml"))
        + ": "));
    // The edit stays marked as unsaved after the failure. Without that the later save would skip
    // the file and the edit would be lost.
    QVERIFY(tab->isModified(0));
    // The key of the panel is stored all the same.
    QVERIFY(QSettings().contains("Syntax/HighlightByDefault"));
    QVERIFY(QDir().rename(env->path("sys/sysr/away"), syntaxPath(QString())));
    QCOMPARE(env->readFile("sys/sysr/sn/cpp.xml").toUtf8(), cppDefinition);
    // The listing includes hidden entries, so a half-written or temporary file from the failed
    // attempt would be seen.
    QCOMPARE(entries(syntaxPath(QString())), QStringList{ "cpp.xml" });

    // With the folder back the same edit is written.
    save();
    SyntaxFile back{ QString() };
    QVERIFY(back.readFile(syntaxPath("cpp.xml")));
    QCOMPARE(back.typePatterns, QVector<QString>{ "\\bsize_t\\b" });
    // The retry writes the whole definition, so the keywords read at the start must be in it
    // beside the new type pattern.
    QCOMPARE(back.keywordPatterns, QVector<QString>{ "\\bint\\b" });
}

void SyntaxTabTest::elementButtonsWorkAfterALanguageSwitch()
{
    PromptRecorder prompts;
    load();
    addExtension(prompts, "cpp");
    QTranslator polish;
    // The translation is read from the sys/sysr/lg folder beside the program, not from the test
    // environment, so the program must have been built with its translations in place.
    QVERIFY(polish.load(QStringLiteral("tavrin_pl"),
                        QFileInfo(QStringLiteral(QUIBBET_PROGRAM)).absolutePath() + QStringLiteral("/sys/sysr/lg")));
    QCoreApplication::installTranslator(&polish);
    QCoreApplication::processEvents(); // the change reaches the widgets as a posted event
    QCOMPARE(child<QLabel>("mainLabel")->text(), QString::fromUtf8("  Podświetlanie składni:"));
    QCOMPARE(child<QPushButton>("editButton")->text(), QString::fromUtf8("Edytuj..."));
    // The element names keep the texts they were built with.
    QCOMPARE(elements()->item(0)->text(), QStringLiteral("Keywords"));

    // Four different colours, one for each row, so that a button which picked the wrong group
    // after the switch would show up. Row 3, for example, must bring #440044 to the quotation
    // format.
    const QList<QColor> colors{ QColor("#110000"), QColor("#002200"), QColor("#000033"), QColor("#440044") };
    for (int row = 0; row < 4; ++row) {
        elements()->setCurrentRow(row);
        pickColor(prompts, colors[row]);
    }
    // A font the definition cannot keep is told in Polish too.
    elements()->setCurrentRow(0);
    // Normal weight at size 30: the keywords of a new definition are not bold, so only the size is
    // lost and a plain message is enough.
    prompts.answerFont(QFont(QApplication::font().family(), 30));
    child<QToolButton>("fontToolButton")->click();
    QCOMPARE(prompts.last().kind, PromptRequest::Information);
    QCOMPARE(prompts.last().title, QStringLiteral("Czcionka"));
    QCOMPARE(prompts.last().text,
             QString::fromUtf8("Plik składni przechowuje tylko to, czy element jest pogrubiony, czy zwykły. Rodzina, "
                               "rozmiar, pochylenie i efekty wybranej czcionki ani grubość inna niż te dwie nie "
                               "zostaną zachowane. „Keywords” pozostaje bez zmian."));
    QCoreApplication::removeTranslator(&polish);
    // The way back is a posted event as well; without handling it here the label checked below
    // would still be in Polish.
    QCoreApplication::processEvents();
    const SyntaxFile* file = tab->definitions().first();
    QCOMPARE(file->keywordFormat.foreground().color(), colors[0]);
    QCOMPARE(file->typeFormat.foreground().color(), colors[1]);
    QCOMPARE(file->commentFormat.foreground().color(), colors[2]);
    QCOMPARE(file->quotationFormat.foreground().color(), colors[3]);
    QCOMPARE(child<QLabel>("mainLabel")->text(), QStringLiteral("  Syntax highlighting:"));
}

void SyntaxTabTest::highlightSwitchIsReadByPages()
{
    env->writeFile("sys/sysr/sn/cpp.xml", cppDefinition);
    auto window = env->makeMainWindow();
    // Written before load(), so the panel has to take the value from the settings instead of its
    // default, which is on.
    QSettings().setValue("Syntax/HighlightByDefault", false);
    load();
    QVERIFY(!child<QCheckBox>("defaultHighlightCheckBox")->isChecked());
    save();
    Page plain(window.get());
    plain.setTextContents(env->path("a.cpp"), QStringLiteral("int x;"), QString());
    // A definition for cpp exists, so only the switch can be the reason that this page has no
    // highlighter.
    QVERIFY(!plain.syntaxHighlighter());

    // The same panel is switched on and saved again, and a new page is used because the first was
    // set up while the switch was off.
    child<QCheckBox>("defaultHighlightCheckBox")->setChecked(true);
    save();
    Page coloured(window.get());
    coloured.setTextContents(env->path("b.cpp"), QStringLiteral("int x;"), QString());
    QVERIFY(coloured.syntaxHighlighter());
}

// The test class has Q_OBJECT and lives in a .cpp file, so its generated meta-object code has to
// be included here, after the class is complete.
QUIBBET_TEST_MAIN(SyntaxTabTest)
#include "tst_syntaxtab.moc"
