/*
 * Builds a borderless splash dialog with a painted logo on the left and a column of rich-text
 * labels on the right. The constructor arms a single-shot timer whose timeout accepts the dialog.
 * showEvent centres the window on its screen and starts that timer for 1000 ms, so the dialog
 * closes itself one second after each showing. The logo is drawn only in fractions of its size, so
 * any size gives the same picture scaled.
 */
#include "shell/frmSplash.h"

#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

// A red heart crossed by a white heart trace, on a dark blue disc.
QPixmap corvaneLogo(int size)
{
    // The pixmap starts transparent so the corners outside the disc stay see-through. The disc is
    // inset 2 pixels on each side so its antialiased edge is not clipped.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x3f, 0x8f));
    p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    const qreal s = size;
    QPainterPath heart;
    // Both heart curves run from the bottom tip at (0.5, 0.78) of the size to the notch at (0.5,
    // 0.36) and back; at size 150 the tip sits at pixel (75, 117) and the notch at (75, 54).
    heart.moveTo(s * 0.5, s * 0.78);
    heart.cubicTo(s * 0.12, s * 0.52, s * 0.2, s * 0.22, s * 0.5, s * 0.36);
    heart.cubicTo(s * 0.8, s * 0.22, s * 0.88, s * 0.52, s * 0.5, s * 0.78);
    p.setBrush(QColor(0xd0, 0x20, 0x30));
    p.drawPath(heart);
    QPainterPath trace;
    trace.moveTo(s * 0.14, s * 0.52);
    trace.lineTo(s * 0.38, s * 0.52);
    trace.lineTo(s * 0.45, s * 0.36);
    trace.lineTo(s * 0.53, s * 0.66);
    trace.lineTo(s * 0.6, s * 0.5);
    trace.lineTo(s * 0.86, s * 0.5);
    // The trace is stroked with no fill, and its pen width scales with the size: 0.035 of 150 is
    // about 5 pixels.
    p.setPen(QPen(Qt::white, s * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    return pm;
}

namespace {

// Makes a bold rich-text label in the given point size; the label is parented, so the parent
// deletes it.
QLabel *bigText(const QString &html, int points, QWidget *parent)
{
    auto *label = new QLabel(html, parent);
    label->setFont(ui::font(QStringLiteral("DejaVu Serif"), points, true));
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Corvane"));
    setModal(true);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setStyleSheet(QStringLiteral("QDialog#frmSplash { background: #fdfcf7; border: 2px solid #1f3f8f; }"));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgLogo"));
    picture->setPixmap(corvaneLogo(150));

    auto *family = bigText(QStringLiteral("<span style='color:#1f3f8f'>Orvalis</span>"
                                          "<sup style='font-size:12pt;color:#1f3f8f'>&reg;</sup>"),
                           22, this);
    family->setObjectName(QStringLiteral("lblCompanyProduct"));
    auto *product = bigText(QStringLiteral("<span style='color:#b01828'>Corvane</span>"
                                           "<sup style='font-size:14pt;color:#b01828'>&trade;</sup>"),
                            40, this);
    product->setObjectName(QStringLiteral("lblProductName"));
    auto *platform = new QLabel(QStringLiteral("For Windows"), this);
    platform->setObjectName(QStringLiteral("lblPlatform"));
    QFont pf = platform->font();
    pf.setPointSize(13);
    pf.setItalic(true);
    platform->setFont(pf);
    platform->setStyleSheet(QStringLiteral("color: #404040;"));
    auto *department = new QLabel(QStringLiteral("Coronary Angiography Department"), this);
    department->setObjectName(QStringLiteral("lblDepartment"));
    department->setStyleSheet(QStringLiteral("color: #606060;"));

    auto *texts = new QVBoxLayout;
    texts->addStretch();
    texts->addWidget(family);
    texts->addWidget(product);
    texts->addWidget(platform);
    texts->addSpacing(16);
    texts->addWidget(department);
    texts->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(28, 24, 36, 24);
    layout->setSpacing(28);
    layout->addWidget(picture);
    layout->addLayout(texts);
    // The fixed size is the layout's preferred size, grown to at least 520 by 230 in whichever
    // direction it falls short; the window cannot then be resized.
    setFixedSize(sizeHint().expandedTo(QSize(520, 230)));

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_timer->stop();
        accept();
    });
}

void frmSplash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window not yet placed on a screen falls back to the primary screen. It centres on the full
    // geometry, taskbar included, not the available area.
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // The timer is started on every showing, so each showing gets a full second before the timeout
    // accepts the dialog.
    m_timer->start(1000);
}

} // namespace shell
