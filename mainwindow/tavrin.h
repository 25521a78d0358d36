#ifndef QUIBBET_TAVRIN_H
#define QUIBBET_TAVRIN_H

#include "mainwindowform.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>

class ActiveElementDialog;
class Annotation;
class Page;
class PageStack;
class Tool;
class QGraphicsItem;
class QLabel;
class QMenu;
class QProgressBar;
class QUndoGroup;

enum InteractionMode { TextMode = 0, TransformMode = 1, DrawingMode = 2 };
enum ViewMode { Standard = 0, Compact = 1, Minimal = 2 };

// The program's one main window. It owns the form, menus, tool bars, status bar and the tab
// widget of pages, the tool table and the annotation clipboard, and offers the services that
// pages, tools and dialogs call. Its operations are spread over several source files by
// concern: construction and shut-down (tavrin.cpp), document commands and recent files
// (tavrin_files.cpp), settings (tavrin_settings.cpp), tool bars and status bar
// (tavrin_toolbars.cpp), action wiring and views (tavrin_actions.cpp), the tool table
// (tavrin_tools.cpp), texts and shortcuts (tavrin_texts.cpp), active tags (tavrin_tags.cpp).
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
    QString baseTitle() const { return m_baseTitle; }
    bool isFullScreenMode() const { return m_fullScreen; }
    void toggleFullScreenMode();
    int viewMode() const { return m_viewMode; }
    // Plain setters of the interaction mode and the current tool, without the cursor and action
    // updates of the tool selection (which builds on them).
    void setMode(int mode) { m_mode = mode; }
    void setCurrentTool(Tool* tool) { m_currentTool = tool; }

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

    // Sets every text of the window again in the current language: the form's texts and the
    // ones this class sets itself. Run at the end of construction and after a language change.
    void retranslate();

public slots:
    void updateMenus();
    void exitProgram();
    void setStandardView(bool checkAction = true);
    void sendFileViaEmail(const QString& attachment);
    void tabChanged(int index);
    void loadSettings();
    void saveSettings();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction steps, in the order the constructor calls them.
    void createGui();
    void createPageStack();
    void createRecentFileActions();
    void createToolBars();
    void createToolBarManager();
    void initActions();
    void createActiveTagsMenu();
    void createStatusBar();
    void createPopupMenus();
    void createTools();
    void setupDefaultState();
    void initShortcuts();
    void retranslateMenus();
    void retranslateToolBars();

    bool activateIfOpen(const QString& fileName);
    bool loadFile(const QString& fileName);
    void updateCurrentState();
    void cleanTemporaryDir();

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
    QVector<Tool*> m_tools;
    Tool* m_currentTool = nullptr;
    QAction* m_currentToolAction = nullptr;
    QAction* m_previousToolAction = nullptr;
    int m_mode = DrawingMode;
    int m_viewMode = Standard;
    bool m_fullScreen = false;
    QString m_language;
    QString m_lastDirectory;
    QString m_searchText;

    // Active tags (tavrin_tags.cpp): the one dialog that edits new tags.
    ActiveElementDialog* activeTagDialog = nullptr;
};

#endif
