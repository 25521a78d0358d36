#include "settings/emailtab.h"

#include "core/prompt.h"
#include "emailclient.h"
#include "tavrin.h"

#include <QEvent>
#include <QSettings>

namespace {
// The attachment formats by their stored names, each with its radio button. The e-mail commands
// read exactly these names.
struct AttachmentFormat
{
    QRadioButton* Ui::EmailSettPanel::*button;
    const char* name;
};
const AttachmentFormat AttachmentFormats[] = {
    { &Ui::EmailSettPanel::znlRadio, "ZNL" },
    { &Ui::EmailSettPanel::pdfRadio, "PDF" },
    { &Ui::EmailSettPanel::pngRadio, "PNG" },
    { &Ui::EmailSettPanel::originalRadio, "Original" },
};
} // namespace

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
    for (const AttachmentFormat& choice : AttachmentFormats) {
        if (format == QLatin1String(choice.name))
            (this->*choice.button)->setChecked(true);
    }
}

void EmailTab::saveSettings(QSettings& settings)
{
    // As shown, "(empty)" and an empty text included: both mean that no client is set.
    settings.setValue(QStringLiteral("General/EmailClient"), emailClientEdit->text());
    settings.setValue(QStringLiteral("General/AttachFileByDefault"), attachFileCheckBox->isChecked());
    // The format is stored also while the attach box is unchecked; "ZNL" while none is chosen.
    const char* format = AttachmentFormats[0].name;
    for (const AttachmentFormat& choice : AttachmentFormats) {
        if ((this->*choice.button)->isChecked()) {
            format = choice.name;
            break;
        }
    }
    settings.setValue(QStringLiteral("General/AttachmentFormat"), QString::fromLatin1(format));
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
