#ifndef QUIBBET_GROUPDIALOG_H
#define QUIBBET_GROUPDIALOG_H

#include "settings/groupdialogform.h"

#include <QDialog>
#include <QString>
#include <QVector>

// The pattern editor of the syntax settings panel: shows the patterns of one element group of
// a syntax definition, lets the user add, edit and delete them, and writes the list back into
// the bound pattern list on OK. The bound list belongs to a SyntaxFile, never to the dialog;
// Cancel, Escape and the close button leave it untouched. The texts stay as they were
// translated when the dialog was built.
class GroupDialog : public QDialog, private Ui::GroupDialog
{
    Q_OBJECT
public:
    explicit GroupDialog(QWidget* parent);

    // Binds the dialog to the list and shows its patterns. A null list is refused (false) and
    // changes nothing.
    bool setPatterns(QVector<QString>* patterns);
    QVector<QString>* patterns() const { return m_patterns; }

    // The form's widgets, for the panel's tests.
    QListWidget* patternList() const { return patternsListWidget; }
    QPushButton* newPatternButton() const { return newButton; }
    QPushButton* editPatternButton() const { return editButton; }
    QPushButton* deletePatternButton() const { return deleteButton; }
    QPushButton* okPatternButton() const { return okButton; }
    QPushButton* cancelPatternButton() const { return cancelButton; }

private slots:
    void newPattern();
    void editPattern();
    void deletePattern();
    void saveAndClose();

private:
    QVector<QString>* m_patterns = nullptr;
};

#endif
