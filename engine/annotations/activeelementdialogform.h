#ifndef QUIBBET_ACTIVEELEMENTDIALOGFORM_H
#define QUIBBET_ACTIVEELEMENTDIALOGFORM_H

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <functional>

// The description field of the form. It takes no more text than a tag can hold: a key past the
// limits types nothing, and a paste or a drop past them is refused with a message.
class TagDescriptionEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

    // Whether the tag can take this description; unset, any text that the limits' counts
    // allow.
    std::function<bool(const QString& description)> fitsTag;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The form of the active-tag dialog. Its texts are translated in the context
// "ActiveElementDialog", the form's object name. The dialog lays the widgets out itself.
class Ui_ActiveElementDialog
{
public:
    TagDescriptionEdit* descriptionText = nullptr;
    QLabel* authorLabel = nullptr;
    QLineEdit* authorEdit = nullptr;
    QToolButton* addDateToolButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void setupUi(QDialog* ActiveElementDialog);
    void retranslateUi(QDialog* ActiveElementDialog);
};

namespace Ui {
class ActiveElementDialog : public Ui_ActiveElementDialog
{
};
} // namespace Ui

#endif
