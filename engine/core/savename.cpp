/*
 * Turns a chosen file name into the final one, asking first if the added suffix lands on an
 * existing file.
 */
#include "core/savename.h"

#include "core/prompt.h"

#include <QFileInfo>

QString SaveName::withSuffix(QWidget* parent, const QString& title, const QString& chosen, const QString& suffix)
{
    // The suffix is whatever follows the last dot, so "notes.v2" counts as complete and gets
    // nothing appended; an empty name passes through still empty.
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty())
        return chosen;
    const QString name = chosen + QLatin1Char('.') + suffix;
    if (QFileInfo::exists(name) && !confirmReplace(parent, title, name))
        return QString();
    return name;
}

bool SaveName::confirmReplace(QWidget* parent, const QString& title, const QString& fileName)
{
    const QMessageBox::StandardButton answer =
        Prompt::warning(parent, title,
                        tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(fileName).fileName()),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Any result other than Yes counts as a refusal.
    return answer == QMessageBox::Yes;
}
