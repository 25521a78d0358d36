/*
 * Builds the About box's widgets and nested layouts in code, then gives them their texts. setupUi
 * has to run once before anything else, since the form's pointers are null until then; it ends by
 * calling retranslateUi, which can be called again later. The widgets are children of the dialog
 * and are deleted with it, so the form's pointers only give access and own nothing.
 */
#include "aboutdialogform.h"

#include <QCoreApplication>
#include <QFont>
#include <QPixmap>

namespace {
// What the three page buttons share: flat until the mouse is over them, stretching in width but
// not in height. The text is left to retranslateUi.
QToolButton* makePageButton(QDialog* dialog, const char* name)
{
    auto* button = new QToolButton(dialog);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}
} // namespace

void Ui_AboutDialog::setupUi(QDialog* AboutDialog)
{
    // A name the caller has already given is kept.
    if (AboutDialog->objectName().isEmpty())
        AboutDialog->setObjectName(QStringLiteral("AboutDialog"));
    AboutDialog->resize(527, 293);
    AboutDialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    AboutDialog->setStyleSheet(QString());

    // Constructed with the dialog, this becomes its main layout. The inner layouts are made
    // without a parent and get their owner when addLayout puts them in place.
    verticalLayout_2 = new QVBoxLayout(AboutDialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    vLayout1 = new QVBoxLayout;
    vLayout1->setObjectName(QStringLiteral("vLayout1"));
    label = new QLabel(AboutDialog);
    label->setObjectName(QStringLiteral("label"));
    label->setPixmap(QPixmap(QStringLiteral(":/general/images/my/about.png")));
    label->setAlignment(Qt::AlignCenter);
    vLayout1->addWidget(label);

    vLayout2 = new QVBoxLayout;
    vLayout2->setObjectName(QStringLiteral("vLayout2"));
    aboutButton = makePageButton(AboutDialog, "aboutButton");
    licenseButton = makePageButton(AboutDialog, "licenseButton");
    homePageButton = makePageButton(AboutDialog, "homePageButton");
    vLayout2->addWidget(aboutButton);
    vLayout2->addWidget(licenseButton);
    vLayout2->addWidget(homePageButton);
    vLayout1->addLayout(vLayout2);
    horizontalLayout->addLayout(vLayout1);

    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    mainLabel = new QLabel(AboutDialog);
    mainLabel->setObjectName(QStringLiteral("mainLabel"));
    mainLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mainLabel->setMinimumHeight(22);
    // Works on a copy of the label's font, so the family stays and only size and weight change;
    // nothing shows until setFont hands the copy back.
    QFont labelFont = mainLabel->font();
    labelFont.setPointSize(8);
    labelFont.setWeight(QFont::Normal);
    mainLabel->setFont(labelFont);
    mainLabel->setAutoFillBackground(false);
    mainLabel->setStyleSheet(QStringLiteral("background-color: rgb(0, 85, 127);color: rgb(255, 255, 255);\n"));
    mainLabel->setTextFormat(Qt::AutoText);
    mainLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalLayout->addWidget(mainLabel);

    textBrowser = new QTextBrowser(AboutDialog);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    // At the dialog's fixed width of 520 this leaves at most 120 pixels for the picture, the
    // buttons and the margins.
    textBrowser->setMinimumWidth(400);
    textBrowser->setAutoFillBackground(false);
    textBrowser->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    textBrowser->setFrameShape(QFrame::Box);
    // The page is only for reading: its text cannot be selected by mouse or keyboard.
    textBrowser->setTextInteractionFlags(Qt::NoTextInteraction);
    textBrowser->setOpenExternalLinks(true);
    verticalLayout->addWidget(textBrowser);
    horizontalLayout->addLayout(verticalLayout);
    verticalLayout_2->addLayout(horizontalLayout);

    hLayout2 = new QHBoxLayout;
    hLayout2->setObjectName(QStringLiteral("hLayout2"));
    // Takes up all the spare width of the row and so pushes OK to the right edge.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    hLayout2->addItem(horizontalSpacer);
    okButton = new QPushButton(AboutDialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    hLayout2->addWidget(okButton);
    verticalLayout_2->addLayout(hLayout2);

    // Has to follow the creation of every widget, because it writes to them through the form's
    // pointers.
    retranslateUi(AboutDialog);
    QObject::connect(okButton, &QPushButton::clicked, AboutDialog, &QDialog::accept);
}

void Ui_AboutDialog::retranslateUi(QDialog* AboutDialog)
{
    AboutDialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "Quibbet 7"));
    aboutButton->setText(QCoreApplication::translate("AboutDialog", "About"));
    licenseButton->setText(QCoreApplication::translate("AboutDialog", "License"));
    homePageButton->setText(QCoreApplication::translate("AboutDialog", "HomePage"));
    // The leading spaces set the title in from the left edge of the coloured band.
    mainLabel->setText(QCoreApplication::translate("AboutDialog", "  Quibbet 7"));
    okButton->setText(QCoreApplication::translate("AboutDialog", "OK"));
}
