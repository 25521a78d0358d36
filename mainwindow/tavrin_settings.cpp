// The main window's own settings: window state, geometry and the keys read at start-up, the
// page-view, tab and highlighting settings applied again after they change, and the settings
// dialog that changes them.
#include "tavrin.h"

#include "pages/documentitem.h"
#include "fullscreendialog.h"
#include "core/logger.h"
#include "pages/page.h"
#include "pages/pagestack.h"
#include "core/prompt.h"
#include "qtcolorpicker.h"
#include "qttoolbarmanager.h"
#include "settings/configdialog.h"
#include "tools/tool.h"
#include "windowplacement.h"

#include <QRegularExpression>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

namespace {

// The colour named by a stored value; a name that is no colour (or a value that is no name)
// gives the fallback, which may be an invalid colour meaning "leave as it is".
QColor storedColor(const QVariant& value, const QColor& fallback)
{
    const QString name = value.toString();
    return QColor::isValidColor(name) ? QColor(name) : fallback;
}

// The stored language: "default", a code of the language menu or a system locale name such
// as "de_DE". Anything else (a damaged value, or a name that would reach outside the
// translations folder once it becomes part of a file name) counts as "default".
QString storedLanguage(const QVariant& value)
{
    static const QRegularExpression localeName(QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    const QString language = value.toString();
    if (language == QLatin1String("default") || localeName.match(language).hasMatch())
        return language;
    return QStringLiteral("default");
}

} // namespace

void Tavrin::loadSettings()
{
    TVR_STARTUP_TRACE();
    QSettings settings;

    // The layout of a first start: the search bar stands at the bottom. The saved window state
    // and tool-bar state are restored after this, so that they decide over it.
    if (QToolBar* bar = findChild<QToolBar*>(QStringLiteral("TvrSearchToolBar")))
        bar->show();

    // The bars' and docks' places. An absent or unreadable state restores nothing.
    const QByteArray windowState = settings.value(QStringLiteral("General/WindowState")).toByteArray();
    if (!windowState.isEmpty())
        restoreState(windowState, 0);

    // The customised tool bars (after the window's own state, which they refine). A missing or
    // unreadable state leaves the bars as they were built.
    if (m_toolBarManager)
        m_toolBarManager->restoreState(settings.value(QStringLiteral("General/ToolBarsState")).toByteArray(), 0);

    // The language in use; the menus check its action when they are first updated.
    m_language = storedLanguage(settings.value(QStringLiteral("Other/AppLanguage"), QStringLiteral("default")));
    // The member keeps "default"; what is loaded for it is English. The window's texts are set
    // at the end of construction.
    const QString code = m_language == QLatin1String("default") ? QStringLiteral("en") : m_language;
    loadTranslations(code);
    (traceLog << " locale, " << code.toLatin1()).endLine();

    // The line colour reaches the current tool (the user's pen) through the picker's change. A
    // damaged name gives the default colour.
    if (m_lineColorPicker)
        m_lineColorPicker->setCurrentColor(
            storedColor(settings.value(QStringLiteral("General/PenColor"), QStringLiteral("#0a0aa2")),
                        QColor(QStringLiteral("#0a0aa2"))));
    // Without a stored fill colour the picker keeps its own (an invalid colour changes nothing).
    if (m_fillColorPicker)
        m_fillColorPicker->setCurrentColor(storedColor(settings.value(QStringLiteral("General/BrushColor")), QColor()));

    // Full screen at start: the window is marked now and opens full screen when it is shown.
    // Without it nothing is left, so the bars keep the state restored above.
    fullScreenMode(settings.value(QStringLiteral("Other/FullscreenAtStart"), false).toBool());
}

void Tavrin::saveSettings()
{
    TVR_TRACE();
    QSettings settings;
    if (m_lineColorPicker && m_lineColorPicker->currentColor().isValid())
        settings.setValue(QStringLiteral("General/PenColor"), m_lineColorPicker->currentColor().name());
    if (m_fillColorPicker && m_fillColorPicker->currentColor().isValid())
        settings.setValue(QStringLiteral("General/BrushColor"), m_fillColorPicker->currentColor().name());

    // The compact and minimal views and full-screen mode hide bars for a while: their layout
    // is not the user's, so the state of the last close in the standard view stays.
    if (m_viewMode == Standard && !m_fullScreen)
        settings.setValue(QStringLiteral("General/WindowState"), saveState(0));
    if (m_toolBarManager)
        settings.setValue(QStringLiteral("General/ToolBarsState"), m_toolBarManager->saveState(0));

    if (m_fullScreen) {
        // Full screen is no place to come back to: keep the state and geometry it left.
        settings.setValue(QStringLiteral("General/WindowMaximized"),
                          bool(m_stateBeforeFullScreen & Qt::WindowMaximized));
        const QRect normal = normalGeometry();
        if (normal.isValid()) {
            settings.setValue(QStringLiteral("General/WindowPosition"), normal.topLeft());
            settings.setValue(QStringLiteral("General/WindowSize"), normal.size());
        }
    } else {
        settings.setValue(QStringLiteral("General/WindowMaximized"), isMaximized());
        settings.setValue(QStringLiteral("General/WindowPosition"), pos());
        settings.setValue(QStringLiteral("General/WindowSize"), size());
    }

    settings.setValue(QStringLiteral("Other/AppLanguage"), m_language);
}

void Tavrin::updateTextColor(const QColor& color)
{
    TVR_TRACE();
    (traceLog << "Updating text color").endLine();
    if (Page* page = currentPage())
        page->setDocumentTextColor(color);
}

void Tavrin::updateBackgroundColor(const QColor& color)
{
    TVR_TRACE();
    (traceLog << "Updating background color").endLine();
    if (Page* page = currentPage())
        page->setBackgroundBrush(QBrush(color, Qt::SolidPattern));
}

void Tavrin::updateCurrentState()
{
    TVR_TRACE();
    (traceLog << "Updating current state").endLine();
    if (m_currentTool)
        m_currentTool->updateSettings();
    updateCursor();

    QSettings settings;
    // Only the current page takes the colours; a damaged name gives the default.
    updateTextColor(storedColor(settings.value(QStringLiteral("PageView/DefaultTextColor"), QStringLiteral("black")),
                                QColor(Qt::black)));
    updateBackgroundColor(storedColor(settings.value(QStringLiteral("PageView/DefaultBgColor"), QStringLiteral("white")),
                                      QColor(Qt::white)));
    m_showLineNumbers = settings.value(QStringLiteral("PageView/ShowLineNumbers"), true).toBool();
    (traceLog << " Current page view updated").endLine();

    // Only the exact names move the tabs; anything else leaves them where they are.
    const QString tabs = settings.value(QStringLiteral("Other/TabsPosition"), QStringLiteral("Right")).toString();
    if (m_pageStack) {
        if (tabs == QLatin1String("Right"))
            m_pageStack->setTabPosition(QTabWidget::East);
        else if (tabs == QLatin1String("Top"))
            m_pageStack->setTabPosition(QTabWidget::North);
        else if (tabs == QLatin1String("Bottom"))
            m_pageStack->setTabPosition(QTabWidget::South);
        else if (tabs == QLatin1String("Left"))
            m_pageStack->setTabPosition(QTabWidget::West);
    }

    // A change of the switch runs currHighlightSyntax, which switches every open page.
    bool highlight = settings.value(QStringLiteral("Syntax/HighlightByDefault"), true).toBool();
    bool switched = false;
    if (m_highlightSyntaxButton) {
        switched = m_highlightSyntaxButton->isChecked() != highlight;
        m_highlightSyntaxButton->setChecked(highlight);
        highlight = m_highlightSyntaxButton->isChecked();
    }

    if (Page* page = currentPage()) {
        page->setLineNumbersVisible(m_showLineNumbers);
        // The current page gets the choice again, so that edited rules take effect; the switch
        // has just done that when it changed. Colouring again costs only the lines on the
        // screen, whatever the page's length.
        if (!switched)
            page->highlightSyntax(highlight);
    }
}

void Tavrin::showWithSavedGeometry()
{
    TVR_STARTUP_TRACE();
    QSettings settings;
    const bool maximized = settings.value(QStringLiteral("General/WindowMaximized"), true).toBool();
    if (!maximized) {
        // The size first, then the place; both checked, so that the window lands on a screen.
        const QRect geometry = WindowPlacement::restoredGeometry(
            settings.value(QStringLiteral("General/WindowPosition"), WindowPlacement::defaultPosition),
            settings.value(QStringLiteral("General/WindowSize"), WindowPlacement::defaultSize),
            WindowPlacement::availableScreenAreas());
        resize(geometry.size());
        move(geometry.topLeft());
    }
    if (m_fullScreen) {
        // Started full screen: leaving gives the saved geometry back.
        m_stateBeforeFullScreen = maximized ? Qt::WindowMaximized : Qt::WindowNoState;
        showFullScreen();
        if (m_fullscreenDialog)
            m_fullscreenDialog->show();
    } else if (maximized) {
        showMaximized();
    } else {
        show();
    }
}

void Tavrin::showConfigDialog(int page)
{
    TVR_TRACE();
    (traceLog << "Show config dialog").endLine();
    // Made once, on the first settings command, and kept; each opening loads the panels again.
    if (!m_configDialog)
        m_configDialog = new ConfigDialog(this, page);
    m_configDialog->showTab(page);

    // Centred over the window, as far as it fits; otherwise it stays where it was.
    const int dx = (width() - m_configDialog->width()) / 2;
    const int dy = (height() - m_configDialog->height()) / 2;
    if (dx > 0 && dy > 0)
        m_configDialog->move(pos() + QPoint(dx, dy));

    // OK has stored every panel; the window applies what it holds itself.
    if (Prompt::exec(m_configDialog) == QDialog::Accepted)
        updateCurrentState();
}
