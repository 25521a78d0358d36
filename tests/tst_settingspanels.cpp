// The settings panels on their own: what each shows when nothing is stored, what it stores,
// how stored values come back (ranges, unknown names), the widgets that depend on others,
// the drawn style previews, the e-mail panel's Browse and Use Default, and the texts after a
// language change.
#include "dontdialog.h"
#include "emailclient.h"
#include "settings/emailtab.h"
#include "settings/lineandbrackettab.h"
#include "settings/markertab.h"
#include "settings/othertab.h"
#include "settings/pentab.h"
#include "settings/printtab.h"
#include "settings/screenshottab.h"
#include "settings/shapetab.h"
#include "settings/textboxtab.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>

#include <functional>
#include <memory>

namespace {

// One panel of any kind with its two operations.
struct Panel
{
    // Owns the tab. Both closures below hold a raw pointer to the same heap object, so they work
    // only while this pointer keeps it alive. Moving a Panel is fine, since the tab itself stays
    // where it is, and the unique_ptr rules out copies that would share one tab.
    std::unique_ptr<QWidget> widget;
    std::function<void(QSettings&)> load;
    std::function<void(QSettings&)> save;

    // Captures the pointer with its concrete type T, so loadSettings and saveSettings are called
    // directly and the tabs need no common base class for them. The tab gets no parent, which
    // leaves the unique_ptr as its single owner.
    template <typename T>
    static Panel of()
    {
        Panel panel;
        auto* tab = new T(nullptr);
        panel.widget.reset(tab);
        panel.load = [tab](QSettings& settings) { tab->loadSettings(settings); };
        panel.save = [tab](QSettings& settings) { tab->saveSettings(settings); };
        return panel;
    }

    // Searches the whole widget tree below the panel by object name. The result is null when no
    // widget has that name or when it is not a W, so asking for a QSpinBox under the name of a
    // check box gives null and can serve as a type test.
    template <typename W = QWidget>
    W* child(const QString& name) const
    {
        return widget->findChild<W*>(name);
    }

    // Opens the application's default store just for this call. QSettings objects on the same
    // store within one process see each other's changes at once, so a value set through another
    // object just before is already visible here.
    void loadFromStore() const
    {
        QSettings settings;
        load(settings);
    }
    // Saves through a short-lived QSettings. It can be const because the stored function changes
    // the tab behind its pointer and not the Panel itself.
    void saveToStore() const
    {
        QSettings settings;
        save(settings);
    }
};

// Turns the class name used in the data tables into a live panel. There is no error for an unknown
// name: whatever matches none of the comparisons ends as an EmailTab, so a new panel needs its own
// branch here as well as an entry in panelNames().
Panel makePanel(const QString& name)
{
    if (name == QLatin1String("PenTab"))
        return Panel::of<PenTab>();
    if (name == QLatin1String("MarkerTab"))
        return Panel::of<MarkerTab>();
    if (name == QLatin1String("TextBoxTab"))
        return Panel::of<TextBoxTab>();
    if (name == QLatin1String("LineAndBracketTab"))
        return Panel::of<LineAndBracketTab>();
    if (name == QLatin1String("ShapeTab"))
        return Panel::of<ShapeTab>();
    if (name == QLatin1String("ScreenshotTab"))
        return Panel::of<ScreenshotTab>();
    if (name == QLatin1String("PrintTab"))
        return Panel::of<PrintTab>();
    if (name == QLatin1String("OtherTab"))
        return Panel::of<OtherTab>();
    return Panel::of<EmailTab>();
}

// The panels that a test goes through when it covers the whole dialog. The names must be spelled
// exactly as in makePanel(), because a name it does not know would give a second EmailTab instead
// of the panel meant. The static list is built once, so returning a reference is fine.
const QStringList& panelNames()
{
    static const QStringList names = { "PenTab",        "MarkerTab", "TextBoxTab", "LineAndBracketTab", "ShapeTab",
                                       "ScreenshotTab", "PrintTab",  "OtherTab",   "EmailTab" };
    return names;
}

// What a widget shows, in the form a test compares: a number, a check mark, a text.
QVariant shown(const QWidget* widget)
{
    // The type of the returned QVariant matters as much as its content, as the tables compare
    // against it: an int from a spin box, a QString from combo boxes and line edits, a bool from
    // buttons.
    if (auto* spin = qobject_cast<const QSpinBox*>(widget))
        return spin->value();
    // Has to come before the QComboBox test. QFontComboBox derives from QComboBox, so the general
    // branch would catch it first and give the text of the box instead of the family of its
    // current font.
    if (auto* fonts = qobject_cast<const QFontComboBox*>(widget))
        return fonts->currentFont().family();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    // Covers check boxes, radio buttons and push buttons alike. A button that is not checkable
    // reports false.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isChecked();
    // Reached for other kinds of widget and also for a null pointer, because qobject_cast passes
    // null through. The invalid QVariant equals none of the expected values in the tables.
    return QVariant();
}

// Resolves a requested family to the one the font system really supplies. Where Courier is not
// installed, a font box cannot show it, so the expected value is worked out on the same machine
// instead of being written down as a fixed name.
QString family(const QString& requested)
{
    return QFontInfo(QFont(requested)).family();
}

} // namespace

// Qt Test runs the private slots one by one and feeds a slot from the function of the same name
// with _data at its end. The tests share just the settings store and the handler query of
// EmailClient, and init() and cleanup() reset these so that the tests do not depend on their
// order.
class SettingsPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each row of a data-driven test too, not once per function. Tests
    // that count the stored keys or expect defaults rely on starting with nothing stored.
    void init() { QSettings().clear(); }
    // Runs even when a failed check has left the test function early, so the reset cannot be
    // skipped. The handler query must not outlive its test: one of the lambdas captures a local
    // counter by reference and would write to a dead variable if it were called later.
    void cleanup()
    {
        QSettings().clear();
        EmailClient::setHandlerQuery(nullptr);
    }

    void nothingStoredShowsTheReadersDefaults_data();
    void nothingStoredShowsTheReadersDefaults();
    void unchangedPanelsStoreWhatTheyShow_data();
    void unchangedPanelsStoreWhatTheyShow();
    void storedValuesComeBack_data();
    void storedValuesComeBack();
    void slidersFollowTheirSpinBoxes();
    void styleListsCarryDrawnPreviews();
    void styleIsStoredUntranslated();
    void shapeSelectionBoxIsStoredNowhere();
    void snapshotOutputAndNotice();
    void noticeSuppressedByItselfShowsUnchecked();
    void printHeaderGreysOutItsDetails();
    void emailFormatChoiceFollowsTheAttachBox();
    void browseChoosesAnyProgram();
    void useDefaultTakesTheDesktopsClient();
    void useDefaultWithoutClientChangesNothing();
    void textsAfterALanguageChange_data();
    void textsAfterALanguageChange();
    void titlesUseTheDesktopsFamily();
    void fontSizesAreTheStandardOnes();
};

// Each row names a panel for makePanel(), the object name of one widget and what shown() must give
// for it. The QVariant has to hold the type shown() returns for that widget, hence "10" as text
// for the font size combo box but 5 as a number for a spin box.
void SettingsPanelsTest::nothingStoredShowsTheReadersDefaults_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QVariant>("value");

    // The spin box starts at 1, so a default of 0 handed to it is raised to 1 by
    // QSpinBox::setValue.
    QTest::newRow("pen width (reader's 0 within the range)") << "PenTab" << "penWidthSpinBox" << QVariant(1);
    QTest::newRow("pen transparency") << "PenTab" << "penTransparencySpinBox" << QVariant(60);
    QTest::newRow("pen antialiasing") << "PenTab" << "penAntCheckBox" << QVariant(true);
    QTest::newRow("pen smoothing") << "PenTab" << "penSmoothCheckBox" << QVariant(false);
    QTest::newRow("pen selection") << "PenTab" << "showSelectionCheckBox" << QVariant(false);
    QTest::newRow("marker width") << "MarkerTab" << "markerWidthSpinBox" << QVariant(14);
    QTest::newRow("marker transparency") << "MarkerTab" << "markerTransparencySpinBox" << QVariant(60);
    QTest::newRow("marker antialiasing") << "MarkerTab" << "markerAntCheckBox" << QVariant(true);
    QTest::newRow("marker smoothing") << "MarkerTab" << "markerSmoothCheckBox" << QVariant(false);
    QTest::newRow("marker selection") << "MarkerTab" << "showSelectionCheckBox" << QVariant(false);
    // Expects the resolved family and not the literal name, because a font box shows a font that
    // really exists. The stored value is another matter, see the table of
    // unchangedPanelsStoreWhatTheyShow.
    QTest::newRow("text box family") << "TextBoxTab" << "fontFamilyComboBox" << QVariant(family("Courier"));
    QTest::newRow("text box size") << "TextBoxTab" << "fontSizeComboBox" << QVariant("10");
    QTest::newRow("text box once") << "TextBoxTab" << "useTextBoxOnceCheckBox" << QVariant(false);
    QTest::newRow("line width") << "LineAndBracketTab" << "lineWidthSpinBox" << QVariant(1);
    QTest::newRow("line style") << "LineAndBracketTab" << "lineStyleComboBox" << QVariant("Solid");
    QTest::newRow("line antialiasing") << "LineAndBracketTab" << "lineAntialiasingCheckBox" << QVariant(true);
    QTest::newRow("line selection") << "LineAndBracketTab" << "showSelectionCheckBox" << QVariant(false);
    QTest::newRow("shape width") << "ShapeTab" << "shapeLineWidthSpinBox" << QVariant(1);
    QTest::newRow("shape style") << "ShapeTab" << "shapeLineStyleComboBox" << QVariant("Solid");
    QTest::newRow("shape transparency") << "ShapeTab" << "shapeTransparencySpinBox" << QVariant(60);
    QTest::newRow("shape antialiasing") << "ShapeTab" << "shapeAntialiasingCheckBox" << QVariant(true);
    QTest::newRow("snapshot clipboard") << "ScreenshotTab" << "saveViewToClipboardRadio" << QVariant(true);
    QTest::newRow("snapshot file") << "ScreenshotTab" << "saveViewToFileRadio" << QVariant(false);
    QTest::newRow("snapshot e-mail") << "ScreenshotTab" << "sendViewViaEmailRadio" << QVariant(false);
    QTest::newRow("snapshot once") << "ScreenshotTab" << "useScreenShootOnceCheckBox" << QVariant(true);
    QTest::newRow("snapshot notice") << "ScreenshotTab" << "informInClipboardCheckBox" << QVariant(true);
    // The six print boxes share one expectation, so the object name serves as the row name as
    // well.
    for (const char* box : { "printHeaderCheckBox", "printFileNameCheckBox", "printDateCheckBox",
                             "printPageNumbersCheckBox", "printAnnotationsCheckBox", "printLineNumbersCheckBox" })
        QTest::newRow(box) << "PrintTab" << box << QVariant(true);
    QTest::newRow("export PDF") << "OtherTab" << "pdfRadioButton" << QVariant(true);
    QTest::newRow("export PS") << "OtherTab" << "psRadioButton" << QVariant(false);
    QTest::newRow("recent files") << "OtherTab" << "recentFilesSpinBox" << QVariant(5);
    QTest::newRow("tabs") << "OtherTab" << "tabsComboBox" << QVariant("Right");
    QTest::newRow("full screen") << "OtherTab" << "fullscreenAtStartCheckBox" << QVariant(false);
    QTest::newRow("synchronise") << "OtherTab" << "keepSynchroCheckBox" << QVariant(true);
    QTest::newRow("warn remove all") << "OtherTab" << "warnAllRemoveCheckBox" << QVariant(true);
    // The default is the literal word in brackets and not an empty text. A stored empty text is a
    // different case, with its own row in storedValuesComeBack_data.
    QTest::newRow("e-mail client") << "EmailTab" << "emailClientEdit" << QVariant("(empty)");
    QTest::newRow("attach") << "EmailTab" << "attachFileCheckBox" << QVariant(false);
    QTest::newRow("ZNL") << "EmailTab" << "znlRadio" << QVariant(true);
    QTest::newRow("use default") << "EmailTab" << "defaultButton" << QVariant(false);
}

// Moves the widget away from the expected value before loading. Without that, a panel whose load
// did nothing could still pass, because a freshly built widget may already show the default. Combo
// boxes and line edits are left as they were built.
void SettingsPanelsTest::nothingStoredShowsTheReadersDefaults()
{
    QFETCH(QString, panel);
    QFETCH(QString, object);
    QFETCH(QVariant, value);
    const Panel tab = makePanel(panel);
    // Values left behind by an earlier use of the panel go too.
    if (auto* box = tab.child<QAbstractButton>(object)) {
        // Sets the opposite of the expected state, so the load has to bring it back. Push buttons
        // are left out: the check mark of Use Default is not one of the stored settings, and the
        // row for it looks at the state it was built with.
        if (!qobject_cast<QPushButton*>(box))
            box->setChecked(!value.toBool());
    }
    // Goes to the far end of the range, or to the lower end if it is already at the top, so the
    // value really changes. The pen width goes from 1 to 10, for example, and the load must bring
    // it back to 1.
    if (auto* spin = tab.child<QSpinBox>(object))
        spin->setValue(spin->value() == spin->maximum() ? spin->minimum() : spin->maximum());
    tab.loadFromStore();
    QWidget* widget = tab.child(object);
    // Reports the object name when the widget is not found, which is more helpful than the
    // comparison with an invalid QVariant that would follow.
    QVERIFY2(widget, qPrintable(object));
    QCOMPARE(shown(widget), value);
}

// Each row is one key with the value left in the store after the panels were loaded and saved
// untouched. The type is checked too, so true must be written as a boolean here and not as 1.
void SettingsPanelsTest::unchangedPanelsStoreWhatTheyShow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // The form of each value is the one its reader expects: numbers, booleans, names.
    QTest::newRow("pen width") << "PenTool/LineWidth" << QVariant(1);
    QTest::newRow("pen transparency") << "PenTool/Transparency" << QVariant(60);
    QTest::newRow("pen antialiasing") << "PenTool/Antialiasing" << QVariant(true);
    QTest::newRow("pen smoothing") << "PenTool/Smoothing" << QVariant(false);
    QTest::newRow("pen selection") << "PenTool/DrawSelection" << QVariant(false);
    QTest::newRow("marker width") << "MarkerTool/LineWidth" << QVariant(14);
    QTest::newRow("marker transparency") << "MarkerTool/Transparency" << QVariant(60);
    QTest::newRow("marker antialiasing") << "MarkerTool/Antialiasing" << QVariant(true);
    QTest::newRow("marker smoothing") << "MarkerTool/Smoothing" << QVariant(false);
    QTest::newRow("marker selection") << "MarkerTool/ShowSelection" << QVariant(false);
    // What is stored is the family that was asked for, even when the font box shows a substitute.
    // A machine without Courier therefore does not overwrite the setting with the name of its own
    // replacement.
    QTest::newRow("text box family as asked for") << "TextBoxTool/DefaultFontFamily" << QVariant("Courier");
    QTest::newRow("text box size") << "TextBoxTool/DefaultFontSize" << QVariant(10);
    QTest::newRow("text box once") << "TextBoxTool/UseOnce" << QVariant(false);
    // Shows that saving is not neutral where the default lies outside the range: the spin box
    // raises 0 to 1, and the save then writes 1.
    QTest::newRow("line width (reader's 0 becomes 1)") << "LineTool/LineWidth" << QVariant(1);
    QTest::newRow("line style") << "LineTool/LineStyle" << QVariant("Solid");
    QTest::newRow("line antialiasing") << "LineTool/Antialiasing" << QVariant(true);
    QTest::newRow("line selection") << "LineTool/ShowSelection" << QVariant(false);
    QTest::newRow("shape width") << "ShapeTool/LineWidth" << QVariant(1);
    QTest::newRow("shape style") << "ShapeTool/LineStyle" << QVariant("Solid");
    QTest::newRow("shape transparency") << "ShapeTool/Transparency" << QVariant(60);
    QTest::newRow("shape antialiasing") << "ShapeTool/Antialiasing" << QVariant(true);
    QTest::newRow("snapshot clipboard") << "ScreenshotTool/SaveViewToClipboard" << QVariant(true);
    QTest::newRow("snapshot file") << "ScreenshotTool/SaveViewToFile" << QVariant(false);
    QTest::newRow("snapshot e-mail") << "ScreenshotTool/SendViewViaEmail" << QVariant(false);
    QTest::newRow("snapshot once") << "ScreenshotTool/UseOnce" << QVariant(true);
    QTest::newRow("snapshot notice") << "ScreenshotTool/InfoViewInClipboard" << QVariant(true);
    for (const char* key : { "Printing/PrintHeader", "Printing/PrintFileName", "Printing/PrintDate",
                             "Printing/PrintPageNumbers", "Printing/PrintAnnotations", "Printing/PrintLineNumbers" })
        QTest::newRow(key) << key << QVariant(true);
    QTest::newRow("export") << "Other/ExportToPdfFile" << QVariant(true);
    QTest::newRow("recent files") << "Other/MaxRecentFiles" << QVariant(5);
    QTest::newRow("tabs") << "Other/TabsPosition" << QVariant("Right");
    QTest::newRow("full screen") << "Other/FullscreenAtStart" << QVariant(false);
    QTest::newRow("synchronise") << "Other/SynchAnnotations" << QVariant(true);
    QTest::newRow("warn remove all") << "General/WarnRemoveAllAnnotations" << QVariant(true);
    QTest::newRow("e-mail client") << "General/EmailClient" << QVariant("(empty)");
    QTest::newRow("attach") << "General/AttachFileByDefault" << QVariant(false);
    QTest::newRow("format") << "General/AttachmentFormat" << QVariant("ZNL");
}

// Loads and saves all the panels for each row, although the row looks at one key. This way a value
// that another panel overwrites would show up as well. As init() emptied the store, a value found
// under the key must have been written by one of these saves.
void SettingsPanelsTest::unchangedPanelsStoreWhatTheyShow()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    for (const QString& name : panelNames()) {
        const Panel tab = makePanel(name);
        tab.loadFromStore();
        tab.saveToStore();
    }
    const QVariant stored = QSettings().value(key);
    QCOMPARE(stored, value);
    // Equality alone is too lenient here, since QVariant may convert between number types when it
    // compares, so that 1 equals true. Comparing the meta types demands the exact form.
    QCOMPARE(stored.metaType(), value.metaType());
}

// Each row follows one value through a full round: stored is written under key, value is what the
// widget shows after the load, and storedAgain is what a save then writes. The last two differ
// from the first where the panel has to adjust or reject what it reads.
void SettingsPanelsTest::storedValuesComeBack_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("storedAgain");

    QTest::newRow("pen width") << "PenTab" << "PenTool/LineWidth" << QVariant(7) << "penWidthSpinBox" << QVariant(7)
                               << QVariant(7);
    // 25 is above the end of the range from 1 to 10, so the box shows 10. The save writes what is
    // shown, and the 25 is gone from the store for good.
    QTest::newRow("pen width above the range") << "PenTab" << "PenTool/LineWidth" << QVariant(25)
                                               << "penWidthSpinBox" << QVariant(10) << QVariant(10);
    // A number can come out of a settings file as text. It must be converted on loading, and the
    // save turns it back into a real number.
    QTest::newRow("pen width as text, as the store file gives it")
        << "PenTab" << "PenTool/LineWidth" << QVariant("4") << "penWidthSpinBox" << QVariant(4) << QVariant(4);
    QTest::newRow("pen smoothing") << "PenTab" << "PenTool/Smoothing" << QVariant(true) << "penSmoothCheckBox"
                                   << QVariant(true) << QVariant(true);
    // This row and the next mark the limit from both sides: 50 is the last width that passes
    // unchanged, and 60 is brought down to 50.
    QTest::newRow("marker at its end") << "MarkerTab" << "MarkerTool/LineWidth" << QVariant(50)
                                       << "markerWidthSpinBox" << QVariant(50) << QVariant(50);
    QTest::newRow("marker above its end") << "MarkerTab" << "MarkerTool/LineWidth" << QVariant(60)
                                          << "markerWidthSpinBox" << QVariant(50) << QVariant(50);
    QTest::newRow("marker opaque") << "MarkerTab" << "MarkerTool/Transparency" << QVariant(0)
                                   << "markerTransparencySpinBox" << QVariant(0) << QVariant(0);
    // The widget is compared with the resolved family, the store with the literal one. The two can
    // differ when the font is not installed, and the literal name has to survive the round.
    QTest::newRow("text box family") << "TextBoxTab" << "TextBoxTool/DefaultFontFamily" << QVariant("DejaVu Sans")
                                     << "fontFamilyComboBox" << QVariant(family("DejaVu Sans"))
                                     << QVariant("DejaVu Sans");
    QTest::newRow("text box size") << "TextBoxTab" << "TextBoxTool/DefaultFontSize" << QVariant(14)
                                   << "fontSizeComboBox" << QVariant("14") << QVariant(14);
    // 13 is not among Qt's standard sizes and lies one away from both 12 and 14. The row settles
    // the tie: the smaller size is taken, and it replaces the 13 on saving.
    QTest::newRow("text box size not listed: the nearest") << "TextBoxTab" << "TextBoxTool/DefaultFontSize"
                                                           << QVariant(13) << "fontSizeComboBox" << QVariant("12")
                                                           << QVariant(12);
    QTest::newRow("line style") << "LineAndBracketTab" << "LineTool/LineStyle" << QVariant("Dash Dot Dot")
                                << "lineStyleComboBox" << QVariant("Dash Dot Dot") << QVariant("Dash Dot Dot");
    // Names are matched with their exact case. An unknown name leaves the current entry alone, and
    // that entry is Solid because the test has loaded the defaults first. The save then replaces
    // the unknown name.
    QTest::newRow("line style in other case keeps the entry")
        << "LineAndBracketTab" << "LineTool/LineStyle" << QVariant("dash") << "lineStyleComboBox" << QVariant("Solid")
        << QVariant("Solid");
    QTest::newRow("line width above the range") << "LineAndBracketTab" << "LineTool/LineWidth" << QVariant(9)
                                                << "lineWidthSpinBox" << QVariant(5) << QVariant(5);
    QTest::newRow("shape style") << "ShapeTab" << "ShapeTool/LineStyle" << QVariant("Dot")
                                 << "shapeLineStyleComboBox" << QVariant("Dot") << QVariant("Dot");
    QTest::newRow("shape transparency") << "ShapeTab" << "ShapeTool/Transparency" << QVariant(100)
                                        << "shapeTransparencySpinBox" << QVariant(100) << QVariant(100);
    QTest::newRow("print line numbers") << "PrintTab" << "Printing/PrintLineNumbers" << QVariant(false)
                                        << "printLineNumbersCheckBox" << QVariant(false) << QVariant(false);
    QTest::newRow("export PS") << "OtherTab" << "Other/ExportToPdfFile" << QVariant(false) << "psRadioButton"
                               << QVariant(true) << QVariant(false);
    // Zero is a valid number of recent files. Unlike the line widths, it must not be raised to 1
    // or swapped for the default of 5.
    QTest::newRow("recent files") << "OtherTab" << "Other/MaxRecentFiles" << QVariant(0) << "recentFilesSpinBox"
                                  << QVariant(0) << QVariant(0);
    QTest::newRow("tabs") << "OtherTab" << "Other/TabsPosition" << QVariant("Bottom") << "tabsComboBox"
                          << QVariant("Bottom") << QVariant("Bottom");
    QTest::newRow("tabs in lower case keep the item") << "OtherTab" << "Other/TabsPosition" << QVariant("left")
                                                      << "tabsComboBox" << QVariant("Right") << QVariant("Right");
    // The value arrives as the text "false". Converted by QVariant::toBool it gives false, whereas
    // a test for a non-empty text would take it as true. The save writes it as a real boolean.
    QTest::newRow("warn remove all as the question stores it")
        << "OtherTab" << "General/WarnRemoveAllAnnotations" << QVariant("false") << "warnAllRemoveCheckBox"
        << QVariant(false) << QVariant(false);
    QTest::newRow("e-mail client") << "EmailTab" << "General/EmailClient" << QVariant("/usr/bin/mailer --new")
                                   << "emailClientEdit" << QVariant("/usr/bin/mailer --new")
                                   << QVariant("/usr/bin/mailer --new");
    // An empty text counts as a stored value. It must come back empty and not turn into the
    // "(empty)" shown when the key does not exist.
    QTest::newRow("e-mail client empty") << "EmailTab" << "General/EmailClient" << QVariant("") << "emailClientEdit"
                                         << QVariant("") << QVariant("");
    QTest::newRow("format") << "EmailTab" << "General/AttachmentFormat" << QVariant("Original") << "originalRadio"
                            << QVariant(true) << QVariant("Original");
    // The same rule as for the style names: "pdf" does not match in its case, so the choice from
    // the first load stays and ZNL is written back.
    QTest::newRow("format in lower case keeps the choice") << "EmailTab" << "General/AttachmentFormat"
                                                           << QVariant("pdf") << "znlRadio" << QVariant(true)
                                                           << QVariant("ZNL");
}

void SettingsPanelsTest::storedValuesComeBack()
{
    QFETCH(QString, panel);
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, object);
    QFETCH(QVariant, value);
    QFETCH(QVariant, storedAgain);

    const Panel tab = makePanel(panel);
    // The first load puts the panel into its default state. Rows with an unknown name need this,
    // since their result is whatever was selected before the second load.
    tab.loadFromStore();
    QSettings().setValue(key, stored);
    tab.loadFromStore();
    QCOMPARE(shown(tab.child(object)), value);
    tab.saveToStore();
    QCOMPARE(QSettings().value(key), storedAgain);
}

// Checks the link in both directions on one pair after another: moving the slider must change the
// spin box, and setting the spin box must move the slider. The ranges have to agree, or one of the
// two would stop short of the other.
void SettingsPanelsTest::slidersFollowTheirSpinBoxes()
{
    // The slider names are unique only within a panel: horizontalSlider_3 belongs to the pen width
    // in one and to the line width in another. The lookup therefore has to go through the panel
    // named in the same row.
    const struct {
        const char* panel;
        const char* slider;
        const char* spin;
        int minimum;
        int maximum;
    } pairs[] = {
        { "PenTab", "horizontalSlider_3", "penWidthSpinBox", 1, 10 },
        { "PenTab", "horizontalSlider_4", "penTransparencySpinBox", 0, 100 },
        { "MarkerTab", "horizontalSlider", "markerWidthSpinBox", 1, 50 },
        { "MarkerTab", "horizontalSlider_2", "markerTransparencySpinBox", 0, 100 },
        { "LineAndBracketTab", "horizontalSlider_3", "lineWidthSpinBox", 1, 5 },
        { "ShapeTab", "horizontalSlider", "shapeLineWidthSpinBox", 1, 10 },
        { "ShapeTab", "horizontalSlider_2", "shapeTransparencySpinBox", 0, 100 },
    };
    for (const auto& pair : pairs) {
        const Panel tab = makePanel(QLatin1String(pair.panel));
        auto* slider = tab.child<QSlider>(QLatin1String(pair.slider));
        auto* spin = tab.child<QSpinBox>(QLatin1String(pair.spin));
        // Both pointers are used without further checks below, so the test has to stop here if one
        // is null. The spin box name tells which pair it was.
        QVERIFY2(slider && spin, pair.spin);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), pair.minimum);
        QCOMPARE(slider->maximum(), pair.maximum);
        QCOMPARE(spin->minimum(), pair.minimum);
        QCOMPARE(spin->maximum(), pair.maximum);
        // One step above the minimum is inside every range in the table and differs from the
        // maximum set next, so both assignments are real changes. For the pen width the values are
        // 2 and then 10.
        slider->setValue(pair.minimum + 1);
        QCOMPARE(spin->value(), pair.minimum + 1);
        spin->setValue(pair.maximum);
        QCOMPARE(slider->value(), pair.maximum);
        // Typed beyond the range, the spin box keeps its end.
        spin->setValue(pair.maximum + 5);
        // QSpinBox limits values set from code in the same way: for the pen width, 15 ends as 10,
        // and the slider stays at 10 with it.
        QCOMPARE(spin->value(), pair.maximum);
        QCOMPARE(slider->value(), pair.maximum);
    }
}

// Reads the icons pixel by pixel, as the style of a line can only be judged from what was drawn.
void SettingsPanelsTest::styleListsCarryDrawnPreviews()
{
    // The order is part of what is checked. styleIsStoredUntranslated relies on it when it picks
    // index 3 for Dash Dot and index 1 for Dash.
    const QStringList names = { "Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot" };
    for (const auto& [panel, list] : { std::pair<QString, QString>("LineAndBracketTab", "lineStyleComboBox"),
                                       std::pair<QString, QString>("ShapeTab", "shapeLineStyleComboBox") }) {
        const Panel tab = makePanel(panel);
        auto* combo = tab.child<QComboBox>(list);
        QVERIFY(combo);
        QCOMPARE(combo->iconSize(), QSize(50, 16));
        QCOMPARE(combo->count(), 5);
        QList<QImage> previews;
        for (int i = 0; i < combo->count(); ++i) {
            QCOMPARE(combo->itemText(i), names.at(i));
            // The entries carry no user data, so an entry is known by its position and text alone.
            QVERIFY(!combo->itemData(i).isValid());
            // The pixel positions used below hold for an image of exactly 50 by 16, which is why
            // the size is checked before any pixel is read.
            const QImage image = combo->itemIcon(i).pixmap(QSize(50, 16)).toImage();
            QCOMPARE(image.size(), QSize(50, 16));
            previews << image;
            // White ground, the style's black line along the middle, a light frame around.
            QCOMPARE(image.pixelColor(25, 4), QColor(Qt::white));
            // The line runs along row 8, and x = 3 is the first column counted below. The dashed
            // and dotted styles must begin with a mark there too, not with a gap.
            QCOMPARE(image.pixelColor(3, 8), QColor(Qt::black));
            // The frame colour is not pinned to an exact value. It must differ from the white
            // ground and lean towards blue.
            QVERIFY(image.pixelColor(0, 5) != QColor(Qt::white));
            QVERIFY(image.pixelColor(0, 5).blue() > image.pixelColor(0, 5).red());
            // Counts the black pixels from x = 3 to x = 46, which are 44 columns. A solid line
            // fills all 44. A broken one must leave at least one gap and still have more than 5
            // black pixels, so neither an empty nor a full line passes.
            int black = 0;
            for (int x = 3; x <= 46; ++x)
                black += image.pixelColor(x, 8) == QColor(Qt::black) ? 1 : 0;
            if (i == 0)
                QCOMPARE(black, 44);
            else
                QVERIFY2(black > 5 && black < 44, qPrintable(names.at(i)));
        }
        // Compares every pair once, ten comparisons for five styles. The pixel count cannot tell a
        // dash from a dot, so this is what proves that each style has a picture of its own.
        for (int i = 0; i < previews.size(); ++i)
            for (int j = i + 1; j < previews.size(); ++j)
                QVERIFY(previews.at(i) != previews.at(j));
    }
}

// Builds both panels under a translator and then checks that the store still receives the plain
// names. If translated text were stored, the setting would no longer be recognised after a change
// of language.
void SettingsPanelsTest::styleIsStoredUntranslated()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const Panel lines = makePanel(QStringLiteral("LineAndBracketTab"));
    const Panel shapes = makePanel(QStringLiteral("ShapeTab"));
    // The translator is needed only while the panels are built. With it gone, text that is looked
    // up again comes out without the context mark, which is what the check after the language
    // change depends on.
    QCoreApplication::removeTranslator(&translator);

    auto* lineList = lines.child<QComboBox>(QStringLiteral("lineStyleComboBox"));
    auto* shapeList = shapes.child<QComboBox>(QStringLiteral("shapeLineStyleComboBox"));
    // Shown in the panel's own context.
    QCOMPARE(lineList->itemText(3), QStringLiteral("LineAndBracketTab|Dash Dot"));
    QCOMPARE(shapeList->itemText(3), QStringLiteral("ShapeTab|Dash Dot"));
    lineList->setCurrentIndex(3);
    shapeList->setCurrentIndex(1);
    lines.saveToStore();
    shapes.saveToStore();
    // The entries shown at 3 and 1 carry the context mark, yet the stored names must be the bare
    // ones from the style list.
    QCOMPARE(QSettings().value(QStringLiteral("LineTool/LineStyle")).toString(), QStringLiteral("Dash Dot"));
    QCOMPARE(QSettings().value(QStringLiteral("ShapeTool/LineStyle")).toString(), QStringLiteral("Dash"));

    // A language change neither renames nor redraws the entries.
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so no event loop is needed. A panel that
    // fetched its entries anew would now show a plain "Dash Dot", and the next comparison would
    // fail.
    QCoreApplication::sendEvent(lines.widget.get(), &change);
    QCOMPARE(lineList->itemText(3), QStringLiteral("LineAndBracketTab|Dash Dot"));
    lines.loadFromStore();
    QCOMPARE(lineList->currentIndex(), 3);
}

// Fixes a special case of the shape panel: its selection box can be clicked like the others but
// has no key. The state lives in the widget alone and is kept as long as the panel exists.
void SettingsPanelsTest::shapeSelectionBoxIsStoredNowhere()
{
    const Panel tab = makePanel(QStringLiteral("ShapeTab"));
    tab.loadFromStore();
    auto* box = tab.child<QAbstractButton>(QStringLiteral("showSelectionCheckBox"));
    QVERIFY(!box->isChecked());
    box->click();
    tab.saveToStore();
    const QStringList keys = QSettings().allKeys();
    // The store was empty at the start, so these are exactly the keys this panel writes: width,
    // style, transparency and antialiasing. A new setting in the panel changes this number.
    QCOMPARE(keys.size(), 4);
    for (const QString& key : keys)
        QVERIFY(!key.contains(QLatin1String("Selection")));
    // The next opening shows the state the box was left in.
    tab.loadFromStore();
    QVERIFY(box->isChecked());
}

// The three outputs exclude each other, and the notice box is offered only with the clipboard. The
// steps build on one another, as later ones start from the buttons and keys that earlier ones left
// behind.
void SettingsPanelsTest::snapshotOutputAndNotice()
{
    const Panel tab = makePanel(QStringLiteral("ScreenshotTab"));
    tab.loadFromStore();
    auto* clipboard = tab.child<QAbstractButton>(QStringLiteral("saveViewToClipboardRadio"));
    auto* file = tab.child<QAbstractButton>(QStringLiteral("saveViewToFileRadio"));
    auto* mail = tab.child<QAbstractButton>(QStringLiteral("sendViewViaEmailRadio"));
    auto* notice = tab.child<QAbstractButton>(QStringLiteral("informInClipboardCheckBox"));
    QVERIFY(notice->isEnabled());
    QVERIFY(notice->isChecked());

    file->click();
    QVERIFY(!clipboard->isChecked());
    QVERIFY(!notice->isEnabled());
    // Greying out must not clear the check mark. The notice is still stored as true further down,
    // so the user's choice is there again on returning to the clipboard.
    QVERIFY(notice->isChecked());
    tab.saveToStore();
    // One object serves the rest of the test. It sees what the panel saves through its own
    // QSettings, because both work on the same store in one process.
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("ScreenshotTool/SaveViewToClipboard")), QVariant(false));
    QCOMPARE(settings.value(QStringLiteral("ScreenshotTool/SaveViewToFile")), QVariant(true));
    QCOMPARE(settings.value(QStringLiteral("ScreenshotTool/SendViewViaEmail")), QVariant(false));
    QCOMPARE(settings.value(QStringLiteral("ScreenshotTool/InfoViewInClipboard")), QVariant(true));

    mail->click();
    QVERIFY(!notice->isEnabled());
    clipboard->click();
    QVERIFY(notice->isEnabled());

    // A load follows the stored output, and the notice box follows the load.
    settings.setValue(QStringLiteral("ScreenshotTool/SaveViewToClipboard"), false);
    settings.setValue(QStringLiteral("ScreenshotTool/SaveViewToFile"), true);
    tab.loadFromStore();
    QVERIFY(file->isChecked());
    // No button was clicked for this. The load itself has to update the enabled state, otherwise
    // the box would stay enabled from the clipboard click before.
    QVERIFY(!notice->isEnabled());

    // Both on: the clipboard is shown, and storing turns the file off.
    settings.setValue(QStringLiteral("ScreenshotTool/SaveViewToClipboard"), true);
    // The file key is still true from the step above, so the load meets two outputs that are both
    // on. The clipboard takes precedence.
    tab.loadFromStore();
    QVERIFY(clipboard->isChecked());
    QVERIFY(notice->isEnabled());
    tab.saveToStore();
    QCOMPARE(settings.value(QStringLiteral("ScreenshotTool/SaveViewToFile")), QVariant(false));

    // All off: the buttons stay as they were, and the shown choice is stored.
    settings.setValue(QStringLiteral("ScreenshotTool/SaveViewToClipboard"), false);
    mail->click();
    // The file key was turned off by the last save, so now all three output keys are false and the
    // load finds no choice to show.
    settings.setValue(QStringLiteral("ScreenshotTool/SendViewViaEmail"), false);
    clipboard->click();
    tab.loadFromStore();
    QVERIFY(clipboard->isChecked());
    tab.saveToStore();
    // Saving repairs the store: it held no output at all, and now it holds the one that was shown.
    QCOMPARE(settings.value(QStringLiteral("ScreenshotTool/SaveViewToClipboard")), QVariant(true));
}

// The dialog and the settings panel meet in one key, ScreenshotTool/InfoViewInClipboard. The test
// goes both ways: the dialog switches the notice off and the panel shows it, then the panel
// switches it on and the dialog appears again.
void SettingsPanelsTest::noticeSuppressedByItselfShowsUnchecked()
{
    // The notice answered with "never show this message again".
    {
        // This dialog is never run. Its check box and its OK button are operated directly, which
        // is enough to store the answer. The block ends its life before the panel is built.
        DontDialog notice(QStringLiteral("Information"), QStringLiteral("Copied"), ForwardOk,
                          QStringLiteral("ScreenshotTool/InfoViewInClipboard"));
        notice.findChild<QAbstractButton*>(QStringLiteral("dontCheckBox"))->setChecked(true);
        notice.findChild<QAbstractButton*>(QStringLiteral("okButton"))->click();
    }
    const Panel tab = makePanel(QStringLiteral("ScreenshotTab"));
    tab.loadFromStore();
    auto* box = tab.child<QAbstractButton>(QStringLiteral("informInClipboardCheckBox"));
    QVERIFY(!box->isChecked());

    // Checked again and stored, the notice asks again.
    box->setChecked(true);
    tab.saveToStore();
    // Takes the place of the user for the dialog below and answers it with Accepted, while
    // counting what was asked.
    PromptRecorder prompts;
    prompts.answerDialog([](QDialog*) { return int(QDialog::Accepted); });
    DontDialog notice(QStringLiteral("Information"), QStringLiteral("Copied"), ForwardOk,
                      QStringLiteral("ScreenshotTool/InfoViewInClipboard"));
    notice.ask();
    // The count is the real proof. A notice that is still suppressed would return from ask()
    // without being run, and the count would be 0.
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::DialogRun);
    QCOMPARE(prompts.last().dialog, &notice);
}

// Separates two things that are easily mixed up: the header box decides whether its three details
// can be changed, but never changes their check marks or their stored values.
void SettingsPanelsTest::printHeaderGreysOutItsDetails()
{
    const Panel tab = makePanel(QStringLiteral("PrintTab"));
    const QStringList details = { "printFileNameCheckBox", "printDateCheckBox", "printPageNumbersCheckBox" };
    for (const QString& name : details)
        QVERIFY(tab.child(name)->isEnabled());

    // Gives one detail a state that differs from the others before the header goes off. If the
    // header box cleared or set its details, either this one or its neighbours would show it.
    tab.child<QAbstractButton>(QStringLiteral("printDateCheckBox"))->setChecked(false);
    // With nothing stored the header is on, so this click switches it off.
    tab.child<QAbstractButton>(QStringLiteral("printHeaderCheckBox"))->click();
    for (const QString& name : details)
        QVERIFY(!tab.child(name)->isEnabled());
    QVERIFY(tab.child<QAbstractButton>(QStringLiteral("printFileNameCheckBox"))->isChecked());
    // The annotations box does not belong to the header and has to stay available.
    QVERIFY(tab.child(QStringLiteral("printAnnotationsCheckBox"))->isEnabled());
    tab.saveToStore();
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("Printing/PrintHeader")), QVariant(false));
    QCOMPARE(settings.value(QStringLiteral("Printing/PrintFileName")), QVariant(true));
    QCOMPARE(settings.value(QStringLiteral("Printing/PrintDate")), QVariant(false));
    QCOMPARE(settings.value(QStringLiteral("Printing/PrintPageNumbers")), QVariant(true));

    // A load that turns the header on offers the details again.
    settings.setValue(QStringLiteral("Printing/PrintHeader"), true);
    // Turns the header on through the store and not by a click, so the enabled state must follow
    // the loaded value as well.
    tab.loadFromStore();
    for (const QString& name : details)
        QVERIFY(tab.child(name)->isEnabled());
}

// The choice of format is offered only while a file is to be attached, but it is remembered and
// stored regardless.
void SettingsPanelsTest::emailFormatChoiceFollowsTheAttachBox()
{
    const Panel tab = makePanel(QStringLiteral("EmailTab"));
    // Includes the label beside the radio buttons, so the loops look the names up as plain QWidget
    // and not as buttons.
    const QStringList formats = { "znlRadio", "pdfRadio", "pngRadio", "originalRadio", "attachmentLabel" };
    tab.loadFromStore();
    for (const QString& name : formats)
        QVERIFY2(!tab.child(name)->isEnabled(), qPrintable(name));

    auto* attach = tab.child<QAbstractButton>(QStringLiteral("attachFileCheckBox"));
    attach->click();
    for (const QString& name : formats)
        QVERIFY2(tab.child(name)->isEnabled(), qPrintable(name));
    // Works only after the attach box has been checked, as click() does nothing on a disabled
    // button.
    tab.child<QAbstractButton>(QStringLiteral("pngRadio"))->click();

    // Unchecked again, the choice is kept and still stored.
    attach->click();
    QVERIFY(!tab.child(QStringLiteral("pngRadio"))->isEnabled());
    QVERIFY(tab.child<QAbstractButton>(QStringLiteral("pngRadio"))->isChecked());
    tab.saveToStore();
    QCOMPARE(QSettings().value(QStringLiteral("General/AttachFileByDefault")), QVariant(false));
    // The format is written although attaching is off, so the choice is there when the box is
    // checked again.
    QCOMPARE(QSettings().value(QStringLiteral("General/AttachmentFormat")), QVariant("PNG"));

    // After this load the panel must enable the formats by itself, without a click on the attach
    // box.
    QSettings().setValue(QStringLiteral("General/AttachFileByDefault"), true);
    tab.loadFromStore();
    QVERIFY(tab.child(QStringLiteral("pngRadio"))->isEnabled());
}

// Goes through the file dialog twice, first cancelled and then answered, with Use Default checked
// beforehand. That shows a cancel leaves both the path and the button alone, while a chosen
// program replaces the path and releases the button.
void SettingsPanelsTest::browseChoosesAnyProgram()
{
    const Panel tab = makePanel(QStringLiteral("EmailTab"));
    tab.loadFromStore();
    auto* edit = tab.child<QLineEdit>(QStringLiteral("emailClientEdit"));
    auto* useDefault = tab.child<QPushButton>(QStringLiteral("defaultButton"));
    QVERIFY(useDefault->isCheckable());
    QVERIFY(!useDefault->isFlat());
    useDefault->setChecked(true);

    PromptRecorder prompts;
    prompts.answerCancel();
    tab.child<QPushButton>(QStringLiteral("browseButton"))->click();
    QCOMPARE(prompts.count(), 1);
    const PromptRequest request = prompts.last();
    QCOMPARE(request.kind, PromptRequest::OpenFileName);
    // The dialog belongs to the panel, so it is placed over it and not left without a parent.
    QCOMPARE(request.parent, tab.widget.get());
    QCOMPARE(request.title, QStringLiteral("Select E-mail Client"));
    QVERIFY(request.directory.isEmpty());
    // Programs here have no suffix: the filter lets every file through.
    QVERIFY(!request.filter.contains(QLatin1String(".exe")));
    QVERIFY(request.filter.contains(QLatin1String("(*)")));
    QCOMPARE(edit->text(), QStringLiteral("(empty)"));
    QVERIFY(useDefault->isChecked());

    // The path contains a space and goes into the field exactly as chosen, without quotes being
    // added.
    prompts.answerFiles({ QStringLiteral("/opt/Mail Client/bin/mailer") });
    tab.child<QPushButton>(QStringLiteral("browseButton"))->click();
    QCOMPARE(edit->text(), QStringLiteral("/opt/Mail Client/bin/mailer"));
    QVERIFY(!useDefault->isChecked());
}

// Clicks Use Default with a made-up desktop entry behind it. The command must appear in the field,
// be stored immediately and leave the button checked.
void SettingsPanelsTest::useDefaultTakesTheDesktopsClient()
{
    const TestDesktopData desktop;
    // The program path has a space and is quoted, and %u is the place where a desktop entry takes
    // a URL. In the expected command further down the quotes are kept and the %u is gone.
    QVERIFY(desktop.writeEntry(QStringLiteral("testmail.desktop"), "\"/opt/Test Mail/mail\" -compose %u"));
    int queries = 0;
    // Supplies the name of the entry written above in place of the desktop's own answer, and
    // counts how often it is asked.
    EmailClient::setHandlerQuery([&queries] {
        ++queries;
        return QStringLiteral("testmail.desktop");
    });

    const Panel tab = makePanel(QStringLiteral("EmailTab"));
    tab.loadFromStore();
    auto* useDefault = tab.child<QPushButton>(QStringLiteral("defaultButton"));
    const QString command = QStringLiteral("\"/opt/Test Mail/mail\" -compose");
    // Whatever the button's state before, it ends checked.
    for (bool before : { false, true }) {
        // A click toggles a checkable button. Starting unchecked, the click alone would leave it
        // checked. Starting checked, it would switch it off, so the panel has to check it again.
        useDefault->setChecked(before);
        useDefault->click();
        QCOMPARE(tab.child<QLineEdit>(QStringLiteral("emailClientEdit"))->text(), command);
        QVERIFY(useDefault->isChecked());
    }
    // Two clicks, two queries: the client is looked up afresh each time, so a change on the
    // desktop is noticed without reopening the panel.
    QCOMPARE(queries, 2);
    // Stored at once, before any OK.
    QCOMPARE(QSettings().value(QStringLiteral("General/EmailClient")).toString(), command);
}

void SettingsPanelsTest::useDefaultWithoutClientChangesNothing()
{
    // An empty name is how the query says that no client is set up.
    EmailClient::setHandlerQuery([] { return QString(); });
    const Panel tab = makePanel(QStringLiteral("EmailTab"));
    tab.loadFromStore();
    auto* edit = tab.child<QLineEdit>(QStringLiteral("emailClientEdit"));
    auto* useDefault = tab.child<QPushButton>(QStringLiteral("defaultButton"));
    // A text different from the default, so an overwritten field would be noticed.
    edit->setText(QStringLiteral("mailer"));
    useDefault->click();
    QCOMPARE(edit->text(), QStringLiteral("mailer"));
    // The button keeps what the click made of it.
    QVERIFY(useDefault->isChecked());
    // The click toggles the button as usual and the panel does not correct it, so the second click
    // unchecks it. When a client is found, the button ends checked both times.
    useDefault->click();
    QVERIFY(!useDefault->isChecked());
    // The edited text is in the field only, and nothing has been saved. The key must not appear,
    // because a failed lookup has no command to store.
    QVERIFY(!QSettings().contains(QStringLiteral("General/EmailClient")));
}

// Each text is given twice: as the panel was built and as it stands after a language change. The
// part before the bar is the translation context, which turns from the SettPanel name to the Tab
// name where the panel sets the text again. Rows with two equal texts hold widgets that keep their
// first text.
void SettingsPanelsTest::textsAfterALanguageChange_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("changed");

    QTest::newRow("pen title") << "PenTab" << "mainLabel" << "PenSettPanel|  Pen settings:"
                               << "PenTab|  Pen settings:";
    QTest::newRow("pen smoothing") << "PenTab" << "penSmoothCheckBox"
                                   << "PenSettPanel|Switch on line smoothing (reduces size of output file)"
                                   << "PenTab|Switch on line smoothing (reduces size of output file)";
    QTest::newRow("marker title") << "MarkerTab" << "mainLabel" << "MarkerSettPanel|  Marker settings:"
                                  << "MarkerTab|  Marker settings:";
    QTest::newRow("marker selection") << "MarkerTab" << "showSelectionCheckBox" << "MarkerSettPanel|Show selection"
                                      << "MarkerTab|Show selection";
    // Not just the context changes here: "Font family:" becomes "Default font family:". Both
    // source texts need a translation, since either can be on screen.
    QTest::newRow("text box family") << "TextBoxTab" << "fontFamilyLabel" << "TextBoxSettPanel|Font family:"
                                     << "TextBoxTab|Default font family:";
    QTest::newRow("text box size") << "TextBoxTab" << "fontSizeLabel" << "TextBoxSettPanel|Font size:"
                                   << "TextBoxTab|Default font size:";
    QTest::newRow("line title") << "LineAndBracketTab" << "mainLabel"
                                << "LineAndBracketSettPanel|  Line / Bracket settings:"
                                << "LineAndBracketTab|  Line / bracket settings:";
    QTest::newRow("shape title") << "ShapeTab" << "mainLabel" << "ShapeSettPanel|  Rectangle / Ellipse settings:"
                                 << "ShapeTab|  Rectangle and Ellipse settings:";
    QTest::newRow("shape width") << "ShapeTab" << "lineThickLabel" << "ShapeSettPanel|Line width:"
                                 << "ShapeTab|Line thickness:";
    // The selection box keeps the text it was built with, unlike the marker panel's box of the
    // same name, which gets a new one.
    QTest::newRow("shape selection is not re-set") << "ShapeTab" << "showSelectionCheckBox"
                                                   << "ShapeSettPanel|Show selection"
                                                   << "ShapeSettPanel|Show selection";
    QTest::newRow("snapshot notice") << "ScreenshotTab" << "informInClipboardCheckBox"
                                     << "ScreenshotSettPanel|Inform about captured view in clipboard"
                                     << "ScreenshotTab|Inform about captured view in clipboard";
    QTest::newRow("print header") << "PrintTab" << "printHeaderCheckBox" << "PrintSettPanel|Print header:"
                                  << "PrintTab|Print header:";
    QTest::newRow("print title") << "PrintTab" << "printMainLabel" << "PrintSettPanel|  Printout settings:"
                                 << "PrintTab|  Printout settings:";
    QTest::newRow("recent files") << "OtherTab" << "recentFilesLabel" << "OtherSettPanel|Number of recent files:"
                                  << "OtherTab|Number of recent files to remember:";
    QTest::newRow("synchronise") << "OtherTab" << "keepSynchroCheckBox"
                                 << "OtherSettPanel|Synchronize Annotations with text"
                                 << "OtherTab|Keep annotations in synchro with text";
    QTest::newRow("export radio is not re-set") << "OtherTab" << "pdfRadioButton"
                                                << "OtherSettPanel|PDF (Portable Document Format)"
                                                << "OtherSettPanel|PDF (Portable Document Format)";
    QTest::newRow("second title is not re-set") << "OtherTab" << "label_5" << "OtherSettPanel|  Other settings:"
                                                << "OtherSettPanel|  Other settings:";
    QTest::newRow("client") << "EmailTab" << "clientLabel" << "EmailSettPanel|Client:" << "EmailTab|Client path:";
    QTest::newRow("use default") << "EmailTab" << "defaultButton" << "EmailSettPanel|Use Default"
                                 << "EmailTab|Use Default";
    QTest::newRow("original format") << "EmailTab" << "originalRadio" << "EmailSettPanel|Keep original format"
                                     << "EmailTab|Keep original format";
    QTest::newRow("ZNL radio is not re-set") << "EmailTab" << "znlRadio" << "EmailSettPanel|ZNL  (Annotated file)"
                                             << "EmailSettPanel|ZNL  (Annotated file)";
}

void SettingsPanelsTest::textsAfterALanguageChange()
{
    QFETCH(QString, panel);
    QFETCH(QString, object);
    QFETCH(QString, built);
    QFETCH(QString, changed);

    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const Panel tab = makePanel(panel);
    // Looks the widget up again on each call, so it reads the current text both before and after
    // the event. The object must be a label or a button, as the last cast is used without a check.
    auto text = [&tab, &object] {
        QWidget* widget = tab.child(object);
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        return qobject_cast<QAbstractButton*>(widget)->text();
    };
    QCOMPARE(text(), built);
    QEvent change(QEvent::LanguageChange);
    // Sent while the translator is still installed, unlike in styleIsStoredUntranslated, because
    // here the new context has to become visible in the text.
    QCoreApplication::sendEvent(tab.widget.get(), &change);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text(), changed);
}

// Checks the look of the section titles over all the panels. The family must follow the
// application's font and not one fixed in a form, while size and weight are fixed.
void SettingsPanelsTest::titlesUseTheDesktopsFamily()
{
    const QString desktop = QGuiApplication::font().family();
    for (const QString& name : panelNames()) {
        const Panel tab = makePanel(name);
        for (const QLabel* label : tab.widget->findChildren<QLabel*>()) {
            // The title colour in the style sheet is what marks a label as a title, since the
            // object names differ between panels. If that colour is changed in a panel, its titles
            // drop out of these checks.
            if (!label->styleSheet().contains(QLatin1String("rgb(0, 85, 127)")))
                continue;
            QCOMPARE(label->font().family(), desktop);
            QCOMPARE(label->font().pointSize(), 9);
            QCOMPARE(label->font().weight(), QFont::Bold);
            QVERIFY(label->minimumHeight() >= 22);
            // The two leading spaces and the colon are part of the text itself, so the source
            // texts given to translators contain them too.
            QVERIFY(label->text().startsWith(QLatin1String("  ")));
            QVERIFY(label->text().endsWith(QLatin1Char(':')));
        }
    }
    // Kerning is checked on the title of the text box panel alone.
    const Panel textBox = makePanel(QStringLiteral("TextBoxTab"));
    QVERIFY(textBox.child<QLabel>(QStringLiteral("mainLabel"))->font().kerning());
}

// The list is expected to be Qt's own and in the same order, and it cannot be edited. A stored
// size outside it can therefore only be shown by moving to a listed one.
void SettingsPanelsTest::fontSizesAreTheStandardOnes()
{
    const Panel tab = makePanel(QStringLiteral("TextBoxTab"));
    auto* sizes = tab.child<QComboBox>(QStringLiteral("fontSizeComboBox"));
    QVERIFY(!sizes->isEditable());
    QStringList expected;
    for (int size : QFontDatabase::standardSizes())
        expected << QString::number(size);
    QStringList listed;
    for (int i = 0; i < sizes->count(); ++i)
        listed << sizes->itemText(i);
    QCOMPARE(listed, expected);
    // Before the first load the first size is current.
    QCOMPARE(sizes->currentIndex(), 0);
}

QUIBBET_TEST_MAIN(SettingsPanelsTest)

#include "tst_settingspanels.moc"
