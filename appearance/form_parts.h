#pragma once
// Small builders shared by the settings window and the skin creator.

#include "platform/controls.h"
#include "platform/units.h"

namespace form {

// Puts a widget at its place in twips.
template <typename W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(units::rect(left, top, width, height));
    return widget;
}

// A caption on the window's own background, in the window's text colour.
inline Label* helpText(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* label = new Label(parent, caption);
    label->setTwips(left, top, width, height);
    label->setTransparent(true);
    label->setForeColor(parent->palette().color(QPalette::WindowText));
    return label;
}

} // namespace form
