#pragma once
// The tick pictures of the pick lists (the charging window's processed requests, the package
// picker's items), drawn as a coloured mark in a grid cell: "Checked" a green tick, "Crossed" a
// red cross.

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QString>

namespace charging {

inline QString checkedMark() { return QStringLiteral("\u2714"); }
inline QString crossedMark() { return QStringLiteral("\u2718"); }

// Puts the "Checked" (true) or "Crossed" (false) picture into the cell.
inline void setTickMark(ui::FlexGrid &grid, int row, int col, bool checked)
{
    grid.setTextMatrix(row, col, checked ? checkedMark() : crossedMark());
    grid.setCellColors(row, col, ui::vbColor(checked ? 0x008000 : 0x0000FF), QColor());
}

} // namespace charging
