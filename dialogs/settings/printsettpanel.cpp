/*
 * Builds the printing panel from top to bottom into one vertical box: the title row, the header
 * box with three indented boxes under it, a line, two more boxes and a spacer. The order of the
 * calls is the order on the screen. The widgets are children of the panel passed in, which deletes
 * them; the form object only keeps pointers. setupUi ends with retranslateUi, which needs the
 * labels and boxes to exist.
 */
#include "settings/printsettpanel.h"

#include "settings/settingspanelframe.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSpacerItem>

namespace {
// A box of the header band, indented under the header box.
QCheckBox* indentedBox(QWidget* panel, QVBoxLayout* panelBox, QHBoxLayout*& row, const char* objectName)
{
    // The row has no owner until addLayout below hands it to panelBox. The reference parameter
    // gives the caller's member the same row.
    row = new QHBoxLayout();
    // Fixed horizontally, so the indent stays 40 pixels wide however wide the panel gets.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* box = new QCheckBox(panel);
    box->setObjectName(QLatin1String(objectName));
    box->setChecked(true);
    row->addWidget(box);
    // Takes the width that the box does not need and so keeps the box beside its indent.
    row->addStretch();
    panelBox->addLayout(row);
    return box;
}
} // namespace

void Ui_PrintSettPanel::setupUi(QWidget* PrintSettPanel)
{
    using namespace SettingsPanelFrame;
    // A name that the caller has already set is kept.
    if (PrintSettPanel->objectName().isEmpty())
        PrintSettPanel->setObjectName(QStringLiteral("PrintSettPanel"));
    PrintSettPanel->resize(445, 365);

    // Passing the panel to the constructor makes this its top-level layout; the rows are added to
    // it later.
    vboxLayout = new QVBoxLayout(PrintSettPanel);
    label = iconLabel(PrintSettPanel, QStringLiteral("label"), QStringLiteral(":/main_window/printer.png"));
    printMainLabel = titleLabel(PrintSettPanel, QStringLiteral("printMainLabel"));
    titleRow = addTitleRow(vboxLayout, label, printMainLabel);

    printHeaderCheckBox = new QCheckBox(PrintSettPanel);
    printHeaderCheckBox->setObjectName(QStringLiteral("printHeaderCheckBox"));
    printHeaderCheckBox->setChecked(true);
    vboxLayout->addWidget(printHeaderCheckBox);

    printFileNameCheckBox = indentedBox(PrintSettPanel, vboxLayout, hboxLayout, "printFileNameCheckBox");
    printDateCheckBox = indentedBox(PrintSettPanel, vboxLayout, hboxLayout1, "printDateCheckBox");
    printPageNumbersCheckBox = indentedBox(PrintSettPanel, vboxLayout, hboxLayout2, "printPageNumbersCheckBox");

    line = horizontalLine(PrintSettPanel, QStringLiteral("line"));
    vboxLayout->addWidget(line);

    printAnnotationsCheckBox = new QCheckBox(PrintSettPanel);
    printAnnotationsCheckBox->setObjectName(QStringLiteral("printAnnotationsCheckBox"));
    printAnnotationsCheckBox->setChecked(true);
    vboxLayout->addWidget(printAnnotationsCheckBox);

    printLineNumbersCheckBox = new QCheckBox(PrintSettPanel);
    printLineNumbersCheckBox->setObjectName(QStringLiteral("printLineNumbersCheckBox"));
    printLineNumbersCheckBox->setChecked(true);
    vboxLayout->addWidget(printLineNumbersCheckBox);

    horizontalLayout = new QHBoxLayout();
    vboxLayout->addLayout(horizontalLayout);
    addBottomSpacer(vboxLayout);

    retranslateUi(PrintSettPanel);
    // Looks for slots of the panel named on_<object name>_<signal>, so the object names have to be
    // set before this call.
    QMetaObject::connectSlotsByName(PrintSettPanel);
}

// Can be called again after a language change: it replaces texts and touches no check mark. The
// context is spelled out because the form is no QObject and has no tr() of its own.
void Ui_PrintSettPanel::retranslateUi(QWidget* PrintSettPanel)
{
    PrintSettPanel->setWindowTitle(QCoreApplication::translate("PrintSettPanel", "Form"));
    printMainLabel->setText(QCoreApplication::translate("PrintSettPanel", "  Printout settings:"));
    printHeaderCheckBox->setText(QCoreApplication::translate("PrintSettPanel", "Print header:"));
    printFileNameCheckBox->setText(QCoreApplication::translate("PrintSettPanel", "File name"));
    printDateCheckBox->setText(QCoreApplication::translate("PrintSettPanel", "Date and time"));
    printPageNumbersCheckBox->setText(QCoreApplication::translate("PrintSettPanel", "Page numbers"));
    printAnnotationsCheckBox->setText(QCoreApplication::translate("PrintSettPanel", "Print Annotations"));
    printLineNumbersCheckBox->setText(QCoreApplication::translate("PrintSettPanel", "Print line numbers"));
}
