/*
 * Gives an entry window its object name, caption, Arial font and twip-based size, then sends its
 * keys through apostrophe and control-character filtering before the caller's preview.
 */
#include "ui/EntryWindow.h"

#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Widgets.h"

#include <QFont>
#include <QWidget>

namespace ui {

void setUpEntryWindow(QWidget *window, const EntryWindowLook &look)
{
    window->setObjectName(look.name);
    window->setWindowTitle(look.title);
    window->setFont(arial(look.fontPoints));
    window->resize(twips(look.width), twips(look.height));
    window->setMinimumSize(twips(look.width), twips(look.minimumHeight));
}

void previewWindowKeys(QWidget *window, const std::function<bool(QKeyEvent *)> &preview)
{
    KeyRules::discardApostrophe(window);
    dropControlCharacters(window);
    // The preview does not get the widget that received the key; its answer is passed back as
    // given.
    KeyRules::preview(window, [preview](QWidget *, QKeyEvent *key) { return preview(key); });
}

} // namespace ui
