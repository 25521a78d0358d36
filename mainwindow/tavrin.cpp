#include "tavrin.h"

#include "annotations/annotation.h"
#include "fullscreendialog.h"
#include "core/logger.h"
#include "core/pasteguard.h"
#include "pages/pagestack.h"
#include "qtcolorpicker.h"
#include "settings/configdialog.h"
#include "tools/tool.h"
#include "viewmodedialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QUndoGroup>

namespace {
QString& dataRootOverride()
{
    static QString root;
    return root;
}

// The date and time this file was compiled, as "Mmm dd yyyy hh:mm:ss".
QByteArray buildStamp()
{
    return QByteArray(__DATE__) + ' ' + QByteArray(__TIME__);
}
} // namespace

Tavrin::Tavrin(const QStringList& files, QWidget* parent)
    : QMainWindow(parent, Qt::WindowFlags())
{
    TVR_STARTUP_TRACE();
    m_baseTitle = QStringLiteral("Quibbet 7");

    QCoreApplication::installTranslator(&m_appTranslator);
    QCoreApplication::installTranslator(&m_qtTranslator);
    // No text of the program pastes out of an empty clipboard (the toolkit would crash).
    PasteGuard::install();

    setupUi(this);
    setWindowTitle(m_baseTitle);

    QCoreApplication::setOrganizationName(QStringLiteral("Lumbrel"));
    QCoreApplication::setApplicationName(m_baseTitle);
    QCoreApplication::setOrganizationDomain(QStringLiteral("quibbet.example.org"));

    createGui();
    (startupLog << "GUI built").endLine();
    initActions();
    (startupLog << "All actions initialized").endLine();
    createActiveTagsMenu();
    (startupLog << "Active elements initialized").endLine();
    createStatusBar();
    (startupLog << "StatusBar initialized").endLine();
    createPopupMenus();
    (startupLog << "Popup menus created").endLine();
    createTools();
    (startupLog << "Tools created").endLine();
    setupDefaultState();
    (startupLog << "Default state setup").endLine();
    loadSettings();
    (startupLog << "Settings loaded").endLine();
    updateMenus();
    (startupLog << "Menus updated").endLine();

    for (int i = 0; i < files.size(); ++i) {
        (startupLog << "Input file [" << double(i) << "]: " << files.at(i).toLatin1()).endLine();
        if (!activateIfOpen(files.at(i)))
            loadFile(files.at(i));
    }
    if (!files.isEmpty())
        updateCurrentState();

    (startupLog << "Time stamp 1: " << buildStamp()).endLine();
    (startupLog << "Time stamp 2: " << QDateTime::currentDateTime().toString(Qt::TextDate).toLatin1()).endLine();

    retranslate();
}

Tavrin::~Tavrin()
{
    // The tools are owned here; a tool deletes an annotation it still holds.
    qDeleteAll(m_tools);
    m_tools.clear();
    m_currentTool = nullptr;
    clearClipboard();
    // The settings dialog has no parent to take it along.
    delete m_configDialog;
    m_configDialog = nullptr;
}

void Tavrin::createGui()
{
    TVR_STARTUP_TRACE();
    createPageStack();
    createRecentFileActions();
    (startupLog << "Main area created, recent files initialized").endLine();

    // The line and fill colours of the tools; the tool bar shows the two buttons.
    m_lineColorPicker = new QtColorPicker(this, -1, true);
    m_lineColorPicker->setStandardColors();
    m_lineColorPicker->setToolTip(tr("Line Color"));
    connect(m_lineColorPicker, &QtColorPicker::colorChanged, this, &Tavrin::lineColor);

    m_fillColorPicker = new QtColorPicker(this, -1, true);
    m_fillColorPicker->setStandardColors();
    m_fillColorPicker->setToolTip(tr("Fill Color"));
    connect(m_fillColorPicker, &QtColorPicker::colorChanged, this, &Tavrin::fillColor);

    m_undoGroup = new QUndoGroup(this);
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, actionRedo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, actionUndo, &QAction::setEnabled);

    createToolBars();
    createToolBarManager();
    (startupLog << "Toolbars created").endLine();
    // A picker that no tool bar holds would sit over the menu bar: it stays out of sight.
    for (QtColorPicker* picker : { m_lineColorPicker, m_fillColorPicker }) {
        if (!qobject_cast<QToolBar*>(picker->parentWidget()))
            picker->hide();
    }

    menuEdit->setTearOffEnabled(true);
    menuTool->setTearOffEnabled(true);
    menuView->setTearOffEnabled(true);

    // The floating windows of full-screen mode and of the minimal view, made once and reused.
    const Qt::WindowFlags floating = Qt::Drawer | Qt::WindowTitleHint;
    m_fullscreenDialog = new FullscreenDialog(this);
    m_fullscreenDialog->setWindowFlags(floating);
    m_viewModeDialog = new ViewModeDialog({ actionToolTextMode, actionThinBluePen, actionRedMarker }, this);
    m_viewModeDialog->setWindowFlags(floating);
}

void Tavrin::createPageStack()
{
    TVR_STARTUP_TRACE();
    m_pageStack = new PageStack(this);
    setCentralWidget(m_pageStack);
    connect(m_pageStack, &QTabWidget::currentChanged, this, &Tavrin::tabChanged);
}

void Tavrin::createPopupMenus()
{
    TVR_STARTUP_TRACE();
    m_popupMenu = new QMenu(this);
    m_popupMenu->addAction(actionCut);
    m_popupMenu->addAction(actionCopy);
    m_popupMenu->addAction(actionPaste);
    m_popupMenu->addSeparator();
    m_popupMenu->addAction(actionFullScreen);
}

void Tavrin::setupDefaultState()
{
    TVR_STARTUP_TRACE();
    actionToolPen->setChecked(true);
    m_fullScreen = false;
    m_mode = DrawingMode;
    m_viewMode = Standard;
    m_lastDirectory = QCoreApplication::applicationDirPath();

    // Centre on the default screen; a screen smaller than the window leaves it where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        const int x = (available.width() - width()) / 2;
        const int y = (available.height() - height()) / 2;
        if (x > 0 && y > 0)
            move(x, y);
    }
}

QString Tavrin::dataRoot()
{
    const QString& root = dataRootOverride();
    return root.isEmpty() ? QCoreApplication::applicationDirPath() : root;
}

void Tavrin::setDataRoot(const QString& folder)
{
    dataRootOverride() = folder;
}

QString Tavrin::dataPath(const QString& kind)
{
    TVR_TRACE();
    static const struct
    {
        const char* kind;
        QStringList names;
    } layout[] = {
        { "translations", { "sys", "sysr", "lg" } },
        { "temporary", { "sys", "ltmp" } },
        { "logs", { "sys", "logs" } },
        { "syntax", { "sys", "sysr", "sn" } },
        { "resources", { "sys", "sysr" } },
    };
    for (const auto& row : layout) {
        if (kind != QLatin1String(row.kind))
            continue;
        QString path = QDir::toNativeSeparators(dataRoot());
        for (const QString& name : row.names)
            path += QDir::separator() + name;
        return path + QDir::separator();
    }
    return QString();
}

void Tavrin::closeEvent(QCloseEvent* event)
{
    TVR_TRACE();
    if (!m_pageStack->closeAllTabs()) {
        event->ignore();
        return;
    }
    saveSettings();
    dumpRingBuffer(false);
    cleanTemporaryDir();
    event->accept();
}

void Tavrin::clearClipboard()
{
    // The clipboard's items are copies that nothing else refers to and that never enter a
    // scene, so they go with the list.
    qDeleteAll(m_clipboard);
    m_clipboard.clear();
}

void Tavrin::addToClipboard(Annotation* annotation)
{
    m_clipboard.append(annotation);
}
