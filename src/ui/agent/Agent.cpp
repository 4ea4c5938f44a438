/*
 * Draws an assistant character over a window and keeps it and its speech balloon clear of that
 * window's controls. Load reads a key=value character file and its picture, and sizes the widget
 * to the picture plus kBounce pixels of room above it. placeClearOf searches a grid for a spot
 * that overlaps none of the given rectangles and remembers them, so placeBalloon avoids them too.
 * m_wanted records that the owner asked for the character, so a later placing that finds room
 * shows it again, while m_crowdedOut keeps Show and Speak from showing anything meanwhile.
 * shownControls returns the rectangles of a window's controls in another widget's coordinates,
 * which is the kind of list placeClearOf takes.
 */
#include "ui/agent/Agent.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace ui {

namespace {
constexpr int kBounce = 14;          // room above the picture for the bow
constexpr int kSpeechMs = 6000;      // how long a sentence stays in the balloon
// The length of one announce animation, during which m_phase runs from 0 to 1.
constexpr int kAnnounceMs = 1200;
} // namespace

// The speech balloon: a rounded box with a tail pointing down to the character.
class AgentBalloon : public QWidget {
public:
    // The balloon is a child of the window, not of the character, so it can sit outside the
    // character's rectangle; because it ignores the mouse, clicks reach the controls beneath it.
    explicit AgentBalloon(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("AgentBalloon"));
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        QFont f = font();
        f.setPointSize(11);
        setFont(f);
    }

    void setText(const QString &text)
    {
        m_text = text;
        const QFontMetrics fm(font());
        // Measures the text wrapped at 220 pixels; the widget adds padding on both sides and the
        // tail below, and is never narrower than 120. For example, text measuring 150×30 gives
        // 176×70.
        const QRect r = fm.boundingRect(QRect(0, 0, 220, 1000), Qt::TextWordWrap | Qt::AlignCenter, text);
        // A few pixels of slack so that the text wraps there exactly as it was measured.
        resize(qMax(120, r.width() + 2 * kPad + 6), r.height() + 2 * kPad + kTail + 6);
        update();
    }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The box leaves kTail pixels at the bottom for the tail, and a pixel at each edge so that
        // the 1.5-pixel pen is not cut off.
        const QRectF box(1, 1, width() - 2, height() - kTail - 2);
        QPainterPath path;
        path.addRoundedRect(box, 10, 10);
        QPainterPath tail;
        // The tail starts 40 pixels in from the box's right edge and slants down and to the right;
        // uniting it with the box gives one outline with no line across the tail's base.
        const qreal tx = box.right() - 40;
        tail.moveTo(tx - 10, box.bottom() - 1);
        tail.lineTo(tx + 12, box.bottom() + kTail - 1);
        tail.lineTo(tx + 8, box.bottom() - 1);
        tail.closeSubpath();
        path = path.united(tail);
        p.setPen(QPen(QColor(0x55, 0x55, 0x40), 1.5));
        p.setBrush(QColor(0xFF, 0xFF, 0xE1));
        p.drawPath(path);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(kPad, kPad, -kPad, -kPad), Qt::TextWordWrap | Qt::AlignCenter, m_text);
    }

private:
    static constexpr int kPad = 10;
    static constexpr int kTail = 14;
    QString m_text;
};

Agent::Agent(QWidget *window)
    : QWidget(window), m_animation(new QVariantAnimation(this)), m_speechTimer(new QTimer(this)),
      m_balloon(new AgentBalloon(window))
{
    setObjectName(QStringLiteral("Agent1"));
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    hide();
    // The animation moves m_phase from 0 to 1 and repaints at each step; when it finishes, m_phase
    // returns to 0, so the picture rests at the bottom of the widget.
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kAnnounceMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_phase = v.toReal();
        update();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        m_phase = 0;
        update();
    });
    // Single-shot: each Speak restarts the timer, so the balloon hides kSpeechMs after the latest
    // sentence, not the first one.
    m_speechTimer->setSingleShot(true);
    connect(m_speechTimer, &QTimer::timeout, m_balloon.data(), &QWidget::hide);
    m_hideAction = new QAction(tr("&Hide"), this);
    m_hideAction->setObjectName(QStringLiteral("actHideAgent"));
    addAction(m_hideAction);
    // With ActionsContextMenu, a right-click lists the widget's actions, and Hide is the only one.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_hideAction, &QAction::triggered, this, &Agent::Hide);
}

Agent::~Agent()
{
    // m_balloon is null when the window has already deleted its child balloon, so this check keeps
    // the balloon from being deleted a second time.
    if (m_balloon && !m_balloon->parent())
        delete m_balloon.data(); // no window owns it
}

// Skips blank lines and lines starting with #, compares keys case-insensitively and ignores
// unknown keys, while a line without = rejects the whole file. No member changes until the picture
// has loaded, so a failed Load leaves the previous character intact.
bool Agent::Load(const QString &characterId, const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString name, picture;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            return false; // not a character file
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("name"))
            name = value;
        else if (key == QLatin1String("picture"))
            picture = value;
    }
    if (picture.isEmpty())
        return false;
    // The picture path is relative to the character file's directory: picture=merlin.png next to
    // the character file loads merlin.png from that same directory.
    QPixmap pixmap(QFileInfo(file).dir().filePath(picture));
    if (pixmap.isNull())
        return false;
    m_id = characterId;
    m_name = name.isEmpty() ? characterId : name;
    m_picture = pixmap;
    // For example, a 100×120 picture gives a fixed 100×134 widget, with the extra 14 pixels above
    // the picture as room for the bow.
    setFixedSize(m_picture.width(), m_picture.height() + kBounce);
    setToolTip(tr("%1 (right-click to hide)").arg(m_name));
    return true;
}

void Agent::MoveTo(int x, int y)
{
    // Every move also repositions the balloon, so that it follows the character.
    move(x, y);
    placeBalloon();
}

void Agent::placeInCorner(const QRect &area, int clearance)
{
    // right()+1 is the first column past the area. With an area from 0 to 799, a clearance of 10
    // and a width of 100, x is 800−10−100 = 690.
    MoveTo(area.right() + 1 - clearance - width(), area.bottom() + 1 - clearance - height());
}

bool Agent::placeClearOf(const QRect &area, int clearance, const QList<QRect> &taken)
{
    // When the inside area is smaller than the character, corner falls above or to the left of it,
    // the loops run no times, and the character is crowded out.
    const QRect inside = area.adjusted(clearance, clearance, -clearance, -clearance);
    const QPoint corner(inside.right() + 1 - width(), inside.bottom() + 1 - height());
    // Every spot on a grid of a few pixels, from the corner up and to the left; the free one
    // nearest the corner wins.
    constexpr int kStep = 6;
    std::optional<QPoint> best;
    qint64 bestDistance = 0;
    for (int y = corner.y(); y >= inside.top(); y -= kStep)
        for (int x = corner.x(); x >= inside.left(); x -= kStep) {
            // Squared distance from the corner. For example, with the corner at (690,466), the
            // spot (684,460) scores 36+36 = 72; a spot no nearer than the best one so far is
            // skipped before the costlier overlap test.
            const qint64 distance = qint64(corner.x() - x) * (corner.x() - x) + qint64(corner.y() - y) * (corner.y() - y);
            if (best && distance >= bestDistance)
                continue;
            const QRect spot(QPoint(x, y), size());
            if (std::none_of(taken.begin(), taken.end(), [&](const QRect &r) { return r.intersects(spot); })) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    // The crowded-out case hides the character and its balloon but leaves m_wanted set; m_taken is
    // kept so that placeBalloon avoids the same rectangles.
    m_crowdedOut = !best;
    m_taken = taken;
    if (m_crowdedOut) {
        hide();
        m_balloon->hide();
        return false;
    }
    MoveTo(best->x(), best->y());
    // Only a character its owner has shown comes back; one never shown, or hidden with Hide, stays
    // hidden.
    if (m_wanted && isHidden()) {
        show();
        raise();
    }
    return true;
}

void Agent::Show()
{
    // Show records the owner's wish even while crowded out, so that a later placeClearOf that
    // finds room shows the character by itself.
    if (!isLoaded())
        return;
    m_wanted = true;
    if (m_crowdedOut)
        return;
    show();
    raise();
    // The balloon is raised after the character so that it stays on top of it.
    if (m_balloon->isVisible())
        m_balloon->raise();
}

void Agent::Play(const QString &animation)
{
    if (!isLoaded() || animation.compare(QLatin1String("announce"), Qt::CaseInsensitive) != 0)
        return;
    // Stopping first restarts a running bow from the beginning instead of ignoring the request.
    m_animation->stop();
    m_animation->start();
}

void Agent::Speak(const QString &text)
{
    if (!isLoaded())
        return;
    m_lastSpoken = text;
    m_balloon->setText(text);
    placeBalloon();
    // The text and position update even while the character is hidden, but the balloon appears
    // only beside a visible character; the timer starts either way.
    if (!isHidden() && !m_crowdedOut) {
        m_balloon->show();
        m_balloon->raise();
    }
    m_speechTimer->start(kSpeechMs);
}

void Agent::Stop()
{
    m_animation->stop();
    m_phase = 0;
    m_speechTimer->stop();
    m_balloon->hide();
    update();
}

void Agent::Hide()
{
    // Stop runs first so that no balloon or animation is left behind. Clearing m_wanted keeps
    // placeClearOf from bringing the character back.
    Stop();
    m_wanted = false;
    hide();
}

void Agent::Unload()
{
    Hide();
    // A null picture makes isLoaded false, so Show, Play and Speak do nothing until the next
    // successful Load.
    m_picture = QPixmap();
    m_id.clear();
    m_name.clear();
}

bool Agent::isSpeaking() const { return !m_balloon->isHidden(); }

bool Agent::isAnimating() const { return m_animation->state() == QAbstractAnimation::Running; }

void Agent::placeBalloon()
{
    // Above the character, its tail near the character's right side, kept inside the window;
    // where that covers a control the character was placed clear of, beside the character.
    const QRect me = geometry();
    const QSize b = m_balloon->size();
    // The candidates, in order: above the character with its right edge 10 pixels past the
    // character's right, which puts the tail over the character; to the left; to the right; above,
    // aligned left.
    const QPoint candidates[] = {{me.right() + 1 - b.width() + 10, me.top() - b.height()},
                                 {me.left() - b.width(), me.top()},
                                 {me.right() + 1, me.top()},
                                 {me.left(), me.top() - b.height()}};
    // Clamps x into the window's width and y to no less than 0; the bottom edge is not clamped.
    const auto inside = [this](QPoint at) {
        if (const QWidget *window = parentWidget()) {
            at.setX(qBound(0, at.x(), qMax(0, window->width() - m_balloon->width())));
            at.setY(qMax(0, at.y()));
        }
        return at;
    };
    // If no candidate is free, the balloon still goes to the first spot, above the character.
    QPoint at = inside(candidates[0]);
    for (const QPoint &c : candidates) {
        const QRect spot(inside(c), b);
        // Clamping can push a candidate onto the character, so each spot is also tested against
        // the character's own rectangle.
        if (!spot.intersects(me) && std::none_of(m_taken.begin(), m_taken.end(), [&](const QRect &r) { return r.intersects(spot); })) {
            at = spot.topLeft();
            break;
        }
    }
    m_balloon->move(at);
}

QList<QRect> shownControls(const QWidget *window, const QWidget *in)
{
    QList<QRect> rects;
    // Maps a rectangle given in w's coordinates into in's coordinates.
    const auto rectOf = [in](const QWidget *w, const QRect &r) { return QRect(w->mapTo(in, r.topLeft()), r.size()); };
    const std::function<void(const QWidget *)> visit = [&](const QWidget *w) {
        // A titled group box adds only its title's rectangle, as the style lays it out; its
        // children are then visited like any others.
        if (auto *box = qobject_cast<const QGroupBox *>(w); box && !box->title().isEmpty()) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.textAlignment = box->alignment();
            rects << rectOf(box, box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box));
        }
        // Whole: what the user reads or works as one piece.
        if (qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QComboBox *>(w) ||
            qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTabBar *>(w) ||
            qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)) {
            rects << rectOf(w, w->rect());
            return;
        }
        // parent records whether w has any visible child that is not a window of its own; such a
        // widget counts only through its children.
        bool parent = false;
        for (const QObject *child : w->children())
            if (child->isWidgetType() && static_cast<const QWidget *>(child)->isVisible() &&
                !static_cast<const QWidget *>(child)->isWindow()) {
                parent = true;
                visit(static_cast<const QWidget *>(child));
            }
        // A leaf that shows something; an empty panel or frame is room.
        const bool container = w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QFrame::staticMetaObject;
        if (!parent && !container && w != window)
            rects << rectOf(w, w->rect());
    };
    // A null or hidden window yields an empty list.
    if (window && window->isVisible())
        visit(window);
    return rects;
}

void Agent::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The announcement: a bow (down and up twice) with a soft glow behind the character.
    const qreal wave = std::sin(m_phase * 2 * M_PI * 2);
    const int dy = kBounce / 2 + static_cast<int>(std::round(wave * kBounce / 2));
    if (m_phase > 0) {
        QRadialGradient glow(QPointF(width() / 2.0, height() / 2.0), width() / 2.0);
        // The glow's opacity rises to 160 at mid-animation and fades to 0 at both ends.
        glow.setColorAt(0, QColor(255, 240, 150, int(160 * std::sin(m_phase * M_PI))));
        glow.setColorAt(1, QColor(255, 240, 150, 0));
        p.setBrush(glow);
        p.setPen(Qt::NoPen);
        p.drawEllipse(rect());
    }
    // At rest the picture sits at y = kBounce, at the bottom of the widget; during the bow it
    // moves within the room above.
    p.drawPixmap(0, m_phase > 0 ? dy : kBounce, m_picture);
}

void Agent::mousePressEvent(QMouseEvent *event)
{
    // A click counts only when the left button is both pressed and released inside the character;
    // any other release clears the pressed state.
    m_pressed = event->button() == Qt::LeftButton;
}

void Agent::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(m_id);
    m_pressed = false;
}

} // namespace ui
