#ifndef QUIBBET_TAVRIN_H
#define QUIBBET_TAVRIN_H

#include "mainwindowform.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>

class AboutDialog;
class ConfigDialog;
class ActiveElementDialog;
class ActiveElementsList;
class StatisticsDialog;
class Annotation;
class FullscreenDialog;
class Page;
class PageStack;
class QtColorPicker;
class QtToolBarManager;
class Tool;
class ViewModeDialog;
class QColor;
class QGraphicsItem;
class QCheckBox;
class QComboBox;
class QGraphicsView;
class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QSignalMapper;
class QToolBar;
class QToolButton;
class QUndoGroup;

enum InteractionMode { TextMode = 0, TransformMode = 1, DrawingMode = 2 };
enum ViewMode { Standard = 0, Compact = 1, Minimal = 2 };

// The program's one main window. It owns the form, menus, tool bars, status bar and the tab
// widget of pages, the tool table and the annotation clipboard, and offers the services that
// pages, tools and dialogs call. Its operations are spread over several source files by
// concern: construction and shut-down (tavrin.cpp), document commands and recent files
// (tavrin_files.cpp), settings and the settings dialog (tavrin_settings.cpp), tool bars and
// status bar (tavrin_toolbars.cpp), action wiring and views (tavrin_actions.cpp), the tool
// table (tavrin_tools.cpp), texts and shortcuts (tavrin_texts.cpp), active tags
// (tavrin_tags.cpp), languages and web pages (tavrin_language.cpp), zoom (tavrin_zoom.cpp).
class Tavrin : public QMainWindow, public Ui::MainWindow
{
    Q_OBJECT
public:
    explicit Tavrin(const QStringList& files, QWidget* parent = nullptr);
    ~Tavrin() override;

    // Services used by pages, tools and dialogs.
    Tool* currentTool() const { return m_currentTool; }
    int mode() const { return m_mode; }
    QList<Annotation*>& annotationClipboard() { return m_clipboard; }
    void clearClipboard();
    void addToClipboard(Annotation* annotation);
    void setCurrentFile(const QString& fileName);
    QString lastDirectory() const { return m_lastDirectory; }
    QLabel* statusLabel() const { return m_statusLabel; }
    QProgressBar* progressBar() const { return m_progressBar; }
    void restorePreviousTool();
    Page* currentPage() const;
    void showAnnotation(QGraphicsItem* item, Page* page);
    PageStack* pageStack() const { return m_pageStack; }
    QMenu* popupMenu() const { return m_popupMenu; }
    QUndoGroup* undoGroup() const { return m_undoGroup; }
    // Active tags (tavrin_tags.cpp): the list window, the dialog for new tags and the
    // "Add Active Tag" menu with its five category entries.
    ActiveElementsList* activeElementsList() const { return m_activeElementsList; }
    ActiveElementDialog* activeElementDialog() const { return activeTagDialog; }
    QMenu* activeTagMenu() const { return addActiveTagMenu; }
    QList<QAction*> activeTagActions() const { return m_activeTagActions; }
    // The About box, made on its first use (tavrin_about.cpp); null until then.
    AboutDialog* aboutDialog() const { return m_aboutDialog; }
    QString baseTitle() const { return m_baseTitle; }
    bool isFullScreenMode() const { return m_fullScreen; }
    void toggleFullScreenMode();
    int viewMode() const { return m_viewMode; }
    // Plain setters of the interaction mode and the current tool, without the cursor and action
    // updates of the tool selection (which builds on them).
    void setMode(int mode) { m_mode = mode; }
    void setCurrentTool(Tool* tool) { m_currentTool = tool; }

    // The tool table: one object per tool configuration, in this fixed order. The line,
    // shape and bracket entries are runs: entry lineTools + style for each line end style,
    // shapeTools + kind, bracketTools + kind.
    enum ToolIndex {
        customPen = 0,
        thinBlackPen,
        thinRedPen,
        thinGreenPen,
        thinBluePen,
        mediumBlackPen,
        mediumRedPen,
        mediumGreenPen,
        mediumBluePen,
        customMarker,
        redMarker,
        greenMarker,
        blueMarker,
        yellowMarker,
        eraser,
        textBox,
        lineTools,
        shapeTools = lineTools + 8,
        bracketTools = shapeTools + 3,
        snapshot = bracketTools + 2,
        ToolCount
    };
    // An entry of the tool table; null only for an index outside it.
    Tool* tool(int index) const { return index >= 0 && index < m_tools.size() ? m_tools.at(index) : nullptr; }
    QAction* currentToolAction() const { return m_currentToolAction; }
    QAction* previousToolAction() const { return m_previousToolAction; }
    // Replaces an entry of the tool table with the given tool, which the window then owns;
    // the entry's old tool is deleted. Only tests use it, to put tools of their own in place.
    void setToolForTests(int index, Tool* tool);
    // Documents and tabs.
    // Shows an already filled page in a new last tab and makes it current.
    void addPage(Page* page);
    // The filter list of the open dialog, with the filter chosen last offered first.
    static QString fileFilters(const QString& lastFilter);
    // Rebuilds the recent-file actions from the stored list.
    void updateRecentFileActions();
    int maxRecentFiles() const { return m_maxRecentFiles; }
    QVector<QAction*> recentFileActions() const { return m_recentFileActions; }
    // Whether Paste has something to paste, and whether Cut, Copy and Remove have something to
    // act on, in the current interaction mode.
    bool canPaste() const;
    bool hasSelection() const;
    // Gives the current page view the cursor of the interaction mode: the I-beam in text mode,
    // the arrow in transformation mode, the current tool's cursor in drawing mode.
    void updateCursor();

    QtColorPicker* lineColorPicker() const { return m_lineColorPicker; }
    QtColorPicker* fillColorPicker() const { return m_fillColorPicker; }
    FullscreenDialog* fullscreenDialog() const { return m_fullscreenDialog; }
    QtToolBarManager* toolBarManager() const { return m_toolBarManager; }
    ViewModeDialog* viewModeDialog() const { return m_viewModeDialog; }
    // The statistics window, made at its first use (tavrin_search.cpp).
    StatisticsDialog* statisticsDialog() const { return m_statisticsDialog; }
    // The settings dialog, made at the first settings command (tavrin_settings.cpp).
    ConfigDialog* configDialog() const { return m_configDialog; }

    // The view modes; with checkAction the mode's own view action is checked first.
    void setCompactView(bool checkAction = true);
    void setMinimalView(bool checkAction = true);

    // The folder of a data kind ("translations", "temporary", "logs", "syntax", "resources")
    // below the program's folder, ending with a separator; any other kind gives a null string.
    static QString dataPath(const QString& kind);
    // The folder that dataPath() builds on; normally the program's own folder. Tests point it
    // at a temporary tree.
    static void setDataRoot(const QString& folder);
    static QString dataRoot();

    static QString detectEmailClient();

    // Shows the window maximized or at its saved place and size.
    void showWithSavedGeometry();
    // The page-view choices re-read by the last updateCurrentState, and the language in use.
    bool showLineNumbers() const { return m_showLineNumbers; }
    QString language() const { return m_language; }
    // Give the current page (if any) the document's text colour, or its background.
    void updateTextColor(const QColor& color);
    void updateBackgroundColor(const QColor& color);
    // Applies the page-view, tab-position and highlighting settings again: the current tool
    // re-reads its keys, the current page takes the colours and line-number choice.
    void updateCurrentState();

    // Sets every text of the window again in the current language: the form's texts and the
    // ones this class sets itself. Run at the end of construction and after a language change.
    void retranslate();

public slots:
    void newProject();
    void openFile();
    void openRecentFile();
    bool saveFile();
    bool saveAsFile();
    void closeFile();
    void cut();
    void copy();
    void paste();
    void remove();
    void removeAllAnnotations();
    void hideAnnotations(bool hide);
    void updateDocFont(const QString& family, int size);
    void updateMenus();
    void exitProgram();
    void setStandardView(bool checkAction = true);
    void sendFileViaEmail(const QString& attachment);
    // Prints the current page on the printer (tavrin_print.cpp); nothing without a page.
    void currFileToPrinter(QPrinter* printer);
    void tabChanged();
    void loadSettings();
    void saveSettings();
    void currHighlightSyntax(bool checked);

    // View modes and full-screen mode.
    void switchView(int mode);
    void fullScreenMode(bool on);
    void updateMenuToolBars();
    void updateToolBars();

    // Tool and mode selection, and the two colour pickers.
    void usePen(bool on);
    void useMarker(bool on);
    void useTextBox(bool on);
    void useEraser(bool on);
    void useScreenShot(bool on);
    void useLine(int style);
    void useShape(int kind);
    void useBracket(int kind);
    void usePredefinedTool(int id);
    void setTextMode(bool on);
    void setTransformMode(bool on);
    void lineColor(const QColor& color);
    void fillColor(const QColor& color);

    // Creates a tag of the category at the last mouse position of the current page, edited
    // first in the tag dialog (tavrin_tags.cpp).
    void addActiveElement(int category);

    // Printing, export and e-mail (tavrin_print.cpp).
    void exportToPdf();
    void printPreview();
    void printFile();
    void sendEmail();
    // The search bar and the statistics window (tavrin_search.cpp).
    void showSearchToolBar();
    void search(const QString& text);
    void searchPrev();
    void searchNext();
    void showStatistics();
    // The active-tags list (tavrin_activelist.cpp), the tool-bar dialog (tavrin_toolbars.cpp)
    // and the About box (tavrin_about.cpp).
    void showActiveElementsList(bool show);
    void customizeToolBars();
    void showAboutBox();
    // Zoom of the current page view in 25 % steps (tavrin_zoom.cpp).
    void changeSize();
    void zoomIn();
    void zoomOut();
    // The language switch and the two web pages of the Help menu (tavrin_language.cpp).
    void switchLanguage(QAction* action);
    void showUserGuide();
    void gotoHomePage();
    // The settings dialog opened on a page (tavrin_settings.cpp); after OK the window applies
    // its own settings again.
    void showConfigDialog(int page);

public:
    // The system locale's name (such as pl_PL) that the language switch and the home page
    // follow. Tests put a name of their own in place; an empty name gives the real one back.
    static QString systemLocaleName();
    static void setSystemLocaleNameForTests(const QString& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    // A change of the system locale switches to the system's language.
    void changeEvent(QEvent* event) override;

private:
    // Construction steps, in the order the constructor calls them.
    void createGui();
    void createPageStack();
    void createRecentFileActions();
    void createToolBars();
    void createToolBarManager();
    void initActions();
    void createActiveTagsMenu();
    void retranslateActiveTagsMenu();
    void createStatusBar();
    void createPopupMenus();
    void createTools();
    void setupDefaultState();
    void initShortcuts();
    void retranslateMenus();
    void retranslateToolBars();

    // Loads the program's and Qt's translations of a language code and sets the window's
    // texts again (tavrin_language.cpp).
    void loadLanguage(const QString& code);
    // Only the two translators' files, without setting the texts.
    void loadTranslations(const QString& code);

    bool activateIfOpen(const QString& fileName);
    bool loadFile(const QString& fileName);
    void cleanTemporaryDir();
    // Drops every reference the window keeps to annotation items that are about to be deleted.
    void forgetAnnotations(const QList<QGraphicsItem*>& items);

    // Tool selection helpers.
    Tool* createTool(int index, const QColor& penColor);
    void refreshToolCursor();
    QGraphicsView* currentView() const;

    // View-mode helpers.
    QList<QToolBar*> commandToolBars() const;
    QToolBar* searchToolBarByName() const;
    void rebuildPopupMenu(bool withToolMenu);
    void applyWindowState();
    void leaveFullScreenForViewChange();

    QString m_baseTitle;
    QTranslator m_appTranslator;
    QTranslator m_qtTranslator;
    PageStack* m_pageStack = nullptr;
    QLabel* m_statusLabel = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QMenu* m_popupMenu = nullptr;
    QUndoGroup* m_undoGroup = nullptr;
    QList<Annotation*> m_clipboard;
    QVector<QAction*> m_recentFileActions;
    int m_maxRecentFiles = 5;
    QVector<Tool*> m_tools;
    Tool* m_currentTool = nullptr;
    QAction* m_currentToolAction = nullptr;
    QAction* m_previousToolAction = nullptr;
    int m_mode = DrawingMode;
    int m_viewMode = Standard;
    bool m_fullScreen = false;
    QString m_language;
    bool m_showLineNumbers = true;
    QString m_lastDirectory;
    QString m_searchText;

    // Tool bars, their widgets and the status-bar widgets (tavrin_toolbars.cpp); the bars
    // are found by their object names elsewhere, which the saved states refer to.
    QToolBar* m_fileToolBar = nullptr;
    QToolBar* m_editToolBar = nullptr;
    QToolBar* m_viewToolBar = nullptr;
    QToolBar* m_helpToolBar = nullptr;
    QToolBar* m_modeToolBar = nullptr;
    QToolBar* m_normToolsToolBar = nullptr;
    QToolBar* m_shapesToolBar = nullptr;
    QToolBar* m_linesToolBar = nullptr;
    QToolBar* m_bracketsToolBar = nullptr;
    QToolBar* m_stdToolsToolBar = nullptr;
    QToolBar* m_searchToolBar = nullptr;
    QToolButton* m_openToolButton = nullptr;
    QComboBox* m_zoomComboBox = nullptr;
    QToolButton* m_searchCloseButton = nullptr;
    QToolButton* m_searchPreviousButton = nullptr;
    QToolButton* m_searchNextButton = nullptr;
    QComboBox* m_searchComboBox = nullptr;
    QCheckBox* m_caseSensitiveCheckBox = nullptr;
    QCheckBox* m_wholeWordsCheckBox = nullptr;
    QLabel* m_modifiedLabel = nullptr;
    QToolButton* m_lockButton = nullptr;
    QToolButton* m_highlightSyntaxButton = nullptr;
    QtToolBarManager* m_toolBarManager = nullptr;

    QtColorPicker* m_lineColorPicker = nullptr;
    QtColorPicker* m_fillColorPicker = nullptr;
    FullscreenDialog* m_fullscreenDialog = nullptr;
    ViewModeDialog* m_viewModeDialog = nullptr;
    QSignalMapper* m_lineSignalMapper = nullptr;
    QSignalMapper* m_bracketSignalMapper = nullptr;
    QSignalMapper* m_shapeSignalMapper = nullptr;
    QSignalMapper* m_viewSignalMapper = nullptr;
    QSignalMapper* m_configSignalMapper = nullptr;
    QSignalMapper* m_predefinedToolSignalMapper = nullptr;
    // What full-screen mode hid, and the window state it left, so leaving gives both back.
    QList<QPointer<QWidget>> m_hiddenForFullScreen;
    Qt::WindowStates m_stateBeforeFullScreen = Qt::WindowNoState;
    // Active tags (tavrin_tags.cpp): the one dialog that edits new tags.
    ActiveElementDialog* activeTagDialog = nullptr;
    ActiveElementsList* m_activeElementsList = nullptr;
    QMenu* addActiveTagMenu = nullptr;
    QList<QAction*> m_activeTagActions;
    QSignalMapper* activeTagSignalMapper = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
    // Search bar and statistics window (tavrin_search.cpp).
    StatisticsDialog* m_statisticsDialog = nullptr;
    // The settings dialog: a window of its own without a parent, deleted with this one.
    ConfigDialog* m_configDialog = nullptr;
};

#endif
