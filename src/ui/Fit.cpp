#include "ui/Fit.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeView>

#include <cmath>
#include <optional>

namespace ui {

namespace {

// Columns this narrow are hidden ones (the old grids hid a column with a width of 1 twip).
constexpr int kHiddenWidth = 4;

QHeaderView *columnHeader(const QAbstractItemView *view)
{
    if (auto *table = qobject_cast<const QTableView *>(view))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<const QTreeView *>(view))
        return tree->header();
    return nullptr;
}

// The width one cell needs: its text, icon and the style's margins, as the delegate sizes it.
int cellWidth(const QAbstractItemView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
    option.showDecorationSelected = true;
    int width = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
    if (auto *tree = qobject_cast<const QTreeView *>(view); tree && index.column() == 0) {
        int depth = 0;
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            ++depth;
        width += tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
    }
    return width;
}

// The shaped widths of the texts a view has measured, kept with the view: a list filled again
// (another patient's, or the same one's once more) repeats most of its codes, names and dates,
// and shaping a text costs more than the rest of the measure. Forgotten when the view's font
// changes, and wholly when it has kept too many.
class MeasuredTexts : public QObject {
public:
    static MeasuredTexts &of(const QAbstractItemView *view)
    {
        const QString name = QStringLiteral("measuredTexts");
        auto *kept = dynamic_cast<MeasuredTexts *>(view->findChild<QObject *>(name, Qt::FindDirectChildrenOnly));
        if (!kept) {
            kept = new MeasuredTexts(const_cast<QAbstractItemView *>(view));
            kept->setObjectName(name);
        }
        if (kept->m_font != view->font()) {
            kept->m_font = view->font();
            kept->m_widths.clear();
        }
        return *kept;
    }

    int width(const QString &text, const QFontMetricsF &metrics)
    {
        if (auto found = m_widths.constFind(text); found != m_widths.cend())
            return *found;
        if (m_widths.size() >= kMostKept)
            m_widths.clear();
        const int shaped = int(std::ceil(metrics.horizontalAdvance(text)));
        m_widths.insert(text, shaped);
        return shaped;
    }

private:
    static constexpr qsizetype kMostKept = 20000;
    explicit MeasuredTexts(QObject *parent) : QObject(parent) {}
    QFont m_font;
    QHash<QString, int> m_widths;
};

// A grid's cell is plain text in the grid's font (no icon, check box or font of its own): the
// delegate makes it as wide as the text's natural width and a fixed margin. Shaping the text
// alone costs a fraction of the delegate's whole layout, and long lists measure a date or a
// name per row. Texts the text layout may break, expand or lay out right to left take the
// delegate's own road.
class GridTextWidths {
public:
    explicit GridTextWidths(const QAbstractItemView *view)
        : m_view(view), m_metrics(view->font()), m_measured(MeasuredTexts::of(view))
    {
    }

    // `text` is the cell's shown text (its DisplayRole).
    int width(const QModelIndex &index, const QString &text)
    {
        if (!plain(text))
            return cellWidth(m_view, index);
        const int shaped = m_measured.width(text, m_metrics);
        if (m_margin < 0)
            m_margin = cellWidth(m_view, index) - shaped;
        return shaped + m_margin;
    }

private:
    // Printable Latin-1, not blank.
    static bool plain(const QString &text)
    {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 0x20 || (u >= 0x7f && u < 0xa1) || u == 0xad || u > 0xff)
                return false;
        }
        return !text.trimmed().isEmpty();
    }

    const QAbstractItemView *m_view;
    QFontMetricsF m_metrics;
    MeasuredTexts &m_measured;
    int m_margin = -1;
};

QString cellText(const QAbstractItemView *view, const QModelIndex &index)
{
    if (auto *grid = qobject_cast<const FlexGrid *>(view))
        return grid->TextMatrix(index.row() + grid->FixedRows(), index.column());
    return index.data(Qt::DisplayRole).toString();
}

// Every index of the model, rows of a tree included, column by column.
template <class Visit>
void eachIndex(const QAbstractItemModel *model, const QModelIndex &parent, int column, const Visit &visit)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, column, parent);
        visit(index);
        const QModelIndex first = model->index(r, 0, parent);
        if (model->hasChildren(first))
            eachIndex(model, first, column, visit);
    }
}

// The width a column's heading needs: its text (blanks at its ends do not count) within the
// header's margins.
int headingWidth(const QHeaderView *header, int column)
{
    if (header->isHidden())
        return 0;
    const QString text = header->model()->headerData(column, header->orientation()).toString().trimmed();
    if (text.isEmpty())
        return 0;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return header->fontMetrics().horizontalAdvance(text) + 2 * margin;
}

bool shown(const QAbstractItemView *view, int column)
{
    const QHeaderView *header = columnHeader(view);
    return header && !header->isSectionHidden(column) && header->sectionSize(column) >= kHiddenWidth;
}

} // namespace

int widestValueWidth(const QAbstractItemView *view, int column)
{
    const QHeaderView *header = columnHeader(view);
    const QAbstractItemModel *model = view->model();
    if (!header || !model || !shown(view, column))
        return 0;
    int width = headingWidth(header, column);
    // A grid's cells differ only by their text (no font or icon of their own), so each text is
    // measured once (GridTextWidths keeps what it measured): long lists repeat their codes,
    // departments and names.
    std::optional<GridTextWidths> texts;
    if (qobject_cast<const FlexGrid *>(view))
        texts.emplace(view);
    eachIndex(model, view->rootIndex(), column, [&](const QModelIndex &index) {
        const QString text = cellText(view, index);
        if (text.isEmpty())
            return;
        width = std::max(width, texts ? texts->width(index, text) : cellWidth(view, index));
    });
    return width;
}

void widenColumnsToValues(QAbstractItemView *view)
{
    QHeaderView *header = columnHeader(view);
    if (!header || !view->model())
        return;
    auto *grid = qobject_cast<FlexGrid *>(view);
    for (int c = 0; c < header->count(); ++c) {
        const int need = widestValueWidth(view, c);
        if (need <= header->sectionSize(c))
            continue;
        if (grid)
            grid->setColWidth(c, toTwips(need));
        else
            header->resizeSection(c, need);
    }
}

QStringList cutValues(const QAbstractItemView *view)
{
    QStringList cut;
    const QHeaderView *header = columnHeader(view);
    const QAbstractItemModel *model = view->model();
    if (!header || !model)
        return cut;
    const bool elides = view->textElideMode() != Qt::ElideNone;
    for (int c = 0; c < header->count(); ++c) {
        if (!shown(view, c))
            continue;
        const int width = header->sectionSize(c);
        const QString heading = model->headerData(c, Qt::Horizontal).toString().trimmed();
        if (headingWidth(header, c) > width)
            cut << QStringLiteral("heading %1").arg(heading);
        eachIndex(model, view->rootIndex(), c, [&](const QModelIndex &index) {
            const QString text = cellText(view, index);
            if (text.isEmpty() || cellWidth(view, index) <= width)
                return;
            if (elides && !index.data(Qt::ToolTipRole).toString().isEmpty())
                return;
            cut << QStringLiteral("%1: %2").arg(heading, text);
        });
    }
    return cut;
}

bool showsWhole(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                             .marginsRemoved(box->textMargins());
    // The line edit keeps 2 pixels each side of its text (QLineEdit's horizontal margin).
    return box->fontMetrics().horizontalAdvance(box->text()) + 4 <= inside.width();
}

void showValueFromStart(QLineEdit *box)
{
    auto keep = [box] {
        box->setCursorPosition(0);
        box->setToolTip(showsWhole(box) ? QString() : box->text().trimmed());
    };
    QObject::connect(box, &QLineEdit::textChanged, box, keep);
    keep();
}

bool ElidedLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width() - 2 * margin() - 2 * std::max(0, indent());
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    const bool elided = isElided();
    setToolTip(elided ? text() : QString());
    QPainter p(this);
    drawFrame(&p);
    const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = elided ? fontMetrics().elidedText(text(), Qt::ElideRight, inside.width()) : text();
    style()->drawItemText(&p, inside, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

} // namespace ui

namespace ui {

WrappedLabel::WrappedLabel(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QRect WrappedLabel::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

bool WrappedLabel::fits(const QFont &font, const QString &text) const
{
    const QRect inside = textRect();
    const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, inside.width(), 100000),
                                                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return need.width() <= inside.width() && need.height() <= inside.height();
}

QFont WrappedLabel::shownFont() const
{
    // From the label's own size down, half a point at a time.
    QFont f = font();
    for (qreal size = font().pointSizeF(); size > kSmallestPointSize; size -= 0.5) {
        f.setPointSizeF(size);
        if (fits(f, text()))
            return f;
    }
    f.setPointSizeF(std::min(font().pointSizeF(), kSmallestPointSize));
    return f;
}

bool WrappedLabel::isElided() const { return !fits(shownFont(), text()); }

QString WrappedLabel::shownText() const
{
    const QFont f = shownFont();
    const QString whole = text();
    if (fits(f, whole))
        return whole;
    // The longest start that fits with "…" after it.
    qsizetype low = 0, high = whole.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(f, whole.left(mid).trimmed() + QChar(0x2026)))
            low = mid;
        else
            high = mid - 1;
    }
    return whole.left(low).trimmed() + QChar(0x2026);
}

void WrappedLabel::paintEvent(QPaintEvent *)
{
    const bool elided = isElided();
    setToolTip(elided ? text() : QString());
    QPainter p(this);
    drawFrame(&p);
    p.setFont(shownFont());
    style()->drawItemText(&p, textRect(), int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(), shownText(),
                          foregroundRole());
}

namespace {

// The text as drawn: "&" marks the next letter as the shortcut, "&&" is an "&".
QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The part of the widget its window shows: its rectangle less what its parents clip.
QRect shownPart(const QWidget *w, const QWidget *window)
{
    QRect shown(w->mapTo(window, QPoint()), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRect(p->mapTo(window, QPoint()), p->size());
    return shown.translated(-w->mapTo(window, QPoint()));
}

int buttonTextWidth(const QAbstractButton *b)
{
    int width = b->fontMetrics().horizontalAdvance(withoutMnemonic(b->text()));
    if (!b->icon().isNull())
        width += b->iconSize().width() + 4;
    return width;
}

} // namespace

QRect titleRect(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
}

void keepTitleClear(QGroupBox *frame)
{
    if (frame->title().trimmed().isEmpty())
        return;
    const QRect title = titleRect(frame);
    for (QObject *child : frame->children()) {
        if (!child->isWidgetType())
            continue;
        auto *w = static_cast<QWidget *>(child);
        const QRect g = w->geometry();
        if (g.left() > title.right() || g.right() < title.left() || g.top() > title.bottom())
            continue;
        w->setGeometry(g.left(), title.bottom() + 1, g.width(), std::max(0, g.bottom() - title.bottom()));
    }
}

QStringList cutTexts(const QWidget *window)
{
    QStringList cut;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window->window())
            continue;
        const QRect shown = shownPart(w, window);
        const QString name = nameOf(w);
        if (auto *label = qobject_cast<const QLabel *>(w)) {
            const QString text = label->text();
            if (text.trimmed().isEmpty())
                continue;
            if (auto *wrapped = dynamic_cast<const WrappedLabel *>(label)) {
                if (wrapped->isElided() && wrapped->toolTip() != text)
                    cut << name + QStringLiteral(": ") + text;
                continue;
            }
            if (dynamic_cast<const ElidedLabel *>(label))
                continue; // "…" and the whole text as its tool tip
            QSize need = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                           : label->sizeHint();
            // Blanks after the text take no room that shows.
            if (!label->wordWrap() && label->textFormat() != Qt::RichText && !Qt::mightBeRichText(text))
                need.rwidth() -= label->fontMetrics().horizontalAdvance(text) -
                                 label->fontMetrics().horizontalAdvance(text.trimmed());
            // A pixel or so of a line's empty leading may go; the letters may not.
            if (need.width() > shown.width() || need.height() > shown.height() + 3)
                cut << name + QStringLiteral(": ") + text;
        } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.rect = shown;
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox *>(button))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<const QRadioButton *>(button))
                contents = QStyle::SE_RadioButtonContents;
            else if (!qobject_cast<const QPushButton *>(button))
                continue; // tool buttons show their picture
            const QRect room = button->style()->subElementRect(contents, &option, button);
            if (buttonTextWidth(button) > room.width() + 1 || button->fontMetrics().height() > shown.height())
                cut << name + QStringLiteral(": ") + withoutMnemonic(button->text());
        } else if (auto *box = qobject_cast<const QGroupBox *>(w)) {
            if (box->title().trimmed().isEmpty())
                continue;
            const QRect title = titleRect(box);
            if (title.right() > shown.right() || box->fontMetrics().horizontalAdvance(withoutMnemonic(box->title())) > title.width())
                cut << name + QStringLiteral(": ") + box->title();
            for (const QObject *child : box->children())
                if (child->isWidgetType()) {
                    const auto *c = static_cast<const QWidget *>(child);
                    // More than the title's edge pixels.
                    const QRect over = c->geometry() & title;
                    if (c->isVisible() && over.height() > 3 && over.width() > 3)
                        cut << QStringLiteral("%1 covers the title of %2").arg(nameOf(c), name);
                }
        } else if (auto *line = qobject_cast<const QLineEdit *>(w)) {
            if (line->isReadOnly() && !showsWhole(line) && line->toolTip().trimmed() != line->text().trimmed())
                cut << name + QStringLiteral(": ") + line->text();
        } else if (auto *view = qobject_cast<const QAbstractItemView *>(w)) {
            if (!qobject_cast<const QTableView *>(view) && !qobject_cast<const QTreeView *>(view))
                continue; // pick lists of one column wrap nothing and are out of the rule
            for (const QString &value : cutValues(view))
                cut << name + QStringLiteral(": ") + value;
        }
    }
    return cut;
}

} // namespace ui
