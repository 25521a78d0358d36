#include "settings/emailtab.h"

#include "core/prompt.h"
#include "emailclient.h"
#include "tavrin.h"

#include <QEvent>
#include <QSettings>

EmailTab::EmailTab(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    connect(browseButton, &QPushButton::clicked, this, &EmailTab::browse);
    connect(defaultButton, &QPushButton::clicked, this, &EmailTab::useDefault);
}

void EmailTab::loadSettings(QSettings& settings)
{
    emailClientEdit->setText(
        settings.value(QStringLiteral("General/EmailClient"), EmailClient::noClient()).toString());
    // Through the form's connections this offers or greys out the format choice.
    attachFileCheckBox->setChecked(settings.value(QStringLiteral("General/AttachFileByDefault"), false).toBool());
    // Exact names only: "pdf" or a damaged value leaves the choice as it is.
    const QString format = settings.value(QStringLiteral("General/AttachmentFormat"), QStringLiteral("ZNL")).toString();
    if (format == QLatin1String("ZNL"))
        znlRadio->setChecked(true);
    else if (format == QLatin1String("PDF"))
        pdfRadio->setChecked(true);
    else if (format == QLatin1String("PNG"))
        pngRadio->setChecked(true);
    else if (format == QLatin1String("Original"))
        originalRadio->setChecked(true);
}

void EmailTab::saveSettings(QSettings& settings)
{
    // As shown, "(empty)" and an empty text included: both mean that no client is set.
    settings.setValue(QStringLiteral("General/EmailClient"), emailClientEdit->text());
    settings.setValue(QStringLiteral("General/AttachFileByDefault"), attachFileCheckBox->isChecked());
    // The format is stored also while the attach box is unchecked.
    QString format = QStringLiteral("ZNL");
    if (znlRadio->isChecked())
        format = QStringLiteral("ZNL");
    else if (pdfRadio->isChecked())
        format = QStringLiteral("PDF");
    else if (pngRadio->isChecked())
        format = QStringLiteral("PNG");
    else if (originalRadio->isChecked())
        format = QStringLiteral("Original");
    settings.setValue(QStringLiteral("General/AttachmentFormat"), format);
}

void EmailTab::browse()
{
    // Programs here carry no suffix of their own, so every file is offered. The chosen path
    // is stored as it is; a path with blanks still names that one program when the client is
    // started.
    const QString program =
        Prompt::getOpenFileName(this, tr("Select E-mail Client"), QString(), tr("Executable files: (*)"));
    if (program.isEmpty())
        return;
    emailClientEdit->setText(program);
    defaultButton->setChecked(false);
}

void EmailTab::useDefault()
{
    // The desktop's mailto handler; a client found is stored at once, even if the dialog is
    // then cancelled.
    const QString client = Tavrin::detectEmailClient();
    if (client.isEmpty() || client == EmailClient::noClient())
        return;
    emailClientEdit->setText(client);
    defaultButton->setChecked(true);
}

void EmailTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void EmailTab::retranslate()
{
    mainLabel->setText(tr("  E-mail settings:"));
    browseButton->setText(tr("Browse..."));
    defaultButton->setText(tr("Use Default"));
    clientLabel->setText(tr("Client path:"));
    attachFileCheckBox->setText(tr("Attach current file to e-mail"));
    attachmentLabel->setText(tr("  Format of attachment:"));
    originalRadio->setText(tr("Keep original format"));
}
