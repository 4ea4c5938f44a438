#pragma once
// The sorted list with a check box on every line that examinations are picked from, in the old
// list control's vocabulary: a line is ticked or not, ListIndex is the current line.
//
// A user ticks or unticks a line by clicking anywhere on it or by Space on the current line; the
// line becomes the current one, its tick changes, and click() is emitted once, after the change.
// Ticks set by code (setTicked, setLines, lines added) emit nothing. Lines added directly as
// items get a check box too and are ticked only through this class. A line's name (its text up
// to the blanks that pad it) too wide for the view is shown elided, whole in its tool tip.

#include <QListWidget>
#include <QStringList>

namespace ui {

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget *parent = nullptr);

    // Replaces every line by these, unticked, in sorted order.
    void setLines(const QStringList &lines);
    // Adds a line, unticked, in its sorted place.
    void addLine(const QString &line);
    QString line(int index) const;
    bool isTicked(int index) const;
    void setTicked(int index, bool ticked);
    // The current line (-1 when none).
    int ListIndex() const { return currentRow(); }

signals:
    // The user ticked or unticked the current line.
    void click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void changeEvent(QEvent *event) override;

private:
    void toggleByUser(int index);

    int m_pressedRow = -1;
};

} // namespace ui
