// The ZNL reader against damaged and hostile files: the seed documents mutated in a fixed,
// repeatable sequence, plus every input kept from earlier finds. No input may crash the reader
// or take long; a page that loads must save, and the saved file must load again. The fast XML
// reader must read each input exactly as the toolkit's reader does, or give up on it.
#include "../fuzz/znlfuzzharness.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

const QString FuzzFolder = QStringLiteral(QUIBBET_SOURCE_DIR "/fuzz");
constexpr int Mutations = 1500;        // inputs made from the seeds per run
constexpr qint64 RunBudgetMs = 20000;  // the loop stops early rather than slow the suite down
constexpr qint64 InputBudgetMs = 3000; // one input taking longer counts as a hang

} // namespace

class ZnlFuzzTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void seedsRoundTrip();
    void keptFindsStayFixed();
    void mutatedSeedsNeverBreakTheReader();

private:
    // Fails with the input kept in the test's folder, so it can become a kept find.
    void check(const QByteArray& input, const QString& what)
    {
        QElapsedTimer timer;
        timer.start();
        const ZnlFuzz::Outcome outcome = ZnlFuzz::runInput(input, env->root());
        const qint64 took = timer.elapsed();
        QString disagreement;
        bool fastRead = false;
        const bool agree = ZnlFuzz::readersAgree(input, &disagreement, &fastRead);
        if (fastRead)
            ++fastReads;
        const bool fault = outcome == ZnlFuzz::Outcome::SaveFailed || outcome == ZnlFuzz::Outcome::ReloadFailed;
        if (fault || !agree || took > InputBudgetMs) {
            const QString kept = QDir::temp().filePath(QStringLiteral("znl-fuzz-find-%1.znl").arg(qHash(input), 0, 16));
            QFile file(kept);
            if (file.open(QIODevice::WriteOnly))
                file.write(input);
            QFAIL(qPrintable(QStringLiteral("%1: %2 in %3 ms (input kept as %4)")
                                 .arg(what, agree ? QString::fromLatin1(ZnlFuzz::outcomeName(outcome)) : disagreement)
                                 .arg(took)
                                 .arg(kept)));
        }
    }

    std::unique_ptr<TestEnvironment> env;
    int fastReads = 0; // inputs the fast XML reader read (the others went to the toolkit's)
};

void ZnlFuzzTest::seedsRoundTrip()
{
    const QList<QByteArray> seeds = ZnlFuzz::filesIn(FuzzFolder + QStringLiteral("/corpus"));
    QVERIFY(seeds.size() >= 4);
    for (int i = 0; i < seeds.size(); ++i) {
        QCOMPARE(ZnlFuzz::runInput(seeds.at(i), env->root()), ZnlFuzz::Outcome::RoundTripped);
        check(seeds.at(i), QStringLiteral("seed %1").arg(i));
    }
}

void ZnlFuzzTest::keptFindsStayFixed()
{
    const QList<QByteArray> finds = ZnlFuzz::filesIn(FuzzFolder + QStringLiteral("/regressions"));
    for (int i = 0; i < finds.size(); ++i)
        check(finds.at(i), QStringLiteral("kept find %1").arg(i));
}

void ZnlFuzzTest::mutatedSeedsNeverBreakTheReader()
{
    const QList<QByteArray> seeds = ZnlFuzz::filesIn(FuzzFolder + QStringLiteral("/corpus"));
    QVERIFY(!seeds.isEmpty());
    QRandomGenerator random(0x5eed2008);
    QElapsedTimer run;
    run.start();
    int done = 0;
    fastReads = 0;
    for (; done < Mutations && run.elapsed() < RunBudgetMs; ++done) {
        QByteArray input = seeds.at(random.bounded(int(seeds.size())));
        for (int n = random.bounded(4) + 1; n > 0; --n)
            ZnlFuzz::mutateOnce(input, random);
        check(input, QStringLiteral("mutation %1").arg(done));
    }
    qInfo("%d mutated inputs in %lld ms, %d of them read by the fast XML reader", done, run.elapsed(), fastReads);
    // About one mutation in ten leaves the XML well-formed: the comparison of the readers must
    // see a good number of them.
    QVERIFY2(fastReads >= 50, "the fast XML reader gave up on nearly every input");
}

QUIBBET_TEST_MAIN(ZnlFuzzTest)
#include "tst_znlfuzz.moc"
