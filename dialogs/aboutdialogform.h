#ifndef QUIBBET_ABOUTDIALOGFORM_H
#define QUIBBET_ABOUTDIALOGFORM_H

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

// The form of the About box: a picture over three page buttons on the left, the title band
// over the page browser on the right, and OK below. Its texts are translated in the context
// "AboutDialog", the form's object name.
class Ui_AboutDialog
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* vLayout1 = nullptr;
    QLabel* label = nullptr;
    QVBoxLayout* vLayout2 = nullptr;
    QToolButton* aboutButton = nullptr;
    QToolButton* licenseButton = nullptr;
    QToolButton* homePageButton = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* mainLabel = nullptr;
    QTextBrowser* textBrowser = nullptr;
    QHBoxLayout* hLayout2 = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* okButton = nullptr;

    void setupUi(QDialog* AboutDialog);
    void retranslateUi(QDialog* AboutDialog);
};

namespace Ui {
class AboutDialog : public Ui_AboutDialog
{
};
} // namespace Ui

#endif
