// Reading and writing the stored rich text.

#include "ui/RichTextProbe.h"
#include "ui/rtf/Rtf.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace ui;

namespace {

// Two fonts and two colours, as the old rich text box's header gives them.
const QString kHeader = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                                       "{\\f1\\fmodern\\fcharset0 Courier New;}}"
                                       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n");

// Reads into a fresh document on each call and returns probe's per-block description, so paragraph
// rows can compare whole QStringLists.
QStringList readDescribed(const QString &text)
{
    QTextDocument doc;
    rtf::read(text, doc);
    return probe::describe(doc);
}

// A document with every formatting the stored texts use.
QString sampleRtf()
{
    return kHeader +
           QStringLiteral("\\viewkind4\\uc1\\pard\\f0\\fs20 Findings: \\b bold\\b0 , \\i italic\\i0 , \\ul under\\ulnone , "
                          "\\strike struck\\strike0 , \\f1\\fs28\\cf1 red courier\\cf0\\f0\\fs20 .\\par\r\n"
                          "\\qc 37\\'ba C \\'93quoted\\'94 \\u945?\\par\r\n"
                          "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-720\\li720 "
                          "one\\par\r\n{\\pntext\\f1\\'B7\\tab}two\\par\r\n\\pard\\qr right {\\b\\cf2 blue} end\\par\r\n}");
}

} // namespace

// Each _data slot fills rows for the slot of the same name, which QtTest runs once per row.
class TestRtf : public QObject {
    Q_OBJECT
private slots:
    // Paragraphs are joined by \r\n with no break after the last one. So "a\par\par b\par" gives
    // "a", "" and "b" joined, "a\r\n\r\nb", and a trailing \par adds no empty paragraph.
    void readsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("paragraphs") << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 one\\par two\\par\r\n}"
                                    << "one\r\ntwo";
        QTest::newRow("last paragraph without \\par") << "{\\rtf1 a\\par b}" << "a\r\nb";
        QTest::newRow("empty paragraphs kept") << "{\\rtf1 a\\par\\par b\\par}" << "a\r\n\r\nb";
        QTest::newRow("Windows-1252 characters")
            << "{\\rtf1 37\\'ba C \\'93q\\'94 \\'80 \\'e9}" << QString::fromUtf8("37º C “q” € é");
        QTest::newRow("\\u with its stand-in skipped") << "{\\rtf1\\uc1 \\u945? and \\u-3937?}"
                                                       << QString::fromUtf8("α and \uF09F");
        QTest::newRow("\\uc2 skips two, \\'hh counting as one") << "{\\rtf1\\uc2\\u945\\'e9x y}"
                                                                << QString::fromUtf8("α y");
        QTest::newRow("\\uc0 skips nothing") << "{\\rtf1\\uc0\\u945 ab}" << QString::fromUtf8("αab");
        QTest::newRow("escaped symbols, tab and line") << "{\\rtf1 a\\{b\\}c\\\\d\\~e\\tab f\\line g}"
                                                       << QString::fromUtf8("a{b}c\\d\u00A0e\tf\r\ng");
        // Table, info and \* destination groups give no text, known or unknown.
        QTest::newRow("tables and destinations skipped")
            << "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 Normal;}}"
               "{\\info{\\title T}{\\author A}}{\\*\\generator Riched20;}{\\*\\unknown zzz}x}"
            << "x";
        QTest::newRow("field result shown, instruction skipped")
            << "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"u\"}{\\fldrslt link}} end}" << "link end";
        QTest::newRow("bullet text not repeated")
            << "{\\rtf1\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
               "\\fi-720\\li720 item\\par}"
            << "item";
        // After \bin3 the space ends the control word, and the next three characters "{}}" are raw
        // data. Those braces close no group, so c is still read before the final brace ends the
        // document.
        QTest::newRow("picture and binary data skipped") << "{\\rtf1 a{\\pict\\wmetafile8 0102ab}b\\bin3 {}}c}"
                                                          << "abc";
        QTest::newRow("text after the document ignored") << "{\\rtf1 a}b" << "a";
        // Input that does not start with {\rtf, after any leading blanks, is returned unchanged as
        // plain text.
        QTest::newRow("not RTF: plain text") << "plain\r\nsecond" << "plain\r\nsecond";
        QTest::newRow("leading blanks before RTF") << "  \r\n{\\rtf1 x}" << "x";
    }
    void readsText()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        // plainText is given the string directly, not a document.
        QCOMPARE(rtf::plainText(text), plain);
    }

    // Bad input is read as far as it makes sense, never crashes and never hangs.
    void readsMalformedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("header only") << "{\\rtf" << "";
        QTest::newRow("group never closed") << "{\\rtf1 a{\\b b" << "ab";
        // The outer group ends at its matching brace, so the surplus braces and b after it are
        // ignored.
        QTest::newRow("closing braces too many") << "{\\rtf1 {a}}}}b" << "a";
        QTest::newRow("cut in a control word") << "{\\rtf1 ab\\pa" << "ab";
        QTest::newRow("cut after a backslash") << "{\\rtf1 ab\\" << "ab";
        QTest::newRow("cut in \\'hh") << "{\\rtf1 ab\\'" << "ab";
        // A \' with no hex digits is dropped, and the letters after it stay as text.
        QTest::newRow("\\' without hex digits") << "{\\rtf1 a\\'zzb}" << "azzb";
        // Unknown words are skipped with their numbers and the one space that ends them, so "x\qux
        // y" gives "xy".
        QTest::newRow("unknown words") << "{\\rtf1\\foo\\bar12\\baz-3 x\\qux y}" << "xy";
        QTest::newRow("huge numbers") << "{\\rtf1\\fs999999999999999999 x\\u99999999999 yz}" << "xz";
        QTest::newRow("negative size, colour and font") << "{\\rtf1\\fs-4\\cf-1\\f-7 x}" << "x";
        // Five thousand nested groups go deeper than the reader keeps state for, and both
        // characters must still come through.
        QTest::newRow("nesting deeper than kept")
            << QStringLiteral("{\\rtf1 ") + QString(5000, u'{') + u'x' + QString(5000, u'}') + QStringLiteral("y}")
            << "xy";
        QTest::newRow("\\* without a word") << "{\\rtf1 a\\*b}" << "ab";
        // Destination words outside a group of their own do not skip the rest of the enclosing
        // text.
        QTest::newRow("destination inside the text does not swallow it") << "{\\rtf1 a\\fonttbl b\\*\\pict c}"
                                                                          << "abc";
        QTest::newRow("control characters") << QStringLiteral("{\\rtf1 a\x01\x7F") + QChar(0) + QStringLiteral("b}")
                                            << "ab";
        QTest::newRow("characters with a meaning of their own")
            << "{\\rtf1 a\\u0 b\\u8233?c\\u65532?d\\u64976?e\\'00f}" << "acdef";
        // A \bin length past the end takes everything after it as data, so only a is left.
        QTest::newRow("\\bin longer than the text") << "{\\rtf1 a\\bin999999 b}" << "a";
        QTest::newRow("font table never closed") << "{\\rtf1{\\fonttbl{\\f0 Arial" << "";
        // A colour table with out-of-range, negative and junk entries still lets \cf2 and \cf99
        // pass without losing text.
        QTest::newRow("colour table with garbage") << "{\\rtf1{\\colortbl;\\red999\\green-5;;x;}\\cf2 x\\cf99 y}"
                                                  << "xy";
    }
    void readsMalformedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(rtf::plainText(text), plain);
    }

    // Damaged copies of a real text: whatever is read writes out and reads back the same.
    void damagedTextReadsBackAsRead()
    {
        const QString sample = sampleRtf();
        // The backslash appears three times here, weighting random inserts toward control
        // sequences.
        const QString alphabet = QStringLiteral("{}\\\\\\'*;0123456789abcdefghijklmnopqrstuvwxyz -\r\n");
        // The fixed seed makes every run produce the same 1500 damaged texts, so a failure
        // repeats.
        QRandomGenerator random(20261214);
        for (int round = 0; round < 1500; ++round) {
            QString text = sample;
            // bounded(6) returns 0 to 5, so each round makes 1 to 6 edits.
            const int edits = 1 + random.bounded(6);
            // Edits stop once the text is empty, because bounded needs a positive bound for the
            // position.
            for (int e = 0; e < edits && !text.isEmpty(); ++e) {
                const int at = random.bounded(int(text.size()));
                switch (random.bounded(4)) {
                // remove clamps at the end of the string, so removing up to 20 characters near the
                // end is fine.
                case 0: text.remove(at, 1 + random.bounded(20)); break;
                case 1: text.insert(at, alphabet.at(random.bounded(int(alphabet.size())))); break;
                // Copies a slice of 0 to 29 characters from elsewhere in the text; mid clamps the
                // slice at the end.
                case 2: text.insert(at, text.mid(random.bounded(int(text.size())), random.bounded(30))); break;
                case 3: text.truncate(at); break;
                }
            }
            QTextDocument first;
            rtf::read(text, first);
            // The plain text may not be longer than the input plus one character a block, so
            // reading cannot invent text. On failure the damaged input is printed.
            QVERIFY2(rtf::plainText(first).size() <= text.size() + first.blockCount(), qPrintable(text));
            QTextDocument second;
            // Writing what was read and reading it again must give the same description, whatever
            // damage came before.
            rtf::read(rtf::write(first), second);
            QCOMPARE(probe::describe(second), probe::describe(first));
        }
    }

    // Rows give a body for kHeader, the text to look up and probe's format string: flags b, i, u
    // or s, then font, size in points and a colour only when not automatic. With no \fs the size
    // is 12; \fs counts half points, so \fs20 gives 10 and \fs41 gives 20.5.
    void readsFormatting_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("format");
        QTest::newRow("bold") << "\\fs20\\b x\\b0 y" << "x" << "b Arial 10";
        QTest::newRow("bold ended") << "\\fs20\\b x\\b0 y" << "y" << "Arial 10";
        QTest::newRow("italic") << "\\i x\\i0 y" << "x" << "i Arial 12";
        QTest::newRow("underline") << "\\ul x\\ulnone y" << "x" << "u Arial 12";
        QTest::newRow("underline ended by \\ulnone") << "\\ul x\\ulnone y" << "y" << "Arial 12";
        QTest::newRow("underline ended by \\ul0") << "\\ul x\\ul0 y" << "y" << "Arial 12";
        QTest::newRow("dotted underline underlines") << "\\uld x" << "x" << "u Arial 12";
        QTest::newRow("strike") << "\\strike x\\strike0 y" << "x" << "s Arial 12";
        QTest::newRow("font") << "\\f1 x" << "x" << "Courier New 12";
        QTest::newRow("size in half points") << "\\fs41 x" << "x" << "Arial 20.5";
        QTest::newRow("colour") << "\\cf1 x\\cf0 y" << "x" << "Arial 12 #ff0000";
        // \cf0 is the automatic colour, so no colour appears in the format.
        QTest::newRow("colour 0 is automatic") << "\\cf1 x\\cf0 y" << "y" << "Arial 12";
        QTest::newRow("inside a group") << "{\\b\\cf2 x} y" << "x" << "b Arial 12 #0000ff";
        QTest::newRow("group's end restores") << "{\\b\\cf2 x} y" << "y" << "Arial 12";
        // \plain goes back to Arial 12, not to any size set earlier.
        QTest::newRow("\\plain resets") << "\\b\\i\\f1\\fs30 x\\plain y" << "y" << "Arial 12";
        // A font number missing from the table and a colour index past its end fall back to the
        // defaults.
        QTest::newRow("unknown font number: default font") << "\\f9 x" << "x" << "Arial 12";
        QTest::newRow("colour beyond the table: automatic") << "\\cf7 x" << "x" << "Arial 12";
    }
    void readsFormatting()
    {
        QFETCH(QString, body);
        QFETCH(QString, needle);
        QFETCH(QString, format);
        QTextDocument doc;
        // The closing brace ends the group that kHeader opens.
        rtf::read(kHeader + body + u'}', doc);
        QCOMPARE(probe::formatAt(doc, needle), format);
    }

    void readsFontNamesWithCharacters()
    {
        QTextDocument doc;
        // \'e9 inside a font table name is decoded like body text, giving Café.
        rtf::read(QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fnil Caf\\'e9 Sans;}{\\f1 Other;}}\\f0 x}"), doc);
        QCOMPARE(probe::formatAt(doc, "x"), QString::fromUtf8("Café Sans 12"));
    }

    // Each block is described as an alignment letter, * when in a list, a bar, then each run as
    // <format>text. An empty paragraph is just "L|".
    void readsParagraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("blocks");
        const QString f = QStringLiteral("<Arial 12>");
        QTest::newRow("alignments, \\pard back to left")
            << kHeader + "\\qc a\\par\\qr b\\par\\pard c\\par\\qj d\\par}"
            << QStringList{"C|" + f + "a", "R|" + f + "b", "L|" + f + "c", "J|" + f + "d"};
        // The \pntext group holds the bullet as written out and is not shown as text. \pn with
        // \pnlvlblt makes the paragraph a bullet until \pard.
        QTest::newRow("bullets as the rich text box writes them")
            << kHeader + "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                         "\\fi-720\\li720 one\\par{\\pntext\\f1\\'B7\\tab}two\\par\\pard three\\par}"
            << QStringList{"L*|" + f + "one", "L*|" + f + "two", "L|" + f + "three"};
        QTest::newRow("centred bullet") << kHeader + "\\pard{\\*\\pn\\pnlvlblt}\\qc one\\par}"
                                        << QStringList{"C*|" + f + "one"};
        // \listtext and \ls from other writers also mark a bullet paragraph, and \pard ends it.
        QTest::newRow("list paragraphs of other writers")
            << kHeader + "{\\listtext\\'b7\\tab}\\ls1 one\\par\\pard two}"
            << QStringList{"L*|" + f + "one", "L|" + f + "two"};
        QTest::newRow("empty paragraph between") << kHeader + "a\\par\\par b\\par}"
                                                 << QStringList{"L|" + f + "a", "L|", "L|" + f + "b"};
    }
    void readsParagraphs()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, blocks);
        QCOMPARE(readDescribed(text), blocks);
    }

    void consecutiveBulletsFormOneList()
    {
        QTextDocument doc;
        // "two" follows \par without \pard and so stays in the list; "three" starts its bullet
        // after a plain paragraph.
        rtf::read(kHeader + "\\pard{\\*\\pn\\pnlvlblt}one\\par two\\par\\pard x\\par{\\*\\pn\\pnlvlblt}three}", doc);
        QVERIFY(doc.findBlockByNumber(0).textList());
        // Blocks 0 and 1 share one QTextList, block 2 has none, and block 3 gets a new list rather
        // than rejoining the first.
        QCOMPARE(doc.findBlockByNumber(1).textList(), doc.findBlockByNumber(0).textList());
        QVERIFY(!doc.findBlockByNumber(2).textList());
        QVERIFY(doc.findBlockByNumber(3).textList() != doc.findBlockByNumber(0).textList());
    }

    void writesCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // Characters in code page 1252 are written as \'hh: º is 0xBA and € is 0x80.
        QTest::newRow("degree sign") << QString::fromUtf8("37º C") << "37\\'ba C";
        QTest::newRow("braces and backslash") << "a{b}c\\d" << "a\\{b\\}c\\\\d";
        QTest::newRow("code page 1252 beyond Latin-1") << QString::fromUtf8("€ “q”") << "\\'80 \\'93q\\'94";
        QTest::newRow("outside the code page") << QString::fromUtf8("α") << "\\u945?";
        // U+1F600 is written as its two UTF-16 units read as signed 16-bit: 0xD83D - 65536 =
        // -10179 and 0xDE00 - 65536 = -8704.
        QTest::newRow("outside the basic plane") << QString::fromUtf8("😀") << "\\u-10179?\\u-8704?";
        QTest::newRow("tab") << "a\tb" << "a\\tab b";
        QTest::newRow("apostrophe kept as it is") << "O'Brien" << "O'Brien";
    }
    void writesCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QTextDocument doc;
        // Inserting through a cursor puts the text into the empty document's first block.
        QTextCursor(&doc).insertText(text);
        const QString out = rtf::write(doc);
        QVERIFY2(out.contains(written), qPrintable(out));
        QCOMPARE(rtf::plainText(out), text);
        // All written output must be 7-bit ASCII.
        for (QChar c : out)
            QVERIFY(c.unicode() < 0x80);
    }

    void writesWhatItReads()
    {
        QTextDocument doc;
        rtf::read(sampleRtf(), doc);
        const QStringList read = probe::describe(doc);
        // Sanity: the sample holds what it is meant to.
        QCOMPARE(read.size(), 5);
        // The first paragraph shows each format in turn: \fs20 gives 10 points, and \f1\fs28\cf1
        // gives Courier New 14 in red. The space after \b0 only ends the word, so the comma
        // follows "bold" directly.
        QCOMPARE(read.at(0), QStringLiteral("L|<Arial 10>Findings: <b Arial 10>bold<Arial 10>, <i Arial 10>italic"
                                            "<Arial 10>, <u Arial 10>under<Arial 10>, <s Arial 10>struck<Arial 10>, "
                                            "<Courier New 14 #ff0000>red courier<Arial 10>."));
        // The third paragraph, "one", must be a left-aligned bullet.
        QCOMPARE(read.at(2).left(2), QStringLiteral("L*"));
        QTextDocument again;
        // The rewritten text must read back to exactly the same description.
        rtf::read(rtf::write(doc), again);
        QCOMPARE(probe::describe(again), read);
    }

    void degreeSignsOfBackQuotedTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("plain");
        // A back-quote followed by ba is expected to read as º, in RTF and in plain input alike,
        // while other back-quotes stay as they are.
        QTest::newRow("\\'ba stored as \\`ba") << "{\\rtf1\\ansi 37\\`ba C}" << QString::fromUtf8("37º C");
        QTest::newRow("in plain text") << "5`ba" << QString::fromUtf8("5º");
        QTest::newRow("other back-quotes stay") << "{\\rtf1 it`s}" << "it`s";
    }
    void degreeSignsOfBackQuotedTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, plain);
        // restoreDegreeSigns runs on the stored text before it is read.
        QCOMPARE(rtf::plainText(rtf::restoreDegreeSigns(stored)), plain);
    }
};

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
