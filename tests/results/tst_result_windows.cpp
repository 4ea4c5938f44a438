// Result entry as a user drives it: "Result Entry" opens the result search, a double click the
// admission's exam list, Select the angiogram result with its loads, saves, print and delete.

#include "app/InstallWindows.h"
#include "components/Dernival/clsCodeSearch.h"
#include "results/ResultEntry.h"
#include "results/frmAngiogram.h"
#include "results/frmPatientIndex.h"
#include "results/frmResultInquiry.h"
#include "shell/frmReportMedicationsheet.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/DateRoads.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/DateBox.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/ScreenFit.h"
#include "ui/Twips.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportView.h"
#include "ui/rtf/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <QTimeEdit>

#include <memory>

using namespace testing_support;
using namespace results;

namespace {

// Records the arguments of every call of a procedure, in place of the procedure.
struct Recorder {
    // One entry per call in call order, each holding the call's arguments as text, so tests can
    // read positions as strings.
    std::vector<QStringList> calls;
    void install(Fixture &f, const QString &name)
    {
        // The registered procedure takes the named one's place and returns an empty row set.
        // Nothing reaches the tables, so tests using it check the recorded arguments instead. The
        // lambda captures this, so the Recorder must outlive every call.
        f.db().registerProcedure(name, [this](db::Database &, const db::Params &args) {
            QStringList a;
            for (const QVariant &v : args)
                a << v.toString();
            calls.push_back(a);
            return db::RowSet();
        });
    }
};

// The search window over the demo data, as the main menu opens it.
std::unique_ptr<frmPatientIndex> searchWindow(Fixture &f)
{
    // RESULT mode and status "X" search active registrations. Showing the window runs its
    // show-time setup before any test acts on it.
    auto w = std::make_unique<frmPatientIndex>(*f.app);
    w->setMode("RESULT");
    w->setStatus("X");
    w->show();
    return w;
}

// The admission numbers the search window lists.
QStringList listed(frmPatientIndex &w)
{
    // Row 0 is the header and is skipped. Empty cells in column 2 are skipped too, because an
    // empty search still keeps one blank row.
    QStringList ids;
    for (int r = 1; r < w.mshflexList->Rows(); ++r)
        if (!w.mshflexList->TextMatrix(r, 2).isEmpty())
            ids << w.mshflexList->TextMatrix(r, 2);
    return ids;
}

// Returns the first row from 1 whose cell in col equals text, or -1 when no row does.
int rowOf(ui::FlexGrid *grid, int col, const QString &text)
{
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, col) == text)
            return r;
    return -1;
}

// The angiogram window of a request as the exam list fills it, shown (its loads run).
std::unique_ptr<frmAngiogram> angiogram(Fixture &f, const QString &requestNum)
{
    // KVR-0000312 belongs to visit 2871B; every other request used here belongs to admission
    // 2026-001201. The exam list supplies the values that Select would copy into the angiogram
    // window.
    frmResultInquiry list(*f.app, requestNum == "KVR-0000312" ? "2871B" : "2026-001201",
                          requestNum == "KVR-0000312" ? "000107" : "000101", "PATIENT");
    const int row = rowOf(list.mshFlexExams, ExamRequestNum, requestNum);
    auto w = std::make_unique<frmAngiogram>(*f.app);
    w->txtHospNum->setText(list.txtHospNum->text());
    w->txtIDNum->setText(list.txtIDNum->text());
    w->txtRequestNum->setText(requestNum);
    // The patient name is fixed text, and no test checks it.
    w->txtPName->setText("GONZALES, MANUEL OLIVEROS");
    w->txtProcedure->setText(list.mshFlexExams->TextMatrix(row, ExamDescription));
    w->txtRefNo->setText(list.mshFlexExams->TextMatrix(row, ExamRefNum));
    w->setExamID(list.mshFlexExams->TextMatrix(row, ExamItemID));
    w->txtDoctorID->setText(list.mshFlexExams->TextMatrix(row, ExamDoctorID));
    w->txtDoctor->setText(list.mshFlexExams->TextMatrix(row, ExamDoctorName));
    // Showing the window runs its loads: the stored result or the exam's template, the rooms and
    // the dates.
    w->show();
    return w;
}

void typeHeight(frmAngiogram &w, const QString &feet, const QString &inches, const QString &weight)
{
    // Each box is emptied by select-all and Delete before typing, so the text replaces rather than
    // appends. The keystrokes also fire the window's own handlers, such as the one that fills the
    // BSA box.
    for (auto [box, text] : {std::pair{w.txtHtFt, feet}, std::pair{w.txtHtIn, inches}, std::pair{w.txtWeight, weight}}) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
}

QString masterStatus(Fixture &f, const QString &requestNum)
{
    return f.db()
        .scalar("SELECT RequestStatus FROM CLINICAL_AREA..tbCorvaneMaster WHERE RequestNum = ?", {requestNum})
        .toString();
}

} // namespace

class TestResultWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::typeWholeDates(); }

    void menuOpensTheSearchWithAllDates()
    {
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        app::installWindows(*f.app, main);
        QStringList found;
        // The handler runs when the window opens as a dialog. It checks the layout before any
        // search, searches, records the list and rejects so that trigger returns.
        f.ui.onDialog("frmPatientIndex", [&](QDialog &d) {
            auto &w = static_cast<frmPatientIndex &>(d);
            QCOMPARE(w.windowTitle(), QString("Result Inquiry"));
            QVERIFY(w.optAllDates->isChecked());
            QCOMPARE(w.mshflexList->Cols(), 5);
            QCOMPARE(w.mshflexList->TextMatrix(0, 3), QString(" Patient Name                    "));
            w.cmdSearch_Click();
            found = listed(w);
            d.reject();
        });
        main.findChild<QAction *>("mnuResultEntry")->trigger();
        // Only the search window opens from the menu; no other dialog appears.
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmPatientIndex"});
        // Every date, the active registrations only.
        QCOMPARE(found, (QStringList{"2026-001201", "2026-001203", "2871B"}));
    }

    // Typing in a box empties the other two; Enter searches with what the boxes hold.
    void typingEmptiesTheOtherBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("last name") << 0 << "cas" << QStringList{"2026-001203"};
        QTest::newRow("hospital number") << 1 << "000107" << QStringList{"2871B"};
        QTest::newRow("admission number") << 2 << "2026-001203" << QStringList{"2026-001203"};
    }
    void typingEmptiesTheOtherBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        Fixture f;
        auto w = searchWindow(f);
        // All three boxes are filled first, so that emptying the other two can be seen.
        for (QLineEdit *b : w->txtSearch)
            b->setText("OLD");
        // The box is cleared so the typed text stands alone. Each keystroke in it must empty the
        // other two boxes.
        w->txtSearch[box]->clear();
        QTest::keyClicks(w->txtSearch[box], typed);
        QTest::keyClick(w->txtSearch[box], Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->txtSearch[i]->text(), i == box ? typed : QString());
        QCOMPARE(listed(*w), found);
    }

    // The date options: Today and Yesterday from the server clock, the picker only By Date.
    void dateOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<bool>("pickerEnabled");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("today") << "optToday" << QDate(2026, 12, 13) << false << QStringList{"2871B"};
        QTest::newRow("yesterday") << "optYesterday" << QDate(2026, 12, 14) << false << QStringList{"2026-001203"};
        QTest::newRow("all dates") << "optAllDates" << QDate(2026, 12, 13) << false
                                   << QStringList{"2026-001201", "2026-001203", "2871B"};
        QTest::newRow("by date") << "optByDate" << QDate(2026, 12, 13) << true << QStringList{"2026-001203"};
        QTest::newRow("by date, none that day") << "optByDate" << QDate(2026, 2, 1) << true << QStringList{};
    }
    void dateOptions()
    {
        QFETCH(QString, option);
        QFETCH(QDate, picked);
        QFETCH(bool, pickerEnabled);
        QFETCH(QStringList, found);
        Fixture f;
        // The stored server date is well before the clock. Today and Yesterday must then follow
        // the clock, which the picked dates here do not match.
        f.app->ServerDate = QDateTime(QDate(2026, 12, 1), QTime(8, 0)); // read long before
        auto w = searchWindow(f);
        w->dtpPicker->setDate(picked);
        w->findChild<QRadioButton *>(option)->click();
        QCOMPARE(w->dtpPicker->isEnabled(), pickerEnabled);
        w->cmdSearch_Click();
        QCOMPARE(listed(*w), found);
    }

    // A date typed whole into "By Date", by every road to the picker, is the date searched; one
    // that is no date is refused by the picker's name and nothing is searched until a date is
    // typed over it.
    void typedDateIsTheDateSearched_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("retyped"); // after the refusal, then SEARCH again
        QTest::addColumn<QString>("searched"); // the date the list is asked for; none when refused
        QTest::addColumn<QString>("message");
        // dateRoads gives the ways of reaching the picker's text. One more road, typing over a
        // date already entered in the focused box, is added here.
        QStringList roads = dateRoads();
        roads << "click into the focused box";
        for (const QString &road : roads) {
            // As they were seen: 12/26/2027, 12/30/2026, and the last one ignored.
            for (const char *date : {"02/26/2027", "11/30/2026", "11/29/2026"})
                QTest::addRow("%s, %s", qPrintable(road), date) << road << date << "" << date << "";
            // Eight digits typed without separators are read as month, day and year.
            QTest::addRow("%s, no separators", qPrintable(road)) << road << "12132026" << "" << "12/13/2026" << "";
            // An impossible day gives a refusal that names the box and searches nothing.
            QTest::addRow("%s, no such day", qPrintable(road))
                << road << "02/30/2027" << "" << "" << "02/30/2027 in By Date is not a valid date.";
        }
        // A two-digit year is refused. The full date typed over it is then searched.
        QTest::newRow("cut short, then a date") << "click day" << "11/29/20" << "11/29/2025" << "11/29/2025"
                                                << "11/29/20 in By Date is not a valid date.";
    }
    void typedDateIsTheDateSearched()
    {
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(QString, retyped);
        QFETCH(QString, searched);
        QFETCH(QString, message);
        Fixture f;
        // The exams of one admission requested on the date to be searched.
        if (!searched.isEmpty())
            f.db().execute("UPDATE CLINICAL_AREA..tbCorvaneMaster SET RequestDate = ? WHERE IDNum = '2026-001203'",
                           {QDate::fromString(searched, "MM/dd/yyyy").toString("yyyy-MM-dd") + " 09:00:00"});
        auto w = searchWindow(f);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::mouseClick(w->optByDate, Qt::LeftButton);
        // The search is driven by press then release, because command labels act on release, as
        // commandLabels shows.
        auto search = [&] {
            QTest::mousePress(w->cmdSearch, Qt::LeftButton);
            QTest::mouseRelease(w->cmdSearch, Qt::LeftButton);
        };
        // A first date is typed into the month and then the year is clicked, so the typed date
        // must replace the earlier one rather than mix with it.
        if (road == "click into the focused box") {
            QVERIFY(reachDateBox(w->dtpPicker, "click month"));
            QTest::keyClicks(w->dtpPicker, "12/01/2026");
            QVERIFY(reachDateBox(w->dtpPicker, "click year"));
        } else {
            QVERIFY(reachDateBox(w->dtpPicker, road));
        }
        QTest::keyClicks(w->dtpPicker, typed);
        search();
        QCOMPARE(f.ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            // After a refusal, focus returns to the picker with the bad text selected, so the
            // retyped date replaces it whole.
            QCOMPARE(QApplication::focusWidget(), w->dtpPicker);
            QCOMPARE(w->dtpPicker->findChild<QLineEdit *>()->selectedText(), typed);
            QTest::keyClicks(w->dtpPicker, retyped);
            search();
        }
        QCOMPARE(listed(*w), searched.isEmpty() ? QStringList{} : QStringList{"2026-001203"});
        if (!searched.isEmpty())
            QCOMPARE(w->dtpPicker->date(), QDate::fromString(searched, "MM/dd/yyyy"));
    }

    // The admissions of the date typed are listed.
    void typedDateListsItsAdmissions()
    {
        Fixture f;
        auto w = searchWindow(f);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::mouseClick(w->optByDate, Qt::LeftButton);
        QVERIFY(reachDateBox(w->dtpPicker, "click day"));
        QTest::keyClicks(w->dtpPicker, "12/13/2026");
        // Clicking into the name box moves focus off the picker, and Enter there must search with
        // the date typed before.
        QTest::mouseClick(w->txtSearch[0], Qt::LeftButton);
        QTest::keyClick(w->txtSearch[0], Qt::Key_Return);
        QCOMPARE(listed(*w), QStringList{"2026-001203"});
    }

    // The command labels act as buttons: blue under the pointer, larger and underlined while
    // pressed, the action on release; the panel turns both back.
    void commandLabels()
    {
        Fixture f;
        auto w = searchWindow(f);
        // Reads a shape's window colour as a number, so fills can be compared exactly.
        auto fill = [](QFrame *s) { return ui::toVbColor(s->palette().color(QPalette::Window)); };
        auto moveOver = [](QWidget *widget) {
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        };
        // Hovering one command gives its own shape the first fill and the other shape the second.
        // Moving over Picture1, the panel, turns both back.
        moveOver(w->cmdSearch);
        QCOMPARE(fill(w->Shape6), quint32(0x00FF0000));
        QCOMPARE(fill(w->Shape4), quint32(0x00BC7200));
        moveOver(w->cmdClose);
        QCOMPARE(fill(w->Shape6), quint32(0x00BC7200));
        QCOMPARE(fill(w->Shape4), quint32(0x00FF0000));
        moveOver(w->Picture1);
        QCOMPARE(fill(w->Shape4), quint32(0x00BC7200));
        const double size = w->cmdClose->font().pointSizeF();
        // Pressing enlarges the font by one point and underlines it, but the window stays open.
        // Release restores the font and runs the action, which closes the window.
        QTest::mousePress(w->cmdClose, Qt::LeftButton);
        QCOMPARE(w->cmdClose->font().pointSizeF(), size + 1);
        QVERIFY(w->cmdClose->font().underline());
        QVERIFY(w->isVisible());
        QTest::mouseRelease(w->cmdClose, Qt::LeftButton);
        QCOMPARE(w->cmdClose->font().pointSizeF(), size);
        QVERIFY(!w->cmdClose->font().underline());
        QVERIFY(!w->isVisible());
    }

    void searchListsAdmissionsOrTheEmptyLayout()
    {
        Fixture f;
        auto w = searchWindow(f);
        w->cmdSearch_Click();
        // Four rows means the header plus the three active admissions. The full layout also has a
        // Room column at 9.
        QCOMPARE(w->mshflexList->Rows(), 4);
        QCOMPARE(w->mshflexList->TextMatrix(1, 2), QString("2026-001201"));
        QCOMPARE(w->mshflexList->TextMatrix(0, 9), QString("Room"));
        w->txtSearch[0]->setText("NOBODY");
        w->cmdSearch_Click();
        // No match switches to the five-column empty layout with the header and one blank row.
        QCOMPARE(w->mshflexList->Rows(), 2);
        QCOMPARE(w->mshflexList->Cols(), 5);
        QCOMPARE(w->mshflexList->TextMatrix(0, 1), QString("Hospital #"));
        // Double-clicking the empty row opens nothing.
        w->mshflexList->setRow(1);
        w->mshflexList_DblClick();
        QVERIFY(f.ui.dialogsShown.isEmpty());
    }

    // A double click opens the exam list of the admission with its details, its rows coloured.
    void doubleClickOpensTheExamList()
    {
        Fixture f;
        auto w = searchWindow(f);
        w->cmdSearch_Click();
        w->mshflexList->setRow(rowOf(w->mshflexList, 2, "2026-001201"));
        QStringList header, colours;
        f.ui.onDialog("frmResultInquiry", [&](QDialog &d) {
            auto &l = static_cast<frmResultInquiry &>(d);
            // The details boxes are read in the order of the search list's columns, with the
            // admission date shown without its time.
            for (QLineEdit *b : {l.txtHospNum, l.txtIDNum, l.txtPName, l.txtBdate, l.txtAge, l.txtSex,
                                 l.txtCivilStatus, l.txtAdmDate, l.txtRoom})
                header << b->text();
            for (int r = 1; r < l.mshFlexExams->Rows(); ++r)
                colours << l.mshFlexExams->TextMatrix(r, ExamRequestNum) + " " +
                               QString::number(ui::toVbColor(l.mshFlexExams->cellBackColor(r, 0)), 16);
            d.accept();
        });
        w->mshflexList_DblClick();
        QCOMPARE(header, (QStringList{"000101", "2026-001201", "AQUINO, BENIGNO SIMEON", "02/08/1950", "76", "M",
                                      "Married", "12/08/2026", "P301"}));
        QCOMPARE(colours, (QStringList{"KVR-0000311 c0c0ff", "KVR-0000313 c0ffc0", "KVR-0000314 ffffff"}));
    }

    // Select on each kind of row: Esc acts as Select; the list is read again afterwards.
    void selectByRow_data()
    {
        QTest::addColumn<QString>("requestNum");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("dialogs");
        QTest::newRow("angiogram") << "KVR-0000311" << false << QStringList{} << QStringList{"frmAngiogram"};
        QTest::newRow("angiogram by Esc") << "KVR-0000311" << true << QStringList{} << QStringList{"frmAngiogram"};
        QTest::newRow("not formatted") << "KVR-0000314" << false << QStringList{"Exam is not yet formatted."}
                                       << QStringList{};
        QTest::newRow("another form") << "KVR-0000313" << false << QStringList{} << QStringList{};
    }
    void selectByRow()
    {
        QFETCH(QString, requestNum);
        QFETCH(bool, escape);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, dialogs);
        Fixture f;
        // Changing KVR-0000313's format to "B" makes it another form, for which Select opens
        // nothing.
        f.db().execute("UPDATE CLINICAL_AREA..tbCorvaneMaster SET ResultFormat = 'B' WHERE RequestNum = 'KVR-0000313'");
        frmResultInquiry l(*f.app, "2026-001201", "000101", "AQUINO");
        l.show();
        QString opened;
        f.ui.onDialog("frmAngiogram", [&](QDialog &d) {
            auto &a = static_cast<frmAngiogram &>(d);
            // Records what the exam list passed to the angiogram window: the request, the exam,
            // the reference number and the doctor.
            opened = a.txtRequestNum->text() + " " + a.examID() + " " + a.txtRefNo->text() + " " + a.txtDoctor->text();
            // Deleted meanwhile: the list shows the row white when it is back.
            f.db().execute("UPDATE CLINICAL_AREA..tbCorvaneMaster SET ResultDate = NULL WHERE RequestNum = ?",
                           {requestNum});
            d.reject();
        });
        l.mshFlexExams->setRow(rowOf(l.mshFlexExams, ExamRequestNum, requestNum));
        if (escape)
            QTest::keyClick(&l, Qt::Key_Escape);
        else
            l.cmdSelect->click();
        // After Select, the exam list stays open whatever the row selected.
        QVERIFY(l.isVisible());
        QCOMPARE(f.ui.texts(), messages);
        QCOMPARE(f.ui.dialogsShown, dialogs);
        if (!dialogs.isEmpty()) {
            QCOMPARE(opened, QString("KVR-0000311 KV001 KV-0000123 REYES, ANTONIO"));
            // The list is read again after the angiogram window closes, so row 1, whose result
            // date was cleared meanwhile, comes back with the no-result colour.
            QCOMPARE(ui::toVbColor(l.mshFlexExams->cellBackColor(1, 3)), quint32(0x00FFFFFF));
        }
        // Reading the list again always leaves row 1 selected, even when the second row was the
        // one chosen.
        QCOMPARE(l.mshFlexExams->Row(), 1);
    }

    void examListOfAnAdmissionWithoutExams()
    {
        Fixture f;
        frmResultInquiry l(*f.app, "2026-001202", "000102", "BAUTISTA");
        // An admission without exams shows one row numbered "1" with nothing else. Select on it
        // gives no message and opens nothing.
        QCOMPARE(l.mshFlexExams->Rows(), 2);
        QCOMPARE(l.mshFlexExams->TextMatrix(1, 0), QString("1"));
        l.cmdSelect->click();
        QVERIFY(f.ui.messages.isEmpty() && f.ui.dialogsShown.isEmpty());
    }

    // Opening: the stored result with Delete, or the exam's template without.
    void opensOnTheStoredResultOrTheTemplate()
    {
        Fixture f;
        // A stored result loads its dates, times, room, staff and text, and shows Delete.
        auto stored = angiogram(f, "KVR-0000311");
        QVERIFY(stored->cmdDelete->isVisible());
        QCOMPARE(stored->dtpDatePerformed->date(), QDate(2026, 12, 10));
        QCOMPARE(stored->dtpTimeEnded->time(), QTime(10, 15));
        QCOMPARE(stored->cboCorvaneRoom->currentText(), QString("CATH LAB 1"));
        QCOMPARE(stored->txtInterventionist->text(), QString("OCAMPO, RAMON"));
        QVERIFY(stored->txtInterpretation->Text().contains("Draft, to be completed."));
        QCOMPARE(stored->cboCorvaneRoom->count(), 3);
        QVERIFY(!stored->cmdDiagram->isVisible() && !stored->cmdPrintOnly->isVisible());
        // The user box shows ADMIN when the window opens, before any approval.
        QCOMPARE(stored->txtUserID->text(), QString("ADMIN"));

        // A new result loads the exam's template text. Date Performed starts at the server date,
        // which is also its latest allowed value.
        auto fresh = angiogram(f, "KVR-0000312");
        QVERIFY(!fresh->cmdDelete->isVisible());
        QVERIFY(fresh->txtInterpretation->Text().contains("LEFT HEART"));
        QCOMPARE(fresh->dtpDatePerformed->date(), QDate(2026, 12, 14));
        QCOMPARE(fresh->dtpDatePerformed->maximumDate(), QDate(2026, 12, 14));

        // Without a template for the exam, a new result opens with an empty interpretation.
        f.db().execute("DELETE FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = 'KV001'");
        auto bare = angiogram(f, "KVR-0000312");
        QVERIFY(bare->txtInterpretation->Text().isEmpty());
        QVERIFY(!bare->cmdDelete->isVisible());
    }

    // An approved Save of 5 ft 7 in: the values both procedures receive, the history's height.
    void saveSendsTheTypedValues()
    {
        Fixture f;
        // Both save procedures are replaced by recorders, so the test checks what they receive and
        // not what they would write.
        Recorder result, generic;
        result.install(f, "Clinical_Area..KVSaveAngiogram");
        generic.install(f, "Clinical_Area..spGeneric_SaveResult");
        auto w = angiogram(f, "KVR-0000312");
        // Worked: 5 ft 7 in makes 67 in, and 67 × 2.54 = 170.18 cm, which arrives as "170" at
        // position 7. The same typing makes the window show a BSA of 1.82.
        typeHeight(*w, "5", "7", "70");
        QCOMPARE(w->txtBSA->text(), QString("1.82"));
        approveAs(f, "NURSE1", "nurse");
        w->cmdSave->click();
        QCOMPARE(f.ui.texts(), QStringList{"Result successfully saved."});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(result.calls.size(), size_t(1));
        const QStringList &a = result.calls[0];
        QCOMPARE(a.size(), 22);
        QCOMPARE(a[1], QString("D"));
        QCOMPARE(a[7], QString("170"));
        QCOMPARE(a[10], QString("NURSE1"));
        QCOMPARE(a[0], QString("KVR-0000312"));
        QCOMPARE(a[2], QString("12/14/2026"));
        QCOMPARE(a[3], QString("10:00:00 AM"));
        QCOMPARE(a[12], QString("1002"));
        QCOMPARE(generic.calls.size(), size_t(1));
        QCOMPARE(generic.calls[0].size(), 11);
        QCOMPARE(generic.calls[0][10], QString("A"));
        QCOMPARE(generic.calls[0][7], QString("NURSE1"));
        // The history height is still written with the exact 170.18, because this write does not
        // go through the recorded procedures.
        QCOMPARE(f.db().scalar("SELECT Height FROM PATIENT_DATA..tbOutpatientHistory WHERE IDNum = '2871B'").toDouble(),
                 170.18);
    }

    // The dates typed into Date Performed and Result Date, by every road, are the dates saved;
    // one a picker cannot take is refused by its name before the approval is asked, and nothing
    // is written.
    void typedDatesAreSaved_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("typed");
        // Position 2 of the save's arguments carries Date Performed and position 5 carries Result
        // Date.
        QTest::addColumn<int>("at"); // where the save receives the box's date
        QTest::addColumn<QString>("message"); // the refusal; saved when empty
        for (const QString &road : dateRoads()) {
            QTest::addRow("performed, %s", qPrintable(road)) << "cmdSave" << "dtpDatePerformed" << road << "12/10/2026"
                                                             << 2 << "";
            QTest::addRow("result date, %s", qPrintable(road)) << "cmdSave" << "dtpResultDate" << road << "12132026"
                                                               << 5 << "";
            // A date later than the server date is refused, naming the box and giving the latest
            // day allowed.
            QTest::addRow("performed after today, %s", qPrintable(road))
                << "cmdSave" << "dtpDatePerformed" << road << "12/20/2026" << 2
                << "The date 12/20/2026 in Date Performed is later than 12/14/2026.";
        }
        QTest::newRow("result date, no such day") << "cmdSave" << "dtpResultDate" << "click day" << "02/30/2026" << 5
                                                  << "02/30/2026 in Result Date is not a valid date.";
        QTest::newRow("verify, result date after today") << "cmdVerify" << "dtpResultDate" << "click year"
                                                         << "01/05/2027" << 5
                                                         << "The date 01/05/2027 in Result Date is later than 12/14/2026.";
        QTest::newRow("print, performed cut short") << "cmdPrintSave" << "dtpDatePerformed" << "Tab" << "12/1" << 2
                                                    << "12/1 in Date Performed is not a valid date.";
    }
    void typedDatesAreSaved()
    {
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(int, at);
        QFETCH(QString, message);
        Fixture f;
        Recorder result;
        result.install(f, "Clinical_Area..KVSaveAngiogram");
        auto w = angiogram(f, "KVR-0000312");
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *picker = w->findChild<QDateEdit *>(box);
        QVERIFY(reachDateBox(picker, road));
        QTest::keyClicks(picker, typed);
        approveAs(f, "NURSE1", "nurse");
        // Yes answers the question Verify asks. Save and Print / Save ask no such question before
        // approval.
        f.ui.answer(ui::Answer::Yes);
        QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
        // A refused date stops everything before approval is asked. Nothing is recorded, and the
        // picker keeps focus with the text as typed.
        if (!message.isEmpty()) {
            QCOMPARE(f.ui.texts(), QStringList{message});
            QVERIFY(!f.ui.dialogsShown.contains("frmTransaction_UserValidation"));
            QCOMPARE(result.calls.size(), size_t(0));
            QCOMPARE(QApplication::focusWidget(), picker);
            QCOMPARE(picker->findChild<QLineEdit *>()->text(), typed);
            return;
        }
        QCOMPARE(f.ui.texts(), QStringList{"Result successfully saved."});
        QCOMPARE(result.calls.size(), size_t(1));
        // Slashes are removed unless the text already has eight characters. The text is then
        // parsed as MMddyyyy and formatted back with slashes. Worked: "12132026" is taken as it
        // is, and "12/10/2026" becomes "12102026" before parsing.
        QCOMPARE(result.calls[0][at], QDate::fromString(typed.size() == 8 ? typed : typed.remove('/'), "MMddyyyy")
                                          .toString("MM/dd/yyyy"));
    }

    // A refused approval or a No writes nothing and says nothing more.
    void nothingWrittenWithoutApproval_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("save, approval cancelled") << "cmdSave" << true << QStringList{};
        QTest::newRow("verify, no") << "cmdVerify" << false
                                    << QStringList{"You are about to verify the result. Would you like to proceed?"};
        QTest::newRow("verify, yes, approval cancelled")
            << "cmdVerify" << true << QStringList{"You are about to verify the result. Would you like to proceed?"};
        QTest::newRow("print, approval cancelled") << "cmdPrintSave" << true << QStringList{};
    }
    void nothingWrittenWithoutApproval()
    {
        QFETCH(QString, button);
        QFETCH(bool, answerYes);
        QFETCH(QStringList, messages);
        Fixture f;
        auto w = angiogram(f, "KVR-0000312");
        // Every approval dialog is rejected, standing for a user who cancels.
        f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
        f.ui.answer(answerYes ? ui::Answer::Yes : ui::Answer::No);
        w->findChild<QPushButton *>(button)->click();
        QCOMPARE(f.ui.texts(), messages);
        QVERIFY(!f.ui.dialogsShown.contains("frmReportMedicationsheet"));
        // The request stays at X and no result row exists, whichever step stopped the save.
        QCOMPARE(masterStatus(f, "KVR-0000312"), QString("X"));
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = 'KVR-0000312'")
                     .toInt(),
                 0);
    }

    void verifyStoresAVerifiedResult()
    {
        Fixture f;
        auto w = angiogram(f, "KVR-0000311");
        approveAs(f, "NURSE1", "nurse");
        f.ui.answer(ui::Answer::Yes);
        w->cmdVerify->click();
        QCOMPARE(f.ui.texts().last(), QString("Result successfully verified."));
        QCOMPARE(masterStatus(f, "KVR-0000311"), QString("W"));
        // A verified result is not saved back to a draft.
        f.ui.clear();
        f.ui.dialogsShown.clear();
        // A draft save of a verified result is refused before approval is asked, so no dialog
        // opens.
        w->cmdSave->click();
        QCOMPARE(f.ui.texts(), QStringList{"This result is already verified and can no longer be saved as a draft."});
        QVERIFY(f.ui.dialogsShown.isEmpty());
        QCOMPARE(masterStatus(f, "KVR-0000311"), QString("W"));
    }

    // The print-out shows the measurements as the window holds them: typed on a new result, or
    // loaded from the history a stored result's save wrote them to.
    void printSaveShowsTheSavedResult_data()
    {
        QTest::addColumn<QString>("requestNum");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("impression");
        QTest::newRow("new result, typed") << "KVR-0000312" << true << "Typed impression: normal.";
        QTest::newRow("stored draft, as loaded") << "KVR-0000311" << false << "Draft, to be completed.";
    }
    void printSaveShowsTheSavedResult()
    {
        QFETCH(QString, requestNum);
        QFETCH(bool, typed);
        QFETCH(QString, impression);
        Fixture f;
        // A new result gets typed measurements. A stored draft keeps the values it loaded from the
        // history.
        auto w = angiogram(f, requestNum);
        if (typed) {
            typeHeight(*w, "5", "7", "70");
            w->txtInterpretation->setText(impression);
        }
        approveAs(f, "NURSE1", "nurse");
        QString title, printed;
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &d) {
            auto &v = static_cast<shell::frmReportMedicationsheet &>(d);
            title = v.windowTitle();
            printed = v.view()->report()->rendered()->toPlainText();
            d.reject();
        });
        w->cmdPrintSave->click();
        QCOMPARE(f.ui.texts(), QStringList{"Result successfully saved."});
        QCOMPARE(title, QString("Result"));
        for (const QString &value : {QString("5ft. 7in."), QString("70 kgs."), QString("1.82"), requestNum, impression})
            QVERIFY2(printed.contains(value), qPrintable(value));
        // Print / Save stores the result as a draft ('D') before printing.
        QCOMPARE(masterStatus(f, requestNum), QString("D"));
    }

    // Print / Save on a verified result prints the stored result: no approval, no save, no
    // message; what was typed since is not printed or stored.
    void printSaveOfAVerifiedResultPrintsTheStoredOne()
    {
        Fixture f;
        auto w = angiogram(f, "KVR-0000313");
        const QString stored =
            f.db().scalar("SELECT ResultRTF FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = 'KVR-0000313'").toString();
        w->txtInterpretation->setText("Typed after verification.");
        QString printed;
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &d) {
            printed = static_cast<shell::frmReportMedicationsheet &>(d).view()->report()->rendered()->toPlainText();
            d.reject();
        });
        w->cmdPrintSave->click();
        // Only the report opens, with no approval, no question and no message.
        QVERIFY(f.ui.texts().isEmpty());
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmReportMedicationsheet"});
        QVERIFY(printed.contains("KVR-0000313"));
        QVERIFY(printed.contains("Recommend PTCA of the LAD."));
        QVERIFY(!printed.contains("Typed after verification."));
        QCOMPARE(masterStatus(f, "KVR-0000313"), QString("W"));
        QCOMPARE(f.db().scalar("SELECT ResultRTF FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = 'KVR-0000313'")
                     .toString(),
                 stored);
    }

    void deleteRemovesTheResultAndCloses()
    {
        Fixture f;
        auto w = angiogram(f, "KVR-0000311");
        approveAs(f, "NURSE1", "nurse");
        f.ui.answer(ui::Answer::Yes);
        // A confirmation comes first, then the success message. The window closes and the request
        // goes back to X.
        w->cmdDelete->click();
        QCOMPARE(f.ui.texts(), (QStringList{"Are you sure to delete this result?", "Result successfully deleted."}));
        QVERIFY(!w->isVisible());
        QCOMPARE(masterStatus(f, "KVR-0000311"), QString("X"));
        // Opened again: the template, no Delete.
        auto again = angiogram(f, "KVR-0000311");
        QVERIFY(!again->cmdDelete->isVisible());
        QVERIFY(again->txtInterpretation->Text().contains("LEFT HEART"));
    }

    void deleteFailureKeepsTheResult()
    {
        Fixture f;
        auto w = angiogram(f, "KVR-0000311");
        approveAs(f, "NURSE1", "nurse");
        f.ui.answer(ui::Answer::Yes);
        // Deleting the result row fails. The message then ends with the notice to call IT, the
        // window stays open and the draft stays at D.
        injectWriteFailure(f.db(), "BEFORE DELETE", "CLINICAL_AREA..tbKV_Angiogram", "disk full");
        w->cmdDelete->click();
        removeWriteFailure(f.db());
        QVERIFY(f.ui.last().text.endsWith("\n\nPlease notify your IT department."));
        QVERIFY(w->isVisible());
        QCOMPARE(masterStatus(f, "KVR-0000311"), QString("D"));
    }

    // Enter in a staff code box: a doctor found fills code and name; none leaves both.
    void staffLookup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("exact code") << "1003" << "1003" << "MENDOZA, CARLOS";
        QTest::newRow("no doctor") << "zz9" << "ZZ9" << "OLD NAME";
    }
    void staffLookup()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, name);
        Fixture f;
        // The code search component is set up over the fixture's database, so an Enter in a staff
        // box can look up doctors.
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        auto w = angiogram(f, "KVR-0000312");
        w->txtInterventionistID->clear();
        w->txtInterventionist->setText("OLD NAME");
        // Typed lower case is shown upper case. When no doctor has the code, the name typed before
        // stays.
        QTest::keyClicks(w->txtInterventionistID, typed);
        QTest::keyClick(w->txtInterventionistID, Qt::Key_Return);
        QCOMPARE(w->txtInterventionistID->text(), code);
        QCOMPARE(w->txtInterventionist->text(), name);
    }

    // The lists over the demo data show every value whole.
    void listsShowEveryValueWhole()
    {
        Fixture f;
        auto s = searchWindow(f);
        s->cmdSearch_Click();
        // An empty list means no cell of either list has its value cut off.
        QCOMPARE(ui::cutValues(s->mshflexList), QStringList{});
        frmResultInquiry l(*f.app, "2026-001201", "000101", "AQUINO, BENIGNO SIMEON");
        l.show();
        QCOMPARE(ui::cutValues(l.mshFlexExams), QStringList{});
    }

    void windowFitsTheScreenHeight()
    {
        Fixture f;
        auto w = angiogram(f, "KVR-0000312");
        // The window is placed at the top of the available area. Its height either fits there or
        // is already at the minimum.
        const QRect available = w->screen()->availableGeometry();
        QCOMPARE(w->frameGeometry().top(), available.top());
        QVERIFY(w->frameGeometry().height() <= available.height() ||
                w->height() == w->minimumHeight());
        // Picture1 lies inside the window, and the interpretation box ends above it.
        QVERIFY(w->Picture1->geometry().bottom() < w->height());
        QVERIFY(w->txtInterpretation->geometry().bottom() < w->Picture1->geometry().top());
    }

    // Sized before the window manager has framed it, the window counts the frame it is going to
    // get, so that with its frame it is as high as the screen's available area, its buttons in view.
    void heightCountsTheFrameToCome()
    {
        Fixture f;
        // A plain shown window gives the frame margins the window manager adds.
        QWidget framed;
        framed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&framed));
        const QMargins frame = ui::frameMargins(&framed);
        frmAngiogram w(*f.app);
        // Sized while still unframed, the window's height plus those margins must match the
        // screen's available height exactly.
        frmAngiogram::MaxFormHeight(&w);
        QCOMPARE(w.height() + frame.top() + frame.bottom(), ui::availableArea(&w).height());
        QCOMPARE(w.pos().y(), ui::availableArea(&w).top());
    }
};

QTEST_MAIN(TestResultWindows)
#include "tst_result_windows.moc"
