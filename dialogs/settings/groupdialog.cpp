/*
 * Edits a copy of a pattern list inside the list widget. setPatterns remembers the caller's list
 * and fills the widget, the New, Edit and Delete slots change only the widget, and saveAndClose
 * copies the rows back before accepting.
 */
#include "settings/groupdialog.h"

#include "core/prompt.h"

GroupDialog::GroupDialog(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    connect(newButton, &QPushButton::clicked, this, &GroupDialog::newPattern);
    connect(editButton, &QPushButton::clicked, this, &GroupDialog::editPattern);
    connect(deleteButton, &QPushButton::clicked, this, &GroupDialog::deletePattern);
    connect(okButton, &QPushButton::clicked, this, &GroupDialog::saveAndClose);
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
}

bool GroupDialog::setPatterns(QVector<QString>* patterns)
{
    if (!patterns)
        return false;
    // Only the pointer is kept, so the caller's list must stay alive until the dialog is finished
    // with it.
    m_patterns = patterns;
    patternsListWidget->clear();
    for (const QString& pattern : qAsConst(*patterns))
        patternsListWidget->addItem(pattern);
    return true;
}

void GroupDialog::newPattern()
{
    bool ok = false;
    const QString text = Prompt::getText(this, tr("New pattern"), tr("New element's pattern: "), QString(), &ok);
    if (ok && !text.isEmpty())
        patternsListWidget->addItem(text);
}

void GroupDialog::editPattern()
{
    QListWidgetItem* item = patternsListWidget->currentItem();
    if (!item)
        return;
    bool ok = false;
    const QString text = Prompt::getText(this, tr("Edit pattern"), tr("Edit element's pattern: "), item->text(), &ok);
    // A cancelled prompt or an emptied text leaves the old pattern in place.
    if (ok && !text.isEmpty())
        item->setText(text);
}

void GroupDialog::deletePattern()
{
    const int row = patternsListWidget->currentRow();
    // takeItem gives up the widget's ownership, so the item has to be deleted here. The row is -1
    // when nothing is current.
    if (row >= 0)
        delete patternsListWidget->takeItem(row);
}

void GroupDialog::saveAndClose()
{
    if (m_patterns) {
        m_patterns->clear();
        for (int row = 0; row < patternsListWidget->count(); ++row)
            m_patterns->append(patternsListWidget->item(row)->text());
    }
    accept();
}
