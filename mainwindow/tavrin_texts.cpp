// The texts that the main window sets itself, and its shortcuts.
#include "tavrin.h"

#include "core/logger.h"
#include "qtcolorpicker.h"
#include "qttoolbarmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QToolBar>
#include <QToolButton>

// Sets every text from its source again, so it can run at start-up and after each language switch.
// The translation must be loaded first, because tr() looks a text up at the moment of the call.
void Tavrin::retranslate()
{
    TVR_TRACE();
    // The form set its texts before any translation file was loaded; running its texts again
    // lets a language switch reach every one of them, the language names included.
    retranslateUi(this);
    // This must follow retranslateUi, which would otherwise put the form's wording back over the
    // texts set here.
    retranslateMenus();
    retranslateToolBars();
    // The pickers are checked because they may be absent; retranslateMenus makes no such check for
    // its menus and actions.
    if (m_lineColorPicker)
        m_lineColorPicker->setToolTip(tr("Line Color"));
    if (m_fillColorPicker)
        m_fillColorPicker->setToolTip(tr("Fill Color"));
    // The "Add Active Tag" menu (made by createActiveTagsMenu) re-sets its title and its five
    // entries here as well, so that it follows a language switch like the form.
    retranslateActiveTagsMenu();
}

// Menu titles, action texts and tool tips in this class's own wording; where it differs from
// the form's (the form has a mnemonic, a trailing blank or a bare colour name), this one wins.
void Tavrin::retranslateMenus()
{
    // Nothing in this method is tested for null, so all these menus and actions, recentFilesMenu
    // included, must exist before the first call.
    menuFile->setTitle(tr("File"));
    actionNewProject->setText(tr("New Text File"));
    actionOpen->setText(tr("Open..."));
    recentFilesMenu->setTitle(tr("Recent Files"));
    actionSave->setText(tr("Save..."));
    actionSaveAs->setText(tr("Save As..."));
    actionCloseFile->setText(tr("Close"));
    // This wording is fixed, although exportToPdf writes PostScript when the settings or the typed
    // file name say so; only the title of its save dialog follows the setting.
    actionExportToPdf->setText(tr("Export to PDF..."));
    actionPrintPreview->setText(tr("Print Preview..."));
    actionPrint->setText(tr("Print..."));
    actionSendEmail->setText(tr("Send E-mail..."));
    actionExit->setText(tr("Exit"));

    menuEdit->setTitle(tr("Edit"));
    actionUndo->setText(tr("Undo"));
    actionRedo->setText(tr("Redo"));
    actionCut->setText(tr("Cut"));
    actionCopy->setText(tr("Copy"));
    actionPaste->setText(tr("Paste"));
    actionRemove->setText(tr("Delete"));
    actionSearch->setText(tr("Find..."));
    actionRemoveAllAnnotations->setText(tr("Delete All Annotations..."));

    menuTool->setTitle(tr("Tool"));
    actionToolPen->setText(tr("Pen"));
    actionToolMarker->setText(tr("Marker"));
    actionTextBox->setText(tr("Text Box"));
    // The singular titles here and the plural ones of the tool bars, such as "Line" and "Lines",
    // are different source texts, and each needs its own entry in a translation.
    menuLines->setTitle(tr("Line"));
    menuShape->setTitle(tr("Shape"));
    menuBrackets->setTitle(tr("Bracket"));
    actionToolEraser->setText(tr("Eraser"));
    menuPredefinedPens->setTitle(tr("Predefined Pens"));
    menuPredefinedMarkers->setTitle(tr("Predefined Markers"));
    actionToolTextMode->setText(tr("Text Mode"));
    actionTransformationMode->setText(tr("Transformation Mode"));

    // The short text is enough under the menu's title "Line", but not on a tool-bar button, so the
    // tool tip carries the full name. QAction falls back to its text for a tool tip only while
    // none has been set.
    actionSimpleLine->setText(tr("Simple"));
    actionSimpleLine->setToolTip(tr("Simple Line"));
    actionEmptyCirclesLine->setText(tr("Empty Circles"));
    actionFilledCirclesLine->setText(tr("Filled Circles"));
    actionFilledEmptyCirclesLine->setText(tr("Empty / Filled Circle"));
    actionArrow->setText(tr("Arrow"));
    actionTwoArrows->setText(tr("Double Arrow"));
    actionEmptyCircleArrow->setText(tr("Empty Circle / Arrow"));
    actionFilledCircleArrow->setText(tr("Filled Circle / Arrow"));

    actionToolRectangle->setText(tr("Rectangle"));
    actionToolRoundedRectangle->setText(tr("Rounded Rectangle"));
    actionToolEllipse->setText(tr("Ellipse"));
    // As with the simple line, "Curly" and "Square" need the tool tip to say what they are outside
    // their menu.
    actionCurlyBracket->setText(tr("Curly"));
    actionCurlyBracket->setToolTip(tr("Curly Bracket"));
    actionRectBracket->setText(tr("Square"));
    actionRectBracket->setToolTip(tr("Square Bracket"));

    // The thin and the medium pens have the same four texts, so only the tool tip tells "Thin
    // Black Pen" from "Medium Black Pen". A new pen needs both calls.
    actionThinBlackPen->setText(tr("Black"));
    actionThinBlackPen->setToolTip(tr("Thin Black Pen"));
    actionThinRedPen->setText(tr("Red"));
    actionThinRedPen->setToolTip(tr("Thin Red Pen"));
    actionThinGreenPen->setText(tr("Green"));
    actionThinGreenPen->setToolTip(tr("Thin Green Pen"));
    actionThinBluePen->setText(tr("Blue"));
    actionThinBluePen->setToolTip(tr("Thin Blue Pen"));
    actionMediumBlackPen->setText(tr("Black"));
    actionMediumBlackPen->setToolTip(tr("Medium Black Pen"));
    actionMediumRedPen->setText(tr("Red"));
    actionMediumRedPen->setToolTip(tr("Medium Red Pen"));
    actionMediumGreenPen->setText(tr("Green"));
    actionMediumGreenPen->setToolTip(tr("Medium Green Pen"));
    actionMediumBluePen->setText(tr("Blue"));
    actionMediumBluePen->setToolTip(tr("Medium Blue Pen"));
    // Equal source texts in one class share one translation: "Red" is looked up for two pens and
    // this marker and reads the same for all three. A language that needs different forms would
    // need a disambiguation argument in tr().
    actionRedMarker->setText(tr("Red"));
    actionRedMarker->setToolTip(tr("Red Marker"));
    actionGreenMarker->setText(tr("Green"));
    actionGreenMarker->setToolTip(tr("Green Marker"));
    actionBlueMarker->setText(tr("Blue"));
    actionBlueMarker->setToolTip(tr("Blue Marker"));
    actionYellowMarker->setText(tr("Yellow"));
    actionYellowMarker->setToolTip(tr("Yellow Marker"));

    menuSettings->setTitle(tr("Settings"));
    menuToolsSettings->setTitle(tr("Tools"));
    actionPenSettings->setText(tr("Pen..."));
    actionMarkerSettings->setText(tr("Marker..."));
    actionTextBoxSettings->setText(tr("Text Box..."));
    actionLineAndBracketSettings->setText(tr("Line..."));
    actionShapeSettings->setText(tr("Shape..."));
    actionScreenshotSettings->setText(tr("Snapshot..."));
    actionPageViewSettings->setText(tr("Page View..."));
    actionSyntaxSettings->setText(tr("Syntax Highlighting..."));
    actionPrintSettings->setText(tr("Printout..."));
    actionEmailSettings->setText(tr("E-mail..."));
    actionMainSettings->setText(tr("General..."));
    menuChangeLanguage->setTitle(tr("Change Language..."));

    menuView->setTitle(tr("View"));
    actionZoomIn->setText(tr("Zoom In"));
    actionZoomOut->setText(tr("Zoom Out"));
    actionFullScreen->setText(tr("Full Screen Mode"));
    actionFullView->setText(tr("Standard"));
    actionCompactView->setText(tr("Compact"));
    actionMinimalView->setText(tr("Minimal"));
    actionHideAnnotations->setText(tr("Hide Annotations"));
    menuShowToolBars->setTitle(tr("Toolbars"));
    actionCustomizeToolBars->setText(tr("Customize Toolbars..."));

    menuBonus->setTitle(tr("Extras"));
    actionTakeScreenShot->setText(tr("Snapshot Tool"));

    menuHelp->setTitle(tr("Help"));
    actionUserGuide->setText(tr("Online Support..."));
    actionGotoHomePage->setText(tr("Quibbet 7 Website..."));
    actionAbout->setText(tr("About..."));

    // createActiveTagsMenu puts this action into the Extras menu without giving it a text, and
    // retranslateActiveTagsMenu covers only the "Add Active Tag" menu, so the text is set here.
    actionShowActiveElementsList->setText(tr("List of Active Tags"));
}

// The titles of the tool bars, found by their fixed object names; a bar that does not exist
// (yet) is skipped.
void Tavrin::retranslateToolBars()
{
    // The table is built once and holds source texts: QT_TR_NOOP only marks them for the
    // translation tools. With tr() in its place, the titles would stay in the language of the
    // first call.
    static const struct
    {
        // Must match the bar's object name exactly and is not translated. QMainWindow also uses
        // object names to find the bars in a saved window state, so a renamed bar loses its stored
        // place.
        const char* objectName;
        const char* title;
    } bars[] = {
        { "TvrFileToolBar", QT_TR_NOOP("File") },
        { "TvrEditToolBar", QT_TR_NOOP("Edit") },
        { "TvrViewToolBar", QT_TR_NOOP("View") },
        { "TvrModeToolBar", QT_TR_NOOP("Mode") },
        { "TvrNormToolsToolBar", QT_TR_NOOP("Basic Tools") },
        { "TvrShapesToolBar", QT_TR_NOOP("Shapes") },
        { "TvrLinesToolBar", QT_TR_NOOP("Lines") },
        { "TvrBracketsToolBar", QT_TR_NOOP("Brackets") },
        { "TvrStdToolsToolBar", QT_TR_NOOP("Pens and Markers") },
        { "TvrHelpToolBar", QT_TR_NOOP("Help") },
        { "TvrSearchToolBar", QT_TR_NOOP("Find") },
    };
    // For example, "TvrShapesToolBar" is looked up among the window's descendants and gets the
    // translation of "Shapes". The lookup runs on each call, so a bar made since the last one is
    // reached too.
    for (const auto& bar : bars) {
        if (QToolBar* toolBar = findChild<QToolBar*>(QLatin1String(bar.objectName)))
            toolBar->setWindowTitle(tr(bar.title));
    }
    // The categories of the customisable bars.
    if (m_toolBarManager) {
        // The manager keeps its categories apart from the window titles set above, so a language
        // switch has to set both.
        m_toolBarManager->setToolBarCategory(m_shapesToolBar, tr("Shapes"));
        m_toolBarManager->setToolBarCategory(m_linesToolBar, tr("Lines"));
        m_toolBarManager->setToolBarCategory(m_bracketsToolBar, tr("Brackets"));
        m_toolBarManager->setToolBarCategory(m_stdToolsToolBar, tr("StdTools"));
    }
    // The texts of the bars' own widgets and of the status-bar buttons; those made later in
    // the construction are skipped until they exist.
    if (m_searchPreviousButton)
        m_searchPreviousButton->setText(tr("Previous"));
    // These checks work only while each member is null until its widget is made; an uninitialised
    // pointer would pass them.
    if (m_searchNextButton)
        m_searchNextButton->setText(tr("Next"));
    if (m_caseSensitiveCheckBox)
        m_caseSensitiveCheckBox->setText(tr("Case Sensitive"));
    if (m_wholeWordsCheckBox)
        m_wholeWordsCheckBox->setText(tr("Whole Words"));
    if (m_zoomComboBox)
        m_zoomComboBox->setToolTip(tr("Actual Page Size"));
    // Only the tool tip changes. The checked state, which updateCurrentState compares with the
    // stored setting, stays, so a language switch does not colour the pages again.
    if (m_highlightSyntaxButton)
        m_highlightSyntaxButton->setToolTip(tr("Highlight Syntax"));
    if (m_lockButton)
        m_lockButton->setToolTip(tr("Unlock Document"));
}

// The actions must exist before this runs. Each call replaces all the shortcuts its action had,
// and a standard key that the platform does not define leaves the action without one.
void Tavrin::initShortcuts()
{
    TVR_STARTUP_TRACE();
    // Standard keys follow the platform's conventions and may carry more than one binding.
    actionNewProject->setShortcuts(QKeySequence::New);
    actionOpen->setShortcuts(QKeySequence::Open);
    actionSave->setShortcuts(QKeySequence::Save);
    // On Windows, for example, this gives both Ctrl+F4 and Ctrl+W; setShortcut would keep just one
    // of them.
    actionCloseFile->setShortcuts(QKeySequence::Close);
    actionPrint->setShortcuts(QKeySequence::Print);

    actionUndo->setShortcuts(QKeySequence::Undo);
    actionRedo->setShortcuts(QKeySequence::Redo);
    // A focused Qt line edit claims the usual editing keys before shortcuts are matched, so Ctrl+C
    // typed there copies its own text and does not trigger this action.
    actionCut->setShortcuts(QKeySequence::Cut);
    actionCopy->setShortcuts(QKeySequence::Copy);
    actionPaste->setShortcuts(QKeySequence::Paste);
    actionRemove->setShortcuts(QKeySequence::Delete);
    actionSearch->setShortcuts(QKeySequence::Find);

    // The Alt keys below share their space with menu mnemonics. The titles in retranslateMenus
    // have no "&", so Alt+E reaches the eraser; a title such as "&Edit", in the source or in a
    // translation, would compete for it.
    actionToolPen->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    actionToolMarker->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    actionToolEraser->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E));
    actionToolTextMode->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
    actionTransformationMode->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    actionToolRectangle->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    // Alt+E already belongs to the eraser, so the ellipse has Alt+L. A sequence given to two
    // enabled actions of the window is ambiguous, and Qt then triggers neither.
    actionToolEllipse->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));

    actionZoomIn->setShortcuts(QKeySequence::ZoomIn);
    actionZoomOut->setShortcuts(QKeySequence::ZoomOut);
    // A fixed key and not QKeySequence::FullScreen, so it is the same on every platform.
    actionFullScreen->setShortcut(QKeySequence(Qt::Key_F10));
    actionUserGuide->setShortcuts(QKeySequence::HelpContents);
}
