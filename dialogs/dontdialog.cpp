/*
 * Shows a message that the user can silence, and keeps that choice and the last Yes or No in
 * QSettings. The constructor arranges the form's widgets to suit the type. Both ask and exec check
 * the stored flag before showing anything, and the button slots write it before they close the
 * dialog. Escape and the close button bypass those slots, so they store nothing, not even a ticked
 * box.
 */
#include "dontdialog.h"

#include "core/prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// An empty path means no icon; the constructor then leaves the label blank.
QString iconPath(int type)
{
    switch (type) {
    case ForwardOk:
    case ForwardYesNo:
        return QStringLiteral(":/dialog_icons/forward.png");
    case CheckOk:
    case CheckYesNo:
        return QStringLiteral(":/dialog_icons/ok.png");
    default:
        return QString();
    }
}
} // namespace

DontDialog::DontDialog(const QString& title, const QString& message, int type, const QString& settingsKey,
                       QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
    , m_type(type)
    , m_settingsKey(settingsKey)
{
    setupUi(this);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    const QString icon = iconPath(m_type);
    if (!icon.isEmpty()) {
        // A missing resource gives a null pixmap and leaves the label empty.
        const QPixmap pixmap(icon);
        if (!pixmap.isNull())
            m_iconLabel->setPixmap(pixmap);
    }

    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(0);
    topRow->addWidget(m_iconLabel);
    topRow->addSpacing(15);
    topRow->addWidget(mainTextEdit);

    auto* bottomRow = new QHBoxLayout;
    bottomRow->setSpacing(0);
    bottomRow->addWidget(dontCheckBox);
    bottomRow->addStretch();
    // The form creates all three buttons as children of the dialog. Those left out of the row must
    // be hidden, or they would show at the form's fixed positions.
    if (isYesNo()) {
        bottomRow->addWidget(yesButton);
        bottomRow->addWidget(noButton);
        okButton->hide();
    } else {
        bottomRow->addWidget(okButton);
        yesButton->hide();
        noButton->hide();
    }

    auto* column = new QVBoxLayout;
    column->setSpacing(5);
    column->addLayout(topRow);
    column->addWidget(line);
    column->addLayout(bottomRow);
    setLayout(column);

    mainTextEdit->setPlainText(message);
    setWindowTitle(title);

    connect(okButton, &QPushButton::clicked, this, &DontDialog::okAndClose);
    connect(yesButton, &QPushButton::clicked, this, &DontDialog::yesAndClose);
    connect(noButton, &QPushButton::clicked, this, &DontDialog::noAndClose);
}

DontDialog::~DontDialog() = default;

bool DontDialog::isShown() const
{
    // Read afresh on every call, so a choice made in another dialog with the same key counts at
    // once.
    return QSettings().value(m_settingsKey, QStringLiteral("true")).toBool();
}

int DontDialog::storedAnswer() const
{
    return QSettings().value(answerKey(m_settingsKey), QStringLiteral("true")).toBool() ? 1 : 0;
}

int DontDialog::exec()
{
    if (!isShown())
        return storedAnswer();
    // QDialog's Accepted is 1 and Rejected is 0, the same values storedAnswer gives.
    return QDialog::exec();
}

int DontDialog::ask()
{
    // A suppressed message is not even handed to the prompt layer: nothing is shown.
    if (!isShown())
        return storedAnswer();
    return Prompt::exec(this);
}

void DontDialog::storeShowAgain()
{
    QSettings settings;
    // Stored the other way round from the box: ticked writes false, so the message is suppressed
    // next time.
    settings.setValue(m_settingsKey, !dontCheckBox->isChecked());
}

void DontDialog::okAndClose()
{
    storeShowAgain();
    // Closing a dialog this way rejects it, so exec gives 0. The remembered answer is not touched.
    close();
}

void DontDialog::yesAndClose()
{
    storeShowAgain();
    QSettings().setValue(answerKey(m_settingsKey), QStringLiteral("true"));
    accept();
}

// With the box ticked, No stores both keys as false, and the next ask returns 0 without showing
// anything.
void DontDialog::noAndClose()
{
    storeShowAgain();
    QSettings().setValue(answerKey(m_settingsKey), QStringLiteral("false"));
    reject();
}
