#ifndef QUIBBET_FULLSCREENDIALOG_H
#define QUIBBET_FULLSCREENDIALOG_H

#include <QDialog>

class Tavrin;
class QToolButton;

// The floating window shown while the main window is in full-screen mode: one button leaves
// full-screen mode, the other quits the program. It sits near the main window's top-right
// corner each time it is shown.
class FullscreenDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FullscreenDialog(QWidget* parent = nullptr);

    QToolButton* standardViewButton() const { return m_standardViewButton; }
    QToolButton* quitButton() const { return m_quitButton; }

    // Where the window goes for a main window at pos with size, the window being own wide.
    static QPoint placement(const QPoint& mainWindowPos, const QSize& mainWindowSize, const QSize& own);

public slots:
    // The window is shown and hidden with its mode only: Escape and the window's close button
    // would otherwise take away the way back to the standard view.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void quitFullscreen();

private:
    void retranslate();

    Tavrin* m_mainWindow = nullptr;
    QToolButton* m_standardViewButton = nullptr;
    QToolButton* m_quitButton = nullptr;
};

#endif
