#pragma once
// A captioned command tile: a blue rectangle with a white border under a centred white caption.
// Its one property, ButtonName, is kept with the hosting window's saved properties.

#include <QVariantMap>
#include <QWidget>

class QFrame;
class QLabel;

namespace shell {

class txtCommand : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString ButtonName READ ButtonName WRITE setButtonName)
public:
    explicit txtCommand(QWidget *parent = nullptr);

    static QString defaultButtonName() { return QStringLiteral("Command Name"); }
    static constexpr int WidthTwips = 3120;
    static constexpr int HeightTwips = 495;

    QString ButtonName() const { return m_buttonName; }
    void setButtonName(const QString &name);
    QString caption() const;

    // The saved properties of the hosting window: "ButtonName" is read when present and ignored
    // when missing.
    void ReadProperties(const QVariantMap &bag);
    void WriteProperties(QVariantMap &bag) const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_buttonName = defaultButtonName();
    QFrame *shCommand;
    QLabel *lblCommand;
};

} // namespace shell
