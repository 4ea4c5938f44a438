#pragma once
// The one service through which the program shows message boxes and modal dialogs.
// The program uses QtUi; tests install a scripted Ui that records every message and answers
// from a queue, and drives each modal dialog with a callback registered for its class.

#include <QColor>
#include <QString>

class QDialog;
class QWidget;

namespace ui {

// Buttons and answers keep the old client's vocabulary.
enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Exclamation, Critical, Question };
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
// Which of a box's buttons Enter presses, counted in the order the buttons stand.
enum class DefaultButton { First, Second, Third };

// What the common font dialog shows and returns: a font with its effects and its colour.
struct FontChoice {
    QString name;
    double size = 0; // points
    bool bold = false, italic = false, underline = false, strikethru = false;
    QColor color = Qt::black;
    bool operator==(const FontChoice &) const = default;
};

// A common dialog that failed (not a cancel): the error number and description it reports.
struct DialogError {
    int number = 0;
    QString description;
};

// The title a message box shows when it is given none of its own.
inline QString programTitle() { return QStringLiteral("Corvane"); }

class Ui {
public:
    virtual ~Ui() = default;

    // A message box. An empty title shows the program's title.
    virtual Answer message(const QString &text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
                           const QString &title = QString(), DefaultButton defaultButton = DefaultButton::First) = 0;

    // Shows a dialog modally and returns its result (QDialog::Accepted or Rejected).
    virtual int exec(QDialog &dialog) = 0;

    // The common font dialog, opened with `choice`: true with `choice` updated when the user
    // chose, false when cancelled. A failing dialog throws DialogError. A Ui that shows no
    // dialogs cancels.
    virtual bool chooseFont(FontChoice &choice)
    {
        Q_UNUSED(choice);
        return false;
    }
    // The common colour dialog, opened with `color`; as chooseFont.
    virtual bool chooseColor(QColor &color)
    {
        Q_UNUSED(color);
        return false;
    }

    // Shorthands for the common kinds.
    void info(const QString &text, const QString &title = QString())
    {
        message(text, Buttons::OK, Icon::Information, title);
    }
    void warning(const QString &text, const QString &title = QString())
    {
        message(text, Buttons::OK, Icon::Exclamation, title);
    }
    void critical(const QString &text, const QString &title = QString())
    {
        message(text, Buttons::OK, Icon::Critical, title);
    }
    bool askYesNo(const QString &text, const QString &title = QString(), Icon icon = Icon::Question)
    {
        return message(text, Buttons::YesNo, icon, title) == Answer::Yes;
    }

    // The text the client shows for a failure of the user's action.
    static QString failureText(const QString &description, bool yourDepartment = false);
};

// The real one: QMessageBox and QDialog::exec().
class QtUi : public Ui {
public:
    explicit QtUi(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title,
                   DefaultButton defaultButton) override;
    int exec(QDialog &dialog) override;
    bool chooseFont(FontChoice &choice) override;
    bool chooseColor(QColor &color) override;

private:
    QWidget *m_parent;
};

} // namespace ui
