/*
 * Declares the e-mail page's widgets as plain pointers, which setupUi fills and retranslateUi
 * labels; EmailTab inherits them privately.
 */
#ifndef QUIBBET_EMAILSETTPANEL_H
#define QUIBBET_EMAILSETTPANEL_H

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

// The form of the e-mail settings panel. Its texts are translated in the context
// "EmailSettPanel", the form's object name.
class Ui_EmailSettPanel
{
public:
    // These pointers are null until setupUi has run, and the panel, not this class, owns what they
    // point to.
    QVBoxLayout* vboxLayout = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* mainLabel = nullptr;
    QHBoxLayout* clientRow = nullptr;
    QLabel* clientLabel = nullptr;
    QLineEdit* emailClientEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QHBoxLayout* defaultRow = nullptr;
    QPushButton* defaultButton = nullptr;
    QFrame* line = nullptr;
    QHBoxLayout* attachRow = nullptr;
    QCheckBox* attachFileCheckBox = nullptr;
    QLabel* attachmentLabel = nullptr;
    // The radio buttons must stay public: EmailTab's format table takes member pointers to them
    // from outside the class.
    QRadioButton* znlRadio = nullptr;
    QRadioButton* pdfRadio = nullptr;
    QRadioButton* pngRadio = nullptr;
    QRadioButton* originalRadio = nullptr;

    void setupUi(QWidget* EmailSettPanel);
    void retranslateUi(QWidget* EmailSettPanel);
};

namespace Ui {
class EmailSettPanel : public Ui_EmailSettPanel
{
};
} // namespace Ui

#endif
