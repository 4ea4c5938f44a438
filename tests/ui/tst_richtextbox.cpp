// The interpretation editor and its formatting toolbar.

#include "support/ScriptedUi.h"
#include "ui/RichTextProbe.h"
#include "ui/rtf/FormattingToolbar.h"
#include "ui/rtf/RichTextBox.h"
#include "ui/rtf/Rtf.h"

#include <QMimeData>
#include <QTest>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ui;
using testing_support::ScriptedUi;

namespace {

// The editor with the protected clipboard hooks open to the tests.
class Editor : public RichTextBox {
public:
    using RichTextBox::createMimeDataFromSelection;
    using RichTextBox::insertFromMimeData;
};

// Builds the editor that every Window uses. Its default font is DejaVu Sans 10, so every
// unformatted run in a probe description reads "<DejaVu Sans 10>".
Editor *newEditor()
{
    auto *e = new Editor;
    e->setObjectName("txtInterpretation");
    QFont f("DejaVu Sans");
    f.setPointSize(10);
    e->document()->setDefaultFont(f);
    return e;
}

// A window as the interpretation windows hold them: the toolbar over the editor.
struct Window {
    // Declared before w, so it is destroyed after w. The toolbar, a child of w that holds this
    // ScriptedUi, is therefore gone before the ScriptedUi is.
    ScriptedUi ui;
    QWidget w;
    // Created without a parent. addWidget in the constructor reparents it into w, which then owns
    // it. It must be declared before bar, because bar's initializer dereferences it.
    Editor *editor = newEditor();
    // The toolbar takes the scripted ui, so the tests can queue dialog answers and read back the
    // messages and dialogs it raised.
    FormattingToolbar *bar = new FormattingToolbar(ui, *editor, &w);
    Window()
    {
        auto *l = new QVBoxLayout(&w);
        l->addWidget(bar);
        l->addWidget(editor);
        w.resize(520, 240);
        w.show();
    }
    // Selects the first occurrence of the text (paragraph breaks as CR LF).
    void select(const QString &text)
    {
        // The document's plain text separates paragraphs with a single "\n", while the tests write
        // CR LF. For example, select("one\r\ntwo") in "one\r\ntwo\r\nthree" searches for
        // "one\ntwo", finds it at 0 and selects 7 characters.
        QString t = text;
        t.replace("\r\n", "\n");
        const int at = int(editor->document()->toPlainText().indexOf(t));
        // If the text is missing, QVERIFY fails the test and returns from select, leaving the
        // selection as it was.
        QVERIFY(at >= 0);
        editor->setSelStart(at);
        editor->setSelLength(int(t.size()));
    }
    // Clicks the real button with the mouse, so the click goes through the button's own path
    // rather than through ButtonClick.
    void click(const QString &key) { QTest::mouseClick(bar->button(key), Qt::LeftButton); }
    QList<int> values() const
    {
        // Collects one state per key in FormattingToolbar::keys() order, which is 12 entries.
        // Tests compare whole snapshots to prove that nothing on the toolbar moved.
        QList<int> out;
        for (const QString &k : FormattingToolbar::keys())
            out << bar->Value(k);
        return out;
    }
};

// The selection's state that a toggle button acts on.
bool selState(const RichTextBox &e, const QString &key)
{
    // Any key other than Bold or Italic reads the underline state, so it must only be called with
    // the three toggle keys.
    return key == "Bold" ? e.SelBold() : key == "Italic" ? e.SelItalic() : e.SelUnderline();
}

} // namespace

class TestRichTextBox : public QObject {
    Q_OBJECT
private slots:
    void buttonsInOrder()
    {
        // The toolbar's actions must yield one tool button per key, in key order, each with its
        // object name, its tooltip and an icon. Font is the only one with an empty tooltip.
        Window win;
        const QStringList keys = {"Font",      "Bold",      "Italic",    "Underline",   "Image",      "Color",
                                  "Lowercase", "Uppercase", "AlignLeft", "AlignCenter", "AlignRight", "Bullets"};
        const QStringList tips = {"",           "Bold",       "Italic",      "Underline", "Load an Image to Text Area",
                                  "Color",      "Lower Case", "Upper Case",  "Align Left", "Center", "Align Right",
                                  "Bullets"};
        QCOMPARE(FormattingToolbar::keys(), keys);
        QCOMPARE(win.bar->objectName(), QString("tbrFormatting"));
        QList<QToolButton *> shown;
        for (QAction *a : win.bar->actions())
            shown << qobject_cast<QToolButton *>(win.bar->widgetForAction(a));
        QCOMPARE(shown.size(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(shown[i]->objectName(), keys[i]);
            QCOMPARE(shown[i]->toolTip(), tips[i]);
            QVERIFY(!shown[i]->icon().isNull());
        }
    }

    // A toggle clicked twice restores the text, and each click shows the state the selection has.
    void toggleTwiceRestores_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Bold") << "Bold";
        QTest::newRow("Italic") << "Italic";
        QTest::newRow("Underline") << "Underline";
    }
    void toggleTwiceRestores()
    {
        QFETCH(QString, key);
        Window win;
        // The first click must change the stored RTF but not the plain text. The second click must
        // bring the RTF back exactly, without raising any message.
        win.editor->setText("Normal coronary arteries.");
        win.select("coronary");
        const QString before = win.editor->TextRTF();
        win.click(key);
        QVERIFY(selState(*win.editor, key));
        QCOMPARE(win.bar->Value(key), 1);
        QVERIFY(win.editor->TextRTF() != before);
        QCOMPARE(win.editor->Text(), QString("Normal coronary arteries."));
        win.click(key);
        QVERIFY(!selState(*win.editor, key));
        QCOMPARE(win.bar->Value(key), 0);
        QCOMPARE(win.editor->TextRTF(), before);
        QVERIFY(win.ui.messages.isEmpty());
    }

    void toggleOnMixedSelectionSetsAll()
    {
        Window win;
        // Once "one" is bold, the selection "one two" is mixed and reports not bold. Bolding it
        // then covers every character, so the description shows a single bold run.
        win.editor->setText("one two");
        win.select("one");
        win.click("Bold");
        win.select("one two");
        QVERIFY(!win.editor->SelBold());
        win.click("Bold");
        QVERIFY(win.editor->SelBold());
        QCOMPARE(probe::describe(*win.editor->document()), QStringList{"L|<b DejaVu Sans 10>one two"});
    }

    void toggleAtTheInsertionPointFormatsWhatIsTyped()
    {
        Window win;
        // The caret sits at the end with nothing selected. Bold then sets the format of what is
        // typed next, and the button shows it pressed.
        win.editor->setText("plain ");
        win.editor->setFocus();
        win.editor->moveCursor(QTextCursor::End);
        win.click("Bold");
        QCOMPARE(win.bar->Value("Bold"), 1);
        QTest::keyClicks(win.editor, "bold");
        QCOMPARE(probe::describe(*win.editor->document()),
                 QStringList{"L|<DejaVu Sans 10>plain <b DejaVu Sans 10>bold"});
    }

    // The button shows what an action set; moving the caret does not change it.
    void caretMovesLeaveTheButtons()
    {
        Window win;
        // "bold" starts at 6, so position 7 puts the caret inside the bold word. SelBold is true
        // there, yet the button still shows 0, because setSelBold was called directly and not
        // through the toolbar.
        win.editor->setText("plain bold");
        win.select("bold");
        win.editor->setSelBold(true);
        QCOMPARE(win.bar->Value("Bold"), 0);
        win.editor->setSelStart(7);
        QVERIFY(win.editor->SelBold());
        QCOMPARE(win.bar->Value("Bold"), 0);
    }

    // An alignment presses its own button; the other two keep their state.
    void alignmentPressesOnlyItsButton_data()
    {
        // The alignment values used are 0 left, 1 right and 2 centre. The before and after states
        // are independent: left and right can both be pressed, as in the second row.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QList<int>>("before"); // AlignLeft, AlignCenter, AlignRight
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("centre, none pressed") << "AlignCenter" << 2 << QList<int>{0, 0, 0} << QList<int>{0, 1, 0};
        QTest::newRow("centre, left pressed") << "AlignCenter" << 2 << QList<int>{1, 0, 1} << QList<int>{1, 1, 1};
        QTest::newRow("centre again stays pressed") << "AlignCenter" << 2 << QList<int>{0, 1, 0}
                                                    << QList<int>{0, 1, 0};
        QTest::newRow("right") << "AlignRight" << 1 << QList<int>{0, 1, 0} << QList<int>{0, 1, 1};
        QTest::newRow("left") << "AlignLeft" << 0 << QList<int>{0, 0, 1} << QList<int>{1, 0, 1};
    }
    void alignmentPressesOnlyItsButton()
    {
        QFETCH(QString, key);
        QFETCH(int, alignment);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        const QStringList keys = {"AlignLeft", "AlignCenter", "AlignRight"};
        Window win;
        win.editor->setText("first\r\nsecond");
        // Starts every paragraph at an alignment other than the target: centre when left is
        // clicked, left otherwise. This way the click always has something to change.
        win.editor->setSelAlignment(alignment == 0 ? RichTextBox::rtfCenter : RichTextBox::rtfLeft);
        // Seeds the three buttons' states directly, so the test can check that the click touches
        // only its own button.
        for (int i = 0; i < 3; ++i)
            win.bar->setValue(keys[i], before[i]);
        win.click(key);
        QCOMPARE(win.editor->SelAlignment(), alignment);
        QList<int> shown;
        for (const QString &k : keys)
            shown << win.bar->Value(k);
        QCOMPARE(shown, after);
    }

    void alignmentCoversEverySelectedParagraph()
    {
        Window win;
        // The selection spans the first two paragraphs. SelectAlignRight applies to both, and
        // "three" stays left.
        win.editor->setText("one\r\ntwo\r\nthree");
        win.select("one\r\ntwo");
        win.bar->SelectAlignRight();
        QCOMPARE(probe::describe(*win.editor->document()),
                 (QStringList{"R|<DejaVu Sans 10>one", "R|<DejaVu Sans 10>two", "L|<DejaVu Sans 10>three"}));
    }

    void bulletsToggle()
    {
        Window win;
        win.editor->setText("one\r\ntwo\r\nthree");
        win.select("one\r\ntwo");
        win.click("Bullets");
        // In probe descriptions, a "*" after the alignment letter marks a paragraph in a list.
        // Only the two selected paragraphs join it.
        QCOMPARE(win.bar->Value("Bullets"), 1);
        QVERIFY(win.editor->SelBullet());
        QStringList blocks = probe::describe(*win.editor->document());
        QCOMPARE(blocks.mid(0, 2), (QStringList{"L*|<DejaVu Sans 10>one", "L*|<DejaVu Sans 10>two"}));
        QCOMPARE(blocks.at(2), QString("L|<DejaVu Sans 10>three"));
        win.click("Bullets");
        QCOMPARE(win.bar->Value("Bullets"), 0);
        QVERIFY(!win.editor->SelBullet());
        // The second click must take every paragraph out of the list and also remove the list's
        // indent.
        for (QTextBlock b = win.editor->document()->begin(); b.isValid(); b = b.next()) {
            QVERIFY(!b.textList());
            QCOMPARE(b.blockFormat().indent(), 0); // back at the margin
        }
    }

    void caseChanges_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("blocks");
        // Each row's text has its first "and" made bold before the case change. The expected
        // descriptions check that the bold run keeps its place and format through the change.
        const QString n = "<DejaVu Sans 10>", b = "<b DejaVu Sans 10>";
        QTest::newRow("upper case keeps each letter's format")
            << "the lad and rca" << "lad and rca" << "Uppercase" << QStringList{"L|" + n + "the LAD " + b + "AND" + n + " RCA"};
        QTest::newRow("lower case") << "The LAD and rca" << "The LAD" << "Lowercase"
                                    << QStringList{"L|" + n + "the lad " + b + "and" + n + " rca"};
        QTest::newRow("across paragraphs") << "The LAD and rca\r\nok" << "rca\r\nok" << "Uppercase"
                                           << QStringList{"L|" + n + "The LAD " + b + "and" + n + " RCA", "L|" + n + "OK"};
        // With an empty selection at position 4, the text must stay exactly as set.
        QTest::newRow("nothing selected changes nothing")
            << "The LAD and rca" << "" << "Uppercase" << QStringList{"L|" + n + "The LAD " + b + "and" + n + " rca"};
    }
    void caseChanges()
    {
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, key);
        QFETCH(QStringList, blocks);
        Window win;
        win.editor->setText(text);
        // select finds the first "and", at 8 in each row's text, so that is the word bolded.
        win.select("and");
        win.editor->setSelBold(true);
        if (selected.isEmpty())
            win.editor->setSelStart(4);
        else
            win.select(selected);
        const int length = win.editor->SelLength();
        win.click(key);
        QCOMPARE(probe::describe(*win.editor->document()), blocks);
        // The case change keeps the number of characters, so the selection stays the same length.
        QCOMPARE(win.editor->SelLength(), length); // the changed text stays selected
    }

    void imageDoesNothing()
    {
        Window win;
        win.editor->setText("some text");
        win.select("text");
        const QString before = win.editor->TextRTF();
        const QList<int> values = win.values();
        // The Image button must leave the text, the toolbar, the messages and every dialog queue
        // untouched.
        win.click("Image");
        QCOMPARE(win.editor->TextRTF(), before);
        QCOMPARE(win.values(), values);
        QVERIFY(win.ui.messages.isEmpty());
        QVERIFY(win.ui.fontDialogs.isEmpty() && win.ui.colorDialogs.isEmpty() && win.ui.dialogsShown.isEmpty());
    }

    // Cancelling a dialog changes neither the text nor the toolbar and says nothing.
    void cancelledDialogChangesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Font") << "Font";
        QTest::newRow("Color") << "Color";
    }
    void cancelledDialogChangesNothing()
    {
        QFETCH(QString, key);
        Window win;
        win.editor->setText("some text");
        win.select("text");
        // Bold is pressed first, so the snapshot holds a non-zero state that a cancelled dialog
        // must not reset.
        win.click("Bold");
        const QString before = win.editor->TextRTF();
        const QList<int> values = win.values();
        const FontChoice dialog = win.bar->dialogValues();
        // Both dialogs are scripted to cancel, but the click opens only one of them, as the next
        // check counts.
        win.ui.cancelFont();
        win.ui.cancelColor();
        win.click(key);
        QCOMPARE(win.ui.fontDialogs.size() + win.ui.colorDialogs.size(), 1);
        QCOMPARE(win.editor->TextRTF(), before);
        QCOMPARE(win.values(), values);
        QVERIFY(win.ui.messages.isEmpty());
        // The dialog's remembered values are also unchanged by a cancel.
        QVERIFY(win.bar->dialogValues() == dialog);
    }

    void fontChoiceAppliesToTheSelection()
    {
        Window win;
        win.editor->setText("Impression: normal");
        win.select("normal");
        // FontChoice fields are name, size, bold, italic, underline, strikethru and colour. All
        // four styles are set, so the run shows "b i u s" with the serif font, its size and its
        // colour.
        win.ui.chooseFontAs({"DejaVu Serif", 14, true, true, true, true, QColor(0x80, 0, 0)});
        win.click("Font");
        QCOMPARE(probe::describe(*win.editor->document()),
                 QStringList{"L|<DejaVu Sans 10>Impression: <b i u s DejaVu Serif 14 #800000>normal"});
        // Twelve zeros: the font dialog applies bold and the other styles without pressing their
        // buttons.
        QCOMPARE(win.values(), QList<int>(12, 0)); // the font dialog presses nothing
    }

    // The dialog opens with its last values in that window, a colour chosen with "Color" included,
    // never with the selection's font.
    void dialogKeepsItsLastValuesPerWindow()
    {
        Window win, other;
        win.editor->setText("text");
        win.select("text");
        // A new window's dialog starts with the editor's default font.
        const FontChoice start = win.bar->dialogValues();
        QCOMPARE(start.name, QString("DejaVu Sans"));
        QCOMPARE(start.size, 10.0);
        const FontChoice chosen{"DejaVu Serif", 16, false, true, false, false, QColor(Qt::black)};
        win.ui.chooseFontAs(chosen);
        win.click("Font");
        win.ui.chooseColorAs(QColor(0, 0, 255));
        win.click("Color");
        // The colour dialog opens with the colour last chosen in the font dialog, which is black
        // here.
        QCOMPARE(win.ui.colorDialogs.last(), QColor(Qt::black)); // the font dialog's colour
        win.editor->setSelStart(0); // elsewhere, in another font
        win.click("Font"); // cancelled
        FontChoice expected = chosen;
        expected.color = QColor(0, 0, 255);
        // The font dialog reopens with the last chosen font, carrying the colour picked with
        // Color. It does not use the Sans font found at position 0.
        QVERIFY(win.ui.fontDialogs.last() == expected);
        other.click("Font");
        // The other window has its own toolbar, so its dialog still opens with the default values.
        QVERIFY(other.ui.fontDialogs.last() == start);
    }

    void dialogFailureIsReported_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("Font") << "Font" << "Font Error";
        QTest::newRow("Color") << "Color" << "Color Error";
    }
    void dialogFailureIsReported()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        Window win;
        win.editor->setText("text");
        win.select("text");
        const QString before = win.editor->TextRTF();
        // Both dialogs are scripted to fail, but only the clicked one runs, so exactly one message
        // is raised.
        win.ui.failFont(24574, "No fonts exist.");
        win.ui.failColor(32751, "Common dialog function failed during initialization.");
        win.click(key);
        QCOMPARE(win.ui.messages.size(), 1);
        QCOMPARE(win.ui.last().title, title);
        QCOMPARE(win.ui.last().icon, ui::Icon::Critical);
        // The message joins a fixed first line with "Error # " followed by the number and the
        // description, split by CR LF.
        QCOMPARE(win.ui.last().text, key == "Font"
                                         ? QString("The following error has occurred:\r\nError # 24574 - No fonts exist.")
                                         : QString("The following error has occurred:\r\nError # 32751 - Common dialog "
                                                   "function failed during initialization."));
        QCOMPARE(win.editor->TextRTF(), before);
    }

    // Everything the toolbar can do survives being stored and opened again.
    void storedTextOpensAsWritten()
    {
        Window win;
        win.editor->setText(QString::fromUtf8("Bold italic under struck\r\nSerif red 37º C\r\ncentred\r\nfirst\r\nsecond"));
        // Uses ButtonClick, the programmatic path, instead of a mouse click, to format each piece
        // of text.
        auto format = [&](const QString &text, const QString &key) {
            win.select(text);
            win.bar->ButtonClick(key);
        };
        format("Bold", "Bold");
        format("italic", "Italic");
        format("under", "Underline");
        win.select("struck");
        // No button sets strikethrough, so it is set on the editor directly to cover a style the
        // stored text must also hold.
        win.editor->setSelStrikeThru(true);
        win.ui.chooseFontAs({"DejaVu Serif", 14, false, false, false, false, QColor(0xC0, 0, 0)});
        format(QString::fromUtf8("Serif red 37º"), "Font");
        format("centred", "AlignCenter");
        format("first\r\nsecond", "Bullets");
        const QStringList written = probe::describe(*win.editor->document());
        QCOMPARE(written, (QStringList{"L|<b DejaVu Sans 10>Bold<DejaVu Sans 10> <i DejaVu Sans 10>italic<DejaVu Sans 10> "
                                       "<u DejaVu Sans 10>under<DejaVu Sans 10> <s DejaVu Sans 10>struck",
                                       QString::fromUtf8("L|<DejaVu Serif 14 #c00000>Serif red 37º<DejaVu Sans 10> C"),
                                       "C|<DejaVu Sans 10>centred", "L*|<DejaVu Sans 10>first",
                                       "L*|<DejaVu Sans 10>second"}));
        const QString stored = win.editor->TextRTF();
        // The degree-like "º" is U+00BA, so it is stored as the RTF hex escape \'ba.
        QVERIFY(stored.contains("37\\'ba"));
        Window reopened;
        reopened.editor->setTextRTF(stored);
        QCOMPARE(probe::describe(*reopened.editor->document()), written);
        QCOMPARE(reopened.editor->Text(), win.editor->Text());
        // Reopening must give the same blocks, the same plain text and byte-identical RTF. Storing
        // is thus a fixed point after one round.
        QCOMPARE(reopened.editor->TextRTF(), stored);
    }

    void storedBackQuotedDegreeOpensAsDegree()
    {
        Window win;
        // The back-quoted form \`ba is not read as "º" on its own. After restoreDegreeSigns, the
        // editor shows the character.
        win.editor->setTextRTF(rtf::restoreDegreeSigns("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                                                       "Temperature 37\\`ba C\\par}"));
        QCOMPARE(win.editor->Text(), QString::fromUtf8("Temperature 37º C"));
    }

    void plainTextInAndOut()
    {
        Window win;
        // Text that is not RTF is taken as plain text, and its CR LF splits it into two
        // paragraphs.
        win.editor->setTextRTF("not rich text\r\nsecond line");
        QCOMPARE(win.editor->document()->blockCount(), 2);
        QCOMPARE(win.editor->Text(), QString("not rich text\r\nsecond line"));
        // Any lone "\n" or "\r" becomes a paragraph break, and Text writes every break as CR LF.
        win.editor->setText("a\nb\rc");
        QCOMPARE(win.editor->Text(), QString("a\r\nb\r\nc"));
    }

    // Pasted rich text keeps what the stored text can hold and nothing else.
    void pasteKeepsWhatIsStored_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("blocks");
        // Of the HTML, only the bold survives. The background and the image are dropped, and the
        // pasted text joins the paragraph after "x".
        QTest::newRow("HTML") << "text/html"
                              << "<p><b>bold</b> <span style=\"background:yellow\">marked</span><img src=\"x.png\"></p>"
                              << QStringList{"L|<DejaVu Sans 10>x<b DejaVu Sans 10>bold<DejaVu Sans 10> marked"};
        // \fs24 counts half-points, so the pasted text comes out at 12 points, keeping its font
        // and italic.
        QTest::newRow("RTF") << "text/rtf" << "{\\rtf1{\\fonttbl{\\f0 DejaVu Serif;}}\\f0\\fs24\\i slanted}"
                             << QStringList{"L|<DejaVu Sans 10>x<i DejaVu Serif 12>slanted"};
    }
    void pasteKeepsWhatIsStored()
    {
        QFETCH(QString, format);
        QFETCH(QString, data);
        QFETCH(QStringList, blocks);
        Window win;
        win.editor->setText("x");
        // The paste lands at the end, after "x", so the description checks that "x" keeps the
        // default format.
        win.editor->moveCursor(QTextCursor::End);
        QMimeData mime;
        if (format == "text/html")
            mime.setHtml(data);
        else
            mime.setData(format, data.toLatin1());
        win.editor->insertFromMimeData(&mime);
        QCOMPARE(probe::describe(*win.editor->document()), blocks);
    }

    void copyOffersRtf()
    {
        Window win;
        win.editor->setText("copy me");
        win.select("me");
        win.editor->setSelBold(true);
        // The caller owns the returned mime data, so unique_ptr frees it when the test ends.
        std::unique_ptr<QMimeData> mime(win.editor->createMimeDataFromSelection());
        QVERIFY(mime->hasFormat("text/rtf"));
        QTextDocument copied;
        // Reading the offered RTF into a fresh document must give exactly the bold selection, not
        // the rest of the text.
        rtf::read(QString::fromLatin1(mime->data("text/rtf")), copied);
        QCOMPARE(probe::describe(copied), QStringList{"L|<b DejaVu Sans 10>me"});
    }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
