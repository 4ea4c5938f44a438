// The department's interpretation templates of the demo: the catheterisation and angiography
// exams, as the rich text box stores them. The right heart catheterisation (KV003) has none, so
// a template can be added. The angiogram's was saved by the old client, which turned each
// apostrophe into a back-quote: its degree signs are stored as "\`ba".

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

namespace {

// The font and colour tables every template starts with: Arial, Times New Roman, the Symbol
// font of the bullets; black and dark blue.
const char *const kHead = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                          "{\\f1\\fnil\\fcharset0 Times New Roman;}{\\f2\\fnil\\fcharset2 Symbol;}}\r\n"
                          "{\\colortbl ;\\red0\\green0\\blue128;}\r\n\\viewkind4\\uc1";
// Paragraph prefix that turns the text after it into one bulleted item. \pard resets the
// paragraph, the bullet glyph is drawn in font f2 (the Symbol entry of kHead), and \fi-360\li360
// gives a hanging indent of 360 twips, so wrapped lines line up with the item text.
const char *const kBullet = "\\pard{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360 ";

// One stored template. examId goes to ExamID and description to Description. body is the RTF
// between kHead and the closing brace that the seeding loop adds.
struct DemoTemplate {
    const char *examId;
    const char *description;
    QString body;
};

// Adds one bullet paragraph per item, each ending in \par and CRLF, so an empty list gives an
// empty string. Items pass through fromLatin1, so only Latin-1 text keeps its characters.
QString bullets(std::initializer_list<const char *> items)
{
    QString out;
    for (const char *item : items)
        out += QString::fromLatin1(kBullet) + QString::fromLatin1(item) + QStringLiteral("\\par\r\n");
    return out;
}

// Builds a centred, bold, colour-1 (dark blue) title in font f0 at \fs24, which is 12 points
// because RTF sizes count half-points. It then switches back to colour 0, plain weight and \fs20
// for the body, and appends an empty paragraph as spacing.
QString heading(const char *title)
{
    return QStringLiteral("\\pard\\qc\\cf1\\b\\f0\\fs24 ") + QString::fromLatin1(title) +
           QStringLiteral("\\cf0\\b0\\fs20\\par\r\n\\pard\\par\r\n");
}

} // namespace

void seedDemoInterpretations(Database &d)
{
    // There are four templates: KV001, KV002, KV004 and KV005. Each body ends its last paragraph
    // with \par, so the closing brace follows a complete paragraph.
    const DemoTemplate templates[] = {
        {"KV001", "LEFT HEART CATHETERIZATION",
         heading("LEFT HEART CATHETERIZATION") +
             QStringLiteral("\\pard\\b Procedure:\\b0  Left heart catheterization via the right femoral artery, "
                            "6F pigtail catheter.\\par\r\n\\par\r\n\\b Hemodynamics:\\b0\\par\r\n") +
             bullets({"Aortic pressure: ___/___ mmHg (mean ___)", "LV pressure: ___/___ mmHg, LVEDP ___ mmHg",
                      "No gradient across the aortic valve on pull-back"}) +
             QStringLiteral("\\pard\\par\r\n\\b Left ventriculogram (RAO 30\\'ba):\\b0  ___\\par\r\n"
                            "\\b Conclusion:\\b0  ___\\par\r\n")},
        {"KV002", "CORONARY ANGIOGRAPHY",
         heading("CORONARY ANGIOGRAM") +
             QStringLiteral("\\pard\\b Procedure:\\b0  Selective coronary angiography via the right radial artery, "
                            "5F diagnostic catheters. Views: RAO 30\\`ba caudal 20\\`ba, LAO 45\\`ba cranial "
                            "25\\`ba, AP cranial 30\\`ba.\\par\r\n\\par\r\n\\b Findings:\\b0\\par\r\n") +
             bullets({"Left main coronary artery: ___", "Left anterior descending artery: ___",
                      "Left circumflex artery: ___", "Right coronary artery: ___ (dominant)"}) +
             QStringLiteral("\\pard\\par\r\n\\b Conclusion:\\b0  ___\\par\r\n"
                            "\\b\\i Recommendation:\\b0  ___\\i0\\par\r\n")},
        {"KV004", "PTCA, SINGLE VESSEL",
         heading("PERCUTANEOUS TRANSLUMINAL CORONARY ANGIOPLASTY") +
             QStringLiteral("\\pard\\b Target lesion:\\b0  ___ of the ___ artery, ___% stenosis.\\par\r\n"
                            "\\b Procedure:\\b0  6F guiding catheter, 0.014\" guide wire; balloon ___ x ___ mm "
                            "inflated to ___ atm.\\par\r\n\\b Result:\\b0  Residual stenosis ___%, TIMI ___ flow, "
                            "no dissection.\\par\r\n\\b Conclusion:\\b0  Successful PTCA of the ___.\\par\r\n")},
        {"KV005", "PTCA WITH STENT PLACEMENT",
         heading("PTCA WITH STENT PLACEMENT") +
             QStringLiteral("\\pard\\b Target lesion:\\b0  ___ of the ___ artery, ___% stenosis.\\par\r\n"
                            "\\b Stent:\\b0  ___ x ___ mm, deployed at ___ atm; post-dilation ___.\\par\r\n"
                            "\\b Result:\\b0  0% residual stenosis, TIMI 3 flow.\\par\r\n\\par\r\n"
                            "\\f1\\i Dual antiplatelet therapy for at least 12 months unless contraindicated.\\f0\\i0"
                            "\\par\r\n")},
    };
    // Each row holds the full document. kHead opens the \rtf1 group without closing it, so the
    // trailing "}" is what balances it; without it the stored RTF group would never be closed.
    for (const DemoTemplate &t : templates)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..TBKVINTERPRETATION (ExamID, Interpretation, Description) "
                                 "VALUES (?, ?, ?)"),
                  {QString::fromLatin1(t.examId), QString::fromLatin1(kHead) + t.body + QStringLiteral("}"),
                   QString::fromLatin1(t.description)});
}

} // namespace db
