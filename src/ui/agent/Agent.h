#pragma once
// The assistant character: our own character picture drawn over its window's content, with a
// speech balloon above it. Loaded from a character file:
//
//   # comment
//   name=Merlin
//   picture=merlin.png        (relative to the character file)
//
// The character and its balloon are child widgets of the window given at construction, raised
// above their siblings: Qt draws them over the window itself, so their see-through parts look
// right with or without a compositing window manager. Positions are in that window's
// coordinates. The character is hidden until shown; a click on it emits clicked(characterId).
// Its right-click menu holds "Hide" (hideAction); the owner decides when it comes back.
//
// The character never covers a control of the window the user works in: its owner places it
// with placeClearOf, in a free spot of its area, and again whenever that window changes; where
// there is no free spot it stays out of sight until there is one.

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QAction;
class QTimer;
class QVariantAnimation;

namespace ui {

class AgentBalloon;

class Agent : public QWidget {
    Q_OBJECT
public:
    explicit Agent(QWidget *window);
    ~Agent() override;

    // Loads the character under an identifier; false (and nothing loaded) when the file or
    // its picture cannot be read.
    bool Load(const QString &characterId, const QString &file);
    bool isLoaded() const { return !m_picture.isNull(); }
    QString characterId() const { return m_id; }
    QString characterName() const { return m_name; }
    int characterWidth() const { return width(); }
    int characterHeight() const { return height(); }

    // Places the character's top-left corner in its window (it stays hidden until Show).
    void MoveTo(int x, int y);
    // Places the character in the bottom right corner of `area` (a rectangle of its window),
    // `clearance` pixels in from its right and bottom edges.
    void placeInCorner(const QRect &area, int clearance);
    // Places the character inside `area`, `clearance` pixels in from its edges, where it
    // overlaps none of `taken` (rectangles of its window): the free spot nearest the bottom right
    // corner. Where there is none the character and its balloon are out of sight (false) until a
    // later placing finds one, when a character shown meanwhile comes back by itself.
    bool placeClearOf(const QRect &area, int clearance, const QList<QRect> &taken);
    // Whether the last placeClearOf found no free spot.
    bool isCrowdedOut() const { return m_crowdedOut; }
    void Show();
    // Plays an animation ("announce": the character bows and glows); unknown names do nothing.
    void Play(const QString &animation);
    // Shows the text in the speech balloon for a few seconds.
    void Speak(const QString &text);
    // Stops the current animation and speech.
    void Stop();
    void Hide();
    // Hides the character and forgets it.
    void Unload();

    // The right-click menu's "Hide": hides the character and its balloon.
    QAction *hideAction() const { return m_hideAction; }

    QString lastSpoken() const { return m_lastSpoken; }
    bool isSpeaking() const;
    bool isAnimating() const;

signals:
    void clicked(const QString &characterId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void placeBalloon();

    QString m_id, m_name, m_lastSpoken;
    QPixmap m_picture;
    qreal m_phase = 0; // 0..1 through the running animation
    QVariantAnimation *m_animation;
    QTimer *m_speechTimer;
    // Its window's child: raised above the character, it may be deleted before the character.
    QPointer<AgentBalloon> m_balloon;
    QAction *m_hideAction;
    bool m_pressed = false;
    bool m_wanted = false;     // shown by its owner (it may be out of sight for want of room)
    bool m_crowdedOut = false; // no free spot at the last placing
    QList<QRect> m_taken;      // what the last placing kept clear of
};

// The rectangles, in `in`'s coordinates, of the controls `window` shows: its buttons, boxes,
// lists, labels and the like, and the titles of its frames; not the empty parts of its panels,
// frames and pages.
QList<QRect> shownControls(const QWidget *window, const QWidget *in);

} // namespace ui
