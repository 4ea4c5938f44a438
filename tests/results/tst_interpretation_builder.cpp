// The interpretation template builder as a user drives it: opened from the main menu, the
// listing and its search, Edit, New and Save, Delete, Cancel and Print.

#include "app/InstallWindows.h"
#include "components/Dernival/clsCodeSearch.h"
#include "results/frmInterpretBuild.h"
#include "shell/frmReportMedicationsheet.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"
#include "ui/rtf/FormattingToolbar.h"
#include "ui/rtf/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTemporaryDir>

#include <memory>

using namespace testing_support;
using results::frmInterpretBuild;

namespace {

// The builder over the demo templates, with the code search the main window creates at start.
struct Builder {
    // The form under test, owned by the Builder so it is destroyed with it at the end of each
    // test.
    std::unique_ptr<frmInterpretBuild> w;
    explicit Builder(Fixture &f)
    {
        // The code search hangs off the application object. It is created and connected to the
        // fixture's database before the form is constructed, because the form takes that
        // application object in its constructor.
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        w = std::make_unique<frmInterpretBuild>(*f.app);
        // The form is shown and activated so that key clicks and focus checks reach it. A failing
        // QVERIFY below only returns from this constructor: the failure is recorded, but the
        // calling test keeps running.
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    // Gives direct access to the form's members, so a test writes b->cmdSave as if it held the
    // form itself.
    frmInterpretBuild *operator->() { return w.get(); }
    // The grid's exam IDs, blank rows included.
    QStringList listed()
    {
        // Row 0 is skipped as the grid's header and column 1 is read as the exam ID. A search with
        // no match leaves blank rows, which come back as empty strings.
        QStringList ids;
        for (int r = 1; r < w->grdTable->Rows(); ++r)
            ids << w->grdTable->TextMatrix(r, 1);
        return ids;
    }
    void edit(const QString &examId)
    {
        // The loop does not stop at a match, so the last row with that ID is selected. If no row
        // matches, the current row stays selected and Edit acts on it.
        for (int r = 1; r < w->grdTable->Rows(); ++r)
            if (w->grdTable->TextMatrix(r, 1) == examId)
                w->grdTable->setRow(r);
        w->cmdEdit->click();
    }
};

// Counts one exam's stored templates. These tests expect 0 or 1, so 2 would mean a second template
// was added instead of the first one being changed.
int templateRows(Fixture &f, const QString &examId)
{
    return f.db().scalar("SELECT COUNT(*) FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = ?", {examId}).toInt();
}

// Every stored template text, in the order of their exams.
QStringList storedTexts(Fixture &f)
{
    // Ordered by exam ID, so a snapshot taken before a refused Save compares equal to one taken
    // after whenever nothing was written.
    db::RowSet rs = f.db().query("SELECT Interpretation FROM CLINICAL_AREA..TBKVINTERPRETATION ORDER BY ExamID");
    QStringList texts;
    while (rs.next())
        texts << rs.text("Interpretation");
    return texts;
}

// The station log rows of templates: user, station and the remarks' start.
QStringList logRows(Fixture &f, int remarksStart)
{
    // The pattern matches both the add remarks ("ADD INTERPRETATION TEMPLATE: ") and the delete
    // remarks ("DELETE CORVANE TEMPLATE: ").
    db::RowSet rs = f.db().query("SELECT UserID, StationID, Remarks FROM STATION..tbStationLogs "
                                 "WHERE Remarks LIKE '%TEMPLATE: %' ORDER BY ID");
    QStringList lines;
    // Remarks are cut to remarksStart characters because they continue with the whole RTF body.
    // For example, "ADMIN KV " plus the prefix up to "{\rtf1". With 0 the line keeps only user and
    // station, so an empty list means no log row was written at all.
    while (rs.next())
        lines << rs.text("UserID") + " " + rs.text("StationID") + " " + rs.text("Remarks").left(remarksStart);
    return lines;
}

// The first block of the document whose text begins with `start`.
QTextBlock blockStarting(const QTextDocument &doc, const QString &start)
{
    // Walks the blocks in document order. If no block starts with the text, the default block is
    // returned, and callers check it with isValid.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(start))
            return b;
    return {};
}

} // namespace

class TestInterpretationBuilder : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMainMenuOnTheListing()
    {
        Fixture f;
        // The real main window with its windows installed, so the menu action opens the builder
        // the way a user would.
        shell::mdiCorvaneMenu main(*f.app);
        app::installWindows(*f.app, main);
        QStringList ids;
        // Registered before the menu is triggered, so it runs when the builder appears. It records
        // the listing as "ID description" and then closes the builder with Escape.
        f.ui.onDialog("frmInterpretBuild", [&](QDialog &d) {
            auto &w = static_cast<frmInterpretBuild &>(d);
            QCOMPARE(w.tabBuild->currentIndex(), int(frmInterpretBuild::Listing));
            for (int r = 1; r < w.grdTable->Rows(); ++r)
                ids << w.grdTable->TextMatrix(r, 1) + " " + w.grdTable->TextMatrix(r, 2);
            // Column 3 is in the grid but has zero width, which hides it from the user.
            QCOMPARE(w.grdTable->ColWidth(3), 0);
            // Save is already enabled on the listing, before any entry has been made.
            QVERIFY(w.cmdSave->isEnabled());
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        main.findChild<QAction *>("mnuInterpretation")->trigger();
        // The builder is the only dialog shown, so opening it asks nothing first.
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmInterpretBuild"});
        // KV003 is missing because the demo data has no template for it. Later tests use it to add
        // one.
        QCOMPARE(ids, (QStringList{"KV001 LEFT HEART CATHETERIZATION", "KV002 CORONARY ANGIOGRAPHY",
                                   "KV004 PTCA, SINGLE VESSEL", "KV005 PTCA WITH STENT PLACEMENT"}));
    }

    void searchListsAgainAsTyped()
    {
        Fixture f;
        Builder b(f);
        // Typed in lower case, the search box shows upper case. "PTCA" matches the descriptions of
        // KV004 and KV005.
        QTest::keyClicks(b->txtSearch, "ptca");
        QCOMPARE(b->txtSearch->text(), QString("PTCA"));
        QCOMPARE(b.listed(), (QStringList{"KV004", "KV005"}));
        // No match: the rows stay, blank, and Edit on them does nothing.
        QTest::keyClicks(b->txtSearch, "X");
        // "PTCAX" matches nothing. The grid keeps its two rows but empties them, rather than
        // removing them.
        QCOMPARE(b.listed(), (QStringList{"", ""}));
        b->cmdEdit->click();
        // Edit on a blank row neither switches tabs nor loads a code.
        QCOMPARE(b->tabBuild->currentIndex(), int(frmInterpretBuild::Listing));
        QVERIFY(b->txtCode->text().isEmpty());
    }

    void editLoadsTheTemplate()
    {
        Fixture f;
        Builder b(f);
        // The code is read from the table rather than written here, so the check holds whatever
        // code the demo row carries.
        const QString code = f.db().scalar("SELECT Code FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = 'KV002'")
                                 .toString();
        b.edit("KV002");
        QCOMPARE(b->tabBuild->currentIndex(), int(frmInterpretBuild::AddEdit));
        QCOMPARE(b->txtCode->text(), code);
        QCOMPARE(b->txtDescription->text(), QString("CORONARY ANGIOGRAPHY"));
        // The exam's code names it: no pick list.
        QCOMPARE(b->txtExamName->text(), QString("CORONARY ANGIOGRAPHY"));
        // No dialog was shown, so the exam name came from the exam's code lookup and not from a
        // pick list.
        QVERIFY(f.ui.dialogsShown.isEmpty());
        // Stored with back-quoted degree signs, shown with "º".
        QVERIFY(b->txtInterpretation->Text().contains("RAO 30º caudal 20º"));
        // While a stored template is being edited, its exam cannot be changed, either by typing or
        // through the exam button.
        QVERIFY(b->txtExamID->isReadOnly());
        QVERIFY(!b->cmdExam->isEnabled());
        // The double click does the same.
        b->cmdCancel->click();
        // Row 4 is the fourth data row, KV005. The grid's dblClick signal is emitted directly,
        // without a real mouse event.
        b->grdTable->setRow(4);
        emit b->grdTable->dblClick();
        QCOMPARE(b->txtExamID->text(), QString("KV005"));
    }

    void newTemplateIsSavedAndLogged()
    {
        Fixture f;
        Builder b(f);
        b->cmdNew->click();
        // New marks the entry with the code "NEW". On Save, that marker is what separates adding a
        // template from changing one.
        QCOMPARE(b->txtCode->text(), QString("NEW"));
        QCOMPARE(b->tabBuild->currentIndex(), int(frmInterpretBuild::AddEdit));
        QCOMPARE(QApplication::focusWidget(), b->txtDescription);
        QVERIFY(!b->cmdSave->isEnabled()); // the editor is empty
        // Return in the exam ID box looks up the exam. It fills the exam name and, because the
        // description is still empty, copies the name into the description.
        QTest::keyClicks(b->txtExamID, "kv003");
        QTest::keyClick(b->txtExamID, Qt::Key_Return);
        QCOMPARE(b->txtExamName->text(), QString("RIGHT HEART CATHETERIZATION"));
        QCOMPARE(b->txtDescription->text(), QString("RIGHT HEART CATHETERIZATION"));
        // Apostrophes in the description have to survive into the table and the log unchanged.
        b->txtDescription->setText("Right heart cath, Dr. O'Neil's");
        b->txtInterpretation->setFocus();
        // Bold is switched on before typing, so the whole text is bold. This is checked after
        // reloading, with SelBold over the selection.
        b->tbrFormatting->ButtonClick("Bold");
        QTest::keyClicks(b->txtInterpretation, "RA pressure: ___ mmHg");
        QVERIFY(b->cmdSave->isEnabled());
        // Save asks for a user's approval, as refusedApprovalWritesNothing shows. The approving
        // user, ADMIN, is the one written to the log, next to station KV.
        approveAs(f, "ADMIN", "corvane");
        b->cmdSave->click();

        QCOMPARE(f.ui.last().text, QString("Interpretation successfully saved."));
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(templateRows(f, "KV003"), 1);
        QCOMPARE(f.db().scalar("SELECT Description FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = 'KV003'")
                     .toString(),
                 QString("Right heart cath, Dr. O'Neil's"));
        const QString remarks = "ADD INTERPRETATION TEMPLATE: NEW:Right heart cath, Dr. O'Neil's:{\\rtf1";
        // The add remark reads action, the entry's code ("NEW", not an assigned code), the
        // description, then the RTF body.
        QCOMPARE(logRows(f, int(remarks.size())), QStringList{"ADMIN KV " + remarks});
        // Back on the listing, the entry cleared, the new template listed.
        QCOMPARE(b->tabBuild->currentIndex(), int(frmInterpretBuild::Listing));
        // After a successful save, the form returns to the listing, clears the entry and refreshes
        // the grid.
        QVERIFY(b->txtCode->text().isEmpty() && b->txtInterpretation->Text().isEmpty());
        QVERIFY(b.listed().contains("KV003"));

        b.edit("KV003");
        QVERIFY(b->txtInterpretation->Text().startsWith("RA pressure"));
        b->txtInterpretation->selectAll();
        // Reloading shows the bold formatting was stored, not just the plain text.
        QVERIFY(b->txtInterpretation->SelBold());
    }

    void saveChecksTheEntryFirst_data()
    {
        QTest::addColumn<QString>("examId");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // text and title
        // The message column joins text and title with "/". The exam ID " " is blank once trimmed.
        // Only this check reports under the title "Corvane"; the others use "Notification".
        QTest::newRow("no exam") << " " << "D" << "T" << "Please select an exam first./Corvane";
        QTest::newRow("no description") << "KV003" << "  " << "T"
                                        << "Please provide description for the template./Notification";
        // Text made only of spaces and a tab counts as no text.
        QTest::newRow("blank text") << "KV003" << "D" << " \t "
                                    << "Please enter interpretation text./Notification";
        // New for KV002, which already has a template, is refused rather than adding a second row.
        QTest::newRow("new for an exam with a template")
            << "KV002" << "D" << "T"
            << "This exam already has an interpretation template. Please use Edit to change it./Notification";
    }
    void saveChecksTheEntryFirst()
    {
        QFETCH(QString, examId);
        QFETCH(QString, description);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Fixture f;
        Builder b(f);
        const QStringList before = storedTexts(f);
        b->cmdNew->click();
        b->txtExamID->setText(examId);
        b->txtDescription->setText(description);
        // Plain text is set on the editor directly, so each row changes only the field it tests.
        b->txtInterpretation->setText(text);
        b->cmdSave->click();
        QCOMPARE(f.ui.last().text + "/" + f.ui.last().title, message);
        // No dialog was shown, so these checks run before approval is asked for.
        QVERIFY(f.ui.dialogsShown.isEmpty()); // no approval asked
        QCOMPARE(b->tabBuild->currentIndex(), int(frmInterpretBuild::AddEdit));
        // The form stays on the entry tab and the stored texts are unchanged, so nothing was
        // written.
        QCOMPARE(storedTexts(f), before);
    }

    void editedTemplateIsUpdated()
    {
        Fixture f;
        Builder b(f);
        b.edit("KV004");
        // Typing starts at the end of the loaded text, so only the appended words change.
        b->txtInterpretation->moveCursor(QTextCursor::End);
        QTest::keyClicks(b->txtInterpretation, " Checked.");
        approveAs(f, "ADMIN", "corvane");
        b->cmdSave->click();
        QCOMPARE(f.ui.last().text, QString("Interpretation successfully saved."));
        // Still one row for KV004, so saving an edited template updates the row rather than adding
        // one.
        QCOMPARE(templateRows(f, "KV004"), 1);
        b.edit("KV004");
        QVERIFY(b->txtInterpretation->Text().endsWith("Successful PTCA of the ___. Checked."));
    }

    // Save on an exam without a template, without New (the tab chosen by hand): the exam's
    // template is stored from the typed entry, nothing of it lost.
    void saveStoresTheTemplateOfAnExamWithoutOne()
    {
        Fixture f;
        Builder b(f);
        // Switching the tab by hand leaves the code box empty, unlike New. The "no code" case in
        // the templates test covers the same save.
        b->tabBuild->setCurrentIndex(frmInterpretBuild::AddEdit);
        QTest::keyClicks(b->txtExamID, "kv003");
        QTest::keyClick(b->txtExamID, Qt::Key_Return);
        QCOMPARE(b->txtExamName->text(), QString("RIGHT HEART CATHETERIZATION"));
        b->txtInterpretation->setFocus();
        QTest::keyClicks(b->txtInterpretation, "Mean PA pressure: ___ mmHg");
        approveAs(f, "ADMIN", "corvane");
        b->cmdSave->click();
        // Exactly one message is shown. Saving without a code raises neither the duplicate refusal
        // nor any other note.
        QCOMPARE(f.ui.texts(), QStringList{"Interpretation successfully saved."});
        QCOMPARE(templateRows(f, "KV003"), 1);
        QCOMPARE(f.db().scalar("SELECT Description FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = 'KV003'")
                     .toString(),
                 QString("RIGHT HEART CATHETERIZATION"));
        QCOMPARE(b->tabBuild->currentIndex(), int(frmInterpretBuild::Listing));
        b.edit("KV003");
        // The typed text comes back exactly, with nothing added around it.
        QCOMPARE(b->txtInterpretation->Text(), QString("Mean PA pressure: ___ mmHg"));
    }

    void refusedApprovalWritesNothing()
    {
        Fixture f;
        Builder b(f);
        b.edit("KV004");
        b->txtDescription->setText("CHANGED");
        // Rejecting the approval dialog stands for a refused approval.
        f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
        b->cmdSave->click();
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmTransaction_UserValidation"});
        // A refused approval shows no message and keeps the entry open. The stored description
        // stays the demo value and no log row appears.
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(b->tabBuild->currentIndex(), int(frmInterpretBuild::AddEdit));
        QCOMPARE(f.db().scalar("SELECT Description FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = 'KV004'")
                     .toString(),
                 QString("PTCA, SINGLE VESSEL"));
        QVERIFY(logRows(f, 0).isEmpty());
    }

    void deleteAsksThenDeletes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteAsksThenDeletes()
    {
        QFETCH(bool, yes);
        Fixture f;
        Builder b(f);
        b.edit("KV004");
        // The answer to the delete confirmation is set before Delete is pressed.
        f.ui.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        // Approval is prepared in both rows. In the "no" row it is never asked for, because the
        // confirmation comes first.
        approveAs(f, "ADMIN", "corvane");
        b->cmdDelete->click();
        // The question names the exam by its description, not its ID.
        QCOMPARE(f.ui.messages.first().text, QString("Delete intepretation template of exam PTCA, SINGLE VESSEL?"));
        QCOMPARE(f.ui.messages.first().title, QString("Confirmation"));
        QCOMPARE(templateRows(f, "KV004"), yes ? 0 : 1);
        if (yes) {
            QCOMPARE(f.ui.last().text, QString("Interpretation template successfully deleted."));
            // The delete remark carries the exam ID where the add remark carries the code.
            const QString remarks = "DELETE CORVANE TEMPLATE: KV004:{\\rtf1";
            QCOMPARE(logRows(f, int(remarks.size())), QStringList{"ADMIN KV " + remarks});
            QCOMPARE(b->tabBuild->currentIndex(), int(frmInterpretBuild::Listing));
            // The listing is refreshed without KV004.
            QCOMPARE(b.listed(), (QStringList{"KV001", "KV002", "KV005"}));
        } else {
            // After "No", only the question was shown, with no approval and no outcome message.
            QCOMPARE(f.ui.messages.size(), 1);
            QVERIFY(f.ui.dialogsShown.isEmpty());
        }
    }

    void deleteNeedsALoadedTemplate()
    {
        Fixture f;
        Builder b(f);
        // After New the code is "NEW", so even an exam with a stored template is not treated as
        // loaded.
        b->cmdNew->click();
        b->txtExamID->setText("KV002");
        b->cmdDelete->click();
        QCOMPARE(f.ui.texts(), QStringList{"Please open the template to delete with Edit first."});
        // The delete is refused with a note, and KV002's template stays.
        QCOMPARE(templateRows(f, "KV002"), 1);
    }

    void cancelAsksOnlyForAnEntry_data()
    {
        QTest::addColumn<bool>("startNew");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("cleared");
        // Without New, the description typed on a hand-chosen tab is cleared without asking.
        QTest::newRow("no entry") << false << int(ui::Answer::No) << 0 << true;
        QTest::newRow("new entry, yes") << true << int(ui::Answer::Yes) << 1 << true;
        QTest::newRow("new entry, no") << true << int(ui::Answer::No) << 1 << false;
    }
    void cancelAsksOnlyForAnEntry()
    {
        QFETCH(bool, startNew);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(bool, cleared);
        Fixture f;
        Builder b(f);
        if (startNew)
            b->cmdNew->click();
        b->tabBuild->setCurrentIndex(frmInterpretBuild::AddEdit);
        // A description is typed in every row, so only whether New was pressed decides if a
        // question comes.
        b->txtDescription->setText("DRAFT");
        f.ui.answer(ui::Answer(answer));
        b->cmdCancel->click();
        QCOMPARE(f.ui.messages.size(), questions);
        if (questions)
            QCOMPARE(f.ui.last().text, QString("Current entry will not be saved! Do you want to continue?"));
        QCOMPARE(b->txtDescription->text().isEmpty(), cleared);
        // Answering no keeps both the entry and the entry tab. Otherwise the form clears the entry
        // and returns to the listing.
        QCOMPARE(b->tabBuild->currentIndex(), int(cleared ? frmInterpretBuild::Listing : frmInterpretBuild::AddEdit));
    }

    void printShowsTheStoredTemplate()
    {
        Fixture f;
        Builder b(f);
        b.edit("KV002");
        // The editor now holds unsaved text. The print must show the stored template instead.
        b->txtInterpretation->setText("unsaved text");
        std::unique_ptr<QTextDocument> printed;
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &d) {
            auto &v = static_cast<shell::frmReportMedicationsheet &>(d);
            QCOMPARE(v.windowTitle(), QString("Sample Interpretation Print-out"));
            // The rendered document is cloned so it outlives the dialog, which is rejected right
            // after.
            printed.reset(v.view()->report()->rendered()->clone());
            d.reject();
        });
        b->cmdPrint->click();
        QVERIFY(printed);
        const QString text = printed->toPlainText();
        // On failure, QVERIFY2 prints the whole text.
        QVERIFY2(text.contains("KV002 CORONARY ANGIOGRAPHY") && !text.contains("unsaved"), qPrintable(text));
        // Printed with its formatting: degree signs, bold captions, bullets.
        const QTextBlock procedure = blockStarting(*printed, "Procedure:");
        QVERIFY(procedure.isValid());
        QVERIFY(procedure.text().contains("RAO 30º caudal 20º"));
        // The first fragment of the "Procedure:" block carries bold weight or heavier.
        QVERIFY(procedure.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
        const QTextBlock bullet = blockStarting(*printed, "Left main coronary artery");
        // The bullet line sits in a text list, so the print keeps list structure and not only
        // characters.
        QVERIFY(bullet.isValid() && bullet.textList());
    }

    void printFailureIsAWarning()
    {
        Fixture f;
        Builder b(f);
        // An empty temporary folder is used as the reports folder, so printing has no report to
        // load.
        QTemporaryDir empty;
        const QByteArray reports = qgetenv("CORVANE_REPORTS_DIR");
        qputenv("CORVANE_REPORTS_DIR", empty.path().toLocal8Bit());
        b->cmdPrint->click();
        // The old value is restored right after the click. It must come before the checks, since a
        // failing QCOMPARE returns at once and would leave the variable changed.
        qputenv("CORVANE_REPORTS_DIR", reports);
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.endsWith("\n\nPlease notify your IT department."));
        QCOMPARE(f.ui.last().title, QString("Warning"));
        // The title says "Warning", but the icon is Critical.
        QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
    }
};

// Builds the test application and runs each private slot. Every slot ending in _data supplies the
// rows for the slot of the same name without the suffix.
QTEST_MAIN(TestInterpretationBuilder)
#include "tst_interpretation_builder.moc"
