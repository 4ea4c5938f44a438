#include "app/Navigator.h"

#include "shell/AppState.h"
#include "shell/mdiCorvaneMenu.h"

namespace app {

Navigator::Navigator(shell::AppState &app, shell::mdiCorvaneMenu &mainWindow) : m_app(app), m_main(mainWindow) {}

void Navigator::wire()
{
    (void)m_app;
    (void)m_main;
}

} // namespace app
