#include "ui/CheckList.h"

#include <QCache>
#include <QEvent>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>

#include <memory>
#include <vector>

namespace ui {

namespace {

// Draws a line as the style does, with only the part of its text that can reach the visible
// width, and keeps each line's size. Pick-list lines are long and padded with blanks (fields at
// fixed places): shaping the whole text for each size and paint cost more than the rest of the
// list. What is drawn is the same: the text left out lies beyond the view's right edge. Only a
// line's name (its text before the padding) that the view is too narrow for is drawn elided,
// with the whole name as its tool tip.
class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void forget()
    {
        m_sizes.clear();
        m_ends.clear();
        m_pictures.clear();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        sameFont(option.font);
        const QString text = index.data(Qt::DisplayRole).toString();
        const SizeKey key{text, index.data(Qt::CheckStateRole).toInt()};
        auto found = m_sizes.constFind(key);
        if (found == m_sizes.cend())
            found = m_sizes.insert(key, QStyledItemDelegate::sizeHint(option, index));
        return *found;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const auto *view = qobject_cast<const QAbstractItemView *>(opt.widget);
        if (view && !opt.text.isEmpty()) {
            sameFont(opt.font);
            const std::vector<qreal> &ends = charEnds(opt.text, opt.font);
            const QStyle *style = view->style();
            // Room the check box and the margins take from the text, generously.
            const int besideText = style->pixelMetric(QStyle::PM_IndicatorWidth, &opt, view) +
                                   4 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, view) + 1) + 4;
            qreal room = 0;
            if (const QString name = cutName(opt, *view, &room); !name.isEmpty()) {
                // A name wider than the view shows its start and "…"; its tool tip shows it whole.
                opt.text = opt.fontMetrics.elidedText(name, Qt::ElideRight, int(room));
            } else if (ends.back() + besideText < opt.rect.width()) {
                // A character that starts further right than the view shows, plus the widest
                // glyph's overhang, draws nothing.
                const qreal reach = view->viewport()->width() - opt.rect.left() + opt.fontMetrics.maxWidth();
                qsizetype keep = 0;
                while (keep < opt.text.size() && (keep == 0 ? 0.0 : ends[size_t(keep - 1)]) < reach)
                    ++keep;
                while (keep > 0 && opt.text.at(keep - 1) == QLatin1Char(' '))
                    --keep;
                opt.text.truncate(keep);
            }
        }
        const QStyle *style = opt.widget ? opt.widget->style() : nullptr;
        if (!style) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        if (!view || !drawnFromPicture(painter, opt, *view))
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    }

    // A line whose name the view cuts has the whole name as its tool tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event && view && index.isValid() && event->type() == QEvent::ToolTip) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            sameFont(opt.font);
            if (const QString name = cutName(opt, *view, nullptr); !name.isEmpty()) {
                QToolTip::showText(event->globalPos(), name, view->viewport(), option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    // The line's name, the text before the blanks that pad it up to its next field, when it
    // reaches past the view's right edge (`room` its width there); else empty.
    QString cutName(const QStyleOptionViewItem &opt, const QAbstractItemView &view, qreal *room) const
    {
        qsizetype length = opt.text.indexOf(QLatin1String("  "));
        if (length < 0)
            length = opt.text.size();
        while (length > 0 && opt.text.at(length - 1) == QLatin1Char(' '))
            --length;
        if (length == 0)
            return {};
        const QStyle *style = view.style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &opt, &view) + 1;
        // Where the text starts goes by the check box and the margins, not by the text: a
        // one-letter text spares the style laying out the whole padded line to find it.
        QStyleOptionViewItem probe = opt;
        probe.text = QStringLiteral("x");
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &probe, &view);
        const qreal shown = view.viewport()->width() - text.left() - 2 * margin;
        if (charEnds(opt.text, opt.font)[size_t(length - 1)] <= shown)
            return {};
        if (room)
            *room = shown;
        return opt.text.left(length);
    }

    // A line looks the same at every opening of the list: it is drawn once on the view's own
    // plain background and then copied. Only a line over a plain opaque background, without the
    // focus frame (whose dots go by the place on the screen), painted without scaling.
    bool drawnFromPicture(QPainter *painter, const QStyleOptionViewItem &opt, const QAbstractItemView &view) const
    {
        const QWidget *viewport = view.viewport();
        const QBrush ground = viewport->palette().brush(viewport->backgroundRole());
        if ((opt.state & QStyle::State_HasFocus) || !viewport->autoFillBackground() ||
            ground.style() != Qt::SolidPattern || !ground.isOpaque() || opt.backgroundBrush.style() != Qt::NoBrush ||
            (opt.features & QStyleOptionViewItem::Alternate) || painter->transform().type() > QTransform::TxTranslate ||
            opt.rect.isEmpty())
            return false;
        const qreal ratio = painter->device()->devicePixelRatio();
        const QString key = opt.text + QChar(0x1f) +
                            QString::number(int(opt.checkState)) + QLatin1Char('|') + QString::number(int(opt.state)) +
                            QLatin1Char('|') + QString::number(opt.rect.width()) + QLatin1Char('x') +
                            QString::number(opt.rect.height()) + QLatin1Char('|') +
                            QString::number(opt.palette.cacheKey()) + QLatin1Char('|') +
                            QString::number(ground.color().rgba()) + QLatin1Char('|') + QString::number(ratio) +
                            QLatin1Char('|') + QString::number(int(opt.direction));
        if (const QPixmap *cached = m_pictures.object(key)) {
            painter->drawPixmap(opt.rect.topLeft(), *cached);
            return true;
        }
        auto picture = std::make_unique<QPixmap>(opt.rect.size() * ratio);
        picture->setDevicePixelRatio(ratio);
        picture->fill(ground.color());
        {
            QPainter p(picture.get());
            p.setRenderHints(painter->renderHints());
            p.setFont(painter->font());
            p.setPen(painter->pen());
            p.setBrush(painter->brush());
            p.setLayoutDirection(painter->layoutDirection());
            p.translate(-opt.rect.topLeft());
            view.style()->drawControl(QStyle::CE_ItemViewItem, &opt, &p, opt.widget);
        }
        painter->drawPixmap(opt.rect.topLeft(), *picture);
        const qsizetype bytes = qsizetype(picture->width()) * picture->height() * 4;
        m_pictures.insert(key, picture.release(), bytes);
        return true;
    }

    struct SizeKey {
        QString text;
        int check;
        bool operator==(const SizeKey &o) const { return check == o.check && text == o.text; }
    };
    friend size_t qHash(const SizeKey &k, size_t seed) { return qHashMulti(seed, k.text, k.check); }

    // The cached sizes and widths hold for one font.
    void sameFont(const QFont &font) const
    {
        if (font == m_font)
            return;
        m_font = font;
        m_sizes.clear();
        m_ends.clear();
        m_pictures.clear();
    }

    // Where each character of the text ends, from its start, laid out on one line.
    const std::vector<qreal> &charEnds(const QString &text, const QFont &font) const
    {
        auto found = m_ends.constFind(text);
        if (found != m_ends.cend())
            return *found;
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        std::vector<qreal> ends(size_t(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i)
            ends[size_t(i)] = line.cursorToX(int(i + 1));
        return *m_ends.insert(text, std::move(ends));
    }

    mutable QFont m_font;
    mutable QHash<SizeKey, QSize> m_sizes;
    mutable QHash<QString, std::vector<qreal>> m_ends;
    mutable QCache<QString, QPixmap> m_pictures{4 << 20}; // bytes
};

} // namespace

CheckList::CheckList(QWidget *parent) : QListWidget(parent)
{
    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new LineDelegate(this));
}

void CheckList::changeEvent(QEvent *event)
{
    // A new style measures the lines anew.
    if (event->type() == QEvent::StyleChange)
        if (auto *lines = dynamic_cast<LineDelegate *>(itemDelegate()))
            lines->forget();
    QListWidget::changeEvent(event);
}

void CheckList::setLines(const QStringList &lines)
{
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    clear();
    addItems(lines);
    setUpdatesEnabled(updates);
}

void CheckList::addLine(const QString &line) { addItem(line); }

QString CheckList::line(int index) const
{
    const QListWidgetItem *i = item(index);
    return i ? i->text() : QString();
}

bool CheckList::isTicked(int index) const
{
    const QListWidgetItem *i = item(index);
    return i && i->checkState() == Qt::Checked;
}

void CheckList::setTicked(int index, bool ticked)
{
    if (QListWidgetItem *i = item(index))
        i->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void CheckList::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QListWidget::rowsInserted(parent, start, end);
    // Every line shows a check box, which only this class ticks: the view's own toggling of a
    // user-checkable item would tick it a second time.
    for (int row = start; row <= end; ++row) {
        QListWidgetItem *i = item(row);
        if (!i)
            continue;
        if (i->flags() & Qt::ItemIsUserCheckable)
            i->setFlags(i->flags() & ~Qt::ItemIsUserCheckable);
        if (!i->data(Qt::CheckStateRole).isValid())
            i->setCheckState(Qt::Unchecked);
    }
}

void CheckList::toggleByUser(int index)
{
    if (!item(index))
        return;
    setCurrentRow(index);
    setTicked(index, !isTicked(index));
    emit click();
}

void CheckList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    m_pressedRow = event->button() == Qt::LeftButton && at.isValid() ? at.row() : -1;
}

void CheckList::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    const int pressed = m_pressedRow;
    m_pressedRow = -1;
    if (event->button() == Qt::LeftButton && at.isValid() && at.row() == pressed && isEnabled())
        toggleByUser(pressed);
}

void CheckList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentRow() >= 0) {
        toggleByUser(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace ui
