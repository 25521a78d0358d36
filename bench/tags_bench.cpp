// Times the active-tags list with many tags on one page: registering them as a file load does,
// editing the page while they are listed, and deleting them all at once.
//
//   tags_bench [tags]
//
// Default: 5000 tags.
#include "annotations/activeelement.h"
#include "annotations/activeelementslist.h"
#include "pages/page.h"
#include "tavrin.h"
#include "annotations/undocommands.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;

    QTemporaryDir root;
    for (const char* folder : { "sys/sysr/lg", "sys/sysr/sn", "sys/ltmp", "sys/logs" })
        QDir(root.path()).mkpath(QLatin1String(folder));
    Tavrin::setDataRoot(root.path());
    Tavrin window({});
    window.newProject();
    Page* page = window.currentPage();
    ActiveElementsList* list = window.activeElementsList();
    list->show();

    QList<ActiveElement*> tags;
    for (int i = 0; i < count; ++i) {
        auto* tag = new ActiveElement;
        tag->setCategory(i % ActiveTagCategoryCount);
        tag->setPlainText(QStringLiteral("Tag number %1 with a longer description than a row shows").arg(i));
        tag->setPos(i % 50 * 10, i * 3);
        tags.append(tag);
    }

    QElapsedTimer timer;
    timer.start();
    // As a ZNL load does: straight into the scene, then registered one by one.
    for (ActiveElement* tag : std::as_const(tags))
        page->addItem(tag);
    for (ActiveElement* tag : std::as_const(tags))
        page->registerActiveElement(tag);
    const qint64 registering = timer.elapsed();

    timer.restart();
    const int edits = 200;
    for (int i = 0; i < edits; ++i) {
        auto* extra = new ActiveElement;
        page->undoStack()->push(new AddAnnotationCommand(page, extra));
    }
    const qint64 editing = timer.elapsed();

    timer.restart();
    list->filterBox()->setCurrentIndex(5);
    list->filterBox()->setCurrentIndex(0);
    const qint64 filtering = timer.elapsed();

    timer.restart();
    page->clearUndoStack();
    qDeleteAll(tags);
    QCoreApplication::processEvents();
    const qint64 deleting = timer.elapsed();

    std::printf("tags: %d\n", count);
    std::printf("register while the list is open: %lld ms (%d rows)\n", static_cast<long long>(registering), count);
    std::printf("%d undoable edits with the tags listed: %lld ms\n", edits, static_cast<long long>(editing));
    std::printf("two filter changes: %lld ms\n", static_cast<long long>(filtering));
    std::printf("delete every tag: %lld ms (%d rows left)\n", static_cast<long long>(deleting),
                list->listWidget()->count());
    return 0;
}
