/*
 * Queues answers in a PromptRecorder, calls the Prompt functions, and checks both the values
 * returned and the request that was recorded. Answers are used up in the order they were queued,
 * so the calls have to come in that order too. A cancel answer fits whichever question is next,
 * and a dialog run with an empty queue is rejected.
 */
#include "testsupport.h"

#include "core/prompt.h"

#include <QDialog>
#include <QLineEdit>

// The prompt layer hands text, font and colour questions and runs of the program's own
// dialogs to a test's responder, so that no dialog blocks a headless run.
class TestPrompt : public QObject
{
    Q_OBJECT

private slots:
    void answersTextFontAndColour()
    {
        PromptRecorder recorder;
        recorder.answerText(QStringLiteral("xml"));
        recorder.answerCancel();
        recorder.answerFont(QFont(QStringLiteral("Courier"), 12));
        recorder.answerColor(QColor(10, 20, 30));
        recorder.answerCancel();

        bool ok = false;
        QCOMPARE(Prompt::getText(nullptr, QStringLiteral("New"), QStringLiteral("Extension:"), QStringLiteral("c"), &ok),
                 QStringLiteral("xml"));
        QVERIFY(ok);
        QCOMPARE(recorder.last().kind, PromptRequest::TextInput);
        QCOMPARE(recorder.last().text, QStringLiteral("Extension:"));
        QCOMPARE(recorder.last().textValue, QStringLiteral("c"));

        QCOMPARE(Prompt::getText(nullptr, QStringLiteral("New"), QStringLiteral("Extension:"), QString(), &ok), QString());
        // The flag was left true by the call before, so false here shows that a cancel really
        // writes it.
        QVERIFY(!ok);

        const QFont initial(QStringLiteral("Arial"), 9);
        const QFont chosen = Prompt::getFont(&ok, initial, nullptr);
        QVERIFY(ok);
        QCOMPARE(chosen.pointSize(), 12);
        QCOMPARE(recorder.last().font, initial);

        QCOMPARE(Prompt::getColor(Qt::red, nullptr, QString(), QColorDialog::ShowAlphaChannel), QColor(10, 20, 30));
        QVERIFY(recorder.last().colorOptions.testFlag(QColorDialog::ShowAlphaChannel));
        // A colour question has no ok flag; an invalid colour is the sign of a cancel.
        QVERIFY(!Prompt::getColor(Qt::red, nullptr).isValid());
    }

    void runsDialogsThroughTheResponder()
    {
        PromptRecorder recorder;
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Settings"));
        auto* edit = new QLineEdit(&dialog);
        // The responder plays the user: it fills in the dialog it is handed, and its return value
        // becomes the result of exec().
        recorder.answerDialog([](QDialog* shown) {
            shown->findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(edit->text(), QStringLiteral("typed"));
        QCOMPARE(recorder.last().kind, PromptRequest::DialogRun);
        QCOMPARE(recorder.last().dialog, &dialog);
        QCOMPARE(recorder.last().title, QStringLiteral("Settings"));

        // Nothing queued: the dialog counts as cancelled and is never shown.
        QCOMPARE(Prompt::exec(&dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // A null dialog is tolerated and counts as rejected.
        QCOMPARE(Prompt::exec(nullptr), int(QDialog::Rejected));
    }
};

QUIBBET_TEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
