// The "never show this message again" dialog: its types, the answers it gives and what it
// stores. The real dialog is shown and answered from a timer; a watchdog closes it if a test
// goes wrong, so no test can hang.
#include "dontdialog.h"
#include "testsupport.h"

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

// The data-driven tests share this one key. init() empties the store before each row, so an answer
// kept by one row cannot suppress the dialog of the next.
const QString key = QStringLiteral("General/WarnRemoveAllAnnotations");

// What one exec() came to. With shown and timedOut both false, exec() returned without the dialog
// appearing, so result came from the store. The start value -1 is no result a row expects, as
// those are 0 or 1.
struct Run
{
    int result = -1;
    bool shown = false;
    bool timedOut = false;
};

// Runs exec(); once the dialog is visible, answer() is called to answer it.
Run execAnswering(DontDialog& dialog, const std::function<void(DontDialog&)>& answer)
{
    Run run;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The flag is set before answer() runs, because answering may process events and let the
        // timer fire again. Without it the same dialog could be answered twice.
        if (!run.shown && dialog.isVisible()) {
            run.shown = true;
            answer(dialog);
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.setInterval(10000);
    // The rejection ends exec() with a result that can look like a real No or Escape, both of
    // which the tests expect as 0. Callers therefore have to check timedOut as well as result.
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        run.timedOut = true;
        dialog.reject();
    });
    // Both timers must be started before exec() blocks, since its event loop is what makes them
    // fire. If exec() returns without showing the dialog, shown stays false. The lambdas hold
    // references to locals, which is sound because the timers end with this function.
    poll.start();
    watchdog.start();
    run.result = dialog.exec();
    return run;
}

// Builds the answer function for execAnswering(). The words are captured by value because the
// function runs after this call has returned. A word not in the list presses nothing, and the run
// then ends through the watchdog with timedOut set.
std::function<void(DontDialog&)> answerWith(const QString& how, bool checkBox)
{
    return [how, checkBox](DontDialog& dialog) {
        // The box is set first, since pressing a button ends the dialog and the state of the box
        // at that moment decides what is stored.
        dialog.dontCheckBox->setChecked(checkBox);
        if (how == "yes")
            QTest::mouseClick(dialog.yesButton, Qt::LeftButton);
        else if (how == "no")
            QTest::mouseClick(dialog.noButton, Qt::LeftButton);
        else if (how == "ok")
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == "close")
            dialog.close();
    };
}

// The stored text of a key, or "-" when the key was never written.
QString stored(const QString& name)
{
    // contains() is asked first so that a key that was never written is told apart from one
    // holding an empty text.
    QSettings settings;
    return settings.contains(name) ? settings.value(name).toString() : QStringLiteral("-");
}

} // namespace

class DontDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The test framework calls this before every test function and before every data row, so each
    // starts with no stored answers.
    void init() { QSettings().clear(); }
    void askGoesThroughThePromptLayer();
    void typesChooseIconAndButtons_data();
    void typesChooseIconAndButtons();
    void formAndLongMessage();
    void answers_data();
    void answers();
    void suppressedMessageAnswersFromTheStore_data();
    void suppressedMessageAnswersFromTheStore();
    void storedAsTrueAndFalse();
};

void DontDialogTest::typesChooseIconAndButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("yesNo");

    // Of the types 0 to 3 the odd ones offer Yes and No, the even ones Ok; 0 and 1 share one icon,
    // 2 and 3 the other. The unknown types 7 and -1 are odd too but must give Ok, so testing only
    // whether the number is odd would fail those rows.
    QTest::newRow("0 forward, Ok") << 0 << ":/dialog_icons/forward.png" << false;
    QTest::newRow("1 forward, Yes and No") << 1 << ":/dialog_icons/forward.png" << true;
    QTest::newRow("2 tick, Ok") << 2 << ":/dialog_icons/ok.png" << false;
    QTest::newRow("3 tick, Yes and No") << 3 << ":/dialog_icons/ok.png" << true;
    QTest::newRow("7 unknown: no icon, Ok") << 7 << QString() << false;
    QTest::newRow("-1 unknown: no icon, Ok") << -1 << QString() << false;
}

void DontDialogTest::typesChooseIconAndButtons()
{
    QFETCH(int, type);
    QFETCH(QString, icon);
    QFETCH(bool, yesNo);

    DontDialog dialog("Warning", "Message", type, key);
    QCOMPARE(dialog.type(), type);
    // isHidden() is used because the dialog is not shown here: isVisible() would be false for all
    // three buttons, whatever the type.
    QCOMPARE(dialog.yesButton->isHidden(), !yesNo);
    QCOMPARE(dialog.noButton->isHidden(), !yesNo);
    QCOMPARE(dialog.okButton->isHidden(), yesNo);

    QLabel* label = dialog.iconLabel();
    QVERIFY(label);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    const QPixmap shown = label->pixmap();
    if (icon.isEmpty()) {
        QVERIFY(shown.isNull());
    } else {
        const QPixmap expected(icon);
        // A missing resource gives a null pixmap. Checking it first stops the comparison below
        // from passing on two empty images.
        QVERIFY2(!expected.isNull(), qPrintable(icon));
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.toImage(), expected.toImage());
    }
}

void DontDialogTest::formAndLongMessage()
{
    QString message;
    for (int i = 0; i < 40; ++i)
        message += QString("Line %1 of a long message\n").arg(i);
    DontDialog dialog("Information", message, 0, "ScreenshotTool/InfoViewInClipboard");

    QCOMPARE(dialog.objectName(), QString("DontDialog"));
    QCOMPARE(dialog.windowTitle(), QString("Information"));
    QCOMPARE(dialog.mainTextEdit->toPlainText(), message);
    QCOMPARE(dialog.dontCheckBox->text(), QString("never show this message again"));
    QVERIFY(!dialog.dontCheckBox->isChecked());
    QCOMPARE(dialog.okButton->text(), QString("Ok"));
    QCOMPARE(dialog.yesButton->text(), QString("Yes"));
    QCOMPARE(dialog.noButton->text(), QString("No"));
    QVERIFY(dialog.mainTextEdit->isReadOnly());
    QCOMPARE(dialog.mainTextEdit->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!dialog.mainTextEdit->isUndoRedoEnabled());
    QVERIFY(!dialog.mainTextEdit->acceptDrops());
    QCOMPARE(dialog.mainTextEdit->font().pointSize(), 9);
    QCOMPARE(dialog.line->frameShape(), QFrame::HLine);

    // A long message scrolls inside a text area of at most 50 pixels; the dialog stays low.
    int textHeight = -1;
    int dialogHeight = -1;
    // The heights are read while the dialog is visible, when its layout has been applied. They
    // start at -1, so the checks for more than 0 below fail if this function never ran. Forty
    // lines of text cannot fit in 50 pixels, so the limit is really put to the test.
    const Run run = execAnswering(dialog, [&](DontDialog& d) {
        textHeight = d.mainTextEdit->height();
        dialogHeight = d.height();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    QVERIFY(run.shown);
    QVERIFY(!run.timedOut);
    QVERIFY(textHeight > 0 && textHeight <= 50);
    QVERIFY(dialogHeight > 0 && dialogHeight <= 120);
}

void DontDialogTest::answers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("storedKey");    // "-": not written
    QTest::addColumn<QString>("storedAnswer"); // "-": not written
    QTest::addColumn<int>("nextResult");       // -1: the next exec shows the dialog again

    // The stored key means "show again", so it is the opposite of the box: unchecked stores
    // "true", checked stores "false". The answer key holds "true" for Yes and "false" for No, and
    // is written even when the box is unchecked.
    QTest::newRow("Yes, box unchecked") << 1 << false << "yes" << 1 << "true" << "true" << -1;
    QTest::newRow("No, box unchecked") << 1 << false << "no" << 0 << "true" << "false" << -1;
    QTest::newRow("Yes, box checked") << 3 << true << "yes" << 1 << "false" << "true" << 1;
    QTest::newRow("No, box checked") << 1 << true << "no" << 0 << "false" << "false" << 0;
    QTest::newRow("Ok, box unchecked") << 0 << false << "ok" << 0 << "true" << "-" << -1;
    // Pressing Ok returns 0 but stores no answer. The next exec() finds the message suppressed and
    // no answer under its key, and falls back to 1, so result and nextResult differ here.
    QTest::newRow("Ok, box checked") << 0 << true << "ok" << 0 << "false" << "-" << 1;
    QTest::newRow("Ok of type 2, box checked") << 2 << true << "ok" << 0 << "false" << "-" << 1;
    QTest::newRow("unknown type 7 answers Ok") << 7 << true << "ok" << 0 << "false" << "-" << 1;
    // The box is checked in this row and the next, which shows that a ticked box counts only
    // together with a button.
    QTest::newRow("Escape writes nothing") << 1 << true << "escape" << 0 << "-" << "-" << -1;
    QTest::newRow("close button writes nothing") << 3 << true << "close" << 0 << "-" << "-" << -1;
}

void DontDialogTest::answers()
{
    QFETCH(int, type);
    QFETCH(bool, checked);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QString, storedKey);
    QFETCH(QString, storedAnswer);
    QFETCH(int, nextResult);

    {
        // The inner scope destroys the first dialog before the store is read and a second one is
        // built, so the second can know the answer only from the settings.
        DontDialog dialog("Warning", "All annotations will be removed!", type, key);
        const Run run = execAnswering(dialog, answerWith(answer, checked));
        QVERIFY(run.shown);
        QVERIFY(!run.timedOut);
        QCOMPARE(run.result, result);
    }
    QCOMPARE(stored(key), storedKey);
    QCOMPARE(stored(DontDialog::answerKey(key)), storedAnswer);

    // The next question with the same key: shown again, or answered from the store.
    DontDialog next("Warning", "All annotations will be removed!", type, key);
    // Escape is needed only if the dialog does appear. After a suppressed No both ways give 0, so
    // again.shown is what tells a stored answer from a rejected dialog.
    const Run again = execAnswering(next, answerWith("escape", false));
    QVERIFY(!again.timedOut);
    if (nextResult < 0) {
        QVERIFY(again.shown);
        QCOMPARE(again.result, 0);
    } else {
        QVERIFY(!again.shown);
        QCOMPARE(again.result, nextResult);
    }
    // Escape and a suppressed answer write nothing.
    QCOMPARE(stored(key), storedKey);
    QCOMPARE(stored(DontDialog::answerKey(key)), storedAnswer);
}

void DontDialogTest::suppressedMessageAnswersFromTheStore_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("show");   // stored under the key; "-": missing
    QTest::addColumn<QString>("answer"); // stored under the answer key; "-": missing
    QTest::addColumn<int>("result");     // -1: the dialog is shown

    QTest::newRow("suppressed Yes") << 1 << "false" << "true" << 1;
    QTest::newRow("suppressed No") << 1 << "false" << "false" << 0;
    QTest::newRow("suppressed without an answer") << 1 << "false" << "-" << 1;
    // The stored answer counts whatever the type: a notice that has only an Ok button still
    // returns the 0 left by a No under the same key.
    QTest::newRow("Ok notice after a stored No") << 0 << "false" << "false" << 0;
    QTest::newRow("Ok notice, suppressed") << 0 << "false" << "-" << 1;
    // Without the key the message is shown, and the answer stored beside it is ignored.
    QTest::newRow("key missing: shown") << 1 << "-" << "false" << -1;
    QTest::newRow("key true: shown") << 1 << "true" << "true" << -1;
}

void DontDialogTest::suppressedMessageAnswersFromTheStore()
{
    QFETCH(int, type);
    QFETCH(QString, show);
    QFETCH(QString, answer);
    QFETCH(int, result);

    {
        // The "-" marker leaves a key out instead of being written as a value. The values go in as
        // text, so the dialog has to read the word "false" as a boolean.
        QSettings settings;
        if (show != "-")
            settings.setValue(key, show);
        if (answer != "-")
            settings.setValue(DontDialog::answerKey(key), answer);
    }
    DontDialog dialog("Warning", "Message", type, key);
    const Run run = execAnswering(dialog, answerWith("escape", false));
    QVERIFY(!run.timedOut);
    if (result < 0) {
        QVERIFY(run.shown);
        QCOMPARE(run.result, 0);
    } else {
        QVERIFY(!run.shown);
        QCOMPARE(run.result, result);
    }
    // Neither a suppressed answer nor Escape may change the store, so both keys must read as they
    // were set up, including a missing one.
    QCOMPARE(stored(key), show);
    QCOMPARE(stored(DontDialog::answerKey(key)), answer);
}

void DontDialogTest::storedAsTrueAndFalse()
{
    QString fileName;
    {
        DontDialog dialog("Warning", "Message", 1, key);
        const Run run = execAnswering(dialog, answerWith("no", true));
        QCOMPARE(run.result, 0);
        QSettings settings;
        // QSettings may keep changes in memory, so they are written out before the file itself is
        // read below.
        settings.sync();
        fileName = settings.fileName();
    }
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // In the INI format the plain name General is reserved for keys without a group, so a real
    // group of that name is written with a percent sign.
    QVERIFY2(text.contains("[%General]"), qPrintable(text));
    // The equals sign keeps this from matching the longer answer key, and the line end makes sure
    // the value is exactly "false".
    QVERIFY2(text.contains("WarnRemoveAllAnnotations=false\n"), qPrintable(text));
    QVERIFY2(text.contains("WarnRemoveAllAnnotationsAnswerIsYes=false\n"), qPrintable(text));
}

void DontDialogTest::askGoesThroughThePromptLayer()
{
    // A test answers the real dialog through the prompt layer: it gets the dialog itself and
    // presses its buttons, so the keys are stored as by a user.
    PromptRecorder prompts;
    DontDialog* seen = nullptr;
    // The cast gives both return statements the type int, which the lambda needs to deduce a
    // single return type. If the dialog is of another type, seen stays null and the comparison
    // with &question fails.
    prompts.answerDialog([&seen](QDialog* dialog) {
        seen = qobject_cast<DontDialog*>(dialog);
        if (!seen)
            return int(QDialog::Rejected);
        seen->dontCheckBox->setChecked(true);
        seen->noButton->click();
        return seen->result();
    });
    {
        DontDialog question("Quibbet 7", "Remove them all?", ForwardYesNo, "General/TestKey");
        // isShown() tells whether the message is still due to be asked, not whether it is on
        // screen: it is true here, while isVisible() is false even after ask().
        QVERIFY(question.isShown());
        QCOMPARE(question.ask(), 0);
        QCOMPARE(seen, &question);
        QVERIFY(!question.isVisible());
    }
    QCOMPARE(prompts.count(), 1);
    QCOMPARE(prompts.last().kind, PromptRequest::DialogRun);
    QCOMPARE(prompts.last().title, QString("Quibbet 7"));
    QCOMPARE(stored("General/TestKey"), QString("false"));
    QCOMPARE(stored("General/TestKeyAnswerIsYes"), QString("false"));

    // Once suppressed, neither the question nor an Ok notice under the key reaches the prompt
    // layer: the stored answer comes back at once.
    DontDialog again("Quibbet 7", "Remove them all?", ForwardYesNo, "General/TestKey");
    QVERIFY(!again.isShown());
    QCOMPARE(again.storedAnswer(), 0);
    QCOMPARE(again.ask(), 0);
    DontDialog notice("Information", "Done.", CheckOk, "General/TestKey");
    QCOMPARE(notice.ask(), 0);
    QCOMPARE(prompts.count(), 1);

    // A message still shown and answered by the layer's default (rejected) stores nothing.
    DontDialog other("Information", "Copied.", ForwardOk, "General/OtherKey");
    QCOMPARE(other.ask(), 0);
    QCOMPARE(prompts.count(), 2);
    QCOMPARE(stored("General/OtherKey"), QString("-"));
}

QUIBBET_TEST_MAIN(DontDialogTest)
#include "tst_dontdialog.moc"
