#ifndef QUIBBET_SAVEFILE_H
#define QUIBBET_SAVEFILE_H

class QFileDevice;
class QSaveFile;
class QString;

// Finishes a file written through a QSaveFile. QSaveFile::commit() writes out what the device
// still holds in its buffer (a small document is all buffer) without looking at whether that
// worked, and then renames the cut-short file over the old one. This flushes and checks first:
// only when every byte went out is the file committed. Otherwise nothing is renamed, the old
// file stays as it was, and file.error() / file.errorString() tell why.
bool commitSaveFile(QSaveFile& file);

// The error code to show for a save that failed. A write that ran out of room part way can fail
// without the device recording an error; it still counts as a write error, never as "no error".
int saveErrorCode(const QSaveFile& file);

// Why a file could not be written, as a sentence for the user's message: the folder is
// missing, may not be written to or lies on a read-only file system, or the disk is full, each
// in the user's language; any other failure in the system's own words.
QString saveFailureReason(const QFileDevice& file);

#endif
