#include "ui/PanelPictures.h"

#include <QCache>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>

#include <memory>
#include <vector>

namespace ui {

namespace {

class PanelPictureStyle : public QProxyStyle {
public:
    // Over a style of its own: a proxy takes its base style over.
    explicit PanelPictureStyle(QStyle *base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const bool pictured = (element == PE_PanelLineEdit && qobject_cast<const QLineEdit *>(widget)) ||
                              (element == PE_FrameTabWidget && qobject_cast<const QTabWidget *>(widget));
        if (!pictured || !drawnFromPicture(element, option, painter, widget))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // The colour of the plain fill under `widget`: the background of the nearest ancestor that
    // fills one (the ancestors on the way draw nothing under the box; a frame draws its border
    // only). Invalid for a box over a frame's border or a fill that is not one opaque colour.
    static QColor groundUnder(const QWidget *widget)
    {
        QRect area = widget->geometry();
        for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
            if (p->testAttribute(Qt::WA_StyledBackground) || p->testAttribute(Qt::WA_NoSystemBackground) ||
                p->testAttribute(Qt::WA_TranslucentBackground))
                return {};
            if (p->autoFillBackground() || p->isWindow()) {
                const QBrush ground = p->palette().brush(p->backgroundRole());
                return ground.style() == Qt::SolidPattern && ground.isOpaque() ? ground.color() : QColor();
            }
            if (const auto *frame = qobject_cast<const QFrame *>(p); frame && !frame->contentsRect().contains(area))
                return {};
            area.translate(p->pos());
        }
        return {};
    }

    // The numbers a picture's look goes by, one after the other in a byte string: the element and
    // what its option holds besides the common part.
    static QByteArray lookKey(PrimitiveElement element, const QStyleOption *option)
    {
        std::vector<qint64> n{qint64(element)};
        if (const auto *panel = qstyleoption_cast<const QStyleOptionFrame *>(option)) {
            n.insert(n.end(), {panel->lineWidth, panel->midLineWidth, qint64(panel->features),
                               qint64(panel->frameShape)});
        } else if (const auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option)) {
            n.insert(n.end(), {frame->lineWidth, frame->midLineWidth, qint64(frame->shape)});
            for (const QSize &size : {frame->tabBarSize, frame->rightCornerWidgetSize, frame->leftCornerWidgetSize})
                n.insert(n.end(), {size.width(), size.height()});
            for (const QRect &r : {frame->tabBarRect, frame->selectedTabRect})
                n.insert(n.end(), {r.x(), r.y(), r.width(), r.height()});
        } else {
            return {};
        }
        return QByteArray(reinterpret_cast<const char *>(n.data()), qsizetype(n.size() * sizeof(qint64)));
    }

    bool drawnFromPicture(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                          const QWidget *widget) const
    {
        if (!widget || option->rect.isEmpty() || painter->transform().type() > QTransform::TxTranslate ||
            painter->opacity() < 1.0)
            return false;
        QByteArray key = lookKey(element, option);
        if (key.isEmpty())
            return false;
        const QColor ground = groundUnder(widget);
        if (!ground.isValid())
            return false;
        const qreal ratio = painter->device()->devicePixelRatio();
        const qint64 common[] = {option->rect.width(), option->rect.height(), qint64(option->state),
                                 qint64(option->palette.cacheKey()), qint64(ground.rgba()), qRound64(ratio * 1000),
                                 qint64(option->direction)};
        key.append(reinterpret_cast<const char *>(common), qsizetype(sizeof common));
        if (const QPixmap *cached = m_pictures.object(key)) {
            painter->drawPixmap(option->rect.topLeft(), *cached);
            return true;
        }
        auto picture = std::make_unique<QPixmap>(option->rect.size() * ratio);
        picture->setDevicePixelRatio(ratio);
        picture->fill(ground);
        {
            QPainter p(picture.get());
            p.setRenderHints(painter->renderHints());
            p.setPen(painter->pen());
            p.setBrush(painter->brush());
            p.setBrushOrigin(painter->brushOrigin() - option->rect.topLeft());
            p.setLayoutDirection(painter->layoutDirection());
            p.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &p, widget);
        }
        painter->drawPixmap(option->rect.topLeft(), *picture);
        const qsizetype bytes = qsizetype(picture->width()) * picture->height() * 4;
        m_pictures.insert(key, picture.release(), bytes);
        return true;
    }

    mutable QCache<QByteArray, QPixmap> m_pictures{8 << 20}; // bytes
};

} // namespace

namespace {

// The window's one picture style for `widgets`, made with the first of them and owned by the
// window, so that it outlives them.
void drawFromPictures(QWidget *owner, const QList<QWidget *> &widgets)
{
    QWidget *window = owner->window();
    const QString name = QStringLiteral("panelPictures");
    QStyle *style = window->findChild<QProxyStyle *>(name, Qt::FindDirectChildrenOnly);
    if (!style) {
        QStyle *base = QStyleFactory::create(owner->style()->name());
        if (!base)
            return;
        style = new PanelPictureStyle(base);
        style->setObjectName(name);
        style->setParent(window);
    }
    for (QWidget *w : widgets)
        w->setStyle(style);
}

} // namespace

void drawPanelsFromPictures(QWidget *frame)
{
    QList<QWidget *> boxes;
    for (QLineEdit *box : frame->findChildren<QLineEdit *>())
        boxes << box;
    drawFromPictures(frame, boxes);
}

void drawFrameFromPicture(QTabWidget *tabs) { drawFromPictures(tabs, {tabs}); }

} // namespace ui
