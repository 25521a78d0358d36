/*
 * Builds the small two-button window that floats over the main window and passes its clicks on to
 * it. The parent is kept as a Tavrin only if the cast succeeds. With another kind of parent, or
 * none, both buttons do nothing, though the window can still be shown.
 */
#include "fullscreendialog.h"

#include "tavrin.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

FullscreenDialog::FullscreenDialog(QWidget* parent)
    : QDialog(parent)
    , m_mainWindow(qobject_cast<Tavrin*>(parent))
{
    m_standardViewButton = new QToolButton(this);
    m_standardViewButton->setIcon(QIcon(QStringLiteral(":/dialog_icons/window_new.png")));
    m_standardViewButton->setAutoRaise(true);
    connect(m_standardViewButton, &QToolButton::clicked, this, &FullscreenDialog::quitFullscreen);

    m_quitButton = new QToolButton(this);
    m_quitButton->setIcon(QIcon(QStringLiteral(":/search_icons/close.png")));
    m_quitButton->setAutoRaise(true);
    if (m_mainWindow)
        connect(m_quitButton, &QToolButton::clicked, m_mainWindow, &Tavrin::exitProgram);

    auto* row = new QHBoxLayout(this);
    row->addWidget(m_standardViewButton);
    row->addWidget(m_quitButton);

    retranslate();
    // The product name stays as it is in every language.
    setWindowTitle(QStringLiteral("Quibbet 7"));
}

void FullscreenDialog::retranslate()
{
    m_standardViewButton->setToolTip(tr("Standard view"));
    m_quitButton->setToolTip(tr("Quit Quibbet 7"));
}

QPoint FullscreenDialog::placement(const QPoint& mainWindowPos, const QSize& mainWindowSize, const QSize& own)
{
    // The window's right edge ends 60 pixels inside the main window's. For a main window at 100,
    // 50 that is 1200 wide and an own width of 80, x is 100 + 1200 - 80 - 60 = 1160 and y is 80.
    return QPoint(mainWindowPos.x() + mainWindowSize.width() - own.width() - 60, mainWindowPos.y() + 30);
}

void FullscreenDialog::quitFullscreen()
{
    if (m_mainWindow)
        m_mainWindow->toggleFullScreenMode();
}

void FullscreenDialog::showEvent(QShowEvent* event)
{
    if (QWidget* main = m_mainWindow ? m_mainWindow : parentWidget())
        move(placement(main->pos(), main->size(), size()));
    QDialog::showEvent(event);
}

void FullscreenDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
