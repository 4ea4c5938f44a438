#pragma once
// The program's common font dialog: family, style, size and effects, with the colour list the
// font dialog offers beside them. QtUi shows it; windows reach it through Ui::chooseFont.

#include "ui/Ui.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

namespace ui {

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(const FontChoice &start, QWidget *parent = nullptr);
    FontChoice choice() const;

private:
    void selectColor(const QColor &color);

    QFontDialog *m_font;
    QComboBox *m_color;
};

} // namespace ui
