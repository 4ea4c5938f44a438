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

#include <memory>

namespace ui {

namespace {

class PanelPictureStyle : public QProxyStyle {
public:
    // Over a style of its own: a proxy takes its base style over.
    explicit PanelPictureStyle(QStyle *base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_PanelLineEdit || !drawnFromPicture(option, painter, widget))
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

    bool drawnFromPicture(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
    {
        const auto *panel = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (!panel || !widget || !qobject_cast<const QLineEdit *>(widget) || option->rect.isEmpty() ||
            painter->transform().type() > QTransform::TxTranslate || painter->opacity() < 1.0)
            return false;
        const QColor ground = groundUnder(widget);
        if (!ground.isValid())
            return false;
        const qreal ratio = painter->device()->devicePixelRatio();
        const QString key = QStringLiteral("%1x%2|%3|%4|%5|%6|%7|%8|%9")
                                .arg(option->rect.width())
                                .arg(option->rect.height())
                                .arg(int(option->state))
                                .arg(panel->lineWidth)
                                .arg(panel->midLineWidth)
                                .arg(int(panel->features))
                                .arg(option->palette.cacheKey())
                                .arg(ground.rgba())
                                .arg(ratio) +
                            QLatin1Char('|') + QString::number(int(option->direction));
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
            QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, &p, widget);
        }
        painter->drawPixmap(option->rect.topLeft(), *picture);
        const qsizetype bytes = qsizetype(picture->width()) * picture->height() * 4;
        m_pictures.insert(key, picture.release(), bytes);
        return true;
    }

    mutable QCache<QString, QPixmap> m_pictures{2 << 20}; // bytes
};

} // namespace

void drawPanelsFromPictures(QWidget *frame)
{
    QStyle *base = QStyleFactory::create(frame->style()->name());
    if (!base)
        return;
    // Made after the boxes and owned by the frame's window, so that it outlives them.
    auto *style = new PanelPictureStyle(base);
    style->setParent(frame->window());
    for (QLineEdit *box : frame->findChildren<QLineEdit *>())
        box->setStyle(style);
}

} // namespace ui
