#include "core/savefile.h"

#include <QSaveFile>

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
