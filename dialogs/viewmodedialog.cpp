/*
 * Builds a row of tool buttons from the given actions plus one that asks the main window for its
 * standard view. Showing the window first moves it into place, and a language change renews the
 * text it sets itself; the action buttons take theirs from their actions.
 */
#include "viewmodedialog.h"

#include "tavrin.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

ViewModeDialog::ViewModeDialog(const QList<QAction*>& actions, QWidget* parent)
    : QDialog(parent)
    , m_mainWindow(qobject_cast<Tavrin*>(parent))
{
    m_standardViewButton = new QToolButton(this);
    m_standardViewButton->setIcon(QIcon(QStringLiteral(":/dialog_icons/window_new.png")));
    m_standardViewButton->setAutoRaise(true);
    connect(m_standardViewButton, &QToolButton::clicked, this, &ViewModeDialog::fullViewMode);

    // Each button follows its action: icon, text, checked state and trigger.
    for (QAction* action : actions) {
        // Null actions get no button, so positions in m_actionButtons can differ from those in the
        // given list.
        if (!action)
            continue;
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        m_actionButtons.append(button);
    }

    // Adding the buttons to the layout makes the window their parent.
    auto* row = new QHBoxLayout(this);
    for (QToolButton* button : qAsConst(m_actionButtons))
        row->addWidget(button);
    row->addWidget(m_standardViewButton);

    retranslate();
    setWindowTitle(tr("Quibbet 7"));
}

void ViewModeDialog::retranslate()
{
    m_standardViewButton->setToolTip(tr("Standard View"));
}

QPoint ViewModeDialog::placement(const QPoint& mainWindowPos, const QSize& mainWindowSize, const QSize& own)
{
    // A main window at 100, 50 sized 1000 by 700 and an own size of 200 by 40 give 840, 680.
    return QPoint(mainWindowPos.x() + mainWindowSize.width() - own.width() - 60,
                  mainWindowPos.y() + mainWindowSize.height() - own.height() - 30);
}

void ViewModeDialog::fullViewMode()
{
    if (m_mainWindow)
        m_mainWindow->setStandardView(true);
}

void ViewModeDialog::showEvent(QShowEvent* event)
{
    // A parent of another type still serves for placement; with no parent the position is left
    // alone.
    if (QWidget* main = m_mainWindow ? m_mainWindow : parentWidget())
        move(placement(main->pos(), main->size(), size()));
    QDialog::showEvent(event);
}

void ViewModeDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
