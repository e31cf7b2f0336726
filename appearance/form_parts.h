#pragma once
// Small builders shared by the settings window and the skin creator.

#include "platform/units.h"
#include "platform/widgets.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPainter>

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

// An option or check box whose caption sits close to its indicator: the captions are given
// places only a little wider than their text, and the style's own spacing pushes them into the
// next control.
inline QAbstractButton* tightOption(QAbstractButton* box)
{
    box->setStyleSheet(QStringLiteral("spacing: 3px;"));
    return box;
}

// A frame around a group of controls, its caption set into the top line, drawn in the same
// outline as the lists and boxes inside it (the style's own group box puts the caption above
// a shaded panel, flush with the window's edge).
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const QString caption = title();
        const int captionLeft = 8;
        const int captionWidth = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption) + 6;
        const QRectF line = QRectF(rect()).adjusted(2.5, fm.height() / 2 + 0.5, -2.5, -2.5);
        p.save();
        p.setClipRegion(QRegion(rect()).subtracted(QRect(captionLeft, 0, captionWidth, fm.height())));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(palette().color(QPalette::Window).darker(140));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(line, 2, 2);
        p.restore();
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(QRect(captionLeft + 3, 0, captionWidth, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   caption);
    }
};

} // namespace form
