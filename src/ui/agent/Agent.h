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
// Its right-click menu holds "Hide" (hideAction): the user puts it out of the way of what it
// covers; the owner decides when it comes back.

#include <QPixmap>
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
    AgentBalloon *m_balloon = nullptr;
    QAction *m_hideAction;
    bool m_pressed = false;
};

} // namespace ui
