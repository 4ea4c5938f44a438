#pragma once
// Drives a request window's entry grid as a nurse does: text typed into the editor and Enter, a
// click on a cell, and the grid's cells read back. Holds the test world and the window, the
// window closed first.

#include "support/Fixture.h"
#include "ui/EntryGrid.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <memory>

namespace pharmacy_testing {

template <class Window>
struct RequestWindowDriver {
    ~RequestWindowDriver() { w.reset(); }

    // Types the text into the editor over the current cell and presses Enter.
    void enter(const QString &text)
    {
        w->txtEntry->setText(text);
        QTest::keyClick(w->txtEntry, Qt::Key_Return);
    }
    void at(int row, int col)
    {
        w->mshflexEntry->setRowCol(row, col);
        w->mshflexEntry->EnterCell();
    }
    QString cell(int row, int col) const { return w->mshflexEntry->TextMatrix(row, col); }
    // Columns 1 to the last, joined by "|".
    QString row(int r) const
    {
        QStringList cells;
        for (int c = 1; c < w->mshflexEntry->Cols(); ++c)
            cells << cell(r, c);
        return cells.join('|');
    }
    int dataRows() const { return w->mshflexEntry->Rows() - 1; }

    testing_support::Fixture f;
    std::unique_ptr<Window> w;
};

} // namespace pharmacy_testing
