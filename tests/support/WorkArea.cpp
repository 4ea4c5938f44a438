/*
 * Puts a QMdiArea in a plain main window and points AppState::MdiArea at it while this object
 * lives.
 */
#include "support/WorkArea.h"

#include "shell/AppState.h"

#include <QMdiArea>
#include <QTest>

namespace testing_support {

WorkArea::WorkArea(shell::AppState &app, QSize size) : area(new QMdiArea(&main)), m_app(app)
{
    main.setCentralWidget(area);
    main.resize(size);
    app.MdiArea = area;
}

WorkArea::~WorkArea()
{
    // Clears the pointer only if it still holds this area.
    if (m_app.MdiArea == area)
        m_app.MdiArea = nullptr;
}

bool WorkArea::show()
{
    main.show();
    return QTest::qWaitForWindowActive(&main);
}

} // namespace testing_support
