#pragma once
// The main window's parts (the title bar, the hover help, the press visuals, the gamepad
// cursor) are made once by the windows' parts as direct children of the window, one of each
// kind: a part is found by its type alone.

#include <QObject>

template <class Part> Part& partOf(QObject& window)
{
    return *window.findChild<Part*>(QString(), Qt::FindDirectChildrenOnly);
}
