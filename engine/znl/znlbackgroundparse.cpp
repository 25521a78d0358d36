#include "znl/znlbackgroundparse.h"

#include "znl/znldocumentbuilder.h"
#include "znl/znlplainreader.h"

#include <QThreadPool>

#include <memory>
#include <system_error>
#include <utility>

namespace Znl {

namespace {

// Children per batch: small enough that the caller starts at once, large enough that handing
// over costs nothing next to the reading.
constexpr int BatchSize = 64;

} // namespace

// Gathers children into batches on the worker thread. When the fast reader gives up part way,
// the toolkit's reader reads the file again from the start: the children handed over already
// are the same for both readers, so that many are passed over, and the root is not sent twice.
class BackgroundParse::Sink final : public ChildSink
{
public:
    Sink(BackgroundParse& owner, int alreadyHandedOver)
        : m_owner(owner), m_toPassOver(alreadyHandedOver), m_handedOver(alreadyHandedOver)
    {
    }

    QDomDocument& document() override { return m_batch.document; }

    void rootRead(const QDomElement& root) override
    {
        bool known = false;
        {
            std::lock_guard<std::mutex> lock(m_owner.m_mutex);
            known = m_owner.m_rootRead;
        }
        if (!known)
            m_owner.publishRoot(m_batch.document, root);
        // The root's document now belongs to the caller: the children go into a new one.
        m_batch.document = QDomDocument();
    }

    bool childRead(ParsedDocument::Child&& child) override
    {
        if (m_toPassOver > 0) {
            --m_toPassOver;
            return false;
        }
        m_batch.children.append(std::move(child));
        ++m_handedOver;
        if (m_batch.children.size() < BatchSize)
            return false;
        flush();
        return true;
    }

    bool stopped() const override { return m_owner.m_stop.load(std::memory_order_relaxed); }

    void flush()
    {
        if (m_batch.children.isEmpty())
            return;
        m_owner.publishBatch(std::exchange(m_batch, Batch()));
    }

    int handedOver() const { return m_handedOver; }
    bool passedOverAll() const { return m_toPassOver == 0; }

private:
    BackgroundParse& m_owner;
    Batch m_batch;
    int m_toPassOver;
    int m_handedOver;
};

BackgroundParse::BackgroundParse(const QByteArray& bytes) : m_bytes(bytes)
{
    try {
        m_worker = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        run(); // no thread to be had: the file is read here, before the first batch is taken
    }
}

BackgroundParse::~BackgroundParse()
{
    m_stop.store(true);
    if (m_worker.joinable())
        m_worker.join();
}

void BackgroundParse::publishRoot(const QDomDocument& document, const QDomElement& root)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rootDocument = document;
        m_root = root;
        m_rootRead = true;
    }
    m_changed.notify_all();
}

void BackgroundParse::publishBatch(Batch&& batch)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_batches.push_back(std::move(batch));
    }
    m_changed.notify_all();
}

void BackgroundParse::run()
{
    bool succeeded = false;
    bool tooLarge = false;
    ToolkitError error;
    int handedOver = 0;
    {
        Sink sink(*this, 0);
        DocumentBuilder builder(sink);
        succeeded = readPlainXml(m_bytes, builder);
        tooLarge = builder.textTooLarge();
        // Also when it gave up: the children read completely are the toolkit's too.
        sink.flush();
        handedOver = sink.handedOver();
    }
    if (!succeeded && !tooLarge && !m_stop.load()) {
        Sink sink(*this, handedOver);
        DocumentBuilder builder(sink);
        succeeded = readWithToolkit(m_bytes, builder, &error);
        tooLarge = builder.textTooLarge();
        if (succeeded && !sink.passedOverAll()) {
            // Cannot happen while the readers agree; should it, the file is not trusted.
            succeeded = false;
            error.message = QStringLiteral("the XML readers disagree");
        }
        if (succeeded)
            sink.flush();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
        m_succeeded = succeeded && m_rootRead;
        m_textTooLarge = tooLarge;
        if (tooLarge)
            m_error = QStringLiteral("text too large");
        else if (!m_succeeded)
            m_error = error.message.isEmpty() ? QStringLiteral("no root element") : error.message;
    }
    m_changed.notify_all();
}

QDomElement BackgroundParse::root()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_rootRead || m_finished; });
    return m_root;
}

bool BackgroundParse::takeBatch(Batch* batch)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_batches.empty() || m_finished; });
    if (m_batches.empty())
        return false;
    *batch = std::move(m_batches.front());
    m_batches.pop_front();
    return true;
}

bool BackgroundParse::finish()
{
    Batch batch;
    while (takeBatch(&batch))
        batch = Batch();
    return succeeded();
}

void BackgroundParse::discard(std::vector<Batch>&& batches)
{
    if (batches.empty())
        return;
    // Only the pool's thread uses these documents from now on.
    auto leftovers = std::make_shared<std::vector<Batch>>(std::move(batches));
    QThreadPool::globalInstance()->start([leftovers]() { leftovers->clear(); });
}

bool BackgroundParse::succeeded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_finished && m_succeeded;
}

bool BackgroundParse::textTooLarge() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_textTooLarge;
}

QString BackgroundParse::error() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}

} // namespace Znl
