#ifndef QUIBBET_SAVEFILE_H
#define QUIBBET_SAVEFILE_H

class QSaveFile;

// Finishes a file written through a QSaveFile. QSaveFile::commit() writes out what the device
// still holds in its buffer (a small document is all buffer) without looking at whether that
// worked, and then renames the cut-short file over the old one. This flushes and checks first:
// only when every byte went out is the file committed. Otherwise nothing is renamed, the old
// file stays as it was, and file.error() / file.errorString() tell why.
bool commitSaveFile(QSaveFile& file);

// The error code to show for a save that failed. A write that ran out of room part way can fail
// without the device recording an error; it still counts as a write error, never as "no error".
int saveErrorCode(const QSaveFile& file);

#endif
