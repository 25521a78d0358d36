// Tool bars, the tool-bar manager and the status bar of the main window.
#include "tavrin.h"

#include "core/logger.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "qtcolorpicker.h"
#include "qttoolbardialog.h"
#include "qttoolbarmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// A bar that the main window places itself: made without a parent and adopted by the window.
QToolBar* makeToolBar(QMainWindow* window, Qt::ToolBarArea area, const QString& title, const char* objectName)
{
    // The bar has no parent until addToolBar below, which reparents it to the window; from then on
    // the window deletes it.
    auto* bar = new QToolBar(title);
    // QMainWindow::saveState and restoreState recognise a bar by its object name, so each name
    // must be unique and must not change between runs.
    bar->setObjectName(QLatin1String(objectName));
    window->addToolBar(area, bar);
    return bar;
}

// Appends to what the bar already holds, so it can be called again after a widget has been added.
// A null entry means a separator, so an action that has not been created yet would show up as a
// separator instead of being skipped.
void fillToolBar(QToolBar* bar, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (action)
            bar->addAction(action);
        else
            bar->addSeparator();
    }
}
} // namespace

// The actions, recentFilesMenu and the colour pickers must exist before this runs, because their
// pointers are handed to the bars as they are at this moment. Within one tool-bar area the bars
// line up in the order in which they are added here.
void Tavrin::createToolBars()
{
    TVR_STARTUP_TRACE();

    // 1. File: the Open button also drops down the recent files.
    m_fileToolBar = addToolBar(tr("File"));
    m_fileToolBar->setObjectName(QStringLiteral("TvrFileToolBar"));
    // A button of its own is needed because an action added straight to the bar would not get this
    // menu and popup mode.
    m_openToolButton = new QToolButton(this);
    m_openToolButton->setObjectName(QStringLiteral("openToolButton"));
    m_openToolButton->setMenu(recentFilesMenu);
    m_openToolButton->setDefaultAction(actionOpen);
    // The button's face triggers actionOpen, while the arrow beside it opens the menu; neither
    // does the other's work.
    m_openToolButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_fileToolBar->addAction(actionNewProject);
    m_fileToolBar->addWidget(m_openToolButton);
    fillToolBar(m_fileToolBar, { actionSave, nullptr, actionExportToPdf });

    // 2. Edit.
    m_editToolBar = addToolBar(tr("Edit"));
    m_editToolBar->setObjectName(QStringLiteral("TvrEditToolBar"));
    fillToolBar(m_editToolBar, { actionCut, actionCopy, actionPaste, actionRemove, nullptr, actionUndo, actionRedo });

    // 3. View, with the zoom steps of the current page view. The box starts at 100% before
    // its signal is connected, so building it zooms nothing.
    m_viewToolBar = addToolBar(tr("View"));
    m_viewToolBar->setObjectName(QStringLiteral("TvrViewToolBar"));
    m_zoomComboBox = new QComboBox(this);
    m_zoomComboBox->setObjectName(QStringLiteral("zoomComboBox"));
    m_zoomComboBox->setToolTip(tr("Actual Page Size"));
    m_zoomComboBox->setEditable(false);
    // The order and the even step of 25 are relied on by changeSize, which computes the percentage
    // from the index and not from the text. The last entry, index 7, gives (7 + 1) x 25 = 200, the
    // highest value changeSize accepts, so a larger step added here would be shown but not
    // applied.
    for (const char* step : { "25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%" })
        m_zoomComboBox->addItem(QLatin1String(step));
    // Index 3 is 100%: (3 + 1) x 25.
    m_zoomComboBox->setCurrentIndex(3);
    // changeSize takes no argument and reads the box itself. The signal also fires when zoomIn or
    // zoomOut moves the index, so all three ways of zooming end in the same slot; setting the
    // index it already has emits nothing.
    connect(m_zoomComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &Tavrin::changeSize);
    fillToolBar(m_viewToolBar, { actionZoomOut, actionZoomIn });
    m_viewToolBar->addWidget(m_zoomComboBox);
    // The leading null puts a separator between the zoom box and the full-screen action. The bar
    // is filled in two calls because the box is a widget and cannot stand in the action list.
    fillToolBar(m_viewToolBar, { nullptr, actionFullScreen });

    // 4. Interaction modes.
    m_modeToolBar = makeToolBar(this, Qt::LeftToolBarArea, tr("Mode"), "TvrModeToolBar");
    fillToolBar(m_modeToolBar, { actionToolTextMode, actionTransformationMode });

    // 5. Basic tools, with the line and fill colours.
    m_normToolsToolBar = makeToolBar(this, Qt::LeftToolBarArea, tr("Basic Tools"), "TvrNormToolsToolBar");
    // The last null separates the eraser from the colour pickers, which are added as widgets
    // below.
    fillToolBar(m_normToolsToolBar, { actionToolPen, actionToolMarker, actionTextBox, nullptr, actionToolEraser, nullptr });
    // Either picker may be null, here and in the tool slots that read its colour. Adding it to the
    // bar makes the bar its parent.
    if (m_lineColorPicker)
        m_normToolsToolBar->addWidget(m_lineColorPicker);
    if (m_fillColorPicker)
        m_normToolsToolBar->addWidget(m_fillColorPicker);

    // 6 to 9: shapes, lines, brackets, and the predefined pens and markers.
    m_shapesToolBar = makeToolBar(this, Qt::TopToolBarArea, tr("Shapes"), "TvrShapesToolBar");
    fillToolBar(m_shapesToolBar, { actionToolRectangle, actionToolRoundedRectangle, actionToolEllipse });

    m_linesToolBar = makeToolBar(this, Qt::TopToolBarArea, tr("Lines"), "TvrLinesToolBar");
    // Without the separator this is the order of the styles in useLine: actionArrow is the fifth
    // action here and style 4 there.
    fillToolBar(m_linesToolBar, { actionSimpleLine, actionEmptyCirclesLine, actionFilledCirclesLine,
                                 actionFilledEmptyCirclesLine, nullptr, actionArrow, actionTwoArrows,
                                 actionEmptyCircleArrow, actionFilledCircleArrow });

    m_bracketsToolBar = makeToolBar(this, Qt::TopToolBarArea, tr("Brackets"), "TvrBracketsToolBar");
    fillToolBar(m_bracketsToolBar, { actionCurlyBracket, actionRectBracket });

    m_stdToolsToolBar = makeToolBar(this, Qt::LeftToolBarArea, tr("Pens and Markers"), "TvrStdToolsToolBar");
    // Leaving out the separators, the order is that of the ids in usePredefinedTool:
    // actionRedMarker is the ninth action here and has id 8 there.
    fillToolBar(m_stdToolsToolBar, { actionThinBlackPen, actionThinRedPen, actionThinGreenPen, actionThinBluePen, nullptr,
                                    actionMediumBlackPen, actionMediumRedPen, actionMediumGreenPen, actionMediumBluePen,
                                    nullptr, actionRedMarker, actionGreenMarker, actionBlueMarker, actionYellowMarker });

    // 10. Help.
    m_helpToolBar = addToolBar(tr("Help"));
    m_helpToolBar->setObjectName(QStringLiteral("TvrHelpToolBar"));
    m_helpToolBar->addAction(actionUserGuide);

    // 11. The search bar, fixed at the bottom. Its widgets are adopted by the bar.
    m_searchToolBar = makeToolBar(this, Qt::BottomToolBarArea, tr("Find"), "TvrSearchToolBar");
    // Together with the two calls below this pins the bar: it can neither be dragged to another
    // edge nor be torn off as a window.
    m_searchToolBar->setAllowedAreas(Qt::BottomToolBarArea);
    m_searchToolBar->setFloatable(false);
    m_searchToolBar->setMovable(false);

    m_searchCloseButton = new QToolButton;
    m_searchCloseButton->setObjectName(QStringLiteral("searchCloseButton"));
    m_searchCloseButton->setIcon(QIcon(QStringLiteral(":/search_icons/close.png")));
    m_searchCloseButton->setAutoRaise(true);
    // Closing only hides the bar, so the search text and both options are still there when it is
    // shown again.
    connect(m_searchCloseButton, &QToolButton::clicked, m_searchToolBar, &QWidget::hide);

    m_searchComboBox = new QComboBox;
    m_searchComboBox->setObjectName(QStringLiteral("searchComboBox"));
    m_searchComboBox->setMinimumWidth(200);
    // With Qt's default insert policy, which is left alone here, a text confirmed with Enter is
    // added to the list; that is where the earlier texts come from.
    m_searchComboBox->setEditable(true);
    // Enter in the field, or picking an earlier text, searches forwards.
    connect(m_searchComboBox, qOverload<int>(&QComboBox::activated), this, &Tavrin::searchNext);

    m_searchPreviousButton = new QToolButton;
    m_searchPreviousButton->setObjectName(QStringLiteral("searchPreviousButton"));
    m_searchPreviousButton->setIcon(QIcon(QStringLiteral(":/search_icons/backward.png")));
    // The text beside the icon is set near the end of this method; until then the button has only
    // its icon.
    m_searchPreviousButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_searchPreviousButton->setAutoRaise(true);
    connect(m_searchPreviousButton, &QToolButton::clicked, this, &Tavrin::searchPrev);

    m_searchNextButton = new QToolButton;
    m_searchNextButton->setObjectName(QStringLiteral("searchNextButton"));
    m_searchNextButton->setIcon(QIcon(QStringLiteral(":/search_icons/forward.png")));
    m_searchNextButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_searchNextButton->setAutoRaise(true);
    connect(m_searchNextButton, &QToolButton::clicked, this, &Tavrin::searchNext);

    // The search reads the two options when it runs.
    m_caseSensitiveCheckBox = new QCheckBox;
    m_caseSensitiveCheckBox->setObjectName(QStringLiteral("caseSensitiveCheckBox"));
    m_wholeWordsCheckBox = new QCheckBox;
    m_wholeWordsCheckBox->setObjectName(QStringLiteral("wholeWordsCheckBox"));

    // The list gives the order from left to right. Its element type is spelled out because the
    // pointers are of different classes, from which the compiler could not deduce a common one.
    for (QWidget* widget : std::initializer_list<QWidget*>{ m_searchCloseButton, m_searchComboBox,
                                                            m_searchPreviousButton, m_searchNextButton,
                                                            m_caseSensitiveCheckBox, m_wholeWordsCheckBox })
        m_searchToolBar->addWidget(widget);

    // The texts of the search bar; every other text of the bars is set above.
    m_searchPreviousButton->setText(tr("Previous"));
    m_searchNextButton->setText(tr("Next"));
    m_caseSensitiveCheckBox->setText(tr("Case Sensitive"));
    m_wholeWordsCheckBox->setText(tr("Whole Words"));

    // A bar that is not hidden explicitly would appear together with the window.
    m_searchToolBar->hide();
}

// Must run after createToolBars, since it passes on the bars made there. Four of the bars are
// registered; the manager is not told here about the others, among them the search bar. The second
// argument is the category under which the customizing dialog lists a bar's actions.
void Tavrin::createToolBarManager()
{
    TVR_STARTUP_TRACE();
    m_toolBarManager = new QtToolBarManager(this);
    m_toolBarManager->setMainWindow(this);
    m_toolBarManager->addToolBar(m_shapesToolBar, tr("Shapes"));
    m_toolBarManager->addToolBar(m_linesToolBar, tr("Lines"));
    m_toolBarManager->addToolBar(m_bracketsToolBar, tr("Brackets"));
    m_toolBarManager->addToolBar(m_stdToolsToolBar, tr("StdTools"));
}

void Tavrin::customizeToolBars()
{
    TVR_TRACE();
    (traceLog << "Customize tool bars").endLine();
    auto* dialog = new QtToolBarDialog(this);
    dialog->setToolBarManager(m_toolBarManager);
    // Blocks until the dialog is closed. The dialog works on the manager it was given, so its
    // result code is not needed here.
    dialog->exec();
    // As a child of the window the dialog would otherwise live as long as the window, one more for
    // each call.
    delete dialog;
}

// The widgets are made without a parent and pass to the status bar when they are added at the end.
void Tavrin::createStatusBar()
{
    TVR_STARTUP_TRACE();
    m_statusLabel = new QLabel(tr("        "));
    m_statusLabel->setObjectName(QStringLiteral("messageLabel"));

    m_modifiedLabel = new QLabel(tr("MOD"));
    m_modifiedLabel->setObjectName(QStringLiteral("modifiedLabel"));

    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("loadProgressBar"));
    m_progressBar->setTextVisible(true);
    m_progressBar->setMaximumHeight(10);
    // Progress is given in percent, and the bar's text shows it as such.
    m_progressBar->setRange(0, 100);

    // The lock is a switch of its own: nothing reads it yet.
    m_lockButton = new QToolButton;
    m_lockButton->setObjectName(QStringLiteral("lockButton"));
    m_lockButton->setIcon(QIcon(QStringLiteral(":/main_window/lock.png")));
    m_lockButton->setCheckable(true);
    m_lockButton->setChecked(true);
    m_lockButton->setAutoRaise(true);
    m_lockButton->setToolTip(tr("Unlock document"));

    m_highlightSyntaxButton = new QToolButton;
    m_highlightSyntaxButton->setObjectName(QStringLiteral("highlightSyntaxButton"));
    m_highlightSyntaxButton->setIcon(QIcon(QStringLiteral(":/main_window/highsyntax.png")));
    m_highlightSyntaxButton->setCheckable(true);
    // Set before the signal is connected below, so building the button neither writes the setting
    // nor touches a page.
    m_highlightSyntaxButton->setChecked(true);
    m_highlightSyntaxButton->setAutoRaise(true);
    m_highlightSyntaxButton->setToolTip(tr("Highlight syntax"));
    connect(m_highlightSyntaxButton, &QToolButton::toggled, this, &Tavrin::currHighlightSyntax);

    // The numbers are stretch factors: spare width goes to the message label and the progress bar
    // in the ratio 2 to 1, so 300 spare pixels split into about 200 and 100, and the widgets with
    // 0 get none. A temporary status message covers the label but not the permanent widgets.
    statusBar()->addWidget(m_statusLabel, 2);
    statusBar()->addPermanentWidget(m_modifiedLabel, 0);
    statusBar()->addPermanentWidget(m_lockButton, 0);
    statusBar()->addPermanentWidget(m_highlightSyntaxButton, 0);
    statusBar()->addPermanentWidget(m_progressBar, 1);
}

// The status bar's highlighting switch: it switches every open page and becomes the default
// for pages opened later.
void Tavrin::currHighlightSyntax(bool checked)
{
    TVR_TRACE();
    (traceLog << "Highlighting syntax").endLine();
    QSettings settings;
    // When the button itself sends the signal its state equals the argument, so both branches
    // store the same value; the argument is needed only while there is no button. The setting is
    // written before the page stack is checked, so the choice is kept even without pages.
    settings.setValue(QStringLiteral("Syntax/HighlightByDefault"),
                      m_highlightSyntaxButton ? m_highlightSyntaxButton->isChecked() : checked);
    if (!m_pageStack)
        return;
    for (int i = 0; i < m_pageStack->count(); ++i) {
        if (Page* page = m_pageStack->pageAt(i))
            page->highlightSyntax(checked);
    }
}
