// libFuzzer target for the ZNL reader (see fuzz/CMakeLists.txt): the fast XML reader must
// read every input exactly as the toolkit's reader does or give up on it; every input is loaded
// as a ZNL file; a page that loads is saved and the saved file loaded again. A crash, a hang
// or a broken round trip is a find.
#include "znlfuzzharness.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
QTemporaryDir* workFolder = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // No screen, and a settings store of its own that vanishes with the run.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Lumbrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Quibbet 7 fuzz"));
    workFolder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QString why;
    if (!ZnlFuzz::readersAgree(input, &why)) {
        std::fprintf(stderr, "XML readers disagree: %s\n", qPrintable(why));
        std::abort();
    }
    const ZnlFuzz::Outcome outcome = ZnlFuzz::runInput(input, workFolder->path());
    if (outcome == ZnlFuzz::Outcome::SaveFailed || outcome == ZnlFuzz::Outcome::ReloadFailed) {
        std::fprintf(stderr, "ZNL round trip broken: %s\n", ZnlFuzz::outcomeName(outcome));
        std::abort();
    }
    return 0;
}
