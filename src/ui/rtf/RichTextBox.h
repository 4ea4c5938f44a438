#pragma once
// The rich text box of the interpretation windows: a QTextEdit that holds its text as the
// stored RTF and offers the rich text box's selection properties, so that window code reads
// as the rules it implements. The Sel* properties work on the selection, or with nothing
// selected on the insertion point (the format the next typed text takes). Positions count a
// paragraph break as one character.

#include <QColor>
#include <QTextEdit>

namespace ui {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    // SelAlignment's values.
    enum Alignment { rtfLeft = 0, rtfRight = 1, rtfCenter = 2 };

    explicit RichTextBox(QWidget *parent = nullptr);

    // The whole text as RTF; setting text that is not RTF shows it as plain text.
    QString TextRTF() const;
    void setTextRTF(const QString &rtf);
    // The plain text, paragraphs separated by CR LF.
    QString Text() const;
    void setText(const QString &text);

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    // The selected text, paragraphs separated by CR LF. Setting it replaces the selection; a
    // replacement of the same length (a change of case) keeps each character's format and the
    // selection, any other leaves the insertion point after the new text.
    QString SelText() const;
    void setSelText(const QString &text);

    // True when every selected character has it (or the insertion point does).
    bool SelBold() const;
    void setSelBold(bool on);
    bool SelItalic() const;
    void setSelItalic(bool on);
    bool SelUnderline() const;
    void setSelUnderline(bool on);
    bool SelStrikeThru() const;
    void setSelStrikeThru(bool on);
    // Empty (0, an invalid colour) when the selection mixes fonts (sizes, colours).
    QString SelFontName() const;
    void setSelFontName(const QString &name);
    double SelFontSize() const;
    void setSelFontSize(double points);
    QColor SelColor() const;
    void setSelColor(const QColor &color);
    // Of the paragraph where the selection starts; setting it sets every selected paragraph's.
    int SelAlignment() const;
    void setSelAlignment(int alignment);
    // True when every selected paragraph is bulleted.
    bool SelBullet() const;
    void setSelBullet(bool on);

protected:
    // Rich text comes in and goes out as RTF: pasted text keeps only what RTF stores here.
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // The formats of the selected characters, or the insertion point's format.
    QList<QTextCharFormat> selectionFormats() const;
    QFont effectiveFont(const QTextCharFormat &f) const;
    QColor effectiveColor(const QTextCharFormat &f) const;
    void applyCharFormat(const QTextCharFormat &modifier);
    template <typename T, typename Of>
    T common(Of of, T mixed) const;
};

} // namespace ui
