#ifndef QUIBBET_VIEWMODEDIALOG_H
#define QUIBBET_VIEWMODEDIALOG_H

#include <QDialog>
#include <QList>

class Tavrin;
class QAction;
class QToolButton;

// The mini tool bar of the minimal view: a button for each action it is given, then a button
// that returns the main window to the standard view. It sits near the main window's
// bottom-right corner each time it is shown.
class ViewModeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ViewModeDialog(const QList<QAction*>& actions, QWidget* parent = nullptr);

    QToolButton* standardViewButton() const { return m_standardViewButton; }
    // The action buttons in the order of the actions; the window owns them.
    QList<QToolButton*> actionButtons() const { return m_actionButtons; }

    static QPoint placement(const QPoint& mainWindowPos, const QSize& mainWindowSize, const QSize& own);

public slots:
    // The window is shown and hidden with its mode only: Escape and the window's close button
    // would otherwise take away the way back to the standard view.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void fullViewMode();

private:
    void retranslate();

    Tavrin* m_mainWindow = nullptr;
    QToolButton* m_standardViewButton = nullptr;
    QList<QToolButton*> m_actionButtons;
};

#endif
