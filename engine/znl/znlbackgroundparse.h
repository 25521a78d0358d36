#ifndef QUIBBET_ZNLBACKGROUNDPARSE_H
#define QUIBBET_ZNLBACKGROUNDPARSE_H

#include "znl/znlstream.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Reads a ZNL document on a worker thread and hands the root's children over in batches as they
// are read, so that the caller builds the annotations of the first batches while the rest of the
// file is still being parsed. What it hands over is what parseDocument gives, in the same order.
//
// Each batch comes with a DOM document of its own, created on the worker and never touched there
// again once handed over: the DOM classes are reentrant, not thread-safe, so no two threads ever
// use one document. Only when the last batch has been taken is it known whether the whole file
// is well-formed; a caller must not change anything lasting before that.
namespace Znl {

class BackgroundParse
{
public:
    struct Batch
    {
        QDomDocument document; // holds the elements of the children
        QList<ParsedDocument::Child> children;
    };

    explicit BackgroundParse(const QByteArray& bytes);
    // Stops the worker early if it is still reading, and waits for it.
    ~BackgroundParse();
    BackgroundParse(const BackgroundParse&) = delete;
    BackgroundParse& operator=(const BackgroundParse&) = delete;

    // Waits for the root element; null when the file ended, in an error, before it.
    QDomElement root();
    // Waits for the next children. False once all of them have been taken: the parse has then
    // ended, and succeeded() tells whether the file is well-formed.
    bool takeBatch(Batch* batch);
    // Takes every batch that is left and drops it; then tells whether the file is well-formed.
    bool finish();

    // Frees the batches on a thread of the application's pool. A document of ten thousand
    // annotations takes tens of milliseconds to free, and nothing waits for it.
    static void discard(std::vector<Batch>&& batches);

    // Valid once takeBatch has returned false.
    bool succeeded() const;
    QString error() const;
    // The reading stopped because the text holds more than a page can show.
    bool textTooLarge() const;

private:
    class Sink;
    void run();
    void publishRoot(const QDomDocument& document, const QDomElement& root);
    void publishBatch(Batch&& batch);

    const QByteArray m_bytes;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_batches;
    QDomDocument m_rootDocument;
    QDomElement m_root;
    bool m_rootRead = false;
    bool m_finished = false;
    bool m_succeeded = false;
    bool m_textTooLarge = false;
    QString m_error;

    std::atomic<bool> m_stop{false};
    std::thread m_worker;
};

} // namespace Znl

#endif
