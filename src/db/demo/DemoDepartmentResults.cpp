// Demo data of the chart's rehabilitation medicine, nuclear medicine, pulmonary and neurology
// results: Mr. Aquino's admission (2026-001201) has results of each, with an EEG and an EMG-NCV
// study and their written reports. The admission 2026-001203 has none.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

namespace {

// Turns a null pointer into an empty QVariant and any other pointer into text, so a field left as
// nullptr in the tables below, such as the second physiotherapy row's endorsement, is bound
// without a value. An empty string "" is not null and is bound as empty text.
QVariant value(const char *s) { return s ? QVariant(QString::fromLatin1(s)) : QVariant(); }

} // namespace

// Each row is written for the one admission 2026-001201 and hospital number 000101, both fixed in
// the SQL text. Results are dated two to five days before demoDay(), 2026-12-14.
void seedDemoDepartmentResults(Database &d)
{
    // Fields are listed in the order they are bound to the INSERT's placeholders. The admission
    // and hospital numbers are not among them because the statement supplies them.
    struct PT {
        const char *ref, *request, *exam, *date, *result, *evaluation, *endorsement;
    };
    const PT pt[] = {
        {"PT-0000311", "RH-0004101", "CARDIAC REHABILITATION, PHASE I", "2026-12-11 10:00:00",
         "Tolerated low-level ambulation, 60 m, without symptoms.",
         "Deconditioned after the procedure; heart rate response appropriate.",
         "Continue twice-daily ambulation; progress to stair training."},
        {"PT-0000318", "RH-0004107", "CHEST PHYSIOTHERAPY", "2026-12-13 14:30:00",
         "Productive cough after percussion and postural drainage.", "Bibasal crackles, fair air entry.",
         nullptr},
    };
    // One INSERT per physiotherapy row, with seven bound values for the seven placeholders.
    for (const PT &r : pt)
        d.execute(QStringLiteral("INSERT INTO STATION..tbPTResult (RefNum, RequestNum, IDNum, HospNum, ExamName, "
                                 "ResultDate, Result, InitialEvaluation, Endorsement) "
                                 "VALUES (?, ?, '2026-001201', '000101', ?, ?, ?, ?, ?)"),
                  {value(r.ref), value(r.request), value(r.exam), value(r.date), value(r.result),
                   value(r.evaluation), value(r.endorsement)});

    // Nuclear and pulmonary results share these columns, so the target table travels with each row
    // and is joined into the statement text; only the values go through placeholders.
    struct Reading {
        const char *table, *trans, *exam, *done, *read, *doctor, *interpretation;
    };
    // The arterial blood gas row has no doctor ID, so its DoctorID is bound empty. Two of the
    // three rows go to tbPulmoResult.
    const Reading readings[] = {
        {"STATION..tbNuclearResult", "NM-0001201", "MYOCARDIAL PERFUSION SCAN, REST AND STRESS",
         "2026-12-12 08:00:00", "2026-12-12 16:20:00", "2001",
         "Small fixed inferior wall defect consistent with an old infarct. No inducible ischemia."},
        {"STATION..tbPulmoResult", "PF-0000871", "SPIROMETRY, PRE AND POST BRONCHODILATOR", "2026-12-09 09:00:00",
         "2026-12-09 11:30:00", "1003", "Mild obstructive ventilatory defect with significant bronchodilator response."},
        {"STATION..tbPulmoResult", "PF-0000880", "ARTERIAL BLOOD GAS", "2026-12-13 06:00:00", "2026-12-13 06:40:00",
         nullptr, "Compensated respiratory acidosis."},
    };
    for (const Reading &r : readings)
        d.execute(QStringLiteral("INSERT INTO ") + QString::fromLatin1(r.table) +
                      QStringLiteral(" (TransNum, IDNum, HospNum, ExamName, TransDate, ResultDate, DoctorID, "
                                     "Interpretation) VALUES (?, '2026-001201', '000101', ?, ?, ?, ?, ?)"),
                  {value(r.trans), value(r.exam), value(r.done), value(r.read), value(r.doctor),
                   value(r.interpretation)});

    // The file number is the key that ties each exam to its written report in tbNeuroReport and,
    // for the EMG, to its nerve and muscle rows below.
    struct Neuro {
        const char *request, *code, *description, *requested, *slip, *section, *file;
    };
    // The file numbers here must match those of the reports: EEG-26-0153 and EMG-26-0088.
    const Neuro neuro[] = {
        {"NE-0000411", "N001", "ELECTROENCEPHALOGRAM (EEG)", "2026-12-10 13:00:00", "KV-0012877", "A", "EEG-26-0153"},
        {"NE-0000415", "N004", "EMG-NCV, BOTH LOWER EXTREMITIES", "2026-12-12 10:30:00", "KV-0012931", "B",
         "EMG-26-0088"},
    };
    for (const Neuro &r : neuro)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNeuroExam (RequestNum, IDNum, HospNum, ExamCode, Description, "
                                 "RequestDate, ChargeSlip, Section, FileNumber) "
                                 "VALUES (?, '2026-001201', '000101', ?, ?, ?, ?, ?, ?)"),
                  {value(r.request), value(r.code), value(r.description), value(r.requested), value(r.slip),
                   value(r.section), value(r.file)});

    // A report is keyed by file number and hospital number only, not by admission.
    struct Report {
        const char *file, *date, *history, *findings, *impression, *neurologist;
    };
    const Report reports[] = {
        {"EEG-26-0153", "2026-12-10 14:00:00", "Transient confusion on the second day after the procedure.",
         "Posterior dominant rhythm of 9 Hz, reactive to eye opening. No epileptiform discharges. "
         "Photic stimulation and hyperventilation unremarkable.",
         "Normal awake and drowsy EEG.", "DR. PAOLO DE GUZMAN"},
        {"EMG-26-0088", "2026-12-12 11:15:00", "Numbness of both feet for three months; diabetic.",
         "Prolonged distal latencies and reduced velocities of the peroneal and tibial nerves; absent sural "
         "responses. Chronic neurogenic units in the distal leg muscles.",
         "Length-dependent sensorimotor polyneuropathy, axonal and demyelinating, moderate.",
         "DR. PAOLO DE GUZMAN"},
    };
    for (const Report &r : reports)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNeuroReport (FileNumber, HospNum, ExamDate, History, Findings, "
                                 "Impression, Neurologist) VALUES (?, '000101', ?, ?, ?, ?, ?)"),
                  {value(r.file), value(r.date), value(r.history), value(r.findings), value(r.impression),
                   value(r.neurologist)});

    // The columns are nerve, side, latency, amplitude and velocity. Every row belongs to
    // EMG-26-0088, which the SQL fixes. The sural row's measurements are "" rather than nullptr,
    // so they are stored as empty text, matching the report's absent sural responses.
    const char *ncv[][5] = {{"Peroneal (motor)", "Left", "6.8", "1.9", "36"},
                            {"Peroneal (motor)", "Right", "6.5", "2.2", "37"},
                            {"Tibial (motor)", "Left", "7.1", "3.0", "35"},
                            {"Sural (sensory)", "Left", "", "", ""}};
    for (const auto &r : ncv)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNeuroNCVData (FileNumber, HospNum, Nerve, Side, Latency, "
                                 "Amplitude, Velocity) VALUES ('EMG-26-0088', '000101', ?, ?, ?, ?, ?)"),
                  {value(r[0]), value(r[1]), value(r[2]), value(r[3]), value(r[4])});
    // The columns are muscle, side, insertional activity, spontaneous activity, motor units and
    // recruitment. All three rows go to the same EMG file.
    const char *emg[][6] = {{"Tibialis anterior", "Left", "Increased", "Fibrillations 1+", "Large, polyphasic", "Reduced"},
                            {"Medial gastrocnemius", "Left", "Increased", "None", "Large, polyphasic", "Reduced"},
                            {"Vastus medialis", "Left", "Normal", "None", "Normal", "Full"}};
    for (const auto &r : emg)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNeuroEMGData (FileNumber, HospNum, Muscle, Side, Insertional, "
                                 "Spontaneous, MotorUnits, Recruitment) "
                                 "VALUES ('EMG-26-0088', '000101', ?, ?, ?, ?, ?, ?)"),
                  {value(r[0]), value(r[1]), value(r[2]), value(r[3]), value(r[4]), value(r[5])});
}

} // namespace db
