// Times the active-tags list with many tags on one page: registering them as a file load does
// (the rows are checked once the burst is over), cutting and undoing listed tags (which keep
// their rows), and deleting them all at once. The edits are measured against the same edits on
// the same page before its tags are registered with the list.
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

    const int edits = 200;
    const auto cutAndUndo = [edits, page, &tags] {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < edits; ++i) {
            page->undoStack()->push(new CutCommand(page, { tags.at(i % tags.size()) }));
            page->undoStack()->undo();
        }
        QCoreApplication::processEvents();
        return clock.elapsed();
    };

    // As a ZNL load does: straight into the scene, then registered one by one. The edits are
    // timed once before the registering, as the baseline.
    for (ActiveElement* tag : std::as_const(tags))
        page->addItem(tag);
    QCoreApplication::processEvents();
    const qint64 baseline = cutAndUndo();

    QElapsedTimer timer;
    timer.start();
    for (ActiveElement* tag : std::as_const(tags))
        page->registerActiveElement(tag);
    QCoreApplication::processEvents();
    const qint64 registering = timer.elapsed();
    const int rows = list->listWidget()->count();

    const qint64 editing = cutAndUndo();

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
    std::printf("register while the list is open: %lld ms (%d rows)\n", static_cast<long long>(registering), rows);
    std::printf("%d cuts and undos of listed tags: %lld ms (before they were listed: %lld ms)\n", edits,
                static_cast<long long>(editing), static_cast<long long>(baseline));
    std::printf("two filter changes: %lld ms\n", static_cast<long long>(filtering));
    std::printf("delete every tag: %lld ms (%d rows left)\n", static_cast<long long>(deleting),
                list->listWidget()->count());
    return 0;
}
