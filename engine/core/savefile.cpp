#include "core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

bool commitSaveFile(QSaveFile& file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return false; // the temporary file goes when the object dies
    return file.commit();
}

int saveErrorCode(const QSaveFile& file)
{
    return file.error() != QFileDevice::NoError ? int(file.error()) : int(QFileDevice::WriteError);
}

QString saveFailureReason(const QFileDevice& file)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(file.fileName()).absolutePath());
    // The device keeps only the system's text of the error, so the errors a user can do
    // something about are known by their texts.
    const QString system = file.errorString();
    const auto is = [&system](int code) { return system == qt_error_string(code); };
    if (is(ENOENT) || is(ENOTDIR))
        return QCoreApplication::translate("SaveFile", "The folder %1 does not exist.").arg(folder);
    if (is(EACCES) || is(EPERM))
        return QCoreApplication::translate("SaveFile", "There is no permission to write in the folder %1.").arg(folder);
    if (is(EROFS))
        return QCoreApplication::translate("SaveFile", "The folder %1 cannot be written to: it is on a read-only file system.")
            .arg(folder);
    if (is(ENOSPC) || is(EDQUOT))
        return QCoreApplication::translate("SaveFile", "There is no space left on the disk of the folder %1.").arg(folder);
    // A device that recorded nothing says what a fresh one says.
    if (file.error() == QFileDevice::NoError || system.isEmpty() || system == QFile().errorString()) {
        // A write cut short by a full disk does not always leave an error behind.
        const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
        if (storage.isValid() && storage.bytesAvailable() == 0)
            return QCoreApplication::translate("SaveFile", "There is no space left on the disk of the folder %1.")
                .arg(folder);
        return QCoreApplication::translate("SaveFile", "The file could not be written.");
    }
    return system;
}
