#ifndef QUIBBET_DONTDIALOG_H
#define QUIBBET_DONTDIALOG_H

#include "dontdialogform.h"

#include <QDialog>
#include <QString>

class QLabel;

// Which icon and which buttons a DontDialog shows. Any other value shows no icon and Ok.
enum DontDialogType {
    ForwardOk = 0,    // forward icon, Ok
    ForwardYesNo = 1, // forward icon, Yes and No
    CheckOk = 2,      // tick icon, Ok
    CheckYesNo = 3    // tick icon, Yes and No
};

// A modal message with a "never show this message again" box. Under the settings key it keeps
// whether the message is still shown (true) or suppressed (false); under the key followed by
// "AnswerIsYes" the answer last given with Yes or No ("true" or "false"). A suppressed message
// is not shown: exec() then returns the remembered answer at once.
class DontDialog : public QDialog, public Ui::DontDialog
{
    Q_OBJECT
public:
    DontDialog(const QString& title, const QString& message, int type, const QString& settingsKey,
               QWidget* parent = nullptr);
    ~DontDialog() override;

    int type() const { return m_type; }
    QString settingsKey() const { return m_settingsKey; }
    QLabel* iconLabel() const { return m_iconLabel; }

    // The key that holds the remembered answer of the key.
    static QString answerKey(const QString& settingsKey) { return settingsKey + QLatin1String("AnswerIsYes"); }

    // Whether the message is still to be shown (the key, default true).
    bool isShown() const;
    // The answer last given with Yes or No: 1 for yes, 0 for no (default yes).
    int storedAnswer() const;

    // What callers use: runs the dialog through the prompt layer (Prompt::exec), or returns the
    // stored answer at once when the message is suppressed. 1 for yes, 0 for no.
    int ask();

public slots:
    // Shows the dialog modally, or returns the stored answer at once when the message is
    // suppressed. 1 for yes, 0 for no (Ok, Escape and the close button answer no).
    int exec() override;

private slots:
    void okAndClose();
    void yesAndClose();
    void noAndClose();

private:
    bool isYesNo() const { return m_type == ForwardYesNo || m_type == CheckYesNo; }
    void storeShowAgain();

    int m_type;
    QString m_settingsKey;
    QLabel* m_iconLabel = nullptr;
};

#endif
