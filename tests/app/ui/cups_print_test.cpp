// Printing from the real main window offscreen through a CUPS scheduler of the test's own: the job on a
// PDF queue named after the score, a queue that rejects jobs and one whose device fails reported with
// the server's reason and never as being printed, several queues without a default chosen in the
// configuration dialog and the choice remembered.
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "output/ui/printer_dialog.h"
#include "output/ui/sending_window.h"
#include "support/private_cups.h"
#include "support/test_app.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Prints from the editor's main window to a private scheduler and checks what arrives, what the
// user is told and which printer is kept. A test adds its queues first, then Start opens the
// window on a filled score and Print presses the shortcut with a Yes already queued. Jobs finish
// in the scheduler in their own time, so tests that expect output poll the completed jobs or the
// written file before reading it. Without a ready scheduler the tests are skipped.
class CupsPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cups.Ready())
            GTEST_SKIP() << cups.Problem().toStdString();
        // The client library asks this scheduler only.
        cupsSetServer(cups.Socket().toUtf8().constData());
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, and program is then still null.
        if (program) {
            t.app.core.Dirty = false;
            // SendingText searches all top-level widgets of the application, so a window left
            // visible here could be found by the next test.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &program->window && w->isVisible())
                    w->close();
            program->window.close();
        }
        // A null name gives the client library its default server again.
        cupsSetServer(nullptr);
    }
    void Start() {
        program = std::make_unique<EditorProgram>(t.app, [] { return std::unique_ptr<MediaPlayer>(); });
        program->StartUp(false);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program->window));
        // Records 2 to 59 get the same note, which makes 58 notes to print.
        for (int i = 2; i < 60; ++i)
            t.app.score.Partition[i] = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
        // This relies on record 0 still holding the default title. The new title is what the tests
        // look for as the job name.
        t.app.score.Partition[0].replace(QStringLiteral("Nouveau titre"), QStringLiteral("When the Saints"));
        t.app.core.ScoreLoaded = true;
        program->window.RedrawScore();
    }
    // Ctrl+P answered Yes.
    void Print() {
        t.prompts.QueueAnswer(AnswerYes);
        QTest::keyClick(&program->window, Qt::Key_P, Qt::ControlModifier);
    }
    // The names of the jobs of `queue` that completed.
    QStringList CompletedJobs(const QString& queue) {
        cups_job_t* jobs = nullptr;
        // The 0 asks for the jobs of all users. CUPS_WHICHJOBS_COMPLETED also returns cancelled
        // and aborted jobs, so the loop keeps only those whose state is IPP_JSTATE_COMPLETED.
        const int count =
            cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_COMPLETED);
        QStringList names;
        for (int i = 0; i < count; ++i)
            if (jobs[i].state == IPP_JSTATE_COMPLETED)
                names << QString::fromUtf8(jobs[i].title);
        cupsFreeJobs(count, jobs);
        return names;
    }
    // An empty result means that no sending window is visible, which the failure tests use to show
    // that nothing is announced as being printed.
    QString SendingText() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("fEnvoiPrinter") && w->isVisible())
                return static_cast<fEnvoiPrinter*>(w)->lblEnvoi->text();
        return QString();
    }

    // Members are destroyed in reverse order, so program goes first, while the application it
    // refers to and the scheduler still exist.
    PrivateCups cups;
    TestApp t;
    std::unique_ptr<EditorProgram> program;
};

TEST_F(CupsPrintTest, APdfQueueGetsTheDocumentAsAJobNamedAfterTheScore) {
    const QString output = cups.AddFileQueue(QStringLiteral("Brisalto_PDF"));
    cups.SetDefault(QStringLiteral("Brisalto_PDF"));
    Start();
    Print();
    // The one prompt is the print question; an error would add a second, whose text is then shown
    // in the failure message.
    EXPECT_EQ(t.prompts.Asked().size(), 1u) << t.prompts.Texts().back().toStdString();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !CompletedJobs(QStringLiteral("Brisalto_PDF")).isEmpty(); }, 10000));
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray printed = file.readAll();
    // The generic PDF printer puts its printer-language header before the PDF the program sent.
    EXPECT_TRUE(printed.contains("\n%PDF-")) << printed.left(200).toStdString();
    EXPECT_TRUE(printed.contains("JOB NAME = \"When the Saints\""));
    EXPECT_EQ(CompletedJobs(QStringLiteral("Brisalto_PDF")), QStringList{QStringLiteral("When the Saints")});
    EXPECT_TRUE(SendingText().startsWith(QStringLiteral("Impression en cours de ")))
        << SendingText().toStdString();
}

TEST_F(CupsPrintTest, CupsPdfWritesTheJobAsAPdfNamedAfterTheScore) {
    cups.AddCupsPdfQueue(QStringLiteral("CUPS_PDF"));
    cups.SetDefault(QStringLiteral("CUPS_PDF"));
    Start();
    // A title of this run only: cups-pdf names its file after the job, in the PDF folder of the user.
    const QString title = QStringLiteral("Saints %1").arg(QCoreApplication::applicationPid());
    // This must follow Start, which puts "When the Saints" into the record.
    t.app.score.Partition[0].replace(QStringLiteral("When the Saints"), title);
    Print();
    ASSERT_EQ(t.prompts.Asked().size(), 1u) << t.prompts.Texts().back().toStdString();
    const QDir folder(
        QDir(QString::fromLocal8Bit(getpwuid(geteuid())->pw_dir)).filePath(QStringLiteral("PDF")));
    // The file is looked for with underscores in place of spaces: for process 123 the title
    // "Saints 123" gives the pattern "Saints_123*.pdf".
    const QString pattern =
        QString(title).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral("*.pdf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !folder.entryList({pattern}, QDir::Files).isEmpty(); }, 30000));
    const QString written = folder.filePath(folder.entryList({pattern}, QDir::Files).constFirst());
    // The file can appear before it is fully written, so its content is read only once the job has
    // completed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !CompletedJobs(QStringLiteral("CUPS_PDF")).isEmpty(); }, 30000));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
    // The file lies in the user's own PDF folder, so the test removes it itself.
    file.remove();
}

TEST_F(CupsPrintTest, AQueueThatRejectsJobsIsReportedWithItsReason) {
    cups.AddFileQueue(QStringLiteral("Fermee"));
    cups.SetDefault(QStringLiteral("Fermee"));
    cups.Reject(QStringLiteral("Fermee"), QStringLiteral("file fermée pour maintenance"));
    Start();
    // The hook replaces this text only when an error prompt is asked, so the check for an empty
    // text below also fails if no such prompt came.
    QString sendingWhenAsked = QStringLiteral("none asked");
    t.prompts.WhenAsked = [&](const AskedPrompt& asked) {
        if (asked.icon == PromptIcon::Error)
            sendingWhenAsked = SendingText();
    };
    Print();
    ASSERT_EQ(t.prompts.Asked().size(), 2u);
    const QString message = t.prompts.Asked()[1].text;
    EXPECT_TRUE(message.startsWith(QStringLiteral("Impossible d'imprimer le document : ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("file fermée pour maintenance"))) << message.toStdString();
    EXPECT_TRUE(sendingWhenAsked.isEmpty()) << sendingWhenAsked.toStdString();
    EXPECT_TRUE(SendingText().isEmpty());
}

TEST_F(CupsPrintTest, AJobThatFailsOnItsDeviceIsReported) {
    cups.AddBrokenQueue(QStringLiteral("Cassee"));
    cups.SetDefault(QStringLiteral("Cassee"));
    Start();
    Print();
    // There is no wait here: the failure must have been reported by the time Print returns. The
    // first prompt is the print question, the second the error.
    ASSERT_EQ(t.prompts.Asked().size(), 2u);
    const QString message = t.prompts.Asked()[1].text;
    EXPECT_TRUE(message.startsWith(QStringLiteral("Impossible d'imprimer le document : ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Cassee"))) << message.toStdString();
    EXPECT_TRUE(SendingText().isEmpty());
}

TEST_F(CupsPrintTest, SeveralQueuesWithoutADefaultAreOfferedAndTheChoiceIsRemembered) {
    // The broken queue comes first in the list, so a job sent there by default would fail instead
    // of printing.
    cups.AddBrokenQueue(QStringLiteral("A_Cassee"));
    const QString output = cups.AddFileQueue(QStringLiteral("B_PDF"));
    Start();
    Print();
    // Nothing goes to the first queue of the list: the user is asked to choose.
    ASSERT_EQ(t.prompts.Asked().size(), 2u);
    EXPECT_TRUE(t.prompts.Asked()[1].text.contains(QStringLiteral("Configuration de l'impression")));
    auto* dialog = static_cast<fPrinter*>(program->window.findChild<QWidget*>(QStringLiteral("fPrinter")));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->cmbImprimante->count(), 2);
    EXPECT_EQ(dialog->cmbImprimante->itemText(0), QStringLiteral("A_Cassee"));
    EXPECT_EQ(dialog->cmbImprimante->itemText(1), QStringLiteral("B_PDF"));
    // An index of -1 means that no printer is preselected, so the choice has to come from the
    // user.
    EXPECT_EQ(dialog->cmbImprimante->currentIndex(), -1);
    dialog->cmbImprimante->setCurrentIndex(1);
    dialog->cmdImprimer->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile(output).size() > 0; }, 10000));
    EXPECT_EQ(t.settings.ExtractParamètre(PrinterChoice).ToText(), QStringLiteral("B_PDF"));
    // The next print goes to the printer chosen, without a question.
    Print();
    // The two completed jobs are the one started from the dialog and this one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return CompletedJobs(QStringLiteral("B_PDF")).size() == 2; }, 10000));
}

TEST_F(CupsPrintTest, TheDefaultQueueComesFirstInTheConfiguration) {
    // A_Atelier comes first by name, so finding B_Bureau at the top shows that the default queue
    // was moved ahead.
    cups.AddFileQueue(QStringLiteral("A_Atelier"));
    cups.AddFileQueue(QStringLiteral("B_Bureau"));
    cups.SetDefault(QStringLiteral("B_Bureau"));
    Start();
    program->output->Windows().ConfigurationDeLImpression();
    auto* dialog = static_cast<fPrinter*>(program->window.findChild<QWidget*>(QStringLiteral("fPrinter")));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->cmbImprimante->count(), 2);
    EXPECT_EQ(dialog->cmbImprimante->itemText(0), QStringLiteral("B_Bureau"));
    EXPECT_EQ(dialog->cmbImprimante->currentText(), QStringLiteral("B_Bureau"));
}

} // namespace
